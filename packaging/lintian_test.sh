#!/usr/bin/env bash
# Runs lintian, with every tag level shown (pedantic and experimental ones
# too), on the package that scripts/package.sh built, and fails on any tag it
# reports. A tag that has to stay goes into packaging/lintian-overrides with
# its reason on the comment line above it, installed as
# /usr/share/lintian/overrides/<package>; lintian then no longer reports it.
# Usage: lintian_test.sh PACKAGE_BUILD_DIR
set -euo pipefail
source "$(dirname "$0")/test_support.sh"
deb=$(the_package "$1")
# Lintian warns on standard error when it runs as root, as in CI.
log=$(lintian --display-level '>=pedantic' --display-experimental --info --verbose \
  --fail-on error,warning "$deb" 2>/dev/null) || { echo "$log"; fail "lintian failed"; }
tags=$(grep -E '^[EWIPX]: ' <<<"$log" || true)
[ -z "$tags" ] || { echo "$tags"; fail "lintian reports tags on $(basename "$deb")"; }
echo "lintian reports nothing on $(basename "$deb")"
