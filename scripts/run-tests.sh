#!/usr/bin/env bash
# Builds the test build (build-tests/, or $BUILD_DIR), checks the code's format, and runs
# every test in parallel on the offscreen Qt platform, then the screen tests (label "screens")
# again on a real X display, a private Xvfb, where some faults of painting show that offscreen
# hides; arguments go to both ctest runs (scripts/run-tests.sh -R ChapterView runs the cases
# whose names match).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
export BUILD_DIR="${BUILD_DIR:-$root/build-tests}"
bash "$root/scripts/build.sh" -DJRV_TEST_BUILD=ON
bash "$root/scripts/check-format.sh"
cd "$BUILD_DIR"
mkdir -p Testing
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)" --timeout 600 "$@" | tee Testing/offscreen.log
# Windows of two tests on one display disturb each other's taps: each of the parallel runs has
# an Xvfb of its own and takes every n-th screen test.
count=$(QT_QPA_PLATFORM=offscreen ctest -N -L screens "$@" | grep -c '^ *Test *#' || true)
# One closing line over both runs: the counts of ctest's summary lines added up.
total() {
  grep -h "tests failed out of" Testing/offscreen.log Testing/xcb-*.log 2>/dev/null |
    awk '{ failed += $4; all += $NF } END { printf "Tests: %d passed, %d failed\n", all - failed, failed }'
}
if [ "$count" -eq 0 ]; then
  total
  exit 0
fi
# Never more runs than tests: ctest ignores a start past the last one and would run them all.
slots=$(nproc)
[ "$slots" -le "$count" ] || slots=$count
echo "The screen tests on X displays (Xvfb, $slots at once):"
rm -f Testing/xcb-*.log
pids=()
for k in $(seq 1 "$slots"); do
  xvfb-run -a -n $((100 + 10 * k)) -s "-screen 0 2200x2200x24" env QT_QPA_PLATFORM=xcb \
    ctest --output-on-failure --timeout 600 -L screens -I "$k,,$slots" "$@" >"Testing/xcb-$k.log" 2>&1 &
  pids+=($!)
done
status=0
for k in $(seq 1 "$slots"); do
  if ! wait "${pids[$((k - 1))]}"; then
    status=1
    cat "Testing/xcb-$k.log"
  fi
done
grep -h "tests passed" Testing/xcb-*.log || true
total
exit $status
