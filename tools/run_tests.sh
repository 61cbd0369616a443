#!/usr/bin/env bash
# Runs test executables, each as one process per core with its share of the tests (loading an
# executable costs more than most tests), prints the output of any process that fails, and
# ends on one line: "N passed, N failed". Fails if any test fails or a process dies (a shard
# that dies with no test failed is named and run once more, and fails if it dies again).
#   tools/run_tests.sh EXECUTABLE...
set -uo pipefail
shards=${TEST_SHARDS:-$(nproc)}
passed=0 failed=0 died=0
pids=() logs=() shard_of=() exe_of=()
for exe in "$@"; do
    for ((i = 0; i < shards; i++)); do
        logs+=("$(mktemp)") shard_of+=("$i") exe_of+=("$exe")
        GTEST_TOTAL_SHARDS=$shards GTEST_SHARD_INDEX=$i "$exe" --gtest_brief=1 >"${logs[-1]}" 2>&1 &
        pids+=($!)
    done
done
for i in "${!pids[@]}"; do
    ok=1
    wait "${pids[$i]}" || ok=0
    log=${logs[$i]}
    # A shard that died without a failed test is run once more and named, so that a rare crash
    # is seen without hiding one that comes back.
    if ((!ok)) && ! grep -q '^\[  FAILED  \]' "$log"; then
        cat "$log"
        echo "run_tests: shard ${shard_of[$i]} of ${exe_of[$i]} died; running it again" >&2
        GTEST_TOTAL_SHARDS=$shards GTEST_SHARD_INDEX=${shard_of[$i]} "${exe_of[$i]}" \
            --gtest_brief=1 >"$log" 2>&1 && ok=1
    fi
    n=$(sed -n 's/^\[  PASSED  \] \([0-9]*\) test.*/\1/p' "$log" | tail -n 1)
    f=$(sed -n 's/^\[  FAILED  \] \([0-9]*\) test.*/\1/p' "$log" | tail -n 1)
    passed=$((passed + ${n:-0}))
    failed=$((failed + ${f:-0}))
    if [ -n "$f" ] || ((!ok)); then
        cat "$log"
    fi
    # A process can fail after its summary, as a leak check at exit does.
    if ((!ok)) && [ -z "$f" ]; then
        died=1
    fi
    rm -f "$log"
done
if ((died && failed == 0)); then
    echo "run_tests: a test process failed outside its tests (a crash or a check at exit)" >&2
    failed=1
fi
echo "$passed passed, $failed failed"
((failed == 0 && died == 0))
