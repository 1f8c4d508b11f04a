#!/usr/bin/env bash
# Installs what is missing, builds, and starts a program: morvik (CURP, the
# default) or taldor (RFC).
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-morvik}
case "$program" in
  morvik) binary=build/curp/morvik ;;
  taldor) binary=build/rfc/taldor ;;
  *) echo "usage: $0 [morvik|taldor]" >&2; exit 2 ;;
esac
scripts/build.sh
exec "$binary"
