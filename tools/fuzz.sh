#!/usr/bin/env bash
# Fuzzes the game's readers of outside input with libFuzzer under AddressSanitizer and
# UndefinedBehaviorSanitizer, each for as long as asked, starting from the corpora in fuzz/.
#   tools/fuzz.sh [SECONDS_PER_TARGET] [TARGET...]
# Targets: save_file input_script set_field room_file (all when none is named). What a run
# finds new is kept in build-fuzz/corpus/TARGET; a crash leaves build-fuzz/crash-* and stops
# that target. Copy an input worth keeping into fuzz/corpus/TARGET/ and the test suite runs
# it from then on. Installs clang through apt only if it is missing.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
shift || true
targets=("$@")
((${#targets[@]})) || targets=(save_file input_script set_field room_file)

if ! command -v clang++ >/dev/null 2>&1; then
    echo "fuzz: installing clang"
    as_root=()
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends clang
fi

build=build-fuzz
if [ ! -f "$build/build.ninja" ]; then
    CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCEREJEIRA_FUZZ=ON \
        -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer" \
        -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined"
fi
cmake --build "$build" -j"${FUZZ_JOBS:-4}" --target "${targets[@]/#/fuzz_}"

export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
status=0
for t in "${targets[@]}"; do
    mkdir -p "$build/corpus/$t"
    echo "fuzz: $t for ${seconds}s"
    # The room target reads JSON; its dictionary-free start is the seed rooms themselves.
    if ! "$build/fuzz/fuzz_$t" -max_total_time="$seconds" -max_len=65536 -timeout=10 \
        -rss_limit_mb=2048 -artifact_prefix="$build/" "$build/corpus/$t" "fuzz/corpus/$t"; then
        echo "fuzz: $t found a fault; its input is the newest $build/crash-* or $build/timeout-*"
        status=1
    fi
done
exit $status
