#!/usr/bin/env bash
# Plays levels with a real mouse in the desktop window: each level's winning
# input, written down as a test plays it from the same start (the same
# launch into the level, the same seed), is replayed on a virtual X display
# through xdotool, and the level counts as won when the game logs a successful "level_end". What the tests
# cannot see (the SDL mouse path, the window's drawing) is played for real.
#   scripts/window_replay.sh [-j JOBS] [-hold SECONDS] SCENE...   e.g. Level12 SPCLV4
#   scripts/window_replay.sh [-j JOBS] [-hold SECONDS] all
# The input follows the game's clock, not the wall clock: the program runs
# with the level's --seed and with --replay-clock, which steps its clock
# 1/60 s a frame and holds it at each recorded time until that time's input
# has reached the window (scripts/window_replay_feed.py sends it), so moving
# targets, physics and random layouts are met as the test met them, however
# slow the frames are.
# With -hold SECONDS, the mouse rests that long before each release, as a
# hand does (later input comes that much later).
# Needs Xvfb, xdotool, xwd and netpbm, which it installs when they are
# missing (through scripts/setup.sh --window-replay). A level whose input takes two fingers is skipped: the mouse
# has one.
# Results go to build/window_replay/ (or the folder WINDOW_REPLAY_OUT names,
# so two runs can share a build): a line per level in results.txt and, for
# each level not won, a picture of the window at the end.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=4
hold=0
while [ $# -gt 0 ]; do
    case "$1" in
        -j) jobs="$2"; shift 2 ;;
        -hold) hold="$2"; shift 2 ;;
        *) break ;;
    esac
