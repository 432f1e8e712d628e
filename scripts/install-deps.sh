#!/usr/bin/env bash
# Installs every Debian package the project builds, tests and runs with; with --fuzz also what
# the fuzz targets need.
# Idempotent: when everything is present it only checks and returns.
set -euo pipefail

PACKAGES=(
    cmake ninja-build g++ pkg-config ccache mold
    qt6-base-dev qt6-base-dev-tools libqt6opengl6-dev qt6-tools-dev qt6-l10n-tools qt6-5compat-dev
    libglu1-mesa-dev libgl1-mesa-dri libglew-dev xvfb xauth
    libgtest-dev libgmock-dev libbenchmark-dev
    libcgal-dev zlib1g-dev libminizip-dev libfreeimage-dev libopencv-videoio-dev libassimp-dev
    libftgl-dev libxcb1-dev libx11-dev fonts-dejavu-core libbackward-cpp-dev libdw-dev libcollada-dom-dev
    breeze-icon-theme libqt6svg6
    fonts-noto-cjk qt6-translations-l10n
    # The jQuery the turntable page loads (data/Assets/javascript links to its file).
    libjs-jquery
    # The other tools that read what the program exports, so that the round-trip tests run
    # everywhere, CI included: Blender reads its FBX files, ezdxf audits its DXF files, ffprobe
    # and ffmpeg read and decode its AVI videos as a player does.
    blender python3-ezdxf ffmpeg
)

# Fuzzing only (scripts/fuzz.sh passes --fuzz): clang with libFuzzer and its sanitizer runtimes,
# and clang's OpenMP runtime. The test command does not need them.
FUZZ_PACKAGES=(clang libclang-rt-14-dev libomp-14-dev)
if [ "${1:-}" = "--fuzz" ]; then
    PACKAGES+=("${FUZZ_PACKAGES[@]}")
fi

missing=()
for pkg in "${PACKAGES[@]}"; do
    status=$(dpkg-query -W -f='${db:Status-Status}' "$pkg" 2>/dev/null || true)
    [ "$status" = "installed" ] || missing+=("$pkg")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "install-deps: installing ${missing[*]}"
SUDO=()
if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "install-deps: run as root or install sudo" >&2; exit 1; }
    SUDO=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${SUDO[@]}" apt-get update -qq
"${SUDO[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
