#!/usr/bin/env bash
# The web page's figures: each module's size and gzipped size, the whole
# page's (each file gzipped, as a server sends it); per key in the page
# against native in one run (bench/web_keys_bench.mjs); and a list of ROWS
# rows (bench/list_rows.py) in the page against claves lote in one run
# (bench/web_list_bench.mjs). Node, Chromium and claves on one core (CORE,
# 2 unless given). Builds first, and installs the browser tests' npm packages.
# Usage: bench/web_bench.sh [ROUNDS]   (ROWS=, RUNS= and CORE= change the
# list, its runs and the core)
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset default >/dev/null
cmake --build --preset default --target web_page web_keys_bench claves >/dev/null
page=build/web/page
core=${CORE:-2}
gz() { gzip -9 -c "$1" | wc -c; }
for module in keys lists; do
  echo "$module.wasm: $(stat -c %s $page/$module.wasm) bytes, $(gz $page/$module.wasm) gzipped"
done
raw=0 packed=0
for file in "$page"/*; do
  raw=$((raw + $(stat -c %s "$file")))
  packed=$((packed + $(gz "$file")))
done
echo "whole page ($(ls $page | wc -l) files): $raw bytes, $packed gzipped"
web/tests/install_test_packages.sh web build/web/test_packages >/dev/null
export WEB_TEST_PACKAGES=build/web/test_packages WEB_PAGE=$page
taskset -c "$core" node bench/web_keys_bench.mjs build/bench/web_keys_bench "${1:-200000}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 bench/list_rows.py "${ROWS:-100000}" >"$work/list.csv"
echo "list: ${ROWS:-100000} rows, $(stat -c %s "$work/list.csv") bytes"
taskset -c "$core" node bench/web_list_bench.mjs build/cli/claves "$work/list.csv" "${RUNS:-10}"
