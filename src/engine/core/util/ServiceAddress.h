#pragma once

#include <QtCore/QString>

// The addresses of the program's web service and web site. An address file installed with the
// program ("BRE_URL.txt", lines of "key : value") can redirect them; without it both are empty and
// no request is made.
namespace Velira {

inline constexpr const char* kAddressFileName = "BRE_URL.txt";

// The installed address file, or empty when there is none. It is looked for only in the system's
// data folders (velira/ below each of them), never in a folder the user can write to, so a copied
// program or a file dropped beside it cannot send reports elsewhere.
QString GetAddressFilePath();
// The value stored under key in the address file, or empty.
QString ReadAddressFileValue(const QString& key);
QString GetApiHost();
// "https://<host>/errorlog"; empty when no host is known.
QString GetErrorLogUrl();
QString GetWebSiteUrl();

} // namespace Velira
