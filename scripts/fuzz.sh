#!/usr/bin/env bash
# Builds the libFuzzer targets (clang 14, AddressSanitizer, UndefinedBehavior-
# Sanitizer) into build-fuzz/ and runs them one after another: each first runs
# once through its kept inputs (fuzz/long_inputs/, too slow to mutate, and
# fuzz/regressions/, inputs that once failed), then fuzzes from its seeds in
# fuzz/corpus/ for FUZZ_SECONDS (30 by default). Fails on any finding and
# leaves the input that caused it in build-fuzz/findings/.
set -euo pipefail
shopt -s nullglob
cd "$(dirname "$0")/.."
scripts/install-deps.sh
seconds=${FUZZ_SECONDS:-30}
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

findings=build-fuzz/findings
mkdir -p "$findings"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Prints the end of a failed run's log and what to look at, and fails.
fail() {
  tail -n 40 "$2"
  echo "fuzz: $1 failed: $3" >&2
  exit 1
}

for target in name_rules_fuzz curp_key_fuzz rfc_key_fuzz key_mask_fuzz csv_keys_fuzz; do
  binary=build-fuzz/fuzz/$target
  log=$work/$target.log
  kept=(fuzz/long_inputs/"$target"/* fuzz/regressions/"$target"/*)
  if [ ${#kept[@]} -gt 0 ]; then
    "$binary" -rss_limit_mb=2048 -timeout=60 -artifact_prefix="$findings/$target-" \
      "${kept[@]}" >"$log" 2>&1 || fail "$target" "$log" "on the kept input it was running"
  fi
  # New units go to a scratch corpus; the seeds in the repository stay as
  # they are. -max_len is in bytes: the decoder spells a million-character
  # run in four of them.
  mkdir -p "$work/$target"
  "$binary" -max_total_time="$seconds" -rss_limit_mb=2048 -max_len=1024 -timeout=60 \
    -print_final_stats=1 -artifact_prefix="$findings/$target-" \
    "$work/$target" fuzz/corpus/"$target" >"$log" 2>&1 ||
    fail "$target" "$log" "the input is in $findings/; keep it in fuzz/regressions/$target/"
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
  echo "fuzz: $target clean: ${#kept[@]} kept inputs, $execs execs in ${seconds} s, $rate execs/s"
done
