#!/usr/bin/env bash
# Builds the Debian source and binary packages from debian/ with
# dpkg-buildpackage, as a Debian maintainer does, in a folder of its own
# (build-package/ unless one is named), from a copy of the files that a
# clone holds (untracked ones that git does not ignore too): first the
# release tarball NAME_VERSION.orig.tar.xz, then the packages.
# It installs nothing: dpkg-buildpackage checks the build dependencies of
# debian/control, which scripts/install-deps.sh installs. DEB_BUILD_OPTIONS
# is passed on (nocheck, parallel=N). The build's log is BUILD_DIR/build.log;
# the binary package's path is printed last.
# Usage: scripts/package.sh [BUILD_DIR]
set -euo pipefail
build=$(realpath -m "${1:-$(dirname "$0")/../build-package}")
cd "$(dirname "$0")/.."
name=$(dpkg-parsechangelog -S Source)
version=$(dpkg-parsechangelog -S Version)
upstream=${version%-*}
tree=$build/$name-$upstream

# What an earlier build here left: its copy of the source and its packages.
rm -rf "$tree" "$build/${name}"_* "$build/${name}"-*_* "$build/build.log"
# The copy's folders get the usual permissions whatever the caller's umask,
# so that the source package comes out the same.
(
  umask 022
  mkdir -p "$tree"
  git ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' file; do [ -e "$file" ] && printf '%s\0' "$file"; done |
    tar --null --files-from=- -cf - | tar -xf - -C "$tree"
)

# The release tarball holds the programs' source without debian/, which the
# source package adds. It gives the same bytes for the same files, whenever
# and wherever it is made: names in order, the release's time, no owner, and
# no write permission beyond the owner's, whatever the umask of the clone.
tar -C "$build" --exclude="$name-$upstream/debian" --sort=name \
  --mtime="@$(dpkg-parsechangelog -S Timestamp)" --owner=0 --group=0 --numeric-owner --mode=go-w \
  -cf - "$name-$upstream" | xz -6 >"$build/${name}_$upstream.orig.tar.xz"

echo "Building $name $version in $tree"
(cd "$tree" && dpkg-buildpackage -us -uc) >"$build/build.log" 2>&1 ||
  { tail -n 60 "$build/build.log"; echo "package.sh: dpkg-buildpackage failed; the log is $build/build.log" >&2; exit 1; }
ls "$build/${name}_${version}"_*.deb
