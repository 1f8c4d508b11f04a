#!/usr/bin/env bash
# Builds the libFuzzer targets (clang 14, AddressSanitizer, UndefinedBehavior-
# Sanitizer) into build-fuzz/ and runs them one after another: each first runs
# once through its kept inputs (fuzz/long_inputs/, million-character names
# decoded with --long-runs, and fuzz/regressions/, inputs that once failed),
# then fuzzes for FUZZ_SECONDS (30 by default) from its seeds in fuzz/corpus/
# and the units earlier runs found. Those units live outside the repository,
# in FUZZ_CORPUS (default ~/.cache/claves-fuzz/<target>/), so a longer
# campaign (FUZZ_SECONDS=600) goes on where the last one stopped; after each
# run they are merged down to the units that give their coverage. Prints each
# target's figures and the totals; fails on any finding and leaves the input
# that caused it in build-fuzz/findings/.
set -euo pipefail
shopt -s nullglob
cd "$(dirname "$0")/.."
scripts/install-deps.sh
seconds=${FUZZ_SECONDS:-30}
corpus=${FUZZ_CORPUS:-${XDG_CACHE_HOME:-$HOME/.cache}/claves-fuzz}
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

# The memory and time limits of every run: kept inputs, fuzzing and merging.
limits=(-rss_limit_mb=2048 -timeout=60)

# Runs each given input once; the first argument is the decoder's flag, if any.
run_kept() {
  local target=$1 flag=$2
  shift 2
  [ $# -gt 0 ] || return 0
  build-fuzz/fuzz/"$target" $flag "${limits[@]}" \
    -artifact_prefix="$findings/$target-" "$@" >>"$work/$target.kept.log" 2>&1 ||
    fail "$target" "$work/$target.kept.log" "on the kept input it was running"
}

# The figure libFuzzer prints as "stat::name: value" at the end of a run.
stat() { sed -n "s/^stat::$1: *//p" "$2"; }

total_execs=0
total_kept=0
total_new=0
for target in name_rules_fuzz curp_key_fuzz rfc_key_fuzz key_mask_fuzz csv_keys_fuzz; do
  binary=build-fuzz/fuzz/$target
  log=$work/$target.log
  long=(fuzz/long_inputs/"$target"/*)
  regressions=(fuzz/regressions/"$target"/*)
  run_kept "$target" --long-runs "${long[@]}"
  run_kept "$target" "" "${regressions[@]}"
  kept=$((${#long[@]} + ${#regressions[@]}))

  # New units go to the corpus outside the repository; the seeds in the
  # repository stay as they are. No other process adds to that folder during
  # the run, so it is not read again every second (-reload=0), which took a
  # few per cent with thousands of units. -max_len is in bytes: a name part
  # stops at 256 characters while fuzzing, whatever its bytes spell. A list
  # of 192 bytes holds a header and some four rows, enough for three batches
  # of workers; the buffers of the list path are kibibytes, so a longer list
  # reaches no other branch, and each row costs the whole path under the
  # sanitizers. The corpus that earlier runs left covers the same 603 edges
  # cut at 192 bytes as at 256, runs of 45 s from the seeds alone reached
  # 594 to 600 edges either way, and 200,000 executions took 6.6 s against
  # 10.0 s (four seeds). At 1,024 bytes the target ran 13,000 to 15,000
  # executions a second.
  max_len=1024
  if [ "$target" = csv_keys_fuzz ]; then max_len=192; fi
  # libFuzzer's entropic schedule keeps a list of rare features and looks up
  # every feature a run hits in it, one entry after another, while the
  # feature's count is below that of the most frequent entry. Entries leave
  # the list only when a new feature comes in, and then only down to the
  # features counted fewer times than the threshold (255 by default): a run
  # on a corpus that gives no new feature keeps the hundreds of entries it
  # began with, and the look-up took up to two fifths of the CSV target's
  # time, more or less from one seed to the next. With the threshold at 0 the
  # list holds the 100 rarest features, as the schedule's own minimum asks,
  # and the look-up stays short. Seven seeds, 200,000 executions each from
  # the same corpus: the CSV target 10.0 s on average (8.0 to 11.2) against
  # 14.4 s (9.9 to 17.4) with the threshold at 16; name_rules and rfc_key,
  # three seeds of 600,000, 13.9 s against 16.4 s and 14.0 s against 15.0 s.
  mkdir -p "$corpus/$target"
  before=$(find "$corpus/$target" -type f | wc -l)
  "$binary" -max_total_time="$seconds" "${limits[@]}" -max_len=$max_len -reload=0 \
    -entropic_feature_frequency_threshold=0 -print_final_stats=1 -artifact_prefix="$findings/$target-" \
    "$corpus/$target" fuzz/corpus/"$target" >"$log" 2>&1 ||
    fail "$target" "$log" "the input is in $findings/; keep it in fuzz/regressions/$target/"
  found=$(($(find "$corpus/$target" -type f | wc -l) - before))
  # The folder keeps every unit each run found, most of them made redundant
  # by later ones, and every run begins by running all of them: 13,000 for
  # the CSV target after a few weeks of CI runs, two seconds of each
  # half-minute run. Merging keeps the units that give all the coverage.
  merged=$work/$target.merged
  mkdir -p "$merged"
  "$binary" -merge=1 "${limits[@]}" -max_len=$max_len "$merged" "$corpus/$target" \
    >"$work/$target.merge.log" 2>&1 || fail "$target" "$work/$target.merge.log" "merging its corpus"
  rm -rf "$corpus/$target"
  mv "$merged" "$corpus/$target"
  after=$(find "$corpus/$target" -type f | wc -l)
  execs=$(stat number_of_executed_units "$log")
  rate=$(stat average_exec_per_sec "$log")
  coverage=$(sed -n 's/.*DONE *cov: \([0-9]*\).*/\1/p' "$log")
  echo "fuzz: $target clean: $kept kept inputs; $execs execs in $seconds s, $rate execs/s;" \
    "coverage $coverage; corpus $after units after merging ($found new)"
  total_execs=$((total_execs + execs))
  total_kept=$((total_kept + kept))
  total_new=$((total_new + found))
done
echo "fuzz: all clean: $total_kept kept inputs, $total_execs execs, $total_new new corpus units in $corpus"
