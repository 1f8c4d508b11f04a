#!/bin/sh
# Runs a command as a Wayland client of weston's desktop shell, the shell
# that draws no title bars of its own, so that Qt draws its own. weston runs
# on its X11 back end, as one window at the top-left corner of the X server
# of DISPLAY: its seat is that server's keyboard and pointer, so xdotool
# reaches the client as a user's hands do. The output, 400x380 pixels, is
# just larger than both windows, so that its centre lies on the window
# wherever the shell places it. The command's exit status is the script's.
set -eu
runtime=$(mktemp -d)
weston=""
trap '[ -z "$weston" ] || { kill "$weston" 2>/dev/null; wait "$weston" 2>/dev/null; } || true; rm -rf "$runtime"' EXIT
chmod 700 "$runtime"
# No panel, so that the whole output is the work area, and no input method
# program.
cat >"$runtime/weston.ini" <<'INI'
[core]
shell=desktop-shell.so

[shell]
panel-position=none

[input-method]
path=
INI
XDG_RUNTIME_DIR=$runtime weston --backend=x11-backend.so --use-pixman --width=400 --height=380 \
  --socket=wayland-test --idle-time=0 --config="$runtime/weston.ini" \
  >"$runtime/weston.log" 2>&1 &
weston=$!
tries=0
until [ -S "$runtime/wayland-test" ]; do
  tries=$((tries + 1))
  if [ "$tries" -gt 100 ] || ! kill -0 "$weston" 2>/dev/null; then
    cat "$runtime/weston.log" >&2
    echo "with_weston.sh: weston did not start" >&2
    exit 1
  fi
  sleep 0.05
done
status=0
XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=wayland-test QT_QPA_PLATFORM=wayland "$@" || status=$?
exit "$status"
