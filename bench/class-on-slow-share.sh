#!/usr/bin/env bash
# The class benchmarks on a share that answers each call a millisecond late (contalino-slowshare,
# FUSE): what a teacher waits for on a school's file server. Needs root or FUSE rights, the
# packages fuse3 and libfuse3-dev (scripts/install-deps.sh), a built tree (build/), and an X
# display for the window (it starts an Xvfb of its own when DISPLAY is not set).
#   bench/class-on-slow-share.sh [DELAY_MS] [benchmark filter]
set -euo pipefail
cd "$(dirname "$0")/.."
delay=${1:-1}
filter=${2:-'/30'}
backing=${CONTALINO_BENCH_CLASSES:-/tmp/contalino-bench}
share=$(mktemp -d /tmp/contalino-share.XXXXXX)
mkdir -p "$backing" "$share/mnt"
# The classes are made on the local disk first (by a run on it), then read through the share.
build/program/contalino-class-bench --benchmark_filter='BM_QuietPoll' >/dev/null 2>&1
build/program/contalino-slowshare "$backing" "$share/mnt" "$delay" "$share/slowshare-counts.txt" >"$share/slowshare.log" 2>&1 &
for _ in $(seq 50); do mountpoint -q "$share/mnt" && break; sleep 0.1; done
cleanup() {
  fusermount3 -u "$share/mnt" 2>/dev/null || fusermount -u "$share/mnt" 2>/dev/null || true
  [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT
if [ -z "${DISPLAY:-}" ]; then
  Xvfb :91 -screen 0 1920x1080x24 >/dev/null 2>&1 &
  xvfb=$!
  export DISPLAY=:91
  sleep 1
fi
CONTALINO_BENCH_CLASSES="$share/mnt" build/program/contalino-class-bench --benchmark_filter="$filter"
cleanup
trap - EXIT
echo "Operations the share answered (each waited ${delay} ms):"
cat "$share/slowshare-counts.txt"
