#!/usr/bin/env bash
# Installs every package that building, running and testing the project needs,
# with the packages they recommend (icon theme, platform theme, fonts), so a
# fresh machine shows the windows as they are tested.
set -euo pipefail
packages=(
  g++ cmake make pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  clang libclang-rt-14-dev
  xvfb xauth x11-apps x11-utils imagemagick
  # The window tests under a window manager, clicked with the pointer.
  openbox xdotool
  # The tests that kill a writer at each of its steps, as another user too.
  strace util-linux
  # The fonts the windows are laid out and tested with.
  fonts-dejavu-core fonts-dejavu-extra fonts-urw-base35 fonts-droid-fallback fonts-noto-mono
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq "${missing[@]}"
fi
