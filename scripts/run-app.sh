#!/usr/bin/env bash
# Builds everything and starts an app (default: the suite) with the bundled sample content.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
app="${1:-jrvsuite}"
bash "$root/scripts/build.sh"
exec "${BUILD_DIR:-$root/build}/bin/$app"
