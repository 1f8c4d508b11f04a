#!/usr/bin/env bash
# Runs a command as a package build on a Debian build daemon runs: with no
# display (DISPLAY and WAYLAND_DISPLAY unset) and no network, in a network
# namespace of its own whose only interface, the loopback, is down. Where the
# system lets no process make one, the command runs with the network it has,
# and says so.
# Usage: offline.sh COMMAND [ARGUMENT...]
set -euo pipefail
source "$(dirname "$0")/test_support.sh"
unset DISPLAY WAYLAND_DISPLAY XAUTHORITY
for namespace in "unshare --net" "unshare --map-current-user --net"; do
  if $namespace true 2>/dev/null; then
    echo "offline.sh: no display, no network ($namespace)"
    exec $namespace "$@"
  fi
done
echo "offline.sh: no display; no network namespace can be made here, so the network stays reachable"
exec "$@"
