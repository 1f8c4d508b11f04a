#!/bin/sh
# Installs the browser tests' npm packages (playwright-core, axe-core) into
# FOLDER exactly as SOURCE/package-lock.json pins them; nothing to do when
# FOLDER already holds that lock's packages. No browser is downloaded: the
# tests drive Debian's chromium.
# Usage: install_test_packages.sh SOURCE FOLDER
set -eu
source=$1
folder=$2
mkdir -p "$folder"
if cmp -s "$source/package-lock.json" "$folder/package-lock.json" && [ -d "$folder/node_modules/playwright-core" ]; then
  exit 0
fi
cp "$source/package.json" "$source/package-lock.json" "$folder/"
cd "$folder"
npm ci --no-audit --no-fund --ignore-scripts
