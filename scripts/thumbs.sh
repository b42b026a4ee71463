#!/usr/bin/env bash
# Writes the home list's thumbnail of each level named on the command line
# ("Level12", "SPCLV3", "Decor2") from a headless run of the optimised
# program: the level's picture two seconds after it is entered, taken on the
# 540 x 960 screen (so its captions are laid out as a player sees them) and
# shrunk to 216 x 384.
#   scripts/thumbs.sh Level1 Level2
set -euo pipefail
cd "$(dirname "$0")/.."
if [ $# -eq 0 ]; then
    echo "usage: scripts/thumbs.sh SCENE..." >&2
    exit 2
fi
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELTRA_TESTS=OFF -DVELTRA_BENCH=OFF >/dev/null
cmake --build build/release --target veltra >/dev/null
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
for scene in "$@"; do
    case "$scene" in
        Level[0-9]*) dir="assets/Thumbs"; n="${scene#Level}" ;;
        SPCLV[0-9]*) dir="assets/SPC/Thumbs"; n="${scene#SPCLV}" ;;
        Decor[0-9]*) dir="assets/Decor/Thumbs"; n="${scene#Decor}" ;;
        *) echo "thumbs: $scene is not a level scene" >&2; exit 2 ;;
    esac
    mkdir -p "$dir"
    rm -rf "${data:?}"/*
    build/release/app/veltra --headless 2 --scene "$scene" --window 540x960 --data-dir "$data" \
        --screenshot "$data/shot.png" >/dev/null
    python3 scripts/png_shrink.py "$data/shot.png" "$dir/thumb_lv$n.png" 216x384
    echo "$dir/thumb_lv$n.png"
done
