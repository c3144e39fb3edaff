#!/usr/bin/env bash
# Installs the Debian packages Kelvaro needs to build, run and test, only when missing.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  libevdev-dev libudev-dev
  libx11-dev libx11-xcb-dev libxcb-xtest0-dev libxcb-xinput-dev libxtst-dev
  xvfb xauth x11-xserver-utils x11-xkb-utils
  sway xwayland foot wtype qt6-wayland inotify-tools
  clang libclang-rt-14-dev clang-format git
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  umockdev libumockdev-dev
  fonts-ipafont-gothic
  librsvg2-bin icoutils dpkg-dev desktop-file-utils lintian groff-base man-db
  g++-mingw-w64-x86-64-posix mingw-w64-tools wine wine64 fonts-wine locales zip
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "kelvaro: installing ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
