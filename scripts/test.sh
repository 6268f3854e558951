#!/usr/bin/env bash
# Installs every package, builds and runs all tests headless.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
export QT_QPA_PLATFORM=offscreen
# The tests see a PC whose desktop names no language (the program's own Italian); those about
# another language set it themselves.
export LANG=C.UTF-8
unset LC_ALL LC_MESSAGES LANGUAGE
ctest --test-dir build --output-on-failure --parallel "$(nproc)"
