#!/usr/bin/env bash
# own-display.sh <program> [arguments...]: runs a test program on an X server of its own. Test
# suites whose windows take the keyboard focus run this way (cmake/VeliraModules.cmake), so that
# they can run side by side without one window covering another or taking its focus.
# VELIRA_TEST_PRELOAD, when set, becomes the program's LD_PRELOAD, not the server's.
set -uo pipefail

display_file=$(mktemp)
# -displayfd: the server picks a free display itself and writes its number once it accepts
# connections, so parallel starts never race for one.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$display_file" 2>/dev/null &
server=$!
stop_server() {
    kill "$server" 2>/dev/null
    wait "$server" 2>/dev/null
    rm -f "$display_file"
}
trap stop_server EXIT
trap 'exit 143' TERM INT

for _ in $(seq 200); do
    if grep -q '^[0-9]' "$display_file" 2>/dev/null; then
        break
    fi
    if ! kill -0 "$server" 2>/dev/null; then
        echo "own-display.sh: the X server did not start" >&2
        exit 1
    fi
    sleep 0.05
done
number=$(head -n1 "$display_file")
if [ -z "$number" ]; then
    echo "own-display.sh: the X server gave no display within 10 s" >&2
    exit 1
fi

if [ -n "${VELIRA_TEST_PRELOAD:-}" ]; then
    DISPLAY=":$number" LD_PRELOAD="$VELIRA_TEST_PRELOAD" "$@"
else
    DISPLAY=":$number" "$@"
fi
