#!/usr/bin/env bash
# The test command: installs what is missing, configures, builds every target (benchmarks
# included) and runs the whole suite. Tests labelled "gl" need an X server, so CTest runs under
# Xvfb; the others select the offscreen platform themselves.
#
# With --sanitize as the first argument the suite is built in build-asan/ (VELIRA_ASAN_BUILD_DIR)
# with AddressSanitizer and UndefinedBehaviorSanitizer, benchmarks left out, and every test runs
# under them: any report fails the test. Leaks are reported too, except those inside the system's
# OpenGL driver (scripts/sanitizers/lsan.supp). CI runs both.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=${VELIRA_JOBS:-$(nproc)}
sanitize=0
if [ "${1:-}" = "--sanitize" ]; then
    sanitize=1
    shift
fi

bash "$here/scripts/install-deps.sh"

if [ "$sanitize" -eq 1 ]; then
    build=${VELIRA_ASAN_BUILD_DIR:-"$here/build-asan"}
    # Line tables only: what the sanitizers' reports read.
    cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELIRA_SANITIZE=ON \
        -DVELIRA_BUILD_BENCHMARKS=OFF -DVELIRA_DEBUG_INFO=lines >/dev/null
    # verify_asan_link_order=0: the GL tests preload the GL driver ahead of the sanitizer runtime.
    export ASAN_OPTIONS="detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:verify_asan_link_order=0"
    export LSAN_OPTIONS="suppressions=$here/scripts/sanitizers/lsan.supp:print_suppressions=0"
    export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
else
    build=${VELIRA_BUILD_DIR:-"$here/build"}
    # Nothing reads debug information here; configure a build of your own for a debugger.
    cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELIRA_DEBUG_INFO=none >/dev/null
fi
cmake --build "$build" --parallel "$jobs"

cd "$build"
# CTest starts the tests it knows to take longest first, from the times of the runs before in this
# build folder. A fresh build has none, and the longest window suites, met last, ran alone at the
# end: it starts from the times of a whole run kept beside the tests (tests/suite-times.txt, the
# format of CTest's own record), which its own runs then replace.
if [ ! -s Testing/Temporary/CTestCostData.txt ]; then
    mkdir -p Testing/Temporary
    cp "$here/tests/suite-times.txt" Testing/Temporary/CTestCostData.txt
fi
# The window tests draw with the system's software OpenGL driver, which by default rasterises on
# as many threads of its own as the machine has processors, in every test process. With the
# test processes already taking every processor, those threads only wait on each other: drawing
# on the test's own thread took a quarter less processor time for the started-program tests.
export LP_NUM_THREADS=${LP_NUM_THREADS:-0}
# A window test waits for about a third of its time (the menus' and clicks' pauses, the X server's
# replies), so half as many again as there are processors keep them busy; the sanitizer leg, whose
# processes are three times the size, runs one per processor.
tests_at_once=$jobs
if [ "$sanitize" -eq 0 ]; then
    tests_at_once=$((jobs + (jobs + 1) / 2))
fi
# One Xvfb serves every test process. -noreset: by default the server resets itself whenever its last
# client disconnects, and a test process that connects while it does so finds no display ("could not
# connect to display"); with parallel test processes coming and going that happened several times
# per run.
status=0
xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" \
    ctest --output-on-failure --timeout 900 --parallel "$tests_at_once" "$@" || status=$?
if [ "$status" -ne 0 ]; then
    # A failing suite's output runs to thousands of lines, and a log cut to its end keeps only the
    # list of failed tests: each failure's own lines come again here, last.
    log=Testing/Temporary/LastTest.log
    if [ -f "$log" ]; then
        echo "what failed, in the failing tests' own words:"
        grep -E -B1 -A4 ': Failure$|^\[  FAILED  \] [A-Za-z]|ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:|^SUMMARY: |Test timeout|\*\*\*Exception' "$log" |
            grep -v '^\[  FAILED  \] [0-9]* tests\?, listed below' | head -n 200 || true
    fi
fi
exit "$status"
