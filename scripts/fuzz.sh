#!/usr/bin/env bash
# scripts/fuzz.sh [seconds] [target...]: builds the libFuzzer targets of fuzz/ with clang in
# build-fuzz/ (VELIRA_FUZZ_BUILD_DIR) and runs each for the given time (default 60 s; the slowest
# readers for a multiple of it, see target_seconds), one after another; without target names it
# runs them all. The seeds are written by the project's own writers (velira_fuzz_seeds); what the
# fuzzer learns grows in build-fuzz/corpus/<target>/, and any crash, hang or leak input lands in
# build-fuzz/findings/<target>/. Such an input becomes a
# regression case in tests/fixtures/fuzz/<target>/ once the reader is mended. VELIRA_FUZZ_RUNS sets
# how many targets run at a time (1 by default: each takes one core). Exits non-zero when a target
# found something.
#
# scripts/fuzz.sh --compile: only checks that the fuzz build compiles (CI runs it). Clang compiles
# what the fuzz build compiles, in build-fuzz-check/ (VELIRA_FUZZ_CHECK_BUILD_DIR), at the least
# cost: no instrumentation, no optimisation, no debug information, no libFuzzer programs linked.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=${VELIRA_JOBS:-$(nproc)}
if [ "${1:-}" = "--compile" ]; then
    bash "$here/scripts/install-deps.sh" --fuzz
    check=${VELIRA_FUZZ_CHECK_BUILD_DIR:-"$here/build-fuzz-check"}
    cmake -S "$here" -B "$check" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVELIRA_DEBUG_INFO=none \
        -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DVELIRA_FUZZ=ON -DVELIRA_FUZZ_INSTRUMENT=OFF \
        -DVELIRA_BUILD_TESTS=OFF -DVELIRA_BUILD_BENCHMARKS=OFF >/dev/null
    cmake --build "$check" --parallel "$jobs"
    exit 0
fi
seconds=${1:-60}
[ $# -gt 0 ] && shift
build=${VELIRA_FUZZ_BUILD_DIR:-"$here/build-fuzz"}

bash "$here/scripts/install-deps.sh" --fuzz

# Line tables only: a finding's stack names function, file and line from them, and with full debug
# information every target (each links the whole engine) took 275 MB, some 25 GB for the build.
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELIRA_DEBUG_INFO=lines \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DVELIRA_FUZZ=ON \
    -DVELIRA_BUILD_TESTS=OFF -DVELIRA_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$build" --parallel "$jobs"

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    for program in "$build"/fuzz/fuzz_*; do
        [ -f "$program" ] && [ -x "$program" ] && targets+=("$(basename "$program" | sed 's/^fuzz_//')")
    done
fi

# Options of single targets. image_loading and background_image run under a memory limit: FreeImage
# allocates whatever a picture's header declares, so no allocation may exceed the decoded size the
# loader allows (kMaxDecodedImageBytes, 512 MiB) by more than FreeImage's own bookkeeping.
target_options() {
    case "$1" in
    image_loading | background_image) echo "-malloc_limit_mb=600" ;;
    esac
}

# Time of single targets. The slowest readers get the most: at a few executions a second a target
# covers little in the time a fast one needs (the FBX reader runs about 16 inputs a second, the
# garment file reader about 180, most record readers thousands).
target_seconds() {
    case "$1" in
    fbx_file) echo $((seconds * 4)) ;;
    garment_file | garment_open | collada_document | image_loading | background_image) echo $((seconds * 2)) ;;
    *) echo "$seconds" ;;
    esac
}

rm -rf "$build/seeds"
"$build/fuzz/velira_fuzz_seeds" "$build/seeds"
export ASAN_OPTIONS="detect_leaks=1"
export LSAN_OPTIONS="suppressions=$here/fuzz/lsan-fuzz.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
mkdir -p "$build/logs" "$build/results"
runs=${VELIRA_FUZZ_RUNS:-1}

# One target: its log in logs/, its line of the table in results/.
fuzz_one() {
    local target=$1
    mkdir -p "$build/corpus/$target" "$build/findings/$target" "$build/seeds/$target"
    local log="$build/logs/$target.log"
    local result=clean
    # shellcheck disable=SC2046 # the options are separate words
    if ! "$build/fuzz/fuzz_$target" -max_total_time="$(target_seconds "$target")" -timeout=10 -rss_limit_mb=2048 -max_len=16384 \
        $(target_options "$target") -print_final_stats=1 -artifact_prefix="$build/findings/$target/" \
        "$build/corpus/$target" "$build/seeds/$target" >"$log" 2>&1; then
        result="FOUND: $(ls "$build/findings/$target" | tr '\n' ' ')(see $log)"
    fi
    local executions seconds
    executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    seconds=$(sed -n 's/^Done [0-9]* runs in \([0-9]*\) second.*/\1/p' "$log" | tail -1)
    printf '%-26s %12s %8s  %s\n' "$target" "${executions:-?}" "${seconds:-?}" "$result" | tee "$build/results/$target"
}

printf '%-26s %12s %8s  %s\n' target executions seconds result
for target in "${targets[@]}"; do
    rm -f "$build/results/$target"
    while [ "$(jobs -rp | wc -l)" -ge "$runs" ]; do
        wait -n || true
    done
    fuzz_one "$target" &
done
wait
status=0
for target in "${targets[@]}"; do
    grep -q ' clean$' "$build/results/$target" 2>/dev/null || status=1
done
exit $status
