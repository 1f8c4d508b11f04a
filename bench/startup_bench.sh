#!/usr/bin/env bash
# Start-up time and peak memory of morvik and taldor against their floor
# dialogs (bench/startup_floor.cpp), on a virtual X server of its own.
# Each round launches the program and its floor once each, in alternating
# order; startup_probe times launch to mapped window and reads VmHWM.
#
#   bench/startup_bench.sh [morvik|taldor]...   (both when none is named)
#
# RUNS (20) rounds per program, SETTLE_MS (300) wait after the map before
# VmHWM is read, BUILD_DIR (build) where the binaries are. With AGAINST=DIR
# each program is measured against the same program of the build in DIR (an
# earlier commit's, built in a worktree of its own) instead of its floor.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${RUNS:-20}
settle=${SETTLE_MS:-300}
build=${BUILD_DIR:-build}
against=${AGAINST:-}
programs=("$@")
[ ${#programs[@]} -gt 0 ] || programs=(morvik taldor)

# Xvfb picks a free display and writes its number once it accepts clients.
work=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || { cat "$work/xvfb.log" >&2; echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")" QT_QPA_PLATFORM=xcb
# As in a desktop session, which Qt would otherwise warn about on every start.
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

# Prints "median min max" of the numbers in column $2 of file $1.
stats() {
  cut -d' ' -f"$2" "$1" | sort -g | awk '{ v[NR] = $1 }
    END { m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
          printf "%.1f %.1f %.1f\n", m, v[1], v[NR] }'
}

measure() {  # label command...: appends one "ms kB" line to $work/label
  local label=$1
  shift
  "$build/bench/startup_probe" "$settle" "$@" >>"$work/$label"
}

printf '%-16s %10s %8s %8s %10s\n' "" "median ms" "min ms" "max ms" "VmHWM kB"
for program in "${programs[@]}"; do
  case "$program" in
    morvik) binary=curp/morvik floor=curp ;;
    taldor) binary=rfc/taldor floor=rfc ;;
    *) echo "usage: $0 [morvik|taldor]..." >&2; exit 2 ;;
  esac
  if [ -n "$against" ]; then
    reference=("$against/$binary") label="$program (AGAINST)"
  else
    reference=("$build/bench/startup_floor" "$floor") label="floor ($floor)"
  fi
  # One launch each first, so that font caches and the page cache are warm.
  "$build/bench/startup_probe" 0 "$build/$binary" >/dev/null
  "$build/bench/startup_probe" 0 "${reference[@]}" >/dev/null
  : >"$work/$program"
  : >"$work/reference"
  for round in $(seq "$runs"); do
    if [ $((round % 2)) -eq 1 ]; then
      measure "$program" "$build/$binary"
      measure reference "${reference[@]}"
    else
      measure reference "${reference[@]}"
      measure "$program" "$build/$binary"
    fi
  done
  read -r pm pmin pmax < <(stats "$work/$program" 1)
  read -r fm fmin fmax < <(stats "$work/reference" 1)
  read -r pk _ _ < <(stats "$work/$program" 2)
  read -r fk _ _ < <(stats "$work/reference" 2)
  printf '%-16s %10s %8s %8s %10.0f\n' "$program" "$pm" "$pmin" "$pmax" "$pk"
  printf '%-16s %10s %8s %8s %10.0f\n' "$label" "$fm" "$fmin" "$fmax" "$fk"
  awk -v pm="$pm" -v fm="$fm" -v pk="$pk" -v fk="$fk" -v p="$program" 'BEGIN {
    printf "%-16s %10.3f %8s %8s %10.3f\n", p " ratio", pm / fm, "", "", pk / fk }'
done
[ -z "$against" ] || echo "AGAINST=$against"
echo "$(nproc) cores, $runs rounds; VmHWM and the ratios are medians"
