#!/usr/bin/env bash
# Refreshes the translation sources in data/translations from the code: one file of interface
# texts (src/ui, src/app) and one of engine texts (src/engine, src/platform) for each language of
# the language menu. Texts a translator already translated are kept; texts the code no longer has are dropped.
# The form's tables mark their texts with T, which stands for QT_TR_NOOP in the form's context.
# Includes are followed from src/, so that classes in namespaces get their qualified contexts.
# The build turns the files into the .qm files of the program's "Language" folder.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
out="$here/data/translations"
mkdir -p "$out"
# suffix of the file names, then the language lupdate records
languages="ko:ko ar:ar zh:zh_CN ja:ja fr:fr ru:ru tr:tr pt_br:pt_BR es:es it:it tw:zh_TW"
for entry in $languages; do
    suffix=${entry%%:*}
    language=${entry#*:}
    engine="BreScene_$suffix"
    # The Italian engine file is named all in lower case.
    [ "$suffix" = it ] && engine="brescene_it"
    "$lupdate" -silent -no-obsolete -locations none -target-language "$language" -I "$here/src" \
        -tr-function-alias QT_TR_NOOP+=T "$here/src/ui" "$here/src/app" -ts "$out/veliradesigner_$suffix.ts"
    "$lupdate" -silent -no-obsolete -locations none -target-language "$language" -I "$here/src" \
        "$here/src/engine" "$here/src/platform" -ts "$out/$engine.ts"
done
