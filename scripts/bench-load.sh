#!/usr/bin/env bash
# Times LoadBoard, file to first frame, in a fresh process per sample, side by side with
# `mdb-export FILE pin` on the same file, for the 32,767-pin and the 200,000-pin benchmark boards
# (kept in $QUILLON_BENCH_DIR or /tmp/quillon-bench), the samples interleaved in one run; prints
# the medians and the ratios. Goal: LoadBoard of the 200,000-pin board in at most 0.3 x the time
# of mdb-export.
#   scripts/bench-load.sh [REPETITIONS] [NAME=LOAD_BENCH ...]
# NAME=LOAD_BENCH adds another build's load_bench (with its quillon-reader beside it) to the same
# run, to compare a change with its absence. Medians of the wall-clock time, and of the processor
# time of the load (the reader's included), which scatters less on a busy machine, and of the
# peak memory of the child at the first frame (offscreen: the toolkit's and the load's).
set -euo pipefail
cd "$(dirname "$0")/.."
reps="${1:-15}"
shift || true
build=build/bench
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DQUILLON_TESTS=OFF >/dev/null
cmake --build "$build" --target load_bench quillon-reader -j2 >/dev/null
variants=()
for v in "$@"; do variants+=("--variant=$v"); done
out="$build/load_bench.json"
"$build/bin/load_bench" "${variants[@]}" --benchmark_repetitions="$reps" \
  --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true \
  --benchmark_out="$out" --benchmark_out_format=json >/dev/null
python3 - "$out" <<'PY'
import json, re, sys
runs = json.load(open(sys.argv[1]))["benchmarks"]
med = {b["run_name"]: b["real_time"] for b in runs if b.get("aggregate_name") == "median"}
cpu = {b["run_name"]: b.get("cpu_ms") for b in runs if b.get("aggregate_name") == "median"}
peak = {b["run_name"]: b.get("peak_MB") for b in runs if b.get("aggregate_name") == "median"}
for pins in (32767, 200000):
    export = med[f"BM_MdbExportPin/{pins}/iterations:1/manual_time"]
    print(f"{pins} pins: mdb-export pin {export:.1f} ms (median)")
    for name, t in med.items():
        m = re.fullmatch(rf"BM_LoadBoard/(.+)/{pins}/iterations:1/manual_time", name)
        if m:
            print(f"  LoadBoard {m.group(1):24s} {t:7.1f} ms   ratio {t / export:.3f}"
                  f"   processor {cpu[name]:7.1f} ms   peak {peak[name] or 0:6.1f} MB")
PY
