#pragma once

#include <QtCore/QString>

// Which interface language the user chose in the language menu. Start-up installs the
// translations by the code this returns.
namespace Velira {

namespace LanguageCode {
inline constexpr int Korean = 5000;
inline constexpr int Arabic = 5001;
inline constexpr int Chinese = 5002;
inline constexpr int Japanese = 5003;
inline constexpr int French = 5004;
inline constexpr int Russian = 5005;
inline constexpr int Turkish = 5006;
inline constexpr int English = 5007; // no translation is installed
inline constexpr int PortugueseBrazil = 5008;
inline constexpr int Spanish = 5009;
inline constexpr int Italian = 5010;
inline constexpr int Taiwan = 5011;
} // namespace LanguageCode

// Reads the checked language action from the "preference" store of the given organisation (group
// "menu_Setting/menuLanguage/check", value 2 = checked; the first checked key in menu order wins,
// none means English) and writes the chosen language's name under "type" in the same group.
int ReadLanguageSetting(const QString& organisationName);

// The language a language action stands for, by its object name ("actionFrench" gives "French");
// any other name gives "English".
QString LanguageNameOfAction(const QString& objectName);

} // namespace Velira
