#!/usr/bin/env bash
# Makes the Windows toolchain from Debian's packages alone: MinGW-w64 and Wine from the archive, and
# static Qt (qtbase), zlib and libzip cross-built from Debian's own sources of the versions this
# machine runs. The result is cached (CONTALINO_CACHE, default ~/.cache/contalino) and reused; the
# first run takes 20 to 30 minutes on two cores (30 measured here beside other work), later runs a
# second.
# Prints the prefix the libraries are installed in.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
cache="${CONTALINO_CACHE:-$HOME/.cache/contalino}/windows"
SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"

packages=(g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 wine64 nsis dpkg-dev cmake ninja-build
          pkg-config qt6-base-dev qt6-base-dev-tools xz-utils xvfb xdotool imagemagick)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}" >&2
  $SUDO apt-get update -qq >&2
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
fi

# The sources come from the same Debian archive as the binary packages (scripts/debian-sources.sh).
. "$here/scripts/debian-sources.sh"

version_of() { dpkg-query -W -f='${source:Version}' "$1"; }  # the source's, without a rebuild's +bN
qt_version="$(version_of qt6-base-dev)"
zlib_version="$(version_of zlib1g-dev)"
zip_version="$(version_of libzip-dev)"
# Raise the recipe's number when what is built below changes (a feature, a library): the cached
# toolchain of an older recipe is then built anew.
recipe=2
prefix="$cache/prefix-${qt_version//[:+~]/_}-r$recipe"
# One build at a time (CI and a developer's window may both ask); the second waits and reuses it.
mkdir -p "$cache"
exec 9>"$cache/.lock"
flock 9
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

# A seed: the same prefix packed by this script on another machine (prefix-<version>-r<recipe>.tar.xz,
# CONTALINO_TOOLCHAIN_SEED, by default the shared folder beside the project). Taken only when its
# name is the prefix this recipe builds and it unpacks whole; anything else is built from sources.
seed_dir="${CONTALINO_TOOLCHAIN_SEED:-$here/../shared/windows-toolchain}"
seed="$seed_dir/$(basename "$prefix").tar.xz"
seed_is_whole() {
  local f
  for f in .complete lib/libQt6Core.a lib/libQt6Gui.a lib/libQt6Widgets.a lib/libQt6PrintSupport.a lib/libQt6Test.a \
           lib/libz.a lib/libzip.a plugins/platforms/libqwindows.a plugins/platforms/libqoffscreen.a \
           lib/cmake/Qt6/Qt6Config.cmake; do
    [ -f "$prefix/$f" ] || { echo "The seed has no $f" >&2; return 1; }
  done
}
if [ -f "$seed" ]; then
  echo "Unpacking the toolchain seed $seed" >&2
  rm -rf "$prefix"
  if tar -C "$cache" -xJf "$seed" && seed_is_whole; then
    for old in "$cache"/prefix-*; do [ "$old" = "$prefix" ] || rm -rf "$old"; done
    echo "$prefix"
    exit 0
  fi
  echo "The seed is not whole: building from sources" >&2
  rm -rf "$prefix"
fi
add_debian_sources

src="$cache/src"
work="$cache/work"
rm -rf "$work" "$prefix"
mkdir -p "$src" "$work" "$prefix"
fetch() {  # package version -> unpacked source folder
  local dir="$src/$1-${2#*:}"
  if [ ! -d "$dir" ]; then
    (cd "$src" && rm -rf tmp && mkdir tmp && cd tmp && apt-get source -qq "$1=$2" >&2 \
      && mv "$(find . -mindepth 1 -maxdepth 1 -type d | head -n1)" "$dir" && cd .. && rm -rf tmp)
  fi
  echo "$dir"
}
toolchain=(-DCMAKE_TOOLCHAIN_FILE="$here/packaging/windows/mingw-w64.cmake" -DCONTALINO_WINDOWS_PREFIX="$prefix"
           -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_BUILD_TYPE=Release -G Ninja)
started=$(date +%s)

echo "zlib $zlib_version" >&2
zlib_src="$(fetch zlib "$zlib_version")"
cmake -S "$zlib_src" -B "$work/zlib" "${toolchain[@]}" >/dev/null
cmake --build "$work/zlib" --target zlibstatic >&2
mkdir -p "$prefix/lib" "$prefix/include"
cp "$work/zlib/libzlibstatic.a" "$prefix/lib/libz.a"
cp "$zlib_src/zlib.h" "$work/zlib/zconf.h" "$prefix/include/"

echo "libzip $zip_version" >&2
zip_src="$(fetch libzip "$zip_version")"
cmake -S "$zip_src" -B "$work/libzip" "${toolchain[@]}" -DBUILD_SHARED_LIBS=OFF -DENABLE_COMMONCRYPTO=OFF \
  -DENABLE_GNUTLS=OFF -DENABLE_MBEDTLS=OFF -DENABLE_OPENSSL=OFF -DENABLE_WINDOWS_CRYPTO=OFF -DENABLE_BZIP2=OFF \
  -DENABLE_LZMA=OFF -DENABLE_ZSTD=OFF -DBUILD_TOOLS=OFF -DBUILD_REGRESS=OFF -DBUILD_EXAMPLES=OFF -DBUILD_DOC=OFF \
  -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include" >/dev/null
cmake --build "$work/libzip" >&2
cmake --install "$work/libzip" >/dev/null

echo "Qt $qt_version (qtbase, static; about 20 minutes on two cores)" >&2
qt_src="$(fetch qt6-base "$qt_version")"
for p in "$here"/packaging/windows/qtbase-*.patch; do
  [ -e "$p" ] || continue
  patch -d "$qt_src" -p1 -N -r - --quiet <"$p" >&2 || true
done
cmake -S "$qt_src" -B "$work/qtbase" "${toolchain[@]}" -DBUILD_SHARED_LIBS=OFF \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
  -DFEATURE_opengl=OFF -DINPUT_opengl=no -DFEATURE_direct2d=ON -DFEATURE_tabletevent=OFF \
  -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF -DFEATURE_system_freetype=OFF \
  -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_doubleconversion=OFF \
  -DFEATURE_system_libb2=OFF -DFEATURE_system_textmarkdownreader=OFF \
  -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_testlib=ON -DFEATURE_concurrent=OFF \
  -DFEATURE_xml=OFF -DFEATURE_printsupport=ON -DFEATURE_widgets=ON -DFEATURE_icu=OFF >&2
cmake --build "$work/qtbase" >&2
cmake --install "$work/qtbase" >/dev/null
rm -rf "$work"
echo "Windows toolchain made in $(( $(date +%s) - started )) s" >&2
touch "$prefix/.complete"
# Toolchains of older recipes are no longer used.
for old in "$cache"/prefix-*; do [ "$old" = "$prefix" ] || rm -rf "$old"; done
echo "$prefix"
