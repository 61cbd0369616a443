#!/usr/bin/env bash
# Sets everything up on first use, builds, and runs the whole test suite headless.
#   ./test.sh [BUILD_DIR] [extra cmake arguments...]
# TEST_EXECUTABLES names which of the suite's executables to run (by default both:
# cerejeira_tests, the tests that run inside one process, and cerejeira_cli_tests, those that
# start the game's binary); `ctest --test-dir BUILD_DIR` runs the same tests one process each.
set -euo pipefail
cd "$(dirname "$0")"
build_dir=${1:-build}
shift || true
tools/setup.sh "$build_dir" "$@"
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
executables=()
for exe in ${TEST_EXECUTABLES:-cerejeira_tests cerejeira_cli_tests}; do
    executables+=("$build_dir/$exe")
done
tools/run_tests.sh "${executables[@]}"
