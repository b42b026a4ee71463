#!/usr/bin/env bash
# The misplay road for a few levels over several seeds, side by side, with
# every wrong move written to a log per level and seed.
#
#   scripts/misplay_levels.sh "Level52 Level87" "1 2 3"   those levels, seeds
#   scripts/misplay_levels.sh "Level52"                   seeds 1 to 11
#
# Logs are build/test/misplay/<scene>-<seed>.log; prints how many runs won
# and each that did not. Runs the test program as it is built.
set -euo pipefail
cd "$(dirname "$0")/.."
levels=$1
seeds=${2:-"1 2 3 4 5 6 7 8 9 10 11"}
out=build/test/misplay
mkdir -p "$out"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
export VELTRA_MISPLAY_LOG=1 OUT=$out
for l in $levels; do for s in $seeds; do echo "$l $s"; done; done |
  xargs -P "${VELTRA_JOBS:-5}" -n 2 sh -c \
    'VELTRA_MISPLAY_SEED=$1 build/test/tests/game_levels_tests --gtest_filter="Misplay/MisplayRoad.*/$0" >"$OUT/$0-$1.log" 2>&1; echo "$0 $1 $?"' |
  sort >"$out/summary.txt"
echo "won: $(grep -c ' 0$' "$out/summary.txt" || true) of $(wc -l <"$out/summary.txt")"
grep -v ' 0$' "$out/summary.txt" | sed 's/ 1$//; s/^/not won: /' || true
