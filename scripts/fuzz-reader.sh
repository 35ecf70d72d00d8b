#!/usr/bin/env bash
# Fuzzes the board read for a set time (not part of the test run).
#   scripts/fuzz-reader.sh [SECONDS] [file|stream]
# file (default): whole board files, opened as the viewer opens them: header checks, the reader
#   process over libmdb under its limits, the stream back, the nine queries, every value. A reader
#   that crashes, hangs or runs away must come back as a clear error.
# stream: the viewer's side alone, on streams as if from the reader.
# Seeds: synthetic boards from qlntool and the known libmdb crashers (read in place, not copied
# into the project). Findings land in build/fuzz/findings-MODE/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-300}"
mode="${2:-file}"
build=build/fuzz
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DQUILLON_FUZZ=ON -DQUILLON_TESTS=OFF -DQUILLON_BENCH=OFF >/dev/null
targets=(quillon-reader qlntool)
if [[ $mode == stream ]]; then targets+=(reader_stream_fuzz); else targets+=(board_file_fuzz); fi
cmake --build "$build" --target "${targets[@]}" -j2

corpus="$build/corpus-$mode"
findings="$build/findings-$mode"
mkdir -p "$corpus" "$findings"
if [[ -z "$(ls -A "$corpus")" ]]; then
  for spec in "20 2 3" "300 8 30" "2000 40 200"; do
    read -r pins parts nails <<<"$spec"
    "$build/bin/qlntool" synth --pins "$pins" --parts "$parts" --nails "$nails" \
      "$build/seed-$pins.qln"
    if [[ $mode == stream ]]; then
      "$build/bin/quillon-reader" "$build/seed-$pins.qln" >"$corpus/seed-$pins.stream"
    else
      cp "$build/seed-$pins.qln" "$corpus/"
    fi
  done
fi
seeds=("$corpus")
if [[ $mode == file ]]; then
  seeds+=(../shared/fuzz-crashers/minimized ../shared/fuzz-crashers/precheck-passing)
fi
export QUILLON_READER_SECONDS=3
exec "$build/bin/${targets[2]}" -max_total_time="$seconds" -timeout=30 -rss_limit_mb=4096 \
  -artifact_prefix="$findings/" "${seeds[@]}"
