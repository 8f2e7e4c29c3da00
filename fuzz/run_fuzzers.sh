#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for a while on a copy of its seed corpus.
#   fuzz/run_fuzzers.sh [SECONDS] [TARGET...]
# SECONDS per target (default 60); TARGETs default to all. Targets run two at a time. What a run finds is
# left in build-fuzz/findings/<target>/ (crash-*, timeout-*, leak-*, oom-* files) and the script exits
# with 1; the grown corpora stay in build-fuzz/corpus/<target>/ for a look or a longer run.
# TERVO_FUZZ_BUILD_DIR, TERVO_FUZZ_JOBS and TERVO_FUZZ_PARALLEL change the build folder, the build jobs
# and how many targets run at once.
set -euo pipefail

seconds=${1:-60}
shift || true
if ! [[ $seconds =~ ^[0-9]+$ ]]; then
    echo "usage: $0 [SECONDS] [TARGET...]" >&2
    exit 2
fi

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
top=$(cd "$here/.." && pwd)
build=${TERVO_FUZZ_BUILD_DIR:-$top/build-fuzz}
jobs=${TERVO_FUZZ_JOBS:-2}
parallel=${TERVO_FUZZ_PARALLEL:-2}

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    targets=(number_fuzzer config_fuzzer skinindex_fuzzer tolerance_fuzzer batchcsv_fuzzer args_fuzzer batchrow_fuzzer)
fi

declare -A dictionary=(
    [number_fuzzer]=number.dict
    [config_fuzzer]=ini.dict
    [skinindex_fuzzer]=ini.dict
    [tolerance_fuzzer]=tolerance.dict
    [batchcsv_fuzzer]=csv.dict
    [args_fuzzer]=args.dict
    [batchrow_fuzzer]=batchrow.dict
)

CC=${CC:-clang} CXX=${CXX:-clang++} cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTERVO_BUILD_FUZZERS=ON -DTERVO_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j "$jobs" --target "${targets[@]}"

run_one() {
    local name=$1
    local corpus=$build/corpus/$name findings=$build/findings/$name
    mkdir -p "$corpus" "$findings"
    cp -n "$here/corpus/$name"/* "$corpus"/ 2>/dev/null || true
    echo "== $name: ${seconds} s"
    # -timeout: one input running longer than this is a hang. -rss_limit_mb: a runaway allocation.
    if "$build/bin/$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
        -dict="$here/${dictionary[$name]}" -artifact_prefix="$findings/" "$corpus" \
        >"$build/findings/$name.log" 2>&1; then
        echo "== $name: clean ($(grep -Eo 'stat::number_of_executed_units: *[0-9]+' "$build/findings/$name.log" | grep -Eo '[0-9]+$') inputs)"
    else
        echo "== $name: FOUND A FAULT, see $build/findings/$name.log and $findings/" >&2
        return 1
    fi
}

status=0
pids=()
for name in "${targets[@]}"; do
    if [ -z "${dictionary[$name]:-}" ]; then
        echo "unknown target: $name" >&2
        exit 2
    fi
    run_one "$name" &
    pids+=($!)
    if [ ${#pids[@]} -ge "$parallel" ]; then
        wait "${pids[0]}" || status=1
        pids=("${pids[@]:1}")
    fi
done
for pid in "${pids[@]}"; do
    wait "$pid" || status=1
done
exit $status
