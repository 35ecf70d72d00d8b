#!/usr/bin/env bash
# Fuzzes the board read for a set time (not part of the test run).
#   scripts/fuzz-reader.sh [SECONDS] [load|file]
# load (default): the viewer's whole side of a load in one process, on streams as if from the
#   reader process: decoding and its checks, the nine queries, the loader's fit and centring,
#   every conversion of the results' values. Thousands of inputs a second.
# file: whole board files, opened as the viewer opens them: header checks, the reader process over
#   libmdb under its limits, the stream back, the nine queries, every value. A reader that
#   crashes, hangs or runs away must come back as a clear error. Tens of inputs a second.
# Seeds: boards written by the project's own writer (synthetic boards of 20 to 3,000 pins and
# every hostile shape of tools/jet/HostileBoards.h), as the reader streams them for load; for
# file, the boards and the known libmdb crashers (read in place, not copied into the project).
# Findings land in build/fuzz/findings-MODE/; once mended, a finding goes into fuzz/findings/MODE/,
# where the normal test run replays it (fuzz.replay_MODE).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-300}"
mode="${2:-load}"
build=build/fuzz
# clang and its libFuzzer runtime, besides what the build needs.
scripts/install-deps.sh clang libclang-rt-dev
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DQUILLON_FUZZ=ON -DQUILLON_TESTS=OFF -DQUILLON_BENCH=OFF >/dev/null
case "$mode" in
  load) target=board_load_fuzz ;;
  file) target=board_file_fuzz ;;
  *) echo "fuzz-reader.sh: mode load or file expected, not $mode" >&2; exit 2 ;;
esac
cmake --build "$build" --target quillon-reader fuzz_seeds "$target" -j2

# The corpus grows as libFuzzer finds inputs of new coverage; the seeds and the findings kept in
# fuzz/findings/ are read from where they are.
corpus="$build/corpus-$mode"
findings="$build/findings-$mode"
mkdir -p "$corpus" "$findings"
fuzz/write-seeds.sh "$build/bin" "$mode" "$build/seeds-$mode"
seeds=("$corpus" "$build/seeds-$mode" "fuzz/findings/$mode")
if [[ $mode == file && -d ../shared/fuzz-crashers ]]; then
  seeds+=(../shared/fuzz-crashers/minimized ../shared/fuzz-crashers/precheck-passing)
fi
export QUILLON_READER_SECONDS=3
# Inputs up to the largest seed (a stream of 3,000 pins); a load slower than 10 s is a finding.
exec "$build/bin/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
  -artifact_prefix="$findings/" -print_final_stats=1 "${seeds[@]}"
