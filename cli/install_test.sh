#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks that claves and its
# compressed manual page are there, that the installed program runs, and that
# the installed page reads without warnings.
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

fail() { echo "FAIL: $*"; exit 1; }
[ -x "$prefix/bin/claves" ] || fail "no bin/claves"
page=$prefix/share/man/man1/claves.1.gz
[ -f "$page" ] || fail "no share/man/man1/claves.1.gz"
gzip -t "$page" || fail "the manual page is not gzip"
[ "$("$prefix/bin/claves" --version)" = "claves 1.00" ] || fail "the installed claves does not run"
key=$("$prefix/bin/claves" validar ROME870309MJCBXL07)
[ "$key" = "ROME870309MJCBXL07: válida" ] || fail "the installed claves says: $key"
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "man warns: $warnings"
echo "claves and its manual page install and work"
