#!/usr/bin/env bash
# Builds the Debian package, checks its version and computed dependencies,
# unpacks it into a scratch root with dpkg -x and starts each installed
# program, which must map its window on the X server and keep running.
# Usage: package_test.sh CPACK CPACK_CONFIG SCRATCH_DIR
set -euo pipefail
cpack=$1 config=$2 scratch=$3

rm -rf "$scratch"
mkdir -p "$scratch"
"$cpack" -G DEB --config "$config" -B "$scratch/out" >"$scratch/cpack.log" ||
  { cat "$scratch/cpack.log"; exit 1; }
debs=("$scratch"/out/*.deb)
[ ${#debs[@]} -eq 1 ] || { echo "expected one package, found: ${debs[*]}"; exit 1; }
deb=${debs[0]}

fail() { echo "FAIL: $*"; exit 1; }
[ "$(dpkg-deb -f "$deb" Version)" = "1.00" ] || fail "version is $(dpkg-deb -f "$deb" Version)"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for library in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6; do
  [[ ",$depends" == *", $library "* || ",$depends" == *",$library "* ]] ||
    fail "no dependency on $library"
done

root=$scratch/root
dpkg -x "$deb" "$root"
for file in \
  usr/bin/morvik usr/bin/taldor \
  usr/share/applications/example.quorvane.morvik.desktop \
  usr/share/applications/example.quorvane.taldor.desktop \
  usr/share/metainfo/example.quorvane.morvik.metainfo.xml \
  usr/share/metainfo/example.quorvane.taldor.metainfo.xml \
  usr/share/icons/hicolor/16x16/apps/example.quorvane.claves.png \
  usr/share/icons/hicolor/32x32/apps/example.quorvane.claves.png \
  usr/share/icons/hicolor/48x48/apps/example.quorvane.claves.png \
  usr/share/icons/hicolor/64x64/apps/example.quorvane.claves.png \
  usr/share/icons/hicolor/scalable/apps/example.quorvane.claves.svg; do
  [ -e "$root/$file" ] || fail "the package lacks /$file"
done

# The window's title is matched on its ASCII tail; WM_CLASS must be the
# program's name, which the desktop entry's StartupWMClass relies on.
starts() {
  local program=$1 title=$2 pid window="" i
  "$root/usr/bin/$program" &
  pid=$!
  for i in $(seq 50); do
    window=$(xwininfo -root -tree | grep -F "$title" | awk '{print $1}' | head -n1 || true)
    [ -n "$window" ] && break
    kill -0 "$pid" 2>/dev/null || fail "$program ended before showing its window"
    sleep 0.2
  done
  [ -n "$window" ] || { kill "$pid"; fail "$program showed no window titled '$title'"; }
  xprop -id "$window" WM_CLASS | grep -q "\"$program\"" || { kill "$pid"; fail "$program's WM_CLASS"; }
  sleep 1
  kill -0 "$pid" 2>/dev/null || fail "$program ended after showing its window"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  echo "$program starts from the package"
}
starts morvik "de CURP"
starts taldor "de RFC"
