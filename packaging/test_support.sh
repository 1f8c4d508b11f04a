# Sourced by the package's tests: finding the package that scripts/package.sh
# built, unpacking it, and failing with a message.

fail() {
  echo "FAIL: $*"
  exit 1
}

# the_package BUILD_DIR: prints the path of the one package in BUILD_DIR.
the_package() {
  local debs=("$1"/*.deb)
  [ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one package in $1, found: ${debs[*]}"
  echo "${debs[0]}"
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
