#!/usr/bin/env bash
# Installs what the game needs to build and test on Debian 12, then configures and builds.
# Safe to run again: installed packages are not reinstalled and the build is incremental.
#   tools/setup.sh [BUILD_DIR] [extra cmake arguments...]
# With SETUP_TARGETS set (e.g. "cerejeira_tests"), only those targets are built.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
    g++ cmake ninja-build pkg-config python3
    libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev
    nlohmann-json3-dev libsimpleini-dev
    googletest libgtest-dev libgmock-dev libbenchmark-dev
    timgm6mb-soundfont fonts-dejavu-core fontconfig
    xvfb xauth
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

if ((${#missing[@]})); then
    echo "setup: installing ${missing[*]}"
    as_root=()
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null 2>&1; then
            echo "setup: sudo is not installed; as root, run: apt-get install ${missing[*]}" >&2
            exit 1
        fi
        as_root=(sudo)
    fi
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

build_dir=${1:-build}
shift || true
if [ ! -f "$build_dir/build.ninja" ]; then
    cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
fi
# shellcheck disable=SC2086 # the targets are a list of words
cmake --build "$build_dir" ${SETUP_TARGETS:+--target $SETUP_TARGETS}
