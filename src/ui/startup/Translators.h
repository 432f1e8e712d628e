#pragma once

#include <QtCore/QString>

class QTranslator;

namespace Velira {

// The translation files of an interface language code: the stem of the user interface's and of
// the engine's texts, and of Qt's own texts (the standard buttons, the file dialog); all empty for
// English (5007) and for codes outside 5000 to 5011.
struct TranslationStems
{
    QString interfaceStem;
    QString engineStem;
    QString qtStem;
};
TranslationStems GetTranslationStems(int languageCode);

// Loads the two translators of the language from folder and installs each one that loaded; a
// missing file leaves its translator out, and the layout runs right to left when an Arabic file was
// installed (left to right otherwise). Returns how many were installed.
int InstallTranslators(int languageCode, const QString& folder, QTranslator& interfaceTexts, QTranslator& engineTexts);

// Loads Qt's own texts in the language from Qt's translation folder and installs them; false when
// the language has none or the file is missing (Qt's texts then stay English).
bool InstallQtTranslator(int languageCode, QTranslator& qtTexts);

} // namespace Velira
