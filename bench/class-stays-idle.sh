#!/usr/bin/env bash
# The teacher's window rests while a child works: a class of 30 on the 1 ms share
# (contalino-slowshare), the window opened on it under an Xvfb, and the program on a second
# Xvfb with the first child at work on their progress page for MINUTES (3 by default, so that
# the child's lock is refreshed three times). Prints how many files and folders inside the class
# the window opened while the child worked (a window at rest opens none), with screenshots.
#   bench/class-stays-idle.sh [MINUTES]
set -euo pipefail
cd "$(dirname "$0")/.."
minutes=${1:-3}
backing=${CONTALINO_BENCH_CLASSES:-/tmp/contalino-bench}
build/program/contalino-class-bench --benchmark_filter='BM_QuietPoll/30' >/dev/null 2>&1  # makes the class
work=$(mktemp -d /tmp/contalino-idle.XXXXXX)
mkdir -p "$work/mnt"
build/program/contalino-slowshare "$backing" "$work/mnt" 1 "$work/counts.txt" >"$work/share.log" 2>&1 &
for _ in $(seq 50); do mountpoint -q "$work/mnt" && break; sleep 0.1; done
class="$work/mnt/classe-30/classe"
Xvfb :93 -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
x1=$!
Xvfb :94 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
x2=$!
cleanup() {
  kill "${teacher:-}" "${child:-}" "${tracer:-}" 2>/dev/null || true
  sleep 1
  fusermount3 -u "$work/mnt" 2>/dev/null || true
  kill "$x1" "$x2" 2>/dev/null || true
}
trap cleanup EXIT
sleep 1
DISPLAY=:93 QT_QPA_PLATFORM=xcb build/tools/contalino-insegnante "$class" >"$work/teacher.log" 2>&1 &
teacher=$!
sleep 6  # the class is read and drawn (contalino-class-bench times that)
DISPLAY=:93 import -window root "$work/teacher.png" 2>/dev/null || true
strace -f -qq -e trace=openat,open -o "$work/teacher.trace" -p "$teacher" &
tracer=$!
DISPLAY=:94 QT_QPA_PLATFORM=xcb CONTALINO_DISK="$class" build/program/contalino >"$work/child.log" 2>&1 &
child=$!
sleep 3
for key in Return alt+p Return Return; do DISPLAY=:94 xdotool key "$key"; sleep 1; done
sleep 2
lock="$class/Bambino 001/.contalino-lock"
[ -f "$lock" ] && echo "The first child is at work on the second PC (lock: $(head -c 60 "$lock" | tr '\n' ' '))" || echo "The child did not start"
echo "Waiting ${minutes} minutes while the child works..."
sleep $((minutes * 60))
echo "Lock refreshed: $(stat -c %y "$lock")"
kill "$tracer" 2>/dev/null || true
sleep 1
opened=$(grep -c "$class" "$work/teacher.trace" || true)
echo "Files and folders inside the class the window opened while the child worked: $opened"
DISPLAY=:93 import -window root "$work/teacher-after.png" 2>/dev/null || true
echo "Screenshots: $work/teacher.png $work/teacher-after.png"
