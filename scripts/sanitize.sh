#!/usr/bin/env bash
# Builds the key core and its GoogleTest tests with AddressSanitizer and
# UndefinedBehaviorSanitizer into build-sanitize/ and runs them; any report
# fails the test. The test preset takes the GoogleTest cases (named
# Suite.Case): the window tests need Qt and an X server and are not built here.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset sanitize >/dev/null
cmake --build --preset sanitize
CTEST_PARALLEL_LEVEL=${CTEST_PARALLEL_LEVEL:-$(nproc)} ctest --preset sanitize "$@"
