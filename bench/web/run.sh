#!/usr/bin/env bash
# The web page's benchmarks (figures, never a failure): the first screen from a cold and a warm
# browser cache beside the desktop program's launch, the page's download size cold and the size of
# all its files compressed. Needs build-web/page (scripts/web.sh) and build/ with the benchmarks.
set -euo pipefail
cd "$(dirname "$0")/../.."
here="$PWD"
work="$(mktemp -d)"
chmod 755 "$work"
. tests/web/apache.sh
trap 'stop_apache "$work/apache"; rm -rf "$work"' EXIT
mkdir -p "$work/classi"
start_apache "$work/apache" "$here/build-web/page" "$work/classi"
(cd tests/web && [ -d node_modules ] || npm ci --no-audit --no-fund --silent)
QT_QPA_PLATFORM=offscreen node bench/web/firstscreen.js "http://127.0.0.1:$APACHE_PORT/" build/program/contalino-launch-bench "${1:-5}"
total=$(find build-web/page -type f -exec gzip -9 -c {} \; | wc -c)
echo "all the page's files: $(du -sb build-web/page | cut -f1 | awk '{ printf "%.1f", $1 / 1048576 }') MB, $(awk -v b="$total" 'BEGIN { printf "%.1f", b / 1048576 }') MB compressed (gzip -9)"
