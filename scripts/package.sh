#!/usr/bin/env bash
# Builds the Debian package as a Debian maintainer's build would: with the
# compiler and linker flags that dpkg-buildflags gives under all hardening
# features, in a build folder of its own (build-package/ unless one is
# named), its binaries stripped. Prints the package's path last.
# Usage: scripts/package.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
source=$PWD
build=$(realpath -m "${1:-build-package}")
scripts/install-deps.sh

# dpkg-buildflags maps the folder it runs in to "." in the debug
# information, so it runs from the source folder. CMake reads no CPPFLAGS:
# the preprocessor flags (_FORTIFY_SOURCE) go with the compiler's.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
ldflags=$(dpkg-buildflags --get LDFLAGS)
# Debian 12's dpkg leaves stack clash protection and control-flow protection
# (CET) to the compiler's defaults, which do not turn them on; later dpkg
# versions give both under hardening=+all.
for flag in -fstack-clash-protection -fcf-protection; do
  [[ " $cxxflags " == *" $flag "* ]] || cxxflags+=" $flag"
done

cmake -S "$source" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" \
  -DCMAKE_STRIP="$source/packaging/strip.sh" >/dev/null
cmake --build "$build"
rm -f "$build"/*.deb
(cd "$build" && cpack -G DEB >/dev/null)
ls "$build"/*.deb
