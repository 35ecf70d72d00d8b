#!/usr/bin/env bash
# Builds a Release build and starts the viewer on the given board, or on the sample board.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DQUILLON_TESTS=OFF -DQUILLON_BENCH=OFF >/dev/null
cmake --build build/release -j"$(nproc)"
board="${1:-$PWD/build/release/examples/sample.qln}"
if [[ $# -eq 0 && ! -f "$board" ]]; then board=""; fi
exec build/release/bin/quillon ${board:+"$board"}
