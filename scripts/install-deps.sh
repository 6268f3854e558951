#!/usr/bin/env bash
# Installs every Debian 12 package Contalino needs to build, run and test.
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev qt6-charts-dev libqt6opengl6-dev qt6-svg-dev qt6-translations-l10n qt6-qpa-plugins libicu-dev
  qt6-l10n-tools qt6-tools-dev
  libgl1-mesa-dev libgif-dev libzip-dev libxcb-xkb-dev
  festival festvox-italp16k festvox-us-slt-hts sox espeak-ng fonts-noto-color-emoji fonts-liberation2 fonts-dejavu-core
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb x11-utils xdotool libx11-dev libxtst-dev strace fuse3 libfuse3-dev weston qt6-wayland
  pulseaudio pulseaudio-utils acl samba smbnetfs iproute2
  desktop-file-utils appstream dpkg-dev fakeroot file poppler-utils help2man lintian devscripts locales
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  echo "Installing: ${missing[*]}"
  log=$(mktemp)
  if ! { $SUDO apt-get update -qq && DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"; } >"$log" 2>&1; then
    tail -n 40 "$log"
    exit 1
  fi
  rm -f "$log"
fi
# The Windows tier runs its programs under Wine as on an Italian school's PC (Wine takes the
# display language and the conversion of names from the Italian UTF-8 locale, which must exist).
if ! locale -a 2>/dev/null | grep -qix 'it_IT\.utf-\?8'; then
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO localedef -i it_IT -f UTF-8 it_IT.UTF-8
fi
