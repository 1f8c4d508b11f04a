#!/usr/bin/env bash
# Per-key cost of each key routine as a ratio to BM_Floor, from core_bench's
# JSON output: minimum and median over the repetitions, pinned to one CPU
# (a 30 to 60 ns floor is noisy, so the minimums are shown as well). The
# repetitions of all the benchmarks are run in a random order among one
# another, so that a spell of load on the machine falls on the floor and on
# the keys alike instead of on whichever was running.
#
#   bench/core_ratios.sh [core_bench flags...]
#
# CPU (2) the CPU to pin to, REPETITIONS (10), BUILD_DIR (build).
set -euo pipefail
cd "$(dirname "$0")/.."
cpu=${CPU:-2}
build=${BUILD_DIR:-build}
json=$(mktemp)
trap 'rm -f "$json"' EXIT
taskset -c "$cpu" "$build/bench/core_bench" --benchmark_repetitions="${REPETITIONS:-10}" \
  --benchmark_enable_random_interleaving=true --benchmark_format=json "$@" >"$json"

# One "name ns" line per repetition, then min and median per name, in the
# order the benchmarks ran.
awk -F': ' '
  /"name":/      { gsub(/[",]/, "", $2); name = $2 }
  /"run_type":/  { iteration = ($2 ~ /iteration/) }
  /"cpu_time":/  { t = $2 + 0 }
  /"time_unit":/ { if (!iteration) next
                   gsub(/[",]/, "", $2)
                   t *= ($2 == "us") ? 1e3 : ($2 == "ms") ? 1e6 : ($2 == "s") ? 1e9 : 1
                   if (!(name in n)) order[++names] = name
                   v[name, ++n[name]] = t }
  END {
    for (i = 1; i <= names; ++i) {
      k = order[i]
      for (a = 2; a <= n[k]; ++a)   # insertion sort of this routine'"'"'s times
        for (b = a; b > 1 && v[k, b - 1] > v[k, b]; --b) {
          s = v[k, b]; v[k, b] = v[k, b - 1]; v[k, b - 1] = s }
      lo[k] = v[k, 1]
      c = n[k]
      med[k] = c % 2 ? v[k, (c + 1) / 2] : (v[k, c / 2] + v[k, c / 2 + 1]) / 2
    }
    if (!("BM_Floor" in lo)) { print "core_ratios: no BM_Floor in the run" > "/dev/stderr"; exit 1 }
    printf "%-28s %12s %12s %10s %10s\n", "benchmark", "min ns", "median ns", "min/floor", "med/floor"
    for (i = 1; i <= names; ++i) {
      k = order[i]
      printf "%-28s %12.1f %12.1f %10.2f %10.2f\n", k, lo[k], med[k],
             lo[k] / lo["BM_Floor"], med[k] / med["BM_Floor"]
    }
    # A routine with a floor of its own (BM_X_Floor for BM_X), against it.
    for (i = 1; i <= names; ++i) {
      k = order[i]
      if ((k "_Floor") in lo)
        printf "%-28s %12s %12s %10.2f %10.2f  (its own floor)\n", k, "", "",
               lo[k] / lo[k "_Floor"], med[k] / med[k "_Floor"]
    }
  }' "$json"
echo "pinned to CPU $cpu of $(nproc), ${REPETITIONS:-10} repetitions"
