#!/usr/bin/env bash
# Installs, with apt-get, the Debian 12 packages that building, running and
# testing need; does nothing when all of them are present.
set -euo pipefail

packages=(
  g++ cmake ninja-build
  libgtest-dev libbenchmark-dev
  # claves reads and writes CSV lists with libcsv; its manual page is checked
  # with man.
  libcsv-dev man-db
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
  # metainfo, dpkg-shlibdeps and dpkg-buildflags for the package's
  # dependencies and hardening flags, and the X tools with which the package
  # test finds the installed programs' windows.
  desktop-file-utils appstream dpkg-dev file x11-utils
  # The package's tests: lintian, hardening-check (devscripts), man for its
  # pages' warnings, and weston with Qt's Wayland plugin for the Wayland start.
  lintian devscripts man-db weston qt6-wayland qt6-qpa-plugins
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

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
