#!/usr/bin/env bash
# Runs a program as a Wayland client of weston, with real input: on an Xvfb of its own
# (run-on-xvfb.sh), weston runs with its X11 back end (one output filling the X screen, the kiosk
# shell: every window full screen), and what XTEST presses on that X server reaches the program as
# Wayland keyboard and pointer input. Tests that run here drive the Xvfb exactly as under X.
set -euo pipefail
here=$(dirname "$0")
if [ -z "${CONTALINO_WESTON_ON_XVFB:-}" ]; then
  export CONTALINO_WESTON_ON_XVFB=1
  exec "$here/run-on-xvfb.sh" "$0" "$@"
fi
runtime=$(mktemp -d)
chmod 700 "$runtime"
cleanup() {
  [ -n "${compositor:-}" ] && kill "$compositor" 2>/dev/null && wait "$compositor" 2>/dev/null
  rm -rf "$runtime"
}
trap cleanup EXIT
export XDG_RUNTIME_DIR="$runtime"
socket=wayland-contalino
weston --backend=x11-backend.so --width=1280 --height=1024 --use-pixman --shell=kiosk-shell.so --socket="$socket" --idle-time=0 --no-config \
  >"$runtime/weston.log" 2>&1 &
compositor=$!
for _ in $(seq 1200); do  # up to a minute on a loaded machine
  [ -S "$runtime/$socket" ] && break
  kill -0 "$compositor" 2>/dev/null || { echo "weston did not start:" >&2; cat "$runtime/weston.log" >&2; exit 1; }
  sleep 0.05
done
[ -S "$runtime/$socket" ] || { echo "weston did not start" >&2; exit 1; }
export WAYLAND_DISPLAY=$socket
export QT_QPA_PLATFORM=wayland
# In a sanitizer build: Qt's Wayland client and libwayland keep allocations past the end (the
# platform plugin is unloaded first, so its leaks cannot be suppressed by name). Leaks are checked
# on the same tests in the X run; here AddressSanitizer and UndefinedBehaviorSanitizer still watch.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
"$@"
