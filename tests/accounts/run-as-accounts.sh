#!/usr/bin/env bash
# The class as a school runs it: not as root, but as two ordinary accounts of one group, the
# children's ("contalino-alunni") and the teacher's ("contalino-maestra"), with the usual umask
# 022, on a class folder of that group (setgid, no rights for others):
#   1. the class tests (the tool, the window, "Chi sei?", two programs on one class) as the
#      teacher's account, where every right a test takes away is really refused;
#   2. the two accounts on one class: what one makes, the other can change (results and locks
#      of the children's account, targets, moves, new weeks, removals of the teacher's), and a
#      right the technician forgot is told in Italian, naming the folder.
#   run-as-accounts.sh BUILD SOURCE        (as root: it makes the accounts; exit 77 otherwise)
set -euo pipefail
build=$(realpath "$1") source=$(realpath "$2")
if [ "$(id -u)" != 0 ]; then
  echo "skipped: only root can make the two accounts (CI runs this as root)"
  exit 77
fi
group=contalino-classe teacher=contalino-maestra children=contalino-alunni
getent group "$group" >/dev/null || groupadd --system "$group"
for u in "$teacher" "$children"; do
  id -u "$u" >/dev/null 2>&1 ||
    useradd --system --user-group --groups "$group" --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin "$u"
