#!/usr/bin/env bash
# The test command: installs what is missing, configures, builds every target (benchmarks
# included) and runs the whole suite. Tests labelled "gl" need an X server, so CTest runs under
# Xvfb; the others select the offscreen platform themselves.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${VELIRA_BUILD_DIR:-"$here/build"}
jobs=${VELIRA_JOBS:-$(nproc)}

bash "$here/scripts/install-deps.sh"

cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --parallel "$jobs"

cd "$build"
xvfb-run -a -s "-screen 0 1280x1024x24" \
    ctest --output-on-failure --parallel "$jobs" --timeout 900 "$@"
