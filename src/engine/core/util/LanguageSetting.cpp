/*
 * Turns the language menu's stored check marks into a language code, and a menu action's object
 * name into a language name. Both lookups walk one table and fall back to English when no entry
 * matches.
 */
#include "engine/core/util/LanguageSetting.h"

#include <QtCore/QSettings>

namespace Velira {

namespace LanguageSettingDetail {

struct LanguageAction
{
    const char* key;
    const char* name;
    int code;
};

// In the order the keys are tested.
constexpr LanguageAction kActions[] = {
    {"actionKorean", "Korean", LanguageCode::Korean},
    {"actionArabic", "Arabic", LanguageCode::Arabic},
    {"actionChinese", "Chinese", LanguageCode::Chinese},
    {"actionJapanese", "Japanese", LanguageCode::Japanese},
    {"actionFrench", "French", LanguageCode::French},
    {"actionRussian", "Russian", LanguageCode::Russian},
    {"actionTurkish", "Turkish", LanguageCode::Turkish},
    {"actionSpanish", "Spanish", LanguageCode::Spanish},
    {"actionItalian", "Italian", LanguageCode::Italian},
    {"actionPortuguese_Brazil", "Portuguese(Brazil)", LanguageCode::PortugueseBrazil},
    {"actionTaiwan", "Taiwan", LanguageCode::Taiwan},
};
// Kept out of kActions because it has no key to test: the loops there build a string from every
// key.
constexpr LanguageAction kEnglish = {nullptr, "English", LanguageCode::English};

constexpr int kChecked = 2;

} // namespace LanguageSettingDetail

int ReadLanguageSetting(const QString& organisationName)
{
    using namespace LanguageSettingDetail;
    QSettings settings(organisationName, QStringLiteral("preference"));
    settings.beginGroup(QStringLiteral("menu_Setting"));
    settings.beginGroup(QStringLiteral("menuLanguage"));
    settings.beginGroup(QStringLiteral("check"));

    // Stays English when no key holds kChecked; a missing or non-numeric value reads as 0. If
    // several are checked, the earliest in kActions wins: Arabic and French both at 2 give Arabic.
    const LanguageAction* chosen = &kEnglish;
    for (const LanguageAction& action : kActions) {
        if (settings.value(QLatin1String(action.key), 0).toInt() == kChecked) {
            chosen = &action;
            break;
        }
    }
    // Reading also writes: the name lands in menu_Setting/menuLanguage/check/type on every call,
    // English included, so this must run before the groups are closed.
    settings.setValue(QStringLiteral("type"), QLatin1String(chosen->name));

    settings.endGroup();
    settings.endGroup();
    settings.endGroup();
    return chosen->code;
}

// The match is exact and case-sensitive; an empty or unlisted name gives "English".
QString LanguageNameOfAction(const QString& objectName)
{
    using namespace LanguageSettingDetail;
    for (const LanguageAction& action : kActions)
        if (objectName == QLatin1String(action.key))
            return QLatin1String(action.name);
    return QLatin1String(kEnglish.name);
}

} // namespace Velira
