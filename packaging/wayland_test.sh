#!/usr/bin/env bash
# Starts each program of the package's desktop entries natively on Wayland:
# Debian's weston on its headless backend with its kiosk shell, in a private
# runtime folder, and the program with QT_QPA_PLATFORM=wayland and no X
# display. Each must create its window (a toplevel with the entry's name as
# title and the entry's id as app id), ask for one fixed size (the same
# minimum and maximum), keep that size when the shell asks for the whole
# screen, draw it and keep running. The client's side of the protocol is read
# from WAYLAND_DEBUG.
# Usage: wayland_test.sh PACKAGE_BUILD_DIR SCRATCH_DIR
set -euo pipefail
source "$(dirname "$0")/test_support.sh"
build=$1 scratch=$2
root=$scratch/root
unpack "$(the_package "$build")" "$root"

export XDG_RUNTIME_DIR=$scratch/runtime
rm -rf "$XDG_RUNTIME_DIR"
mkdir -m 700 "$XDG_RUNTIME_DIR"
# The kiosk shell starts no helper programs of its own, and no input method.
cat >"$scratch/weston.ini" <<'INI'
[core]
shell=kiosk-shell.so

[input-method]
path=
INI
socket=wayland-package-test
weston --backend=headless-backend.so --socket="$socket" --idle-time=0 --config="$scratch/weston.ini" \
  >"$scratch/weston.log" 2>&1 &
weston=$!
trap 'kill "$weston" 2>/dev/null || true; wait "$weston" 2>/dev/null || true' EXIT
for i in $(seq 50); do
  [ -S "$XDG_RUNTIME_DIR/$socket" ] && break
  kill -0 "$weston" 2>/dev/null || { cat "$scratch/weston.log"; fail "weston ended"; }
  sleep 0.1
done
[ -S "$XDG_RUNTIME_DIR/$socket" ] || { cat "$scratch/weston.log"; fail "weston made no socket"; }

# last_request LOG REQUEST: the arguments of the client's last REQUEST.
last_request() {
  sed -n "s/.* -> xdg_toplevel@[0-9]*\.$2(\(.*\))$/\1/p" "$1" | tail -n1
}

# starts PROGRAM TITLE APP_ID
# The headless backend has no seat. Qt 6.4 binds the text-input protocol that
# weston offers (zwp_text_input_v1) all the same, and with no input device
# behind it crashes when a text box first draws its cursor; a desktop session
# always has a seat, and on weston's X11 backend, which has one, the programs
# run. So the program is told to use a text-input protocol weston does not
# offer, and binds none.
starts() {
  local program=$1 title=$2 app_id=$3 log=$scratch/$1.wayland pid i drawn=""
  env -u DISPLAY QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY="$socket" WAYLAND_DEBUG=1 \
    QT_WAYLAND_TEXT_INPUT_PROTOCOL=zwp_text_input_v2 "$root/usr/bin/$program" 2>"$log" </dev/null &
  pid=$!
  for i in $(seq 100); do
    # A buffer attached after the compositor's configure was acknowledged:
    # the window is drawn.
    drawn=$(sed -n '/-> xdg_surface@[0-9]*\.ack_configure/,$p' "$log" | grep -m1 -- '-> wl_surface@[0-9]*\.attach(wl_buffer' || true)
    [ -n "$drawn" ] && break
    kill -0 "$pid" 2>/dev/null || { tail -n 20 "$log"; fail "$program ended before drawing its window"; }
    sleep 0.1
  done
  [ -n "$drawn" ] || { kill "$pid"; fail "$program drew no window on Wayland"; }
  sleep 1
  kill -0 "$pid" 2>/dev/null || { tail -n 20 "$log"; fail "$program ended after drawing its window"; }
  kill "$pid"
  wait "$pid" 2>/dev/null || true

  [ "$(last_request "$log" set_title)" = "\"$title\"" ] || fail "$program's title: $(last_request "$log" set_title)"
  [ "$(last_request "$log" set_app_id)" = "\"$app_id\"" ] || fail "$program's app id: $(last_request "$log" set_app_id)"
  local min max asked buffer
  min=$(last_request "$log" set_min_size) max=$(last_request "$log" set_max_size)
  [[ $min =~ ^[1-9][0-9]*,\ [1-9][0-9]*$ && $min == "$max" ]] ||
    fail "$program's window is not of one fixed size: minimum ($min), maximum ($max)"
  asked=$(sed -n 's/.*] xdg_toplevel@[0-9]*\.configure(\([0-9]*, [0-9]*\),.*/\1/p' "$log" | tail -n1)
  buffer=$(sed -n 's/.* -> wl_shm_pool@[0-9]*\.create_buffer(new id wl_buffer@[0-9]*, [0-9]*, \([0-9]*, [0-9]*\),.*/\1/p' "$log" | tail -n1)
  [ -n "$asked" ] && [ "$asked" != "$min" ] || fail "the shell asked $program for ($asked), nothing to hold against"
  [ "$buffer" = "$min" ] || fail "$program drew ($buffer) when asked for ($asked); its fixed size is ($min)"
  echo "$program starts on Wayland: asked for ($asked), keeps its fixed ($min)"
}

desktop_entries "$root" >"$scratch/entries"
[ -s "$scratch/entries" ] || fail "the package has no desktop entry"
while read -r entry; do
  exec=$(desktop_key "$entry" Exec)
  starts "${exec%% *}" "$(desktop_key "$entry" Name)" "$(basename "$entry" .desktop)"
done <"$scratch/entries"
