#!/usr/bin/env bash
# The class waits on the file server as little as it can: each operation's file-system calls,
# counted with strace, within what a class needs (exact counts, not times).
set -euo pipefail
probe=$1
here=$(dirname "$0")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
children=4 exercises=3
bash "$here/makeclass.sh" "$work/classe" $children $exercises 5
failed=0
check() {  # check OPERATION FIELD MAX
  local got
  got=$(awk -v f="$2" '{ for (i = 1; i < NF; i++) if ($i == f) print $(i + 1) }' <<<"${counts[$1]}")
  if ((got > $3)); then
    echo "FAIL $1: $2 is $got, at most $3 expected (${counts[$1]})"
    failed=1
  else
    echo "ok   $1: $2 $got <= $3"
  fi
}
declare -A counts
for op in open poll refresh lock record chisei progress; do
  counts[$op]=$(bash "$here/count.sh" "$probe" "$op" "$work/classe")
  echo "$op: ${counts[$op]}"
done
files=$(find "$work/classe" -mindepth 1 -type f | wc -l)
folders=$(find "$work/classe" -mindepth 1 -type d | wc -l)
# Opening: each folder listed once and each file opened once, nothing looked up again; a small
# constant per child (the child's and settings folder's times for the watch, the class folder's
# listing and file system).
check open most-opens-of-one-file 1
check open opens $files
check open path $((files + folders + 3 * children + 4))
# A quiet poll and a poll after a lock's refresh: two look-ups per child, nothing opened or listed.
for op in poll refresh; do
  check $op opens 0
  check $op listings 0
  check $op path $((2 * children + 1))
done
# After a lock came and went: the child's folder listed once more, no file opened.
check lock opens 0
check lock listings 1
check lock path $((2 * children + 2))
# One record: only the first child's folder listed again, and of its files the change marker and
# the one result file it names opened.
check record opened-outside-first-child 0
check record most-opens-of-one-file 1
check record listings 1
check record opens 2
# "Chi sei?": the class listing, and per child its two folders, the student file and the picture.
check chisei most-opens-of-one-file 1
check chisei path $((5 * children + 3))
# A progress page: the child's folders listed once, each file of the page opened once.
check progress most-opens-of-one-file 1
check progress path $((2 + 2 * exercises + 2))
if ((failed)); then
  echo "file-call check: FAILED"
  exit 1
fi
echo "file-call check: passed"
