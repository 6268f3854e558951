#!/usr/bin/env bash
# Makes a class for counting and timing: makeclass.sh FOLDER CHILDREN EXERCISES RUNS
# Each child "Bambino NNN" has the student file, a picture, EXERCISES exercises on the path and
# RUNS records in each of their result files.
set -euo pipefail
folder=$1 children=$2 exercises=$3 runs=$4
record=$' 7 \r\n 2 \r\n 95 \r\n14/12/2026\r\n'
records=""
for ((r = 0; r < runs; r++)); do records+=$record; done
mkdir -p "$folder"
for ((c = 1; c <= children; c++)); do
  name=$(printf 'Bambino %03d' "$c")
  child="$folder/$name"
  mkdir -p "$child/Impostazionikvr"
  printf '"Contalinokvr","%s"\r\n' "$name" >"$child/Impostazionikvr/alunno.kvr"
  printf '%d\r\n' $(((c - 1) % 20 + 1)) >"$child/figura.txt"
  for ((e = 0; e < exercises; e++)); do
    key="$((e / 10))$((e % 10)).kvr"
    printf '"Tempo non attivato"\r\n10\r\n80\r\n' >"$child/Impostazionikvr/impostazioni$key"
    printf '%s' "$records" >"$child/eseguito$key"
  done
done
