#!/usr/bin/env bash
# Installs what is missing, builds, and starts a program: morvik (CURP, the
# default) or taldor (RFC); or serves the web page on 127.0.0.1 (web), on
# port 8080 or, when that is taken, any free one, until Ctrl+C.
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-morvik}
case "$program" in
  morvik) binary=build/curp/morvik ;;
  taldor) binary=build/rfc/taldor ;;
  web) binary="" ;;
  *) echo "usage: $0 [morvik|taldor|web]" >&2; exit 2 ;;
esac
scripts/build.sh
if [ "$program" = web ]; then
  [ -f build/web/page/service-worker.js ] || { echo "run.sh: the web page was not built (see the build's messages)" >&2; exit 1; }
  exec node web/serve.mjs build/web/page "${PORT:-8080}"
fi
exec "$binary"
