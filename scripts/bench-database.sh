#!/usr/bin/env bash
# Times reading a board file side by side with `mdb-export FILE pin` on the same file, for a
# 32,767-pin and a 200,000-pin board (made by the Jet writer, kept in $QUILLON_BENCH_DIR or
# /tmp/quillon-bench), in one run with the repetitions interleaved, and prints the medians and
# the ratios. Goal: the nine query results in at most 0.25 x the time of mdb-export.
#   scripts/bench-database.sh [REPETITIONS]
set -euo pipefail
cd "$(dirname "$0")/.."
reps="${1:-9}"
build=build/bench
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DQUILLON_TESTS=OFF >/dev/null
cmake --build "$build" --target database_bench quillon-reader -j2 >/dev/null
out="$build/database_bench.json"
"$build/bin/database_bench" --benchmark_repetitions="$reps" \
  --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true \
  --benchmark_min_time=0.2 --benchmark_out="$out" --benchmark_out_format=json >/dev/null
python3 - "$out" <<'PY'
import json, sys
runs = json.load(open(sys.argv[1]))["benchmarks"]
med = {b["run_name"]: b for b in runs if b.get("aggregate_name") == "median"}
def ms(name): return med[name]["real_time"]
for pins in (32767, 200000):
    export = ms(f"BM_MdbExportPin/{pins}/real_time")
    print(f"{pins} pins: mdb-export pin {export:.1f} ms (median)")
    for bench in ("BM_Open", "BM_NineQueries", "BM_NineQueriesReadEveryValue"):
        t = ms(f"{bench}/{pins}/real_time")
        print(f"  {bench:30s} {t:7.1f} ms   ratio {t / export:.3f}")
    nine = med[f"BM_NineQueries/{pins}/real_time"]
    print(f"  file {nine['file_MB']:.1f} MB, viewer peak growth of a read {nine['peak_MB']:.1f} MB")
PY
dir="${QUILLON_BENCH_DIR:-/tmp/quillon-bench}"
for pins in 32767 200000; do
  kb=$( { /usr/bin/time -f %M "$build/bin/quillon-reader" "$dir/pins-$pins.qln" >/dev/null; } 2>&1 )
  echo "reader process peak for $pins pins: $((kb / 1024)) MB"
done
