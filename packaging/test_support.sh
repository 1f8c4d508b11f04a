# Sourced by the package's tests: finding what scripts/package.sh built,
# unpacking it, and failing with a message. Where there is no
# dpkg-buildpackage there is no package, and the test is skipped (77).

if ! command -v dpkg-buildpackage >/dev/null; then
  echo "SKIP: no dpkg-buildpackage here (not a Debian system), so no package to build or test"
  exit 77
fi

# Standard error, so that a failure inside $(...) is still seen.
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# the_one WHAT FILE...: prints FILE when it is the only one given and is
# there.
the_one() {
  local what=$1
  shift
  [ $# -eq 1 ] && [ -e "$1" ] || fail "expected one $what, found: $*"
  echo "$1"
}

# the_package BUILD_DIR: the binary package with the programs (not the one
# with their debugging symbols).
the_package() {
  local deb debs=()
  for deb in "$1"/*.deb; do
    [[ $deb == *-dbgsym_* ]] || debs+=("$deb")
  done
  the_one "binary package in $1" "${debs[@]}"
}

# the_changes BUILD_DIR: the .changes file of the build, which names the
# source package and every binary package.
the_changes() {
  the_one ".changes file in $1" "$1"/*.changes
}

# the_build_tree BUILD_DIR: the CMake build folder inside the copy of the
# source that the package was built in.
the_build_tree() {
  the_one "build tree in $1" "$1"/*-*/obj-*
}

# unpack DEB ROOT: a fresh copy of the package's files under ROOT.
unpack() {
  rm -rf "$2"
  mkdir -p "$2"
  dpkg -x "$1" "$2"
}

# The programs the package installs, one per line, by name.
programs() {
  find "$1/usr/bin" -type f -printf '%f\n' | sort
}

# The package's desktop entries, one per line, by path.
desktop_entries() {
  find "$1/usr/share/applications" -name '*.desktop' | sort
}

# desktop_key ENTRY KEY: the value of KEY in the desktop entry ENTRY.
desktop_key() {
  sed -n "s/^$2=//p" "$1" | head -n1
}
