#!/usr/bin/env bash
# Writes a placeholder hint picture (a card with the hint drawn as text) at
# the path the level loader reads: "Hints/hint_lv12" for the only hint of
# level 12, "Hints/hint_lv12_2" for its second; "SPC/Hints/..." and
# "Decor/Hints/..." for the other kinds.
#   scripts/hintpic.sh Hints/hint_lv1 "Put every item in the suitcase"
set -euo pipefail
cd "$(dirname "$0")/.."
if [ $# -ne 2 ]; then
    echo "usage: scripts/hintpic.sh Hints/hint_lvN[_i] TEXT" >&2
    exit 2
fi
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELTRA_TESTS=OFF -DVELTRA_BENCH=OFF >/dev/null
cmake --build build/release --target placeholder_picture >/dev/null
mkdir -p "assets/$(dirname "$1")"
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy build/release/tools/placeholder_picture "assets/$1.png" 432x768 "$2"