done
export WINDOW_REPLAY_HOLD="$hold"
if [ $# -eq 0 ]; then
    echo "usage: scripts/window_replay.sh [-j JOBS] SCENE... | all" >&2
    exit 2
fi
# What the build and the replay need, installed when missing.
scripts/setup.sh --window-replay
for tool in Xvfb xdotool xwd xwdtopnm pnmtopng python3; do
    command -v "$tool" >/dev/null || { echo "window_replay: $tool is missing (scripts/setup.sh --window-replay installs it)" >&2; exit 2; }
done
out="${WINDOW_REPLAY_OUT:-$PWD/build/window_replay}"
traces="$out/traces"
rm -rf "$out" && mkdir -p "$traces"

# The traces: each level's winning input, written down by the tests that
# enter every level as this script starts the program (the boot on a fresh
# data folder, --scene, the same seed), each level in a program of its own
# as here; they run side by side.
# The program is the tests' build of it (with the sanitizers, which stop
# it on a memory fault): one build serves both, and the replay clock keeps
# its slower frames from mattering.
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELTRA_SANITIZE=ON -DVELTRA_BENCH=OFF >/dev/null
cmake --build build/test -j "$jobs" --target game_levels_tests veltra >/dev/null
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy VELTRA_TRACE_DIR="$traces"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp"
filter='Levels/WindowStart.*'
if [ "$1" != "all" ]; then
    filter=$(printf 'Levels/WindowStart.*/%s:' "$@")
fi
build/test/tests/game_levels_tests --gtest_list_tests --gtest_filter="$filter" |
    awk '/^[^ ]/ { suite = $1 } /^  / { print suite $1 }' |
    xargs -P "$jobs" -I{} sh -c 'build/test/tests/game_levels_tests --gtest_filter="$1" \
        >"$2/record.$(echo "$1" | tr / _).log" 2>&1 || true' _ {} "$out"
cat "$out"/record.*.log >"$out/record.log" && rm -f "$out"/record.*.log
if grep -q '^\[  FAILED  \]' "$out/record.log"; then
    echo "window_replay: levels not won by their scripts at launch go unrecorded (build/window_replay/record.log):" >&2
    grep '^\[  FAILED  \]' "$out/record.log" | sort -u >&2
    # What such a level wrote down did not win it.
    grep '^\[  FAILED  \] Levels/WindowStart' "$out/record.log" | sed 's|^[^/]*/[^/]*/\([A-Za-z0-9]*\).*|\1|' | sort -u |
        while read -r scene; do rm -f "$traces/$scene.trace"; done
fi
unset SDL_VIDEODRIVER VELTRA_TRACE_DIR

if [ "$1" = "all" ]; then
    set -- $(cd "$traces" && ls *.trace | sed 's/\.trace$//')
fi

replay_one() {
    local scene="$1" out="$2"
    local trace="$out/traces/$scene.trace" data="$out/data/$scene"
    if [ ! -s "$trace" ]; then echo "$scene: no trace (no player script ran)"; return; fi
    if awk '$1 != "seed" && $2 != "end" && $3 != 0 { found = 1 } END { exit !found }' "$trace"; then
        echo "$scene: skipped (two fingers)"; return
    fi
    rm -rf "$data" && mkdir -p "$data"
    # The first display number free now: a job claims one by making its
    # lock folder, which only one job can.
    local display xvfb=""
    for display in $(seq 90 150); do
        [ -e "/tmp/.X$display-lock" ] && continue
        mkdir "/tmp/window_replay.$display" 2>/dev/null || continue
        Xvfb ":$display" -screen 0 700x1100x24 >/dev/null 2>&1 &
        xvfb=$!
        sleep 1
        kill -0 "$xvfb" 2>/dev/null && break
        rmdir "/tmp/window_replay.$display"
        xvfb=""
    done
    if [ -z "$xvfb" ]; then echo "$scene: no free display"; return; fi
    # The clock holds at the first recorded time until the feed is ready.
    local seed clock="$data/clock"
    seed=$(awk '$1 == "seed" { print $2; exit }' "$trace")
    awk -v scene="$scene" '$1 != "seed" { if ($2 != "end") print scene, $1, 0; exit }' "$trace" >"$clock"
    DISPLAY=":$display" SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 build/test/app/veltra --scene "$scene" --data-dir "$data" \
        ${seed:+--seed "$seed"} --replay-clock "$clock" >"$data/console.log" 2>&1 &
    local game=$!
    local wid
    wid=$(DISPLAY=":$display" timeout 20 xdotool search --sync --onlyvisible --pid "$game" 2>/dev/null | head -1 || true)
    if [ -z "$wid" ]; then
        echo "$scene: no window"
        kill "$game" "$xvfb" 2>/dev/null || true
        wait "$xvfb" 2>/dev/null || true
        rmdir "/tmp/window_replay.$display"
        return
    fi
    DISPLAY=":$display" xdotool windowmove "$wid" 0 0
    sleep 0.3
    local geometry
    geometry=$(DISPLAY=":$display" xdotool getwindowgeometry "$wid" | awk '/Geometry/ { print $2 }')
    DISPLAY=":$display" python3 scripts/window_replay_feed.py "$trace" "$geometry" "$clock" "$scene" \
        "$WINDOW_REPLAY_HOLD" >>"$data/feed.log" 2>&1 || true
    # The win popup comes after the level's own end delay.
    local won=""
    for _ in $(seq 1 60); do
        if grep -q '"name":"level_end".*\["success","true"\]' "$data/analytics.jsonl" 2>/dev/null; then won=1; break; fi
        sleep 0.5
    done
    if [ -n "$won" ]; then
        echo "$scene: won"
    else
        { DISPLAY=":$display" xwd -root -silent | xwdtopnm | pnmtopng >"$out/$scene.png"; } 2>/dev/null || true
        echo "$scene: NOT won (picture: build/window_replay/$scene.png)"
    fi
    kill "$game" 2>/dev/null || true
    wait "$game" 2>/dev/null || true
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
    rmdir "/tmp/window_replay.$display"
}
export -f replay_one

printf '%s\n' "$@" | xargs -P "$jobs" -I{} bash -c 'replay_one "$0" "$1"' {} "$out" | tee "$out/results.txt"
echo "window_replay: $(grep -c ': won' "$out/results.txt" || true) of $# won; results in build/window_replay/results.txt"
