#!/usr/bin/env bash
# The teacher's window opening a class on a busy PC: the class benchmark's window (30 and 600
# children) on two processors shared with LOAD processes that use the processor all the time
# (3 by default), as when a teacher's PC runs other programs. gui_stall_ms is the longest time the
# window did not answer from "Apri la classe" to the table drawn; a teacher notices 100 ms.
#   bench/class-under-load.sh [LOAD]
set -euo pipefail
cd "$(dirname "$0")/.."
load=${1:-3}
cpus=0,1
busy=()
cleanup() { [ ${#busy[@]} -eq 0 ] || kill "${busy[@]}" 2>/dev/null || true; }
trap cleanup EXIT
for _ in $(seq "$load"); do
  taskset -c "$cpus" sh -c 'while :; do :; done' &
  busy+=($!)
done
taskset -c "$cpus" build/program/contalino-class-bench --benchmark_filter='BM_WindowDrawsClass' 2>&1 | grep -v propagateSizeHints
