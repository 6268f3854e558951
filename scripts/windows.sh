#!/usr/bin/env bash
# Makes the Windows installer, build-windows/Contalino-<version>-setup.exe: the Windows toolchain
# (scripts/windows-toolchain.sh: built once, about 30 minutes on two cores, then reused), this
# machine's build for the pictures and sounds, the programs cross-built, then NSIS.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
prefix="${CONTALINO_WINDOWS_PREFIX:-$(bash scripts/windows-toolchain.sh)}"
bash scripts/build.sh >/dev/null
cmake -S . -B build-windows -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_TOOLCHAIN_FILE=packaging/windows/mingw-w64.cmake \
  -DCONTALINO_WINDOWS_PREFIX="$prefix" -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DCONTALINO_HOST_BUILD="$PWD/build" >/dev/null
cmake --build build-windows --parallel "$(nproc)" --target contalino contalino-insegnante contalino-disco

# The tree the installer puts in place, stripped, with the licences of everything inside.
stage=build-windows/stage
rm -rf "$stage"
cmake --install build-windows --prefix "$stage" --strip >/dev/null
licences="$stage/licenze"
mkdir -p "$licences"
cp LICENSE "$licences/Contalino.txt"
# The toolchain is built from the sources of the very versions this machine has installed (or
# unpacked from a seed, without sources): their licences come from those packages.
cp /usr/share/common-licenses/LGPL-3 "$licences/Qt-LGPL-3.0.txt"
cp /usr/share/common-licenses/GPL-3 "$licences/Qt-GPL-3.0.txt"
cp /usr/share/doc/qt6-base-dev/copyright "$licences/Qt-e-librerie-incluse.txt"
cp /usr/share/doc/zlib1g/copyright "$licences/zlib.txt"
cp /usr/share/doc/libzip-dev/copyright "$licences/libzip.txt"
cp /usr/share/doc/mingw-w64-common/copyright "$licences/MinGW-w64.txt"
cp /usr/share/doc/gcc-mingw-w64-base/copyright "$licences/GCC-runtime.txt"
for f in "$licences"/*.txt; do sed -i 's/$/\r/' "$f"; done

# The exact list of files, for installing and for uninstalling (folders last, deepest first).
lists=build-windows/nsis
mkdir -p "$lists"
win() { sed 's|/|\\|g'; }
(
  cd "$stage"
  find . -type d | sort | sed 's|^\./\?||' | while read -r d; do
    [ -n "$d" ] && echo "CreateDirectory \"\$INSTDIR\\$(echo "$d" | win)\""
  done
  find . -type f | sort | sed 's|^\./||' | while read -r f; do
    d=$(dirname "$f"); [ "$d" = . ] && d="" || d="\\$(echo "$d" | win)"
    echo "SetOutPath \"\$INSTDIR$d\""
    echo "File \"\${STAGE}\\$(echo "$f" | win)\""
  done
  echo 'SetOutPath "$INSTDIR"'
) > "$lists/install.nsh"
(
  cd "$stage"
  find . -type f | sort | sed 's|^\./||' | while read -r f; do echo "Delete \"\$INSTDIR\\$(echo "$f" | win)\""; done
  find . -mindepth 1 -type d | sed 's|^\./||' | awk -F/ '{ print NF "\t" $0 }' | sort -rn | cut -f2 |
    while read -r d; do echo "RMDir \"\$INSTDIR\\$(echo "$d" | win)\""; done
) > "$lists/uninstall.nsh"

version=$(sed -n 's/^project(Contalino VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
out="build-windows/Contalino-$version-setup.exe"
makensis -V2 -DVERSION="$version" -DSTAGE="$PWD/$stage" -DLISTS="$PWD/$lists" -DOUTFILE="$PWD/$out" packaging/windows/contalino.nsi
echo "$out ($(du -h "$out" | cut -f1))"
