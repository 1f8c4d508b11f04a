#!/usr/bin/env bash
# Builds the package a second time, as Debian's reproducible-builds checks
# do, and checks that the two builds made the same files, byte for byte
# (cmp): the binary packages, and the source package (its .dsc and
# tarballs). The second build runs later, from a copy of its own in another
# folder (another path, other file times), under another time zone, locale,
# umask and a home folder that does not exist, and without the package's own
# tests. Where files differ, diffoscope (if installed) shows how, in
# SCRATCH_DIR/diffoscope.txt.
# Usage: reproducible_test.sh PACKAGE_BUILD_DIR SCRATCH_DIR
set -euo pipefail
here=$(dirname "$0")
source "$here/test_support.sh"
first=$1 scratch=$2
second=$scratch/a/second/build
rm -rf "$scratch"
mkdir -p "$second"
the_package "$first" >/dev/null

(
  umask 0002
  export TZ=Etc/GMT-14 LC_ALL=C LANG=C HOME=/nonexistent/reproducible-test
  export DEB_BUILD_OPTIONS="nocheck${DEB_BUILD_OPTIONS:+ $DEB_BUILD_OPTIONS}"
  "$here/offline.sh" "$here/../scripts/package.sh" "$second"
) || fail "the second build failed"

# Every file of the first build but those that record the build itself
# (.buildinfo, .changes, the log).
different=()
count=0
for file in "$first"/*.deb "$first"/*.dsc "$first"/*.tar.*; do
  name=$(basename "$file")
  count=$((count + 1))
  [ -f "$second/$name" ] || fail "the second build made no $name"
  if cmp "$file" "$second/$name"; then
    echo "$name: the same in both builds ($(stat -c %s "$file") bytes)"
  else
    different+=("$name")
    if command -v diffoscope >/dev/null; then
      diffoscope --text "$scratch/diffoscope.txt" "$file" "$second/$name" || true
      head -n 200 "$scratch/diffoscope.txt"
    fi
  fi
done
made=("$second"/*.deb "$second"/*.dsc "$second"/*.tar.*)
[ "${#made[@]}" -eq "$count" ] || fail "the builds made different files: $(ls "$first" "$second")"
[ ${#different[@]} -eq 0 ] || fail "the builds differ: ${different[*]}"
echo "both builds made the same $count files"
