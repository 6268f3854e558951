#!/usr/bin/env bash
# Runs a command beside a sound server of its own: a PulseAudio daemon with one null sink (what is
# played there can be recorded from its monitor with parec), reached through PULSE_SERVER. The
# daemon ends with the command.
set -euo pipefail
runtime=$(mktemp -d)
server=""
silence=""
cleanup() {
  [ -n "$silence" ] && kill "$silence" 2>/dev/null && wait "$silence" 2>/dev/null
  [ -n "$server" ] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
  rm -rf "$runtime"
}
trap cleanup EXIT
export XDG_RUNTIME_DIR="$runtime" PULSE_RUNTIME_PATH="$runtime/pulse" PULSE_STATE_PATH="$runtime/state"
export HOME="$runtime"  # its cookie and state stay out of the user's home
socket="$runtime/native"
pulseaudio -n --daemonize=no --use-pid-file=no --exit-idle-time=-1 --system=no --disable-shm \
  -L "module-null-sink sink_name=contalino_test rate=44100 channels=2" \
  -L "module-native-protocol-unix auth-anonymous=1 socket=$socket" \
  --log-target=file:"$runtime/pulse.log" 2>/dev/null &
server=$!
export PULSE_SERVER="unix:$socket"
for _ in $(seq 600); do  # up to a minute on a loaded machine
  pactl info >/dev/null 2>&1 && break
  kill -0 "$server" 2>/dev/null || { echo "PulseAudio did not start:" >&2; cat "$runtime/pulse.log" >&2; exit 1; }
  sleep 0.1
done
pactl set-default-sink contalino_test
# A null sink runs only while something plays into it, and its monitor records nothing meanwhile:
# a stream of silence keeps it running, so a recording is as long as the time it took.
pacat --device=contalino_test --raw --format=s16le --rate=8000 --channels=1 </dev/zero &
silence=$!
export CONTALINO_TEST_SINK=contalino_test
"$@"
