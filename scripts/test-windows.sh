#!/usr/bin/env bash
# The Windows tier: makes the installer (scripts/windows.sh, which builds the Windows toolchain
# the first time, about 25 minutes on two cores) with the tests, then runs under Wine every unit
# test, the program on an X server of its own and the installer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/windows.sh
cmake --build build-windows --parallel "$(nproc)"
# The tests' first start makes Wine's prefix; the tests then share it.
export CONTALINO_WINEPREFIX="${CONTALINO_WINEPREFIX:-$PWD/build-windows/wine}"
packaging/windows/wine.sh wineboot --init >/dev/null 2>&1 || true
ctest --test-dir build-windows --output-on-failure --parallel "$(nproc)" --timeout 600
