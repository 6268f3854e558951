#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer into ./build-asan and
# runs all tests there; any sanitizer report fails the run. Packages: scripts/install-deps.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
# The pictures and sounds are the same whatever the program is compiled with: they are taken from the
# Release build (made or brought up to date here), not made again by a sanitized asset maker.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build --parallel "$(nproc)" --target contalino-asset-files contalino-spelled-out
# -O1 -g1: the optimisation AddressSanitizer suggests, with line numbers in its reports; it compiles
# far faster than -O2 -g.
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1" -DCONTALINO_BENCH=OFF \
  -DCONTALINO_ASSETS_FROM="$PWD/build" \
  -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
export QT_QPA_PLATFORM=offscreen
export LANG=C.UTF-8  # the program's own language, as in the Release tier
unset LC_ALL LC_MESSAGES LANGUAGE
# Qt's own event dispatcher instead of GLib's: LeakSanitizer's exit-time scan crashes on the
# dynamic thread-local storage GLib leaves behind (the scan reads a bogus DTLS range).
export QT_NO_GLIB=1
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
# use_tls=0: GLib 2.74.6-2+deb12u9 leaves a dynamic TLS block whose bounds LeakSanitizer misreads
# (its tracer then crashes); without TLS as a root, only GLib's per-thread allocations would look
# lost, and they are suppressed. A pointer of ours held only in TLS would be reported, not hidden.
export LSAN_OPTIONS=suppressions=$PWD/tests/sanitizers/lsan.supp:print_suppressions=0:use_tls=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# The build runs sanitized tools too (the icon maker, the manual pages): the same options hold for them.
cmake --build build-asan --parallel "$(nproc)"
# The accounts' test runs the same sanitized tests again as other users (and a Samba share): it is
# the Release tier's, where it checks rights and shares, not memory.
ctest --test-dir build-asan --output-on-failure --parallel "$(nproc)" --exclude-regex '^Accounts\.'
