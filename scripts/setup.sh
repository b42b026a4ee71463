#!/usr/bin/env bash
# Installs what the project needs on Debian. Safe to run again: it only
# installs what is missing. Runs as root, or through sudo for a normal user.
#   scripts/setup.sh                  the build, the tests and the game
#   scripts/setup.sh --window-replay  and what scripts/window_replay.sh uses:
#                                     a virtual X display (Xvfb), xdotool for
#                                     the mouse, xwd and netpbm for pictures
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config ccache
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libbox2d-dev nlohmann-json3-dev libsqlite3-dev libssl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  fonts-noto-cjk fonts-dejavu-core
)
for arg in "$@"; do
  case "$arg" in
    --window-replay) packages+=(xvfb xdotool x11-apps netpbm python3) ;;
    *) echo "usage: scripts/setup.sh [--window-replay]" >&2; exit 2 ;;
  esac
done
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  echo "Installing: ${missing[*]}"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}" >/dev/null
fi
