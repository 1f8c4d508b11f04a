#!/usr/bin/env bash
# claves lote against Python's csv module merely copying the same list, side
# by side in one hyperfine run: the wall time of each, claves' ratio to the
# copy and its processor time (user + system); then claves' peak memory for
# 10^6 and 10^7 rows. Needs a build (scripts/build.sh) and hyperfine.
# ROWS= and RUNS= change the timed list and the number of runs, BIG_ROWS=
# the list of the memory check; ESCRITAS=1 times a list written as clerks
# write it (small letters, accents, state names, dates with a time), read
# with --sin-acentos.
set -euo pipefail
cd "$(dirname "$0")/.."
claves=$PWD/build/cli/claves
rows=${ROWS:-1000000}
big_rows=${BIG_ROWS:-10000000}
runs=${RUNS:-10}
kind=()
options=()
if [ "${ESCRITAS:-0}" = 1 ]; then
  kind=(--escritas)
  options=(--sin-acentos)
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

python3 bench/list_rows.py "$rows" "${kind[@]}" >"$work/list.csv"
echo "list: $rows rows, $(du -m "$work/list.csv" | cut -f1) MB ${kind[*]}"

copy='import csv, sys
with open(sys.argv[1], newline="", encoding="utf-8") as src, open(sys.argv[2], "w", newline="", encoding="utf-8") as dst:
    csv.writer(dst).writerows(csv.reader(src))'
hyperfine --warmup 1 --runs "$runs" --export-json "$work/times.json" \
  -n "python3 csv copy" "python3 -c '$copy' $work/list.csv $work/copy.csv" \
  -n "claves lote > file" "$claves lote ${options[*]} $work/list.csv > $work/keys.csv 2>/dev/null" \
  -n "claves lote -o file" "$claves lote ${options[*]} $work/list.csv -o $work/keys-o.csv 2>/dev/null"
python3 - "$work/times.json" <<'PY'
import json, sys
results = {r["command"]: r for r in json.load(open(sys.argv[1]))["results"]}
python = results["python3 csv copy"]["median"]
for name in ("claves lote > file", "claves lote -o file"):
    r = results[name]
    ratio = r["median"] / python
    cpu = r["user"] + r["system"]
    print(f"{name}: median {r['median']:.3f} s, {ratio:.2f} of the Python copy's {python:.3f} s "
          f"({'within' if ratio <= 0.25 else 'beyond'} a quarter); processor {cpu:.2f} s on average "
          f"(user {r['user']:.2f} + system {r['system']:.2f}; {'within' if cpu <= 1.5 else 'beyond'} 1.5 s)")
PY

peak() { /usr/bin/time -f "%M" "$claves" lote "${options[@]}" "$1" -o "$work/peak.csv" 2>&1 >/dev/null | tail -n 1; }
echo "peak RSS, $rows rows: $(peak "$work/list.csv") kB"
rm -f "$work/copy.csv" "$work/keys.csv" "$work/keys-o.csv" "$work/peak.csv"
python3 bench/list_rows.py "$big_rows" "${kind[@]}" >"$work/big.csv"
echo "peak RSS, $big_rows rows ($(du -m "$work/big.csv" | cut -f1) MB): $(peak "$work/big.csv") kB"
