#!/usr/bin/env bash
# The run command: installs what is missing, builds the program and starts it; arguments go to the
# program (a file to open, for instance). The build is the test command's (build/, the same
# options), so that running after testing builds nothing again.
#
# The first run also makes the asset folder the program looks for (Documents/VD5/Assets_ver_2.3.52
# with its sub-folders) and copies into it what the program ships for it (data/Assets, in the asset
# folder's own layout: the appearance files, the palette, the pictures, the button styles, the avatars
# and the default project); a file the user has there already is never overwritten.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=${VELIRA_JOBS:-$(nproc)}

bash "$here/scripts/install-deps.sh"

build=${VELIRA_BUILD_DIR:-"$here/build"}
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELIRA_DEBUG_INFO=none >/dev/null
cmake --build "$build" --parallel "$jobs" --target velira

documents=$(xdg-user-dir DOCUMENTS 2>/dev/null || true)
if [ -z "$documents" ] || [ "$documents" = "$HOME" ]; then
    documents="$HOME/Documents"
fi
assets="$documents/VD5/Assets_ver_2.3.52"
for folder in Garment Avatar/Body Avatar/Hanger Avatar/Pose Materials/Shoulder_Pad Avatar/Motion; do
    mkdir -p "$assets/$folder"
done
# A link among them names a file of a Debian package (the turntable page's jQuery): its file is copied.
(cd "$here/data/Assets" && find . \( -type f -o -type l \) -print0) | while IFS= read -r -d '' file; do
    if [ ! -e "$assets/$file" ]; then
        mkdir -p "$(dirname "$assets/$file")"
        cp "$here/data/Assets/$file" "$assets/$file"
    fi
done

exec "$build/src/app/velira" "$@"
