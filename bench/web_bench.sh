#!/usr/bin/env bash
# The web page's figures: the module's size and gzipped size, the whole
# page's (each file gzipped, as a server sends it), and per key in the page
# against native in one run (bench/web_keys_bench.mjs), node and Chromium on
# one core. Builds first, and installs the browser tests' npm packages.
# Usage: bench/web_bench.sh [ROUNDS]
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset default >/dev/null
cmake --build --preset default --target web_page web_keys_bench >/dev/null
page=build/web/page
gz() { gzip -9 -c "$1" | wc -c; }
echo "keys.wasm: $(stat -c %s $page/keys.wasm) bytes, $(gz $page/keys.wasm) gzipped"
raw=0 packed=0
for file in "$page"/*; do
  raw=$((raw + $(stat -c %s "$file")))
  packed=$((packed + $(gz "$file")))
done
echo "whole page ($(ls $page | wc -l) files): $raw bytes, $packed gzipped"
web/tests/install_test_packages.sh web build/web/test_packages >/dev/null
WEB_TEST_PACKAGES=build/web/test_packages WEB_PAGE=$page \
  taskset -c 2 node bench/web_keys_bench.mjs build/bench/web_keys_bench "${1:-200000}"
