#!/usr/bin/env bash
# claves lote against Python's csv module merely copying the same list, side
# by side in one hyperfine run, and claves' peak memory for 10^6 and 10^7
# rows. Needs a build (scripts/build.sh). ROWS= and RUNS= change the timed
# list and the number of runs; BIG_ROWS= the list of the memory check.
set -euo pipefail
cd "$(dirname "$0")/.."
claves=$PWD/build/cli/claves
rows=${ROWS:-1000000}
big_rows=${BIG_ROWS:-10000000}
runs=${RUNS:-10}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

python3 bench/list_rows.py "$rows" >"$work/list.csv"
echo "list: $rows rows, $(du -m "$work/list.csv" | cut -f1) MB"

copy='import csv, sys
with open(sys.argv[1], newline="", encoding="utf-8") as src, open(sys.argv[2], "w", newline="", encoding="utf-8") as dst:
    csv.writer(dst).writerows(csv.reader(src))'
hyperfine --warmup 1 --runs "$runs" --export-json "$work/times.json" \
  -n "python3 csv copy" "python3 -c '$copy' $work/list.csv $work/copy.csv" \
  -n "claves lote > file" "$claves lote $work/list.csv > $work/keys.csv" \
  -n "claves lote -o file" "$claves lote $work/list.csv -o $work/keys-o.csv"
python3 - "$work/times.json" <<'PY'
import json, sys
results = {r["command"]: r for r in json.load(open(sys.argv[1]))["results"]}
python = results["python3 csv copy"]["median"]
for name in ("claves lote > file", "claves lote -o file"):
    ratio = results[name]["median"] / python
    print(f"{name}: median {results[name]['median']:.3f} s, {ratio:.2f} of the Python copy's "
          f"{python:.3f} s ({'within' if ratio <= 0.5 else 'beyond'} half)")
PY

peak() { /usr/bin/time -f "%M" "$claves" lote "$1" -o "$work/peak.csv" 2>&1 >/dev/null | tail -n 1; }
echo "peak RSS, $rows rows: $(peak "$work/list.csv") kB"
rm -f "$work/copy.csv" "$work/keys.csv" "$work/keys-o.csv" "$work/peak.csv"
python3 bench/list_rows.py "$big_rows" >"$work/big.csv"
echo "peak RSS, $big_rows rows ($(du -m "$work/big.csv" | cut -f1) MB): $(peak "$work/big.csv") kB"
