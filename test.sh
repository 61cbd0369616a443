#!/usr/bin/env bash
# Sets everything up on first use, builds, and runs the whole test suite headless.
#   ./test.sh [BUILD_DIR] [extra cmake arguments...]
set -euo pipefail
cd "$(dirname "$0")"
build_dir=${1:-build}
shift || true
tools/setup.sh "$build_dir" "$@"
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
ctest --test-dir "$build_dir" --output-on-failure -j "$(nproc)"
