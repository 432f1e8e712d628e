#!/usr/bin/env bash
# Lists the program's own functions that the linked program never reaches, less those in
# scripts/link-check-allowlist.txt, each of which names why it stays; exits 1 when any remains.
#
# It builds the program (only the target velira) in a folder of its own, build-linkcheck/
# (VELIRA_LINKCHECK_BUILD_DIR), with every function in a section of its own and a link that drops
# the sections nothing reaches and names them (-ffunction-sections -fdata-sections,
# -Wl,--gc-sections -Wl,--print-gc-sections; mold, the project's linker where installed, prints
# them as GNU ld does, in a form of its own that scripts/link-check.py reads beside ld's). The code is
# not optimised: at -O2 a function that is only ever inlined looks dropped, and a base class's
# vtable, never stored once its constructor is inlined, takes its defaults with it; unoptimised,
# the link drops exactly what no reached code names. The list stays a lower bound: a virtual
# function that a reached vtable names counts as reached, and the header-only functions no reached
# translation unit uses are never compiled.
#
# From an empty compiler cache the build takes about as long as the test command's build of the
# libraries; CI does not run it (its 30 minutes are taken), so run it by hand after removing or
# adding code: `bash scripts/link-check.sh` (`--all` lists the allowed entries too).
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=${VELIRA_JOBS:-$(nproc)}
build=${VELIRA_LINKCHECK_BUILD_DIR:-"$here/build-linkcheck"}

bash "$here/scripts/install-deps.sh"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVELIRA_DEBUG_INFO=none \
    -DVELIRA_BUILD_TESTS=OFF -DVELIRA_BUILD_BENCHMARKS=OFF -DCGAL_DO_NOT_WARN_ABOUT_CMAKE_BUILD_TYPE=TRUE \
    "-DCMAKE_CXX_FLAGS=-ffunction-sections -fdata-sections" \
    "-DCMAKE_EXE_LINKER_FLAGS=-Wl,--gc-sections -Wl,--print-gc-sections -Wl,--trace" >/dev/null
# The libraries first, then the link alone, so that its report is all the second log holds.
cmake --build "$build" --parallel "$jobs" --target velira_app >/dev/null
rm -f "$build/src/app/velira"
log="$build/link-check.log"
if ! cmake --build "$build" --parallel "$jobs" --target velira >"$log" 2>&1; then
    grep -v "^removing unused section\|^trace: " "$log" >&2
    echo "link-check: the program did not build (full log: $log)" >&2
    exit 2
fi
exec python3 "$here/scripts/link-check.py" "$log" "$build" "$here/scripts/link-check-allowlist.txt" "$@"
