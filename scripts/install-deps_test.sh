#!/usr/bin/env bash
# Runs scripts/install-deps.sh against stand-ins for dpkg-query and apt-get
# on PATH, and checks what it asks apt-get to do: nothing when every package
# is configured, even with triggers still to run; the missing packages only,
# after waiting while another apt job holds the lock; and a failure, with
# apt-get's message, on any other error.
set -uo pipefail
script=$(dirname "$0")/install-deps.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# dpkg-query -W -f=FORMAT PACKAGE: the status that $work/status gives the
# package ("installed" if none); "absent" is a package dpkg does not know.
cat >"$work/bin/dpkg-query" <<'STUB'
#!/bin/sh
for package; do :; done
status=$(awk -v p="$package" '$1 == p { print $2 }' "$WORK/status")
[ "$status" = absent ] && { echo "dpkg-query: no packages found matching $package" >&2; exit 1; }
printf '%s' "${status:-installed}"
STUB
# apt-get: logs its arguments; while $work/locked holds a number above 0 it
# counts it down and fails as apt-get does on a held lock; an install of
# the package that $work/broken names fails otherwise.
cat >"$work/bin/apt-get" <<'STUB'
#!/bin/sh
echo "$*" >>"$WORK/apt-get.log"
locked=$(cat "$WORK/locked" 2>/dev/null || echo 0)
if [ "$locked" -gt 0 ]; then
  echo $((locked - 1)) >"$WORK/locked"
  echo "E: Could not get lock /var/lib/apt/lists/lock. It is held by process 4242 (apt-get)" >&2
  exit 100
fi
case " $* " in
  *" install "*" $(cat "$WORK/broken" 2>/dev/null) "*)
    echo "E: Unable to locate package $(cat "$WORK/broken")" >&2
    exit 100 ;;
esac
exit 0
STUB
printf '#!/bin/sh\nexec "$@"\n' >"$work/bin/sudo"
chmod +x "$work/bin"/*
export WORK=$work PATH=$work/bin:$PATH

# run STATUS_TABLE: runs the script with that table of package statuses;
# sets code, out (standard output and error) and calls (apt-get's log).
run() {
  printf '%s\n' "$1" >"$work/status"
  rm -f "$work/apt-get.log"
  out=$("$script" 2>&1)
  code=$?
  calls=$(cat "$work/apt-get.log" 2>/dev/null || true)
}

run $'man-db triggers-pending\nqt6-base-dev triggers-awaited\ng++ installed'
[ "$code" -eq 0 ] || fail "with every package configured it exited $code: $out"
[ -z "$calls" ] || fail "with every package configured it ran apt-get: $calls"

echo 2 >"$work/locked"
run $'cmake half-configured\nlintian absent\nman-db triggers-pending'
[ "$code" -eq 0 ] || fail "with the lock held twice it exited $code: $out"
updates=$(grep -c ' update ' <<<"$calls")
[ "$updates" -eq 3 ] || fail "apt-get update ran $updates times, not 3 (twice on the lock, once through): $calls"
install=$(grep ' install ' <<<"$calls")
[[ $install == "-o DPkg::Lock::Timeout="[1-9]*" install "*" cmake lintian" ]] ||
  fail "it asked for another install than cmake and lintian, or without waiting for dpkg's lock: $install"
[ "$(grep -c 'waiting' <<<"$out")" -eq 1 ] || fail "it did not say once that it waits for the lock: $out"

echo cmake >"$work/broken"
run 'cmake absent'
[ "$code" -ne 0 ] || fail "a failing apt-get install was taken for success"
[[ $out == *"Unable to locate package cmake"* ]] || fail "apt-get's error was not shown: $out"
[ "$(grep -c ' install ' <<<"$calls")" -eq 1 ] || fail "a failure other than the lock was tried again: $calls"

[ "$failures" -eq 0 ] || { echo "$failures failures"; exit 1; }
echo "install-deps.sh: configured packages left alone, the lock waited for, other errors reported"
