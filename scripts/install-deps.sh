#!/usr/bin/env bash
# Installs, with apt-get, the Debian 12 packages that building, running and
# testing need; does nothing when all of them are present.
set -euo pipefail

packages=(
  g++ cmake ninja-build
  libgtest-dev libbenchmark-dev
  # claves' manual page is checked with man; its list benchmark times whole
  # runs with hyperfine.
  man-db hyperfine
  # The windows: Qt 6 Widgets with its X11 platform plugin, Qt's own Spanish
  # texts, and the fonts they are laid out for (Liberation Sans for Arial;
  # DejaVu Sans stands in for Tahoma).
  qt6-base-dev qt6-translations-l10n fonts-liberation fonts-dejavu-core
  # GTK's platform theme, which GNOME desktops bring: the windows are tested
  # under it too.
  qt6-gtk-platformtheme
  # The window tests run on a virtual X server when there is no display, the
  # centring test also under a window manager; some press keys on the server
  # itself (xdotool) under other keyboard layouts (setxkbmap).
  xvfb xauth openbox xdotool x11-xkb-utils
  # The fuzz targets: clang 14 with libFuzzer and the sanitizer runtimes.
  clang-14 libclang-rt-14-dev
  # Packaging: the validators of the desktop entries and the AppStream
  # metainfo, dpkg-buildpackage with debhelper for the package, and the X
  # tools with which the package test finds the installed programs' windows.
  desktop-file-utils appstream dpkg-dev debhelper file x11-utils
  # The package's tests: lintian, hardening-check (devscripts), man for its
  # pages' warnings, weston with Qt's Wayland plugin for the Wayland start,
  # and diffoscope to show how two builds differ.
  lintian devscripts man-db weston qt6-wayland qt6-qpa-plugins diffoscope-minimal
  # Instructions per key (bench/core_instructions.sh).
  valgrind
  # The web page: clang 14's WebAssembly target with its C library, C++
  # runtime and linker; node serves the page and runs its tests, which drive
  # Debian's chromium (the npm packages they use come from web/package-lock.json).
  wasi-libc libc++-14-dev-wasm32 libclang-rt-14-dev-wasm32 lld-14 chromium
)
# node and npm may come from outside Debian's packages; Debian's only when
# there are none.
command -v node >/dev/null || packages+=(nodejs)
command -v npm >/dev/null || packages+=(npm)

# A package counts as installed once it is configured, even while triggers
# that it set off or waits for are still to run (man-db's, for one, after
# another apt job).
missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
  case $status in
    installed | triggers-pending | triggers-awaited) ;;
    *) missing+=("$p") ;;
  esac
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"

# apt_get ARGUMENT...: apt-get, waiting while another apt or dpkg job holds
# its lock. DPkg::Lock::Timeout waits for dpkg's lock only; "apt-get update"
# fails at once on the lock of the package lists, so it is tried again. Its
# messages are read in English (LC_ALL=C).
apt_get() {
  local errors deadline=$((SECONDS + 1800)) said=""
  errors=$(mktemp)
  until $sudo env LC_ALL=C DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 "$@" 2>"$errors"; do
    if ! grep -q 'Could not get lock' "$errors" || [ $SECONDS -ge $deadline ]; then
      cat "$errors" >&2
      rm -f "$errors"
      return 1
    fi
    [ -n "$said" ] || echo "install-deps.sh: another apt job holds the lock; waiting" >&2
    said=yes
    sleep 2
  done
  cat "$errors" >&2
  rm -f "$errors"
}

echo "Installing: ${missing[*]}"
apt_get update -qq
apt_get install -y -qq --no-install-recommends "${missing[@]}"
