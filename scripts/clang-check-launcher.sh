#!/usr/bin/env bash
# The compiler and linker launcher of the fuzz build's compile check (scripts/fuzz.sh --compile):
# clang checks every source in full (-fsyntax-only: every template instantiated, every error and
# warning reported) and makes the precompiled headers, but generates no code and links nothing,
# so that the check costs what the check needs. An empty object or program stands in for each
# output, so that the build goes on to the next step.
#   clang-check-launcher.sh compile <compiler command...>
#   clang-check-launcher.sh link <linker command...>
set -euo pipefail
mode=$1
shift
out=""
previous=""
for argument in "$@"; do
    [ "$previous" = "-o" ] && out=$argument
    previous=$argument
done
if [ "$mode" = "compile" ]; then
    for argument in "$@"; do
        # A precompiled header is needed whole by the sources after it.
        [ "$argument" = "-emit-pch" ] && exec "$@"
    done
    command=()
    for argument in "$@"; do
        [ "$argument" = "-c" ] && argument=-fsyntax-only
        command+=("$argument")
    done
    "${command[@]}"
fi
[ -n "$out" ] && : >"$out"
exit 0
