#!/usr/bin/env bash
# Makes the web toolchain from Debian's packages alone: Debian's emscripten, and a static Qt for
# WebAssembly built with it from Debian's own qtbase source of the version this machine runs. The
# result is cached (CONTALINO_CACHE, default ~/.cache/contalino, beside the Windows toolchain) and
# reused; the first run takes a few minutes at 8 jobs, later runs a second. A seed (the same prefix
# packed) is unpacked instead of building when its name is the prefix this recipe builds.
# Prints the prefix Qt is installed in; the emscripten environment the build needs is in
# <prefix>/emsdk.env (source it).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
cache="${CONTALINO_CACHE:-$HOME/.cache/contalino}/web"
jobs="${CONTALINO_JOBS:-8}"
SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
# shellcheck source=debian-sources.sh
. "$here/scripts/debian-sources.sh"

packages=(emscripten binaryen dpkg-dev cmake ninja-build qt6-base-dev qt6-base-dev-tools qt6-tools-dev-tools
          qt6-translations-l10n fonts-liberation2 opus-tools xz-utils)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}" >&2
  $SUDO apt-get update -qq >&2
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
fi

version_of() { dpkg-query -W -f='${source:Version}' "$1"; }
qt_version="$(version_of qt6-base-dev)"
em_version="$(version_of emscripten)"
# Raise the recipe's number when what is built below changes: a cached toolchain of an older
# recipe is then built anew.
recipe=1
prefix="$cache/prefix-${qt_version//[:+~]/_}-em${em_version//[:+~]/_}-r$recipe"
mkdir -p "$cache"
exec 9>"$cache/.lock"
flock 9

# Qt's wasm build insists on an emsdk folder: a small one whose .emscripten names the system's
# emscripten (Qt reads EMSCRIPTEN_ROOT below EMSDK; emcc itself keeps Debian's own configuration).
write_env() {
  local root="$prefix/emsdk/upstream/emscripten" f
  mkdir -p "$root"
  for f in emcc em++ emar emranlib; do ln -sfn "/usr/bin/$f" "$root/$f"; done
  ln -sfn /usr/share/emscripten/cmake "$root/cmake"
  echo "EMSCRIPTEN_ROOT = '/upstream/emscripten'" >"$prefix/emsdk/.emscripten"
  cat >"$prefix/emsdk.env" <<ENV
# The environment Debian's emscripten needs for Qt's wasm build (sourced by scripts/web.sh).
export EMSDK="$prefix/emsdk"
export EMSCRIPTEN=/usr/share/emscripten
export NODE_PATH=/usr/share/nodejs
ENV
}
seed_is_whole() {
  local f
  for f in .complete lib/libQt6Core.a lib/libQt6Gui.a lib/libQt6Widgets.a plugins/platforms/libqwasm.a \
           lib/cmake/Qt6/Qt6Config.cmake bin/qt-cmake; do
    [ -f "$prefix/$f" ] || { echo "The toolchain has no $f" >&2; return 1; }
  done
}
if [ -f "$prefix/.complete" ]; then
  write_env
  echo "$prefix"
  exit 0
fi
seed_dir="${CONTALINO_TOOLCHAIN_SEED:-$here/../shared/web-toolchain}"
seed="$seed_dir/$(basename "$prefix").tar.xz"
if [ -f "$seed" ]; then
  echo "Unpacking the toolchain seed $seed" >&2
  rm -rf "$prefix"
  if tar -C "$cache" -xJf "$seed" && seed_is_whole; then
    write_env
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
write_env
# shellcheck disable=SC1091
. "$prefix/emsdk.env"
qt_src="$src/qt6-base-${qt_version#*:}"
if [ ! -d "$qt_src" ]; then
  (cd "$src" && rm -rf tmp && mkdir tmp && cd tmp && apt-get source -qq "qt6-base=$qt_version" >&2 \
    && mv "$(find . -mindepth 1 -maxdepth 1 -type d | head -n1)" "$qt_src" && cd .. && rm -rf tmp)
fi
started=$(date +%s)
echo "Qt $qt_version for WebAssembly with emscripten $em_version (a few minutes at $jobs jobs)" >&2
# No threads (a page without cross-origin isolation has no shared memory); Debian's source carries no
# sqlite, and the program needs none.
(cd "$work" && "$qt_src/configure" -prefix "$prefix" -platform wasm-emscripten -qt-host-path /usr -static -release \
  -nomake examples -nomake tests -no-feature-thread -no-feature-sql -feature-widgets -feature-gui \
  -- -G Ninja -DCMAKE_TOOLCHAIN_FILE=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake \
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake >&2)
cmake --build "$work" --parallel "$jobs" >&2
cmake --install "$work" >/dev/null
rm -rf "$work"
touch "$prefix/.complete"
seed_is_whole
echo "Web toolchain made in $(( $(date +%s) - started )) s" >&2
for old in "$cache"/prefix-*; do [ "$old" = "$prefix" ] || rm -rf "$old"; done
echo "$prefix"
