#!/usr/bin/env bash
# Times the fixture coverage report beside what it is measured against, the samples interleaved
# in one run, and prints the medians and the ratios:
#   - the report of the 200,000-pin benchmark board after LoadBoard of it, file to first frame,
#     in the same fresh process (goal: at most 0.10 x LoadBoard);
#   - the report of a 1,000,000-pin board, past what the viewer takes from a file, after the
#     loader's fit of its tables made in memory (no reading, no drawing: less than a LoadBoard);
#   - `qlntool coverage` of the 200,000-pin board beside `qlntool load` of it, each in a fresh
#     process (goal: at most 1.2 x load).
#   scripts/bench-coverage.sh [REPETITIONS]
set -euo pipefail
cd "$(dirname "$0")/.."
reps="${1:-15}"
build=build/bench
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DQUILLON_TESTS=OFF >/dev/null
cmake --build "$build" --target coverage_bench qlntool quillon-reader -j2 >/dev/null
out="$build/coverage_bench.json"
"$build/bin/coverage_bench" --benchmark_repetitions="$reps" \
  --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true \
  --benchmark_out="$out" --benchmark_out_format=json >/dev/null
python3 - "$out" <<'PY'
import json, sys
runs = json.load(open(sys.argv[1]))["benchmarks"]
med = {b["run_name"]: b for b in runs if b.get("aggregate_name") == "median"}
def find(prefix):
    return next(b for name, b in med.items() if name.startswith(prefix))
for name, what in (("BM_LoadThenCoverage/200000", "LoadBoard"),
                   ("BM_FitThenCoverage/200000", "fit"),
                   ("BM_FitThenCoverage/1000000", "fit")):
    b = find(name)
    pins = name.split("/")[1]
    print(f"{int(pins):>9,} pins: report {b['real_time']:7.2f} ms   {what} {b['load_ms']:7.1f} ms"
          f"   ratio {b['ratio']:.3f} (median of the samples' ratios)")
load = find("BM_Qlntool/load")["real_time"]
for command in ("coverage", "coverage-json"):
    t = find(f"BM_Qlntool/{command}/")["real_time"]
    print(f"  qlntool {command:14s} {t:7.1f} ms   qlntool load {load:7.1f} ms   ratio {t / load:.3f}")
report = find("BM_Report/200000")["real_time"]
print(f"  the report again and again from one loaded 200,000-pin board: {report:.2f} ms")
PY
