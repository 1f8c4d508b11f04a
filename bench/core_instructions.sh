#!/usr/bin/env bash
# Instructions per key of each key routine under valgrind --tool=callgrind,
# counted inside the measuring loop only, copies of the name parts included:
# 1,000 keys over the eight people of core_bench, and per input character for
# one person with three name parts of LENGTH characters (100,000).
#
#   bench/core_instructions.sh
#
# BUILD_DIR (build), KEYS (1000), LENGTH (100000).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
keys=${KEYS:-1000}
length=${LENGTH:-100000}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

# Instructions executed inside RunKeys for one run of core_instructions.
instructions() {
  valgrind --tool=callgrind --callgrind-out-file="$out/cg" --collect-atstart=no \
    --toggle-collect='*RunKeys*' "$build/bench/core_instructions" "$@" >/dev/null 2>&1
  sed -n 's/^summary: *//p' "$out/cg"
}

printf '%-22s %14s\n' "routine" "per key"
for routine in floor curp rfc mask mask_floor; do
  awk -v n="$(instructions "$routine" "$keys")" -v k="$keys" -v r="$routine" \
    'BEGIN { printf "%-22s %14.0f\n", r, n / k }'
done
printf '%-22s %14s\n' "long parts" "per character"
for routine in floor curp rfc; do
  awk -v n="$(instructions "$routine" 1 "$length")" -v c="$((3 * length))" -v r="$routine" \
    'BEGIN { printf "%-22s %14.2f\n", r, n / c }'
done
echo "$keys keys; long parts of $length characters each, one key"
