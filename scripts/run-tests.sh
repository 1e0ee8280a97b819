#!/usr/bin/env bash
# Builds everything and runs every test in parallel on the offscreen Qt platform; arguments
# go to ctest (scripts/run-tests.sh -R ChapterView runs the cases whose names match).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
bash "$root/scripts/build.sh"
export QT_QPA_PLATFORM=offscreen
cd "$build"
ctest --output-on-failure --parallel "$(nproc)" --timeout 600 "$@"
