#!/usr/bin/env bash
# Runs a Windows program under Wine (64-bit), quietly and offline: Wine's own prefix under the
# cache, no Mono or Gecko to ask for, no debugging chatter. CMake's emulator for the Windows build.
set -euo pipefail
export WINEPREFIX="${CONTALINO_WINEPREFIX:-${CONTALINO_CACHE:-$HOME/.cache/contalino}/wine}"
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="mscoree,mshtml="
export WINEARCH=win64
# Names and the environment pass from this side to Windows as UTF-8.
export LANG="${LANG:-C.UTF-8}" LC_ALL="${LC_ALL:-C.UTF-8}"
mkdir -p "$WINEPREFIX"
exec /usr/lib/wine/wine64 "$@"
