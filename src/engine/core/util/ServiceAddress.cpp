#include "engine/core/util/ServiceAddress.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QStandardPaths>
#include <QtCore/QTextStream>

namespace Velira {

namespace ServiceAddressDetail {

// Built-in addresses: none. The service is reached only when an installation names it.
constexpr const char* kDefaultApiHost = "";
constexpr const char* kDefaultWebSiteUrl = "";

bool IsInside(const QString& path, const QString& folder)
{
    if (folder.isEmpty())
        return false;
    const QString cleanFolder = QDir::cleanPath(folder);
    const QString cleanPath = QDir::cleanPath(path);
    return cleanPath == cleanFolder || cleanPath.startsWith(cleanFolder + QLatin1Char('/'));
}

} // namespace ServiceAddressDetail

QString GetAddressFilePath()
{
    using namespace ServiceAddressDetail;
    const QString userData = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    const QString home = QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
    const QStringList folders = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    for (const QString& folder : folders) {
        if (folder.isEmpty() || !QDir::isAbsolutePath(folder) || IsInside(folder, userData) || IsInside(folder, home))
            continue;
        const QString candidate = folder + QStringLiteral("/velira/") + QLatin1String(kAddressFileName);
        if (QFileInfo(candidate).isFile())
            return candidate;
    }
    return QString();
}

QString ReadAddressFileValue(const QString& key)
{
    const QString path = GetAddressFilePath();
    if (path.isEmpty())
        return QString();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    QTextStream stream(&file);
    QString line;
    while (stream.readLineInto(&line)) {
        const QStringList parts = line.split(QLatin1Char(':'), Qt::KeepEmptyParts);
        if (parts.size() != 2)
            break;
        if (parts.at(0).trimmed() == key)
            return parts.at(1).trimmed();
    }
    return QString();
}

QString GetApiHost()
{
    const QString host = ReadAddressFileValue(QStringLiteral("api"));
    return host.isEmpty() ? QString::fromLatin1(ServiceAddressDetail::kDefaultApiHost) : host;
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

} // namespace Velira
