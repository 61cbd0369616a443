#!/usr/bin/env bash
# Sets everything up on first use, builds, and starts the game. Arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh build >&2
exec build/cerejeira "$@"