done
work=$(mktemp -d /tmp/contalino-accounts-XXXXXX)
chmod 755 "$work"
granted=()
cleanup() {
  for d in "${granted[@]}"; do setfacl -x "u:$teacher,u:$children" "$d" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

# A sanitized build's options go along (the accounts' environment is made anew).
sanitizers=()
for v in ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS QT_NO_GLIB; do
  [ -n "${!v:-}" ] && sanitizers+=("$v=${!v}")
done

# Runs a command as one of the accounts, with a home, a runtime folder and temporary files of its own.
as() {
  local u=$1
  shift
  mkdir -p "$work/$u/home" "$work/$u/run" "$work/$u/tmp"
  chown -R "$u:$u" "$work/$u"
  chmod 700 "$work/$u/run"
  (umask 022 && setpriv --reuid="$u" --regid="$u" --init-groups --reset-env -- \
    env HOME="$work/$u/home" XDG_RUNTIME_DIR="$work/$u/run" TMPDIR="$work/$u/tmp" PATH="$PATH" \
    QT_QPA_PLATFORM=offscreen LANG=C.UTF-8 "${sanitizers[@]}" "$@")
}

# The build and the source reachable by the two accounts: a folder on the way they may not pass
# (a clone in root's home) lets these two accounts alone pass, until the end of the run.
for path in "$build" "$source"; do
  d=$path
  while :; do
    if ! as "$teacher" test -x "$d"; then
      setfacl -m "u:$teacher:x,u:$children:x" "$d"
      granted+=("$d")
    fi
    [ "$d" = / ] && break
    d=$(dirname "$d")
  done
done

failed=0
step() {  # step WHAT COMMAND...: a step that must pass
  if "${@:2}" >"$work/out" 2>&1; then
    echo "ok   $1"
  else
    echo "FAIL $1:"
    sed 's/^/       /' "$work/out"
    failed=1
  fi
}
refused() {  # refused WHAT EXPECTED-TEXT COMMAND...: a step that must fail, saying EXPECTED-TEXT
  if "${@:3}" >"$work/out" 2>&1; then
    echo "FAIL $1: it was not refused"
    failed=1
  elif grep -qF -- "$2" "$work/out"; then
    echo "ok   $1"
  else
    echo "FAIL $1: the reason does not say «$2»:"
    sed 's/^/       /' "$work/out"
    failed=1
  fi
}

echo "== 1. the class tests as the teacher's account ($teacher)"
step "the tool's tests" as "$teacher" "$build/tests/tools_tests"
step "the class and its changes" as "$teacher" "$build/tests/path_tests" --gtest_filter='ClassTest.*:ClassChanges.*'
step "the teacher's window on a class" as "$teacher" "$build/tests/teacher_tests" --gtest_filter='ClassTableTest.*:ClassPdf.*:DiscoClass.*:Week*'
step "two programs on one class" as "$teacher" "$source/tests/x11/run-on-xvfb.sh" "$build/tests/x11_tests" --gtest_filter='TwoPcs.*:TheProgram.*'

# The same work on a school folder set up in either of the two ways the README gives: setgid
# folders of the group (the technician makes the class folders), or default ACLs of the group
# (the teacher makes the class folders as she likes, with her umask).
disco="$build/tools/contalino-disco" child="$build/tests/contalino-lavoro-alunno"
twoAccounts() {  # twoAccounts SETUP
  local school="$work/scuola-$1"
  mkdir "$school"
  chown "root:$group" "$school"
  if [ "$1" = setgid ]; then
    chmod 2770 "$school"
    for c in 1A 1B; do mkdir -m 2770 "$school/$c" && chgrp "$group" "$school/$c"; done
  else
    chmod 0770 "$school"
    setfacl -m "g:$group:rwx" -d -m "u::rwx,g::rwx,g:$group:rwx,o::---" "$school"
    for c in 1A 1B; do as "$teacher" mkdir "$school/$c"; done
  fi
  echo "== 2. two accounts, one class: $1"
  step "the teacher adds children" as "$teacher" "$disco" aggiungi "$school/1A" Anna Bruno
  step "... to the other class too" as "$teacher" "$disco" aggiungi "$school/1B" Carla
  step "the teacher sets targets" as "$teacher" "$disco" imposta "$school/1A/Anna" 1 0 5 60
  step "a child works (lock and records)" as "$children" "$child" lavora "$school/1A/Anna" 3
  step "the teacher changes targets after the child's work" as "$teacher" "$disco" imposta "$school/1A/Anna" 1 1 5 60
  step "and undoes it" as "$teacher" "$disco" annulla "$school/1A/Anna"
  step "the child works again" as "$children" "$child" lavora "$school/1A/Anna"
  step "the teacher reads the class" as "$teacher" "$disco" classe "$school/1A"
  # A lock the children's account left behind (a PC switched off), older than three minutes.
  step "a PC of the children leaves a lock" as "$children" sh -c "printf 'pc\n1\nx\n' > '$school/1A/Bruno/.contalino-lock'"
  touch -d '10 minutes ago' "$school/1A/Bruno/.contalino-lock" || true
  step "the teacher moves that child to the other class" as "$teacher" "$disco" sposta "$school/1A/Bruno" "$school/1B"
  step "the child works in the new class" as "$children" "$child" lavora "$school/1B/Bruno"
  step "the teacher starts a new week" as "$teacher" "$disco" nuova-settimana "$school/1A/Anna"
  step "the child works in the new week" as "$children" "$child" lavora "$school/1A/Anna"
  step "the teacher takes a child out" as "$teacher" "$disco" togli "$school/1B/Carla"
  step "and puts her back" as "$teacher" "$disco" rimetti "$school/1B" Carla
  step "the child works after coming back" as "$children" "$child" lavora "$school/1B/Carla"
  as "$children" "$child" tieni "$school/1B/Carla" 4 &
  local holder=$!
  for _ in $(seq 50); do [ -e "$school/1B/Carla/.contalino-lock" ] && break; sleep 0.1; done
  refused "a child at work is not moved by the teacher" "sta usando Contalino" as "$teacher" "$disco" sposta "$school/1B/Carla" "$school/1A"
  step "the child keeps her lock meanwhile" wait "$holder"
  # Everything either account made is the group's to change.
  local narrow
  narrow=$(as "$teacher" find "$school" -mindepth 1 ! -writable | sed "s|$school/||")
  narrow+=$(as "$children" find "$school" -mindepth 1 ! -writable | sed "s|$school/||")
  if [ -n "$narrow" ]; then
    echo "FAIL made so that the other account cannot change it:"
    sed 's/^/       /' <<<"$narrow"
    failed=1
  else
    echo "ok   everything made is both accounts' to change"
  fi
  # A right the technician forgot: the child's folder not writable by the group.
  chmod 2750 "$school/1A/Anna"
  setfacl -b "$school/1A/Anna"
  if as "$children" test -w "$school/1A/Anna"; then
    echo "FAIL the children's account still writes into a folder without the group's write right"
    failed=1
  else
    refused "a child whose folder the group may not write into: the reason names the folder" "$school/1A/Anna" \
      as "$children" "$child" lavora "$school/1A/Anna"
    refused "... and says what the school's technician should change" "tecnico" as "$children" "$child" lavora "$school/1A/Anna"
  fi
  chmod 2555 "$school/1A/Anna/Impostazionikvr"
  setfacl -b "$school/1A/Anna/Impostazionikvr"
  refused "the teacher's targets in a folder nobody may write into: the technician is told" "tecnico" \
    as "$teacher" "$disco" imposta "$school/1A/Anna" 1 2 5 60
}
twoAccounts setgid
twoAccounts acl

if ((failed)); then
  echo "accounts: FAILED"
  exit 1
fi
echo "accounts: passed"
