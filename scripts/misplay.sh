#!/usr/bin/env bash
# The misplay road over more seeds than the test run's one: every level
# played by its winning input with a careless player's wrong moves before
# its steps, once per seed, side by side in shards.
#
#   scripts/misplay.sh                 seeds 2 to 11
#   scripts/misplay.sh 5 6 7           those seeds
#
# A level left unwon names its scene, its seed and the last wrong move.
# Logs are build/test/misplay/seed-<seed>.log. Exits non-zero when any
# seed left a level unwon.
set -euo pipefail
cd "$(dirname "$0")/.."
seeds=("$@")
[ ${#seeds[@]} -gt 0 ] || seeds=(2 3 4 5 6 7 8 9 10 11)
jobs=${VELTRA_JOBS:-$(nproc)}
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELTRA_SANITIZE=ON -DVELTRA_BENCH=OFF >/dev/null
cmake --build build/test -j "$jobs" --target game_levels_tests
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
mkdir -p build/test/misplay
shards=${jobs}
failed=0
for seed in "${seeds[@]}"; do
  pids=()
  for ((i = 0; i < shards; i++)); do
    VELTRA_MISPLAY_SEED=$seed GTEST_TOTAL_SHARDS=$shards GTEST_SHARD_INDEX=$i \
      build/test/tests/game_levels_tests --gtest_brief=1 '--gtest_filter=Misplay/*' \
      >"build/test/misplay/seed-$seed-$i.log" 2>&1 &
    pids+=($!)
  done
  seed_failed=0
  for pid in "${pids[@]}"; do wait "$pid" || seed_failed=1; done
  cat build/test/misplay/seed-"$seed"-*.log >"build/test/misplay/seed-$seed.log"
  rm -f build/test/misplay/seed-"$seed"-*.log
  if [ $seed_failed -ne 0 ]; then
    failed=1
    echo "misplay: seed $seed left levels unwon (build/test/misplay/seed-$seed.log):"
    grep -h "is not won after its wrong moves" "build/test/misplay/seed-$seed.log" || true
  else
    echo "misplay: seed $seed: every level won"
  fi
done
exit $failed
