#!/usr/bin/env bash
# Counts the file-system calls one operation of contalino-fscalls makes on a class folder:
#   count.sh PROBE OPERATION FOLDER
# prints "children C files F folders D path P descriptor Q listings L opens O
# most-opens-of-one-file M opened-outside-first-child X": calls that name a path inside the
# folder (open, stat, listing, rename, ...), calls on a descriptor of something inside it (read,
# fstat, getdents, close, ...), how many of the path calls open a folder to list it and how many
# open a file, the most times one file or folder was opened, and how many of those opens fell
# outside the folder of the class's first child (in name order).
set -euo pipefail
probe=$1 op=$2 folder=$(realpath "$3")
log=$(mktemp)
trap 'rm -f "$log"' EXIT
# LeakSanitizer cannot work under a tracer: a sanitizer build counts with it off.
summary=$(ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" strace -f -qq -y -s 4096 -o "$log" "$probe" "$op" "$folder")
first=$(grep -o '^children.*' <<<"$summary" >/dev/null; ls "$folder" | LC_ALL=C sort | head -n1)
awk -v folder="$folder" -v first="$folder/$first" -v summary="$summary" '
  /contalino-fscalls-begin/ { inside = 1; next }
  /contalino-fscalls-end/ { inside = 0; next }
  !inside { next }
  {
    line = $0
    sub(/^[0-9]+ +/, "", line)
    if (line ~ /^<\.\.\./) next            # the end of a call counted where it began
    name = line; sub(/\(.*/, "", name)
    if (index(line, folder) == 0) next
    # A call that names a path: its path is a quoted string at the start of the arguments, or
    # a non-empty one after the descriptor of the *at calls (an empty one is a call on that
    # descriptor, as fstat).
    args = substr(line, length(name) + 2)
    pathcall = name ~ /^(open|openat|openat2|creat|stat|lstat|newfstatat|statx|access|faccessat|faccessat2|statfs|readlink|readlinkat|rename|renameat|renameat2|unlink|unlinkat|mkdir|mkdirat|rmdir|utimensat|utimes|chmod|fchmodat|chown|fchownat|lchown|truncate|inotify_add_watch|getxattr|lgetxattr|listxattr|llistxattr|symlink|symlinkat|link|linkat)$/ &&
               ((args ~ /^"/) || (args ~ /^(AT_FDCWD(<[^>]*>)?|[0-9]+<[^>]*>), "[^"]/) || (name == "inotify_add_watch"))
    if (pathcall) {
      path++
      if (name ~ /^open/ && args ~ /O_DIRECTORY/) {
        listings++
      } else if (name ~ /^open/) {
        opens++
        match(args, /"[^"]*"/); p = substr(args, RSTART + 1, RLENGTH - 2)
        count[p]++
        if (count[p] > most) most = count[p]
        if (index(p, first "/") != 1 && p != first) outside++
      }
    } else {
      descriptor++
    }
  }
  END {
    printf "%s path %d descriptor %d listings %d opens %d most-opens-of-one-file %d opened-outside-first-child %d\n", summary, path, descriptor, listings, opens, most, outside
  }' "$log"
