#!/usr/bin/env bash
# Builds the test build (build-tests/, or $BUILD_DIR), checks the code's format, and runs
# every test in parallel on the offscreen Qt platform; arguments go to ctest
# (scripts/run-tests.sh -R ChapterView runs the cases whose names match).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
export BUILD_DIR="${BUILD_DIR:-$root/build-tests}"
bash "$root/scripts/build.sh" -DJRV_TEST_BUILD=ON
bash "$root/scripts/check-format.sh"
export QT_QPA_PLATFORM=offscreen
cd "$BUILD_DIR"
ctest --output-on-failure --parallel "$(nproc)" --timeout 600 "$@"
