#!/usr/bin/env bash
# Checks the Debian package that scripts/package.sh built: its version and
# dependencies; unpacked into a scratch root with dpkg -x, its documentation
# (copyright, changelog, a clean man page per program in English and in
# Spanish), each program's --help, --version and usage error with no
# display, each desktop entry's program and icons; then the package's own
# installed-package tests (debian/tests/), run against the unpacked root:
# claves on a small list, and both windows started on an X server.
# Usage: package_test.sh PACKAGE_BUILD_DIR VERSION SCRATCH_DIR
set -euo pipefail
source "$(dirname "$0")/test_support.sh"
build=$1 version=$2 scratch=$3
# A scratch folder left by an earlier run may hold anything.
rm -rf "$scratch" && mkdir -p "$scratch"
deb=$(the_package "$build")
root=$scratch/root
unpack "$deb" "$root"

# The package's version is the programs' with the Debian revision after it.
package_version=$(dpkg-deb -f "$deb" Version)
[ "${package_version%-*}" = "$version" ] || fail "the package's version $package_version is not the programs' $version"
# Read off the binaries by dpkg-shlibdeps, and named by the package: the X11
# platform plugin, Qt's Spanish texts and the fonts of the layout.
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
names=$(tr ',' '\n' <<<"$depends" | awk '{print $1}')
for package in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 \
  qt6-qpa-plugins qt6-translations-l10n fonts-liberation fonts-dejavu-core; do
  grep -qxF -- "$package" <<<"$names" || fail "no dependency on $package"
done
[ "$(dpkg-deb -f "$deb" Recommends)" = "qt6-wayland" ] ||
  fail "Recommends is '$(dpkg-deb -f "$deb" Recommends)', not qt6-wayland"

# Documentation: the machine-readable copyright file with the licence that
# the AppStream metainfo declares (Debian names the MIT licence Expat), the
# programs' changes (CHANGELOG.md) with this version's, and the package's,
# whose latest entry is this package.
doc=$root/usr/share/doc/$(dpkg-deb -f "$deb" Package)
copyright=$doc/copyright
[ -f "$copyright" ] || fail "no $copyright"
head -n1 "$copyright" | grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/$' ||
  fail "the copyright file is not in the machine-readable format"
licence=$(awk '$0 == "Files: *" { files = 1; next } files && /^License: / { print $2; exit }' "$copyright")
[ "$licence" = Expat ] || fail "copyright gives the programs the licence '$licence', not Expat"
for metainfo in "$root"/usr/share/metainfo/*.metainfo.xml; do
  declared=$(sed -n 's:.*<project_license>\(.*\)</project_license>.*:\1:p' "$metainfo")
  [ "$declared" = MIT ] || fail "$(basename "$metainfo") declares '$declared', not MIT"
done
zgrep -q "^## $version " "$doc/changelog.gz" || fail "$doc/changelog.gz has no entry for $version"
latest=$(zcat "$doc/changelog.Debian.gz" | dpkg-parsechangelog -l - -S Version)
[ "$latest" = "$package_version" ] || fail "changelog.Debian.gz's latest entry is $latest"

# Every program: a man page in English and one in Spanish that man reads
# without a warning, and that document --help and --version; those two
# answer with no display at all, and an unknown option is a usage error.
no_display() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root/usr/bin/$program" "$@" </dev/null; }
programs "$root" >"$scratch/programs"
[ -s "$scratch/programs" ] || fail "the package installs no program"
while read -r program; do
  for language in "" es/; do
    page=$root/usr/share/man/${language}man1/$program.1.gz
    [ -f "$page" ] || fail "$program has no man page ${language}man1/$program.1.gz"
    text=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>"$scratch/man.err")
    [ ! -s "$scratch/man.err" ] || fail "man warns about ${language}man1/$program.1: $(cat "$scratch/man.err")"
    for option in --help --version; do
      [[ $text == *"$option"* ]] || fail "${language}man1/$program.1 does not document $option"
    done
  done
  # The English page in man1, the Spanish one under es/.
  zgrep -q '^\.SH NAME$' "$root/usr/share/man/man1/$program.1.gz" || fail "man1/$program.1 is not in English"
  zgrep -q '^\.SH NOMBRE$' "$root/usr/share/man/es/man1/$program.1.gz" || fail "es/man1/$program.1 is not in Spanish"

  no_display --help >"$scratch/out" 2>"$scratch/err" || fail "$program --help exited $?"
  [ -s "$scratch/out" ] && [ ! -s "$scratch/err" ] || fail "$program --help: $(cat "$scratch/out" "$scratch/err")"
  no_display --version >"$scratch/out" 2>"$scratch/err" || fail "$program --version exited $?"
  grep -qw -- "$version" "$scratch/out" && [ ! -s "$scratch/err" ] ||
    fail "$program --version: $(cat "$scratch/out" "$scratch/err")"
  code=0
  no_display --no-such-option >"$scratch/out" 2>"$scratch/err" || code=$?
  [ "$code" -eq 2 ] && [ ! -s "$scratch/out" ] && [ -s "$scratch/err" ] ||
    fail "$program --no-such-option exited $code: $(cat "$scratch/out" "$scratch/err")"
  echo "$program: man page, --help, --version and a usage error with no display"
done <"$scratch/programs"

# Every desktop entry: its program is in the package, and its icon at every
# size the menus ask for.
desktop_entries "$root" >"$scratch/entries"
[ -s "$scratch/entries" ] || fail "the package has no desktop entry"
while read -r entry; do
  for key in Exec TryExec; do
    command=$(desktop_key "$entry" $key)
    [ -x "$root/usr/bin/${command%% *}" ] || fail "$(basename "$entry"): $key names no program"
  done
  icon=$(desktop_key "$entry" Icon)
  for size in 16 32 48 64 128 256; do
    png=$root/usr/share/icons/hicolor/${size}x$size/apps/$icon.png
    [[ $(file -b "$png") == "PNG image data, $size x $size,"* ]] || fail "no $size-pixel picture of $icon"
  done
  [ -f "$root/usr/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "no scalable $icon"
done <"$scratch/entries"

# The package's own installed-package tests (those that autopkgtest runs on
# the installed package), on the unpacked programs.
tests=$(dirname "$(the_build_tree "$build")")/debian/tests
for test in $(sed -n 's/^Tests: //p' "$tests/control"); do
  PATH=$root/usr/bin:$PATH "$tests/$test" || fail "debian/tests/$test failed"
done
