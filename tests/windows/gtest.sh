#!/usr/bin/env bash
# Runs one test program whole under Wine (packaging/windows/wine.sh) with a GoogleTest filter, and
# counts it passed only when GoogleTest itself said so: a Wine that ends without running the
# program (seen now and then at a start: status 0 or 1 in a few milliseconds, nothing said)
# fails here instead of passing or failing as a test.
# gtest.sh program filter
set -uo pipefail
wine="$(dirname "$0")/../../packaging/windows/wine.sh"
out="$(mktemp)"
trap 'rm -f "$out"' EXIT
"$wine" "$1" --gtest_filter="$2" --gtest_color=no 2>&1 | tee "$out"
status=${PIPESTATUS[0]}
if ! grep -Eq '^\[==========\] [0-9]+ tests? from [0-9]+ test suites? ran\.' "$out"; then
  echo "gtest.sh: $1 ended with status $status before GoogleTest said what ran" >&2
  [ "$status" -ne 0 ] || status=1
fi
exit "$status"
