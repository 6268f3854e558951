#!/usr/bin/env bash
# The Windows program under Wine on an X server of its own, as a child and a teacher meet it:
# the start screen drawn (compared, loosely, with this machine's build of the same screen: Wine's
# fonts differ), "Avvio", "Percorso", "Chi sei?" on a class folder whose name Windows must take
# through its wide-character calls, a guided exercise done with the keys until its record is
# written whole with CR LF, the lock given back when Windows ends the session, and the teacher's
# window opening the class.
#   program.sh <contalino.exe> <contalino-disco.exe> <contalino-insegnante.exe> <this machine's contalino>
set -euo pipefail
program=$1 disco=$2 teacher=$3 native=$4
here="$(cd "$(dirname "$0")/../.." && pwd)"
work=$(mktemp -d)
# A Wine prefix of its own: the test ends its session, which would end any other program there.
export CONTALINO_WINEPREFIX="$work/wine"
wine="$here/packaging/windows/wine.sh"
displayfile="$work/display"
# -noreset: no reset of the server between one program and the next (tests/x11/run-on-xvfb.sh).
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$displayfile" 2>/dev/null &
server=$!
cleanup() {
  WINEPREFIX="$CONTALINO_WINEPREFIX" /usr/lib/wine/wineserver -k 2>/dev/null || true
  kill "$server" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
for _ in $(seq 1200); do [ -s "$displayfile" ] && break; sleep 0.05; done
export DISPLAY=":$(head -n1 "$displayfile")"
shot() { import -window root "$work/$1.png"; }
fail() {
  echo "FAILED: $*" >&2
  if [ -d "${CONTALINO_KEEP_SHOTS:-/nonexistent}" ]; then shot failed; cp "$work"/*.png "$CONTALINO_KEEP_SHOTS"/; fi
  exit 1
}
# Where a screen is black (its texts and outlines), blurred: two screenshots of one screen drawn
# with different fonts correlate well (0.6 measured here), different screens hardly at all (0.05).
mask() { convert "$work/$1.png" -fuzz 30% -fill white +opaque black -blur 0x8 "$work/$1-mask.png"; }
similarity() { compare -metric NCC "$work/$1-mask.png" "$work/$2-mask.png" null: 2>&1 || true; }

# A class whose folder's name is not ASCII, with one child.
class_unix="$work/Classe di Però"
mkdir -p "$class_unix"
class_win="Z:$(echo "$class_unix" | sed 's|/|\\|g')"
"$wine" "$disco" aggiungi "$class_win" "Niccolò D'Angelo" >/dev/null 2>&1 || fail "contalino-disco aggiungi"
child_unix=$(find "$class_unix" -mindepth 1 -maxdepth 1 -type d | head -n1)
[ -n "$child_unix" ] || fail "no child's folder in the class"
child_win="$class_win\\$(basename "$child_unix")"
"$wine" "$disco" imposta "$child_win" 1 0 1 0 >/dev/null 2>&1 || fail "contalino-disco imposta"
[ -f "$child_unix/Impostazionikvr/impostazioni00.kvr" ] || fail "the target was not written"

# This machine's build of the start screen, for the comparison.
QT_QPA_PLATFORM=xcb "$native" >/dev/null 2>&1 &
native_pid=$!
sleep 4
shot linux-start
kill "$native_pid"; wait "$native_pid" 2>/dev/null || true

CONTALINO_DISK="$class_win" "$wine" "$program" >"$work/program.log" 2>&1 &
mask linux-start
for _ in $(seq 60); do
  sleep 1
  shot windows-start; mask windows-start
  s=$(similarity windows-start linux-start)
  awk -v s="$s" 'BEGIN { exit !(s > 0.4) }' && break
done
echo "start screen: similarity $s with this machine's"
awk -v s="$s" 'BEGIN { exit !(s > 0.4) }' || fail "the start screen differs from this machine's ($s)"
sleep 1

keys() { for k in "$@"; do xdotool key "$k"; sleep 2.5; done; }
keys Return alt+p Return
[ -f "$child_unix/.contalino-lock" ] || fail "the child was not taken on Chi sei? (no lock)"
record="$child_unix/eseguito00.kvr"
for _ in 1 2 3; do
  keys Return Return
  for d in 1 2 3 4 5 6 7 8 9; do xdotool key "$d"; sleep 0.6; done
  keys Return Return
  [ -f "$record" ] && break
done
[ -f "$record" ] || fail "no record after the exercise"
od -c "$record" | head -n 3
grep -qaP '^ 1 \r$' <(head -n1 "$record") || fail "the record's right answers"
[ "$(wc -l <"$record")" = 4 ] || fail "the record is not four lines"
[ "$(grep -c $'\r$' "$record")" = 4 ] || fail "the record's lines do not end with CR LF"
grep -qaP '^\d\d/\d\d/\d{4}\r$' <(tail -n1 "$record") || fail "the record's date"

# Windows ends the session (a log-off): the program gives the child back.
"$wine" wineboot --end-session >/dev/null 2>&1 || true
for _ in $(seq 20); do [ -f "$child_unix/.contalino-lock" ] || break; sleep 0.5; done
[ ! -f "$child_unix/.contalino-lock" ] || fail "the lock is still there after the end of the session"

# The teacher's window on the class.
"$wine" "$teacher" "$class_win" >"$work/teacher.log" 2>&1 &
for _ in $(seq 60); do
  sleep 1
  shot teacher; mask teacher
  [ "$(convert "$work/teacher-mask.png" -format "%[fx:mean<0.97]" info:)" = 1 ] && break
done
[ "$(convert "$work/teacher-mask.png" -format "%[fx:mean<0.97]" info:)" = 1 ] || fail "the teacher's window did not show"
[ -d "${CONTALINO_KEEP_SHOTS:-/nonexistent}" ] && cp "$work"/*.png "$CONTALINO_KEEP_SHOTS"/
echo "Windows program under Wine: start screen, a guided exercise with its record, the lock at log-off, the teacher's window"
