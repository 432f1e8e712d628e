/*
 * Reads the launch tokens afresh from the settings on each call and drops entries of the wrong
 * form. IsLaunchToken asks the same list, so both follow a changed setting at once.
 */
#include "ui/mainwindow/LaunchTokens.h"

#include "engine/core/VersionInfo.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QSettings>

namespace Velira {

namespace detail_launch_tokens {

const QStringList& DefaultTokens()
{
    static const QStringList tokens = {
        QStringLiteral("2c033ebfe8e053242927e8a1d03840d8"), QStringLiteral("d540f882298515186db56ac23b9e6e9a"),
        QStringLiteral("a62deb006a9f4cdb40c40fcc756b4d66"), QStringLiteral("d637a23a1562932ce6e301bd2865941b"),
        QStringLiteral("dedf06ecc4ec44c90d58bacd37d327fb"), QStringLiteral("05321a7b46582bd3a17159c3c0d87804"),
        QStringLiteral("9b1e4c07d2a85f36e0c4b7a19d53f2e8")};
    return tokens;
}

} // namespace detail_launch_tokens

QStringList GetLaunchTokens()
{
    const QSettings store(GetVersionInfo().GetProductFullName(), QLatin1String(kLaunchSettingsStore));
    // The built-in tokens stand in only when the key is missing. A stored list with no well-formed
    // entry gives an empty result, so callers must test for that before taking the first.
    const QStringList stored =
        store.value(QLatin1String(kLaunchTokensKey), detail_launch_tokens::DefaultTokens()).toStringList();
    static const QRegularExpression form(QStringLiteral("^[0-9a-f]{32}$"));
    QStringList tokens;
    for (const QString& token : stored) {
        if (form.match(token).hasMatch())
            tokens.push_back(token);
    }
    return tokens;
}

bool IsLaunchToken(const QString& text)
{
    return GetLaunchTokens().contains(text);
}

} // namespace Velira
