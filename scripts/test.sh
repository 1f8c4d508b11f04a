#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test through ctest.
set -euo pipefail
cd "$(dirname "$0")/.."
# Tests run on every core unless CTEST_PARALLEL_LEVEL says otherwise; the
# window tests still take the one X display in turn (RESOURCE_LOCK x_display).
export CTEST_PARALLEL_LEVEL=${CTEST_PARALLEL_LEVEL:-$(nproc)}
scripts/build.sh
# The key core under the sanitizers, and each fuzz target for a bounded time;
# both before the main run, so that its summary stays the last line.
scripts/sanitize.sh
scripts/fuzz.sh
# The window tests need an X server: without a display, start a virtual one.
if [ -n "${DISPLAY:-}" ]; then
  ctest --preset default "$@"
else
  xvfb-run -a -s "-screen 0 1024x768x24" ctest --preset default "$@"
fi
