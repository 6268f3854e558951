#!/usr/bin/env bash
# The class as a school runs it: not as root, but as two ordinary accounts of one group, the
# children's ("contalino-alunni") and the teacher's ("contalino-maestra"), with the usual umask
# 022, on a class folder of that group (setgid, no rights for others):
#   1. the class tests (the tool, the window, "Chi sei?", two programs on one class) as the
#      teacher's account, where every right a test takes away is really refused;
#   2. the two accounts on one class: what one makes, the other can change (results and locks
#      of the children's account, targets, moves, new weeks, removals of the teacher's), and a
#      right the technician forgot is told in Italian, naming the folder.
#   3. both again on a real SMB share (Samba on the loopback address of a network namespace of the
#      run's own), the class tests with their folders on the share.
#   run-as-accounts.sh BUILD SOURCE        (as root: it makes the accounts; exit 77 otherwise)
# CONTALINO_ACCOUNTS_PARTS="local setgid acl samba" (the default) chooses what runs.
set -euo pipefail
build=$(realpath "$1") source=$(realpath "$2")
if [ "$(id -u)" != 0 ]; then
  echo "skipped: only root can make the two accounts (CI runs this as root)"
  exit 77
fi
group=contalino-classe teacher=contalino-maestra children=contalino-alunni
# The accounts are the machine's: a run beside this one makes them at the same moment only once.
(
  flock 9
  getent group "$group" >/dev/null || groupadd --system "$group"
  for u in "$teacher" "$children"; do
    id -u "$u" >/dev/null 2>&1 ||
      useradd --system --user-group --groups "$group" --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin "$u"
  done
) 9>/run/lock/contalino-accounts.lock
work=$(mktemp -d /tmp/contalino-accounts-XXXXXX)
chmod 755 "$work"
granted=() mounts=() smbdPid="" fuseMode="" netns=""
cleanup() {
  for m in "${mounts[@]}"; do umount -l "$m" 2>/dev/null || true; done
  if [ -n "$smbdPid" ]; then kill -- -"$smbdPid" 2>/dev/null || true; fi
  if [ -n "$netns" ]; then ip netns delete "$netns" 2>/dev/null || true; fi
  if [ -n "$fuseMode" ]; then chmod "$fuseMode" /dev/fuse || true; fi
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
lastAccount=""
as() {
  local u=$1
  shift
  if [ -n "${pause:-}" ] && [ "$pause" != 0 ] && [ "$u" != "$lastAccount" ]; then sleep "$pause"; fi
  lastAccount=$u
  mkdir -p "$work/$u/home" "$work/$u/run" "$work/$u/tmp"
  chown -R "$u:$u" "$work/$u"
  chmod 700 "$work/$u/run"
  (umask 022 && ${inNetwork:+nsenter --net="$inNetwork" --} setpriv --reuid="$u" --regid="$u" --init-groups --reset-env -- \
    env HOME="$work/$u/home" XDG_RUNTIME_DIR="$work/$u/run" TMPDIR="${tmpOn:-$work/$u/tmp}" PATH="$PATH" \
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

classTests() {  # classTests WHERE [TOOL TESTS LEFT OUT]: the class tests as the teacher's account
  echo "== 1. the class tests as the teacher's account ($teacher), $1"
  step "the tool's tests" as "$teacher" "$build/tests/tools_tests" --gtest_filter="*${2:+-$2}"
  step "the class and its changes" as "$teacher" "$build/tests/path_tests" --gtest_filter='ClassTest.*:ClassChanges.*'
  step "the teacher's window on a class" as "$teacher" "$build/tests/teacher_tests" --gtest_filter='ClassTableTest.*:ClassPdf.*:DiscoClass.*:Week*'
  # Two programs on one class need an X server each; on the share the two accounts' own work above
  # already takes and gives back locks and writes records (and CI's time is counted).
  [ -n "${tmpOn:-}" ] ||
    step "two programs on one class" as "$teacher" "$source/tests/x11/run-on-xvfb.sh" "$build/tests/x11_tests" --gtest_filter='TwoPcs.*:TheProgram.*'
}
parts=" ${CONTALINO_ACCOUNTS_PARTS:-local setgid acl samba} "
[[ $parts == *" local "* ]] && classTests "on a local folder"

# The same work on a school folder set up in either of the two ways the README gives: setgid
# folders of the group (the technician makes the class folders), or default ACLs of the group
# (the teacher makes the class folders as she likes, with her umask).
disco="$build/tools/contalino-disco" child="$build/tests/contalino-lavoro-alunno"
twoAccounts() {  # twoAccounts SETUP [SERVER TEACHER'S CHILDREN'S]: the school folder on the server, as each account reaches it
  local school="${2:-$work/scuola-$1}" T="${3:-$work/scuola-$1}" C="${4:-$work/scuola-$1}"
  if [ "$1" = setgid ]; then
    mkdir "$school" && chown "root:$group" "$school" && chmod 2770 "$school"
    for c in 1A 1B; do mkdir -m 2770 "$school/$c" && chgrp "$group" "$school/$c"; done
  elif [ "$1" = acl ]; then
    mkdir "$school" && chown "root:$group" "$school" && chmod 0770 "$school"
    setfacl -m "g:$group:rwx" -d -m "u::rwx,g::rwx,g:$group:rwx,o::---" "$school"
    for c in 1A 1B; do as "$teacher" mkdir "$T/$c"; done
  else
    for c in 1A 1B; do as "$teacher" mkdir "$T/$c"; done
  fi
  # A share's client keeps what it read for a moment (SMB: about a second): on the share, the
  # other account acts a moment later, as a teacher after a child would.
  local pause=0
  [ "$1" = samba ] && pause=2
  echo "== 2. two accounts, one class: $1"
  step "the teacher adds children" as "$teacher" "$disco" aggiungi "$T/1A" Anna Bruno
  step "... to the other class too" as "$teacher" "$disco" aggiungi "$T/1B" Carla
  step "the teacher sets targets" as "$teacher" "$disco" imposta "$T/1A/Anna" 1 0 5 60
  step "a child works (lock and records)" as "$children" "$child" lavora "$C/1A/Anna" 3
  step "the teacher changes targets after the child's work" as "$teacher" "$disco" imposta "$T/1A/Anna" 1 1 5 60
  step "and undoes it" as "$teacher" "$disco" annulla "$T/1A/Anna"
  step "the child works again" as "$children" "$child" lavora "$C/1A/Anna"
  step "the teacher reads the class" as "$teacher" "$disco" classe "$T/1A"
  # A lock the children's account left behind (a PC switched off), older than three minutes.
  step "a PC of the children leaves a lock" as "$children" sh -c "printf 'pc\n1\nx\n' > '$C/1A/Bruno/.contalino-lock'"
  touch -d '10 minutes ago' "$school/1A/Bruno/.contalino-lock" || true
  step "the teacher moves that child to the other class" as "$teacher" "$disco" sposta "$T/1A/Bruno" "$T/1B"
  step "the child works in the new class" as "$children" "$child" lavora "$C/1B/Bruno"
  step "the teacher starts a new week" as "$teacher" "$disco" nuova-settimana "$T/1A/Anna"
  step "the child works in the new week" as "$children" "$child" lavora "$C/1A/Anna"
  step "the teacher takes a child out" as "$teacher" "$disco" togli "$T/1B/Carla"
  step "and puts her back" as "$teacher" "$disco" rimetti "$T/1B" Carla
  step "the child works after coming back" as "$children" "$child" lavora "$C/1B/Carla"
  as "$children" "$child" tieni "$C/1B/Carla" 4 &
  local holder=$!
  for _ in $(seq 600); do [ -e "$school/1B/Carla/.contalino-lock" ] && break; sleep 0.1; done
  refused "a child at work is not moved by the teacher" "sta usando Contalino" as "$teacher" "$disco" sposta "$T/1B/Carla" "$T/1A"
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
    refused "a child whose folder the group may not write into: the reason names the folder" "$C/1A/Anna" \
      as "$children" "$child" lavora "$C/1A/Anna"
    refused "... and says what the school's technician should change" "tecnico" as "$children" "$child" lavora "$C/1A/Anna"
  fi
  chmod 2555 "$school/1A/Anna/Impostazionikvr"
  setfacl -b "$school/1A/Anna/Impostazionikvr"
  refused "the teacher's targets in a folder nobody may write into: the technician is told" "tecnico" \
    as "$teacher" "$disco" imposta "$T/1A/Anna" 1 2 5 60
}
[[ $parts == *" setgid "* ]] && twoAccounts setgid
[[ $parts == *" acl "* ]] && twoAccounts acl

# 3. A real SMB share: Debian's Samba on the loopback address (a configuration of its own, a
# throw-away password for each account), each account mounting it under its own name through
# smbnetfs (FUSE; the kernel's cifs module is not at hand on a CI machine): the two accounts' work
# on it, then the class tests with their folders on it.
onSamba() {
  local s="$work/samba" u
  local share="$s/scuola"
  mkdir -p "$s/private" "$s/lock" "$s/state" "$s/cache" "$s/pid" "$s/log" "$share"
  chown "root:$group" "$share"
  chmod 2770 "$share"
  cat >"$s/smb.conf" <<SAMBA
[global]
  interfaces = lo
  bind interfaces only = yes
  smb ports = 445
  server role = standalone server
  server min protocol = SMB2
  map to guest = never
  load printers = no
  disable spoolss = yes
  private dir = $s/private
  lock directory = $s/lock
  state directory = $s/state
  cache directory = $s/cache
  pid directory = $s/pid
  ncalrpc dir = $s/lock/ncalrpc
  log file = $s/log/%m.log
  passdb backend = tdbsam:$s/private/passdb.tdb
[scuola]
  path = $share
  read only = no
  valid users = $teacher $children
  force group = $group
  create mask = 0660
  force create mode = 0660
  directory mask = 2770
  force directory mode = 2770
SAMBA
  for u in "$teacher" "$children"; do printf 'prova-%s\nprova-%s\n' "$u" "$u" | smbpasswd -c "$s/smb.conf" -a -s "$u" >/dev/null; done
  # Samba and its clients in a network namespace of the run's own: its loopback and port 445 are
  # never a Samba of the machine's or another run's (the X servers and the programs stay outside:
  # X picks its display by a socket name that is the network namespace's own).
  netns="contalino-samba-$$"
  ip netns add "$netns"
  local net="/run/netns/$netns"
  nsenter --net="$net" -- ip link set lo up
  # A session of its own: when it ends, smbd signals its whole process group.
  setsid nsenter --net="$net" -- smbd -F --no-process-group -s "$s/smb.conf" >"$s/log/smbd.out" 2>&1 &
  smbdPid=$!
  listening() { nsenter --net="$net" -- ss -ltn 'sport = :445' | grep -q LISTEN; }
  for _ in $(seq 600); do listening && break; sleep 0.1; done
  listening || { echo "FAIL Samba did not start:"; cat "$s/log/smbd.out"; exit 1; }
  # An ordinary account mounts through fusermount: the device open to all, as desktop systems have it.
  fuseMode=$(stat -c %a /dev/fuse)
  chmod 666 /dev/fuse
  for u in "$teacher" "$children"; do
    mkdir -p "$work/$u/home/.smb" "$work/mnt-$u"
    printf 'auth "%s" "prova-%s"\nshow_$_shares "false"\nsmb_query_browsers "false"\n' "$u" "$u" >"$work/$u/home/.smb/smbnetfs.conf"
    touch "$work/$u/home/.smb/smb.conf"
    chmod 600 "$work/$u/home/.smb/smbnetfs.conf"
    chown "$u" "$work/mnt-$u"
    inNetwork=$net as "$u" smbnetfs "$work/mnt-$u"
    mounts+=("$work/mnt-$u")
    for _ in $(seq 600); do as "$u" test -d "$work/mnt-$u/127.0.0.1/scuola" && break; sleep 0.1; done
  done
  twoAccounts samba "$share" "$work/mnt-$teacher/127.0.0.1/scuola" "$work/mnt-$children/127.0.0.1/scuola"
  # The class tests with every folder they make on the share, as the teacher's account sees it.
  local tests="$work/mnt-$teacher/127.0.0.1/scuola/prove"
  as "$teacher" mkdir "$tests"
  # A folder name that is not UTF-8 cannot exist on an SMB share (its names are Unicode), and
  # smbnetfs answers nothing for seconds after one is tried.
  tmpOn=$tests classTests "on the Samba share" Disco.AFolderNameThatIsNotUtf8StaysThatFolder
  # The class benchmarks on the share, as the teacher's account: figures, never a failure.
  echo "== 4. the class benchmarks on the Samba share (30 children)"
  as "$teacher" env CONTALINO_BENCH_CLASSES="$tests/bench" "$build/program/contalino-class-bench" \
    --benchmark_filter='BM_(WindowDrawsClass|QuietPoll|DiscoClass)/30' 2>&1 | grep -E '^BM_' | sed 's/^/     /' || true
}
[[ $parts == *" samba "* ]] && onSamba

if ((failed)); then
  echo "accounts: FAILED"
  exit 1
fi
echo "accounts: passed"
