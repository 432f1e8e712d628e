/*
 * Turns an interface language code into translation file stems through one static table, and loads
 * and installs translators from those stems. Both install functions ask GetTranslationStems first,
 * so a code with no row gives empty stems and nothing is loaded. The caller owns the translators
 * and must keep them alive while their texts are wanted, because Qt holds only pointers to them.
 */
#include "ui/startup/Translators.h"

#include "engine/core/util/LanguageSetting.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QLibraryInfo>
#include <QtCore/QTranslator>
#include <QtGui/QGuiApplication>

namespace Velira {

TranslationStems GetTranslationStems(int languageCode)
{
    // Qt's suffix is kept apart because it can differ from the program's own: Taiwan gives
    // veliradesigner_tw and BreScene_tw, but qtbase_zh_TW.
    static const struct
    {
        int code;
        const char* suffix;
        const char* engineStem;
        const char* qtSuffix;
    } kLanguages[] = {
        {LanguageCode::Korean, "ko", "BreScene_ko", "ko"},
        {LanguageCode::Arabic, "ar", "BreScene_ar", "ar"},
        {LanguageCode::Chinese, "zh", "BreScene_zh", "zh_CN"},
        {LanguageCode::Japanese, "ja", "BreScene_ja", "ja"},
        {LanguageCode::French, "fr", "BreScene_fr", "fr"},
        {LanguageCode::Russian, "ru", "BreScene_ru", "ru"},
        {LanguageCode::Turkish, "tr", "BreScene_tr", "tr"},
        {LanguageCode::PortugueseBrazil, "pt_br", "BreScene_pt_br", "pt_BR"},
        {LanguageCode::Spanish, "es", "BreScene_es", "es"},
        // The Italian engine file is named all in lower case.
        {LanguageCode::Italian, "it", "brescene_it", "it"},
        {LanguageCode::Taiwan, "tw", "BreScene_tw", "zh_TW"},
    };
    for (const auto& language : kLanguages) {
        if (language.code == languageCode)
            return {QStringLiteral("veliradesigner_") + QLatin1String(language.suffix),
                    QLatin1String(language.engineStem), QStringLiteral("qtbase_") + QLatin1String(language.qtSuffix)};
    }
    return {};
}

int InstallTranslators(int languageCode, const QString& folder, QTranslator& interfaceTexts, QTranslator& engineTexts)
{
    const TranslationStems stems = GetTranslationStems(languageCode);
    int installed = 0;
    // The two files are handled independently, so one can be missing and the other still count. Qt
    // searches the translator installed last first, so the engine's texts come before the
    // interface's.
    if (!stems.interfaceStem.isEmpty() && interfaceTexts.load(stems.interfaceStem, folder) &&
        QCoreApplication::installTranslator(&interfaceTexts))
        ++installed;
    if (!stems.engineStem.isEmpty() && engineTexts.load(stems.engineStem, folder) &&
        QCoreApplication::installTranslator(&engineTexts))
        ++installed;
    // Arabic is written from the right: the windows mirror, menus and labels start at the right.
    // English, and a language whose files are missing, keep the left-to-right layout.
    const bool rightToLeft = installed > 0 && languageCode == LanguageCode::Arabic;
    // Set on every call, not just for Arabic, so a later call for another language turns the
    // layout back.
    QGuiApplication::setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    return installed;
}

bool InstallQtTranslator(int languageCode, QTranslator& qtTexts)
{
    const QString stem = GetTranslationStems(languageCode).qtStem;
    return !stem.isEmpty() && qtTexts.load(stem, QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
           QCoreApplication::installTranslator(&qtTexts);
}

} // namespace Velira
