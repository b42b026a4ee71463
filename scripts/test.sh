#!/usr/bin/env bash
# Set up, build the sanitized test configuration and run every test suite.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
# VELTRA_JOBS limits parallel work where several builds share one machine.
jobs=${VELTRA_JOBS:-$(nproc)}
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELTRA_SANITIZE=ON -DVELTRA_BENCH=OFF >/dev/null
cmake --build build/test -j "$jobs"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp
ctest --test-dir build/test --output-on-failure -j "$jobs" "$@"
# The full check also runs every fuzz target briefly with libFuzzer (the
# seeds alone ran above, as the fuzz_*_seeds tests).
if [ $# -eq 0 ]; then
  scripts/fuzz.sh -t 5
fi
