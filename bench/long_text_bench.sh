#!/usr/bin/env bash
# Long texts in the name boxes of morvik and taldor, on a virtual X server of
# its own, with the real programs and keys pressed on the server (xdotool):
#
# - start-up RSS;
# - a paste of 10^6 characters into Txt(0) (clipboard held by another
#   program, bench/clipboard_owner.cpp), from Ctrl+V to the end of its work;
# - idle CPU over 5 s with those 10^6 characters in the focused box;
# - key presses in that box (x, BackSpace, Home, Shift+End, Left, End):
#   milliseconds from the start of xdotool to the end of the program's work,
#   median and worst, and the CPU milliseconds the program spent; the same
#   keys in the empty box first, as the floor (xdotool's own start and its
#   12 ms between press and release are in both);
# - RSS after eight replace-pastes (Ctrl+A, Ctrl+V) of 10^6 characters;
# - Ctrl+A, Ctrl+V of 10^7 characters and Enter, to the end of the work,
#   and idle CPU over 5 s afterwards.
#
# "End of its work" is when the program last used the CPU before 100 ms
# without any (bench/busy_probe.cpp, from /proc/PID/schedstat).
#
#   bench/long_text_bench.sh [morvik|taldor]...   (both when none is named)
#
# BUILD_DIR (build) is where the binaries are.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
programs=("$@")
[ ${#programs[@]} -gt 0 ] || programs=(morvik taldor)
probe=$build/bench/busy_probe

work=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
# Xvfb picks a free display and writes its number once it accepts clients.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || { cat "$work/xvfb.log" >&2; echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")" QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

rss() { awk '/^VmRSS:/ { print $2 }' "/proc/$1/status"; }

# Puts $1 characters on the clipboard, held by a program of their own.
clipboard=""
hold_clipboard() {
  [ -z "$clipboard" ] || { kill "$clipboard"; wait "$clipboard" 2>/dev/null || true; }
  "$build/bench/clipboard_owner" "$1" >"$work/clipboard" &
  clipboard=$!
  pids+=("$clipboard")
  for _ in $(seq 200); do grep -q ready "$work/clipboard" && return; sleep 0.05; done
  echo "the clipboard owner did not start" >&2
  exit 1
}

# Prints "median max" of the first column of stdin.
median_max() {
  sort -g | awk '{ v[NR] = $1 } END {
    m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
    printf "%.1f %.1f\n", m, v[NR] }'
}

keys() { "$probe" "$1" xdotool key --delay 12 "${@:2}"; }

# Presses each key three times in the focused box; appends "wall cpu" lines
# to file $2.
press_keys() {
  : >"$2"
  for _ in 1 2 3; do
    for key in x BackSpace Home shift+End Left End; do keys "$1" "$key" >>"$2"; done
  done
}

for program in "${programs[@]}"; do
  case "$program" in
    morvik) binary=$build/curp/morvik caption="Generación de CURP" ;;
    taldor) binary=$build/rfc/taldor caption="Generación de RFC" ;;
    *) echo "usage: $0 [morvik|taldor]..." >&2; exit 2 ;;
  esac
  "$binary" &
  pid=$!
  pids+=("$pid")
  window=$(xdotool search --sync --onlyvisible --name "^$caption\$" | head -n1)
  xdotool windowfocus --sync "$window"
  sleep 1
  start_rss=$(rss "$pid")
  press_keys "$pid" "$work/floor"
  read -r floor_median floor_max < <(cut -d' ' -f1 "$work/floor" | median_max)
  read -r floor_cpu _ < <(cut -d' ' -f2 "$work/floor" | median_max)

  hold_clipboard 1000000
  read -r paste_ms _ < <(keys "$pid" ctrl+v)
  idle=$("$probe" "$pid" idle 5)
  press_keys "$pid" "$work/keys"
  read -r key_median key_max < <(cut -d' ' -f1 "$work/keys" | median_max)
  read -r key_cpu _ < <(cut -d' ' -f2 "$work/keys" | median_max)
  for _ in $(seq 8); do keys "$pid" ctrl+a ctrl+v >/dev/null; done
  paste8_rss=$(rss "$pid")

  hold_clipboard 10000000
  read -r enter_ms _ < <(keys "$pid" ctrl+a ctrl+v Return)
  idle_after=$("$probe" "$pid" idle 5)
  end_rss=$(rss "$pid")
  kill "$pid"
  wait "$pid" 2>/dev/null || true

  echo "$program"
  printf '  start-up RSS                          %8d kB\n' "$start_rss"
  printf '  paste of 10^6 characters              %8.1f ms\n' "$paste_ms"
  printf '  idle CPU over 5 s, 10^6 in the box    %8.2f %% of a core\n' "$idle"
  printf '  key press in the empty box           %8.1f / %.1f ms, CPU %.1f ms (median / worst, median)\n' \
    "$floor_median" "$floor_max" "$floor_cpu"
  printf '  key press, 10^6 in the box            %8.1f / %.1f ms, CPU %.1f ms\n' "$key_median" "$key_max" "$key_cpu"
  printf '  RSS after 8 replace-pastes of 10^6    %8d kB (+%d kB)\n' "$paste8_rss" $((paste8_rss - start_rss))
  printf '  paste of 10^7 characters and Enter    %8.1f ms\n' "$enter_ms"
  printf '  idle CPU over 5 s afterwards          %8.2f %% of a core\n' "$idle_after"
  printf '  RSS at the end                        %8d kB\n' "$end_rss"
done
echo "$(nproc) cores"
