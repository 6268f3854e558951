#!/usr/bin/env bash
# Runs a Windows program under Wine (64-bit), quietly and offline: Wine's own prefix under the
# cache, no Mono or Gecko to ask for, no debugging chatter. CMake's emulator for the Windows build.
# A new prefix gets the fonts a Windows PC has by the names the program asks for: Arial is
# Liberation Sans here (the same metrics), as on this machine's own build.
set -euo pipefail
export WINEPREFIX="${CONTALINO_WINEPREFIX:-${CONTALINO_CACHE:-$HOME/.cache/contalino}/wine}"
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="mscoree,mshtml="
export WINEARCH=win64
# Names and the environment pass from this side to Windows as UTF-8; the Windows side is an
# Italian school's PC (its display language is what the programs speak: Wine takes it from here).
export LANG=it_IT.UTF-8 LC_ALL=it_IT.UTF-8
wine=/usr/lib/wine/wine64
mkdir -p "$WINEPREFIX"
if [ ! -f "$WINEPREFIX/.contalino-fonts" ]; then
  (
    exec 9>"$WINEPREFIX/.contalino-setup.lock"
    flock 9
    if [ ! -f "$WINEPREFIX/.contalino-fonts" ]; then
      "$wine" wineboot --init >/dev/null 2>&1 || true
      fonts="$WINEPREFIX/drive_c/windows/Fonts"
      mkdir -p "$fonts"
      cp /usr/share/fonts/truetype/liberation2/*.ttf "$fonts"/ 2>/dev/null || true
      for pair in "Arial=Liberation Sans" "Times New Roman=Liberation Serif" "Courier New=Liberation Mono"; do
        "$wine" reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "${pair%%=*}" /d "${pair#*=}" /f >/dev/null 2>&1
      done
      /usr/lib/wine/wineserver -w
      touch "$WINEPREFIX/.contalino-fonts"
    fi
  )
fi
# About one Windows tier in five, one test ends at once (0.01 s) saying nothing; the cause is not
# known yet. What Wine answered is said then, so that the next one tells more.
started=$(date +%s%N)
status=0
"$wine" "$@" || status=$?
if [ "$status" -ne 0 ] && [ $(( ($(date +%s%N) - started) / 1000000 )) -lt 500 ]; then
  echo "wine.sh: $1 ended at once with status $status (WINEPREFIX $WINEPREFIX)" >&2
  # Where Wine's server was then: its folder (Debian's Wine names it in the prefix) and processes.
  if [ -r "$WINEPREFIX/wineserver" ]; then
    ls -la --time-style=+%T.%N "${TMPDIR:-/tmp}/$(cat "$WINEPREFIX/wineserver")"/server-* >&2 2>&1 || true
  fi
  pgrep -a wineserver >&2 || echo "wine.sh: no wineserver running" >&2
fi
exit "$status"
