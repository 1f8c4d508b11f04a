#!/bin/sh
# Runs a command on the X server of DISPLAY under openbox, a window manager
# from Debian, and stops that openbox afterwards; the command's exit status
# is the script's.
set -eu
openbox --sm-disable >/dev/null 2>&1 &
openbox=$!
trap 'kill "$openbox" 2>/dev/null || true; wait "$openbox" 2>/dev/null || true' EXIT
# openbox manages the screen once it has named itself on the root window.
tries=0
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
  tries=$((tries + 1))
  if [ "$tries" -gt 100 ]; then
    echo "with_openbox.sh: openbox did not start" >&2
    exit 1
  fi
  sleep 0.05
done
status=0
"$@" || status=$?
exit "$status"
