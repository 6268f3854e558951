#!/usr/bin/env bash
# Installs every package, builds and starts Contalino.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
exec ./build/program/contalino
