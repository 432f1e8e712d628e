/*
 * Decides which host the program talks to and builds its HTTPS addresses. Values come from the
 * first address file found in the system data folders; the service host falls back to the settings
 * store and must pass the plain-host test before the URL check or the error log address uses it.
 * Nothing is cached here, so each call looks the file up and reads it again.
 */
#include "engine/core/util/ServiceAddress.h"

#include "engine/core/VersionInfo.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtCore/QStandardPaths>
#include <QtCore/QTextStream>
#include <QtCore/QUrl>

namespace Velira {

namespace ServiceAddressDetail {

// Built-in addresses: none. The service is reached only when an installation or the user names it.
constexpr const char* kDefaultWebSiteUrl = "";

// A host, optionally with a port, and nothing else: no scheme, user, path, query or fragment.
bool IsPlainHost(const QString& text)
{
    if (text.isEmpty())
        return false;
    // A scheme is put in front so that QUrl parses the text as an authority. The final comparison
    // requires that authority to be the whole text: "example.org:8443" passes, while
    // "example.org/" fails on its path.
    const QUrl url(QStringLiteral("https://") + text, QUrl::StrictMode);
    return url.isValid() && !url.host().isEmpty() && url.userInfo().isEmpty() && url.path().isEmpty() &&
           !url.hasQuery() && !url.hasFragment() && url.authority().compare(text, Qt::CaseInsensitive) == 0;
}

bool IsInside(const QString& path, const QString& folder)
{
    if (folder.isEmpty())
        return false;
    const QString cleanFolder = QDir::cleanPath(folder);
    const QString cleanPath = QDir::cleanPath(path);
    // The added slash keeps "/home/anna" from counting as inside "/home/ann".
    return cleanPath == cleanFolder || cleanPath.startsWith(cleanFolder + QLatin1Char('/'));
}

} // namespace ServiceAddressDetail

QStringList GetAddressFileFolders()
{
    using namespace ServiceAddressDetail;
    const QString userData = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    const QString home = QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
    QStringList system;
    for (const QString& folder : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
        // A relative entry would depend on the working folder, so it is dropped along with those
        // under the user's data or home folder.
        if (!folder.isEmpty() && QDir::isAbsolutePath(folder) && !IsInside(folder, userData) && !IsInside(folder, home))
            system.push_back(folder);
    }
    return system;
}

QString GetAddressFilePath()
{
    // The first folder holding the file wins; files in later folders are not consulted, even for
    // keys it lacks.
    for (const QString& folder : GetAddressFileFolders()) {
        const QString candidate = folder + QStringLiteral("/velira/") + QLatin1String(kAddressFileName);
        if (QFileInfo(candidate).isFile())
            return candidate;
    }
    return QString();
}

QString ReadAddressFileValue(const QString& key)
{
    const QString path = GetAddressFilePath();
    return path.isEmpty() ? QString() : ReadAddressFileValue(path, key);
}

QString ReadAddressFileValue(const QString& path, const QString& key)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    QTextStream stream(&file);
    QString line;
    while (stream.readLineInto(&line)) {
        const QStringList parts = line.split(QLatin1Char(':'), Qt::KeepEmptyParts);
        // A blank line yields one part and so ends the search: keys below it are not found. A line
        // "site :" yields two parts and an empty value, which callers treat like a missing key.
        if (parts.size() != 2)
            break;
        if (parts.at(0).trimmed() == key)
            return parts.at(1).trimmed();
    }
    return QString();
}

QString GetApiHost()
{
    QString host = ReadAddressFileValue(QStringLiteral("api"));
    if (host.isEmpty()) {
        const QSettings settings(GetVersionInfo().GetProductFullName(), QLatin1String(kWebServiceSettingsStore));
        host = settings.value(QLatin1String(kWebServiceHostKey)).toString().trimmed();
    }
    // The setting is read only when the file has no value for "api". An entry that is no plain
    // host therefore gives an empty result, not the setting.
    return IsPlainServiceHost(host) ? host : QString();
}

bool IsPlainServiceHost(const QString& text)
{
    return ServiceAddressDetail::IsPlainHost(text);
}

bool IsWebServiceUrl(const QUrl& url)
{
    const QString host = GetApiHost();
    if (host.isEmpty() || !url.isValid() || url.scheme() != QLatin1String("https") || !url.userInfo().isEmpty())
        return false;
    const QUrl service(QStringLiteral("https://") + host);
    // With 443 as the default on both sides, "example.org" and "example.org:443" name the same
    // service, while "example.org:8443" does not.
    return url.host().compare(service.host(), Qt::CaseInsensitive) == 0 && url.port(443) == service.port(443);
}

QString GetErrorLogUrl()
{
    const QString host = GetApiHost();
    if (host.isEmpty())
        return QString();
    return QStringLiteral("https://") + host + QStringLiteral("/errorlog");
}

QString GetWebSiteUrl()
{
    const QString site = ReadAddressFileValue(QStringLiteral("site"));
    return site.isEmpty() ? QString::fromLatin1(ServiceAddressDetail::kDefaultWebSiteUrl) : site;
}

QUrl GetWebSitePageUrl(const QString& key, const QString& path)
{
    // An entry for the key is the complete address, and path is then ignored.
    QString address = key.isEmpty() ? QString() : ReadAddressFileValue(key);
    if (address.isEmpty()) {
        address = GetWebSiteUrl().trimmed();
        if (address.isEmpty())
            return QUrl();
        // Trailing slashes go because path is appended as it stands: "example.org/" with "/help"
        // becomes "example.org/help".
        while (address.endsWith(QLatin1Char('/')))
            address.chop(1);
        address += path;
    }
    // The pages are never fetched in the clear, and an address with another scheme (a local file, a
    // program's handler) opens nothing else.
    address = address.trimmed();
    const qsizetype scheme = address.indexOf(QLatin1String("://"));
    if (scheme >= 0)
        address = address.mid(scheme + 3);
    const QUrl url(QStringLiteral("https://") + address, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty())
        return QUrl();
    return url;
}

} // namespace Velira
