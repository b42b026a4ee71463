#!/usr/bin/env bash
# Plays levels with a real mouse in the desktop window: each level's winning
# input, written down as the road plays it, is replayed on a virtual X
# display through xdotool, in real time, and the level counts as won when the
# game logs a successful "level_end". What the tests cannot see (the SDL
# mouse path, frames of any length) is played for real.
#   scripts/window_replay.sh [-j JOBS] SCENE...     e.g. Level12 SPCLV4
#   scripts/window_replay.sh [-j JOBS] all
# With -hold SECONDS, the mouse rests that long before each release, as a
# hand does (later input comes that much later).
# Needs Xvfb and xdotool (Debian: apt-get install xvfb xdotool x11-apps netpbm).
# A level whose input takes two fingers is skipped: the mouse has one. The
# replay keeps the recorded times and points, so a level whose targets move
# or are placed at random (belts, bubbles, moles, shuffled items) is not
# won by it: read its picture rather than the verdict.
# Results go to build/window_replay/: a line per level in results.txt and,
# for each level not won, a picture of the window at the end.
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
for tool in Xvfb xdotool xwd xwdtopnm pnmtopng; do
    command -v "$tool" >/dev/null || { echo "window_replay: $tool is missing (apt-get install xvfb xdotool x11-apps netpbm)" >&2; exit 2; }
done
out="$PWD/build/window_replay"
traces="$out/traces"
rm -rf "$out" && mkdir -p "$traces"

# The traces: the road plays every level's winning input, each from the
# level's first frame as the window will.
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELTRA_SANITIZE=ON -DVELTRA_BENCH=OFF >/dev/null
cmake --build build/test --target game_levels_tests >/dev/null
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELTRA_TESTS=OFF -DVELTRA_BENCH=OFF >/dev/null
cmake --build build/release --target veltra >/dev/null
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy VELTRA_TRACE_DIR="$traces"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp"
build/test/tests/game_levels_tests --gtest_filter='Road/*:RoadSpecials.*' >"$out/road.log" 2>&1 || true
unset SDL_VIDEODRIVER VELTRA_TRACE_DIR

if [ "$1" = "all" ]; then
    set -- $(cd "$traces" && ls *.trace | sed 's/\.trace$//')
fi

replay_one() {
    local scene="$1" out="$2"
    local trace="$out/traces/$scene.trace" data="$out/data/$scene"
    if [ ! -s "$trace" ]; then echo "$scene: no trace (no player script ran)"; return; fi
    if awk '$2 != "end" && $3 != 0 { found = 1 } END { exit !found }' "$trace"; then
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
    DISPLAY=":$display" SDL_AUDIODRIVER=dummy build/release/app/veltra --scene "$scene" --data-dir "$data" \
        >"$data/console.log" 2>&1 &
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
    # The trace's screen is 540 x 960 with y up; the window shows it scaled
    # to fit and centred.
    python3 - "$trace" "$geometry" "$WINDOW_REPLAY_HOLD" >"$data/replay.xdo" <<'EOF'
import sys
trace, geometry, hold = sys.argv[1], sys.argv[2], float(sys.argv[3])
ww, wh = (int(v) for v in geometry.split('x'))
scale = min(ww / 540, wh / 960)
ox, oy = (ww - 540 * scale) / 2, (wh - 960 * scale) / 2
now = 0.0
late = 0.0  # the holds so far
for line in open(trace):
    parts = line.split()
    t = float(parts[0]) + late
    if t > now:
        print(f"sleep {t - now:.3f}")
        now = t
    if parts[1] == "end":
        break
    x, y = float(parts[3]), float(parts[4])
    print(f"mousemove {round(ox + x * scale)} {round(oy + (960 - y) * scale)}")
    if parts[1] == "down":
        print("mousedown 1")
    elif parts[1] in ("up", "cancel"):
        if hold > 0:
            print(f"sleep {hold:.3f}")
            late += hold
            now += hold
        print("mouseup 1")
EOF
    DISPLAY=":$display" xdotool "$data/replay.xdo" 2>/dev/null || true
    # The win popup comes after the level's own end delay.
    local won=""
    for _ in $(seq 1 12); do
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
