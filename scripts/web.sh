#!/usr/bin/env bash
# Makes the child's program as a web page in build-web/page/ (index.html, its scripts, the
# program's wasm, the package of pictures, texts and fonts, and the sounds as Opus): the web
# toolchain (scripts/web-toolchain.sh: built once, a few minutes, then reused), this machine's build
# for the pictures and sounds, the program built for WebAssembly, then the sounds made small.
# Serve build-web/page/ from any web server; the school's settings are in its impostazioni.js.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="${CONTALINO_JOBS:-8}"
bash scripts/install-deps.sh
prefix="${CONTALINO_WEB_PREFIX:-$(bash scripts/web-toolchain.sh)}"
# shellcheck disable=SC1091
. "$prefix/emsdk.env"
bash scripts/build.sh >/dev/null
"$prefix/bin/qt-cmake" -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release -DCONTALINO_HOST_BUILD="$PWD/build" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake >/dev/null
cmake --build build-web --parallel "$jobs" --target contalino

# The sounds as Opus (a tenth of the WAVs' size; every browser decodes it), at the same paths.
page=build-web/page
from=build/program
page_abs="$PWD/$page"
(cd "$from" && find VOCI suoni -name '*.wav' -print0) | while IFS= read -r -d '' wav; do
  out="$page/sounds/${wav%.wav}.ogg"
  [ "$out" -nt "$from/$wav" ] || printf '%s\0' "$wav"
done | (cd "$from" && xargs -0 -r -P "$jobs" -n 32 sh -c '
  for wav; do
    out="$0/sounds/${wav%.wav}.ogg"
    mkdir -p "$(dirname "$out")"
    opusenc --quiet --bitrate 32 "$wav" "$out.tmp" && mv "$out.tmp" "$out"
  done' "$page_abs")
size=$(cd "$page" && find . -type f ! -name '*.gz' -exec gzip -9 -c {} \; | wc -c)
echo "$page ($(du -sh "$page" | cut -f1); $((size / 1024 / 1024)) MB compressed)"
