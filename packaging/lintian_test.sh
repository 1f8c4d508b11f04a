#!/usr/bin/env bash
# Runs lintian, with every tag level shown (pedantic and experimental ones
# too), on what scripts/package.sh built, as named by its .changes file: the
# source package, the binary packages and the build information; and fails
# on any tag it reports. A tag that has to stay goes into
# debian/quorvane-claves.lintian-overrides (binary) or
# debian/source/lintian-overrides (source), with its reason on the comment
# line above it; lintian then no longer reports it.
# Usage: lintian_test.sh PACKAGE_BUILD_DIR
set -euo pipefail
source "$(dirname "$0")/test_support.sh"
changes=$(the_changes "$1")
# Lintian warns on standard error when it runs as root, as in CI.
log=$(lintian --display-level '>=pedantic' --display-experimental --info --verbose \
  --fail-on error,warning "$changes" 2>/dev/null) || { echo "$log"; fail "lintian failed"; }
tags=$(grep -E '^[EWIPX]: ' <<<"$log" || true)
[ -z "$tags" ] || { echo "$tags"; fail "lintian reports tags on $(basename "$changes")"; }
echo "lintian reports nothing on $(basename "$changes") and the packages it names"
