#!/usr/bin/env bash
# Runs a program on an X server of its own (Xvfb, 1280x1024 unless CONTALINO_XVFB_SCREEN says
# another size such as 1024x768x24, the first free display), so that tests of real X input run
# headless and side by side.
set -euo pipefail
displayfile=$(mktemp)
# -noreset: an X server resets itself when its last client leaves, and a program that connected
# during the reset (a loaded machine makes it long) found no server ("could not connect").
Xvfb -displayfd 3 -screen 0 "${CONTALINO_XVFB_SCREEN:-1280x1024x24}" -nolisten tcp -noreset 3>"$displayfile" 2>/dev/null &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -f "$displayfile"' EXIT
for _ in $(seq 1200); do  # up to a minute on a loaded machine
  [ -s "$displayfile" ] && break
  kill -0 "$server" 2>/dev/null || { echo "Xvfb did not start" >&2; exit 1; }
  sleep 0.05
done
[ -s "$displayfile" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$displayfile")"
export QT_QPA_PLATFORM=xcb
"$@"
