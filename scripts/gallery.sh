#!/usr/bin/env bash
# Two contact sheets of every registered level scene, written to DIR
# (default build/gallery/sheets):
#   scenes.png  each scene's headless screenshot 2 s after it is entered,
#               from the optimised program;
#   won.png     each scene at the moment its player script wins it, from the
#               level suite's play-throughs (a test build without sanitizers
#               in build/gallery).
# Each picture is captioned with its scene name. Needs python3 only.
#   scripts/gallery.sh [DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-build/gallery/sheets}"
mkdir -p "$out/scenes" "$out/won"
out="$(cd "$out" && pwd)"  # the play-throughs run from another folder
rm -f "$out"/scenes/*.png "$out"/won/*.png

cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELTRA_TESTS=OFF -DVELTRA_BENCH=OFF >/dev/null
cmake --build build/release -j 4 --target veltra >/dev/null
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT

# The program names every registered scene when asked for one it lacks.
scenes=$(SDL_VIDEODRIVER=offscreen build/release/app/veltra --headless 0.1 --scene "(list)" --data-dir "$data" 2>&1 |
    sed -n 's/.*Registered scenes: //p' | tr -d '.' | tr ',' '\n' | tr -d ' ' |
    grep -E '^(Level|SPCLV|Decor)[0-9]+$' || true)
if [ -z "$scenes" ]; then
    echo "gallery: the program named no level scene" >&2
    exit 1
fi
for scene in $scenes; do
    rm -rf "${data:?}"/*
    SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy build/release/app/veltra --headless 2 --scene "$scene" \
        --data-dir "$data" --screenshot "$out/scenes/$scene.png" >/dev/null 2>&1 ||
        echo "gallery: $scene gave no screenshot" >&2
done
python3 scripts/contact_sheet.py "$out/scenes.png" "Every scene 2 s after it is entered" "$out"/scenes/*.png

cmake -S . -B build/gallery -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELTRA_SANITIZE=OFF -DVELTRA_BENCH=OFF >/dev/null
cmake --build build/gallery -j 4 --target game_levels_tests >/dev/null
# Every play-through that plays a player script keeps its winning frame; the
# road's own runs would only repeat them.
VELTRA_WIN_SHOT_DIR="$out/won" SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
    build/gallery/tests/game_levels_tests --gtest_brief=1 "--gtest_filter=-Road/*:RoadSpecials.*:Restart/*:AfterTheRoad/*" >/dev/null ||
    echo "gallery: some level play-throughs failed; their scenes may be missing from the won sheet" >&2
for scene in $scenes; do
    [ -f "$out/won/$scene.png" ] || echo "gallery: $scene has no winning picture (no player script?)" >&2
done
python3 scripts/contact_sheet.py "$out/won.png" "Every scene as its player script wins it" "$out"/won/*.png
