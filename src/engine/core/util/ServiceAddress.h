#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

class QUrl;

// The addresses of the program's web service and web site. An address file installed with the
// program ("BRE_URL.txt", lines of "key : value") can redirect them; without it the web service is
// the one the settings name, empty by default, and no request is made.
namespace Velira {

inline constexpr const char* kAddressFileName = "BRE_URL.txt";
// The settings store and key naming the web service: its host, with ":port" when it is not 443.
inline constexpr const char* kWebServiceSettingsStore = "Web Service";
inline constexpr const char* kWebServiceHostKey = "host";

// The installed address file, or empty when there is none. It is looked for only in the system's
// data folders (velira/ below each of them), never in a folder the user can write to, so a copied
// program or a file dropped beside it cannot send reports elsewhere.
QString GetAddressFilePath();
// The system data folders searched for velira/ and its address file, in search order.
QStringList GetAddressFileFolders();
// The value stored under key in the address file, or empty.
QString ReadAddressFileValue(const QString& key);
// The same from the address file at path: the first line "key : value" of that key, read up to
// the first line that is no such pair.
QString ReadAddressFileValue(const QString& path, const QString& key);
// Whether text names a host, with ":port" or without, and nothing else (no scheme, user, path,
// query or fragment): what the web service's address must be.
bool IsPlainServiceHost(const QString& text);
// The web service's host ("host" or "host:port"): the address file's "api" entry, else the
// setting. Empty when neither names a plain host, so that no request is made.
QString GetApiHost();
// Whether an address may be opened for the user: https on the web service's host and port. Nothing
// is, while no web service is named.
bool IsWebServiceUrl(const QUrl& url);
// "https://<host>/errorlog"; empty when no host is known.
QString GetErrorLogUrl();
QString GetWebSiteUrl();
// A page of the web site as an HTTPS address: the address file's own entry for key when it has
// one (an empty key has none), else path on the site. Whatever scheme an entry names, the page is
// fetched over HTTPS. Empty while no entry names a host: no site is installed, or its address is
// no web address.
QUrl GetWebSitePageUrl(const QString& key, const QString& path);

} // namespace Velira
