#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer (AddressSanitizer and
# UndefinedBehaviorSanitizer) in build/fuzz and runs them.
#
#   scripts/fuzz.sh                     every target for 5 seconds, side by side
#   scripts/fuzz.sh -t 600 -j 4         every target for 10 minutes, 4 at a time
#   scripts/fuzz.sh -t 600 json_records one target
#   scripts/fuzz.sh -o build/fuzz-long ... corpus, findings and logs there
#
# Each target starts from its seeds (fuzz/seeds/<name>, never written) and
# grows a working corpus in build/fuzz/corpus/<name>. A crash, a broken
# invariant or a slow input stops that target and leaves the input in
# build/fuzz/findings/<name>-*; replay it with build/fuzz/fuzz/fuzz_<name> FILE.
# Logs are build/fuzz/logs/<name>.log. Exits non-zero when any target found
# something.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=5
jobs=0
build=build/fuzz
out=$build
while getopts "t:j:o:" opt; do
  case $opt in
    t) seconds=$OPTARG ;;
    j) jobs=$OPTARG ;;
    o) out=$OPTARG ;;
    *) exit 2 ;;
  esac
done
shift $((OPTIND - 1))

if ! command -v clang++ >/dev/null; then
  echo "fuzz: clang++ is not installed (scripts/setup.sh installs it)" >&2
  exit 1
fi

CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=None \
  "-DCMAKE_CXX_FLAGS=-O1 -gline-tables-only" -DVELTRA_SANITIZE=ON -DVELTRA_FUZZ=ON >/dev/null
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for f in fuzz/seeds/*/; do targets+=("$(basename "$f")"); done
fi
cmake --build "$build" -j "${VELTRA_JOBS:-$(nproc)}" --target "${targets[@]/#/fuzz_}"

[ "$jobs" -gt 0 ] || jobs=${#targets[@]}
mkdir -p "$out/logs" "$out/findings"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp

run() {
  local name=$1
  mkdir -p "$out/corpus/$name"
  # -timeout is libFuzzer's own watchdog for a hung input; the 100 ms limit
  # per input is checked by the target itself.
  "$build/fuzz/fuzz_$name" "$out/corpus/$name" "fuzz/seeds/$name" \
    -max_total_time="$seconds" -timeout=10 -max_len=65536 -rss_limit_mb=4096 -print_final_stats=1 \
    -artifact_prefix="$out/findings/$name-" >"$out/logs/$name.log" 2>&1
}

failed=()
pids=()
names=()
wait_one() {
  local i=$1
  if ! wait "${pids[$i]}"; then failed+=("${names[$i]}"); fi
}
for name in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do sleep 0.2; done
  run "$name" &
  pids+=($!)
  names+=("$name")
done
for i in "${!pids[@]}"; do wait_one "$i"; done

for name in "${targets[@]}"; do
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$out/logs/$name.log" | grep -o '[0-9]*$' || echo "?")
  echo "fuzz: $name: ${runs} inputs"
done
if [ ${#failed[@]} -gt 0 ]; then
  for name in "${failed[@]}"; do
    echo "fuzz: $name found a fault; see $out/logs/$name.log" >&2
    grep -m3 -E "ERROR:|runtime error|invariant broken|Test unit written" "$out/logs/$name.log" >&2 || true
  done
  exit 1
fi
