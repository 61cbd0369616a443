#!/usr/bin/env bash
# Soaks the game in random play under AddressSanitizer and UndefinedBehaviorSanitizer: one
# to four players, keys, gamepads and fingers, over every room in turn, headless.
#   tools/soak.sh [FRAMES] [FRAMES_PER_RUN]      (defaults 20000 and 600)
# Builds the sanitizer build in build-asan/ if needed (as .ci/run does), then reports the
# frames run, the runs that crashed or failed and the runs with sanitizer reports; each such
# run's script and command line are kept under build-asan/soak/. SOAK_JOBS runs at once (4).
set -euo pipefail
cd "$(dirname "$0")/.."

frames=${1:-20000}
per_run=${2:-600}
build=build-asan
if [ ! -f "$build/build.ninja" ]; then
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCEREJEIRA_SANITIZE=ON
fi
cmake --build "$build" -j"${SOAK_JOBS:-4}" --target cerejeira

export ASAN_OPTIONS=halt_on_error=1:abort_on_error=1:detect_leaks=1:print_suppressions=0
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS=suppressions=$PWD/.ci/lsan.supp
exec python3 tools/soak.py --binary "$build/cerejeira" --frames "$frames" --per-run "$per_run" \
    --jobs "${SOAK_JOBS:-4}"
