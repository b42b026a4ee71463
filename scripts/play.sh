#!/usr/bin/env bash
# Set up, build the optimised game and start it. Extra arguments go to the program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELTRA_TESTS=OFF -DVELTRA_BENCH=OFF >/dev/null
cmake --build build/release --target veltra
exec build/release/app/veltra "$@"
