#!/usr/bin/env bash
# Installs, with apt-get, the Debian 12 packages that building, running and
# testing need; does nothing when all of them are present.
set -euo pipefail

packages=(
  g++ cmake ninja-build
  libgtest-dev libbenchmark-dev
  # The windows: Qt 6 Widgets with its X11 platform plugin, Qt's own Spanish
  # texts, and the fonts they are laid out for (Liberation Sans for Arial;
  # DejaVu Sans stands in for Tahoma).
  qt6-base-dev qt6-translations-l10n fonts-liberation fonts-dejavu-core
  # The window tests run on a virtual X server when there is no display.
  xvfb xauth
  # The fuzz targets: clang 14 with libFuzzer and the sanitizer runtimes.
  clang-14 libclang-rt-14-dev
  # Packaging: the validators of the desktop entries and the AppStream
  # metainfo, dpkg-shlibdeps for the package's dependencies, and the X tools
  # with which the package test finds the installed programs' windows.
  desktop-file-utils appstream dpkg-dev file x11-utils
  # Instructions per key (bench/core_instructions.sh).
  valgrind
)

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
