#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace Velira {

// The launch tokens: texts of 32 lower-case hexadecimal digits that, given as the first argument,
// let start-up take a command line of options. They are a setting ("tokens" of the "Launch" store);
// without one the program's own seven apply. Stored entries that are not such texts count for nothing.
inline constexpr const char* kLaunchSettingsStore = "Launch";
inline constexpr const char* kLaunchTokensKey = "tokens";

QStringList GetLaunchTokens();
bool IsLaunchToken(const QString& text);

} // namespace Velira
