#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing the game
# need, when any of them is missing. As root it runs apt-get; otherwise it
# prints the one command to run and stops.
set -euo pipefail

packages=(
  # build
  cmake g++ make pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  libsdl2-mixer-dev libasound2-dev
  libxcb1-dev libxcb-xkb-dev libxkbcommon-x11-dev
  # a font that shows the Japanese menu captions
  fonts-ipafont-gothic
)
if [ "${1:-}" = "--tests" ]; then
  packages+=(
    libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-dev
    xvfb xdotool imagemagick x11-utils x11-xkb-utils python3 libxcb-xtest0-dev
  )
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
else
  echo "Some packages are missing. Install them with:" >&2
  echo "  sudo apt-get install ${missing[*]}" >&2
  exit 1
fi
