#!/usr/bin/env bash
# Redraws the menu icons from the window's pictures (16 and 32 pixels, drawn
# pixel by pixel) and from the scalable emblem (48 to 256 pixels). Needs
# ImageMagick and rsvg-convert (librsvg2-bin); the results are kept in the
# tree, so building does not.
set -euo pipefail
cd "$(dirname "$0")"
icons=icons/hicolor
name=example.quorvane.claves
png_options=(-strip -define png:exclude-chunks=date,time -define png:color-type=6 -depth 8)
convert ../window_support/assets/icon16.xpm "${png_options[@]}" "$icons/16x16/apps/$name.png"
convert ../window_support/assets/emblem.xpm "${png_options[@]}" "$icons/32x32/apps/$name.png"
for size in 48 64 128 256; do
  mkdir -p "$icons/${size}x${size}/apps"
  rsvg-convert --width "$size" --height "$size" "$icons/scalable/apps/$name.svg" |
    convert png:- "${png_options[@]}" "$icons/${size}x${size}/apps/$name.png"
done
