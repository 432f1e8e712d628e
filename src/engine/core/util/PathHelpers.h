#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

// Small helpers that take paths apart. The string-splitting ones know only '/' as separator and
// take the last '.' anywhere in the path as the start of the suffix; the file-information ones
// follow QFileInfo's rules. An empty input gives an empty result throughout.
namespace Velira {

// The path up to and including its last '.', then newSuffix (given without a dot). Without any
// '.', the result is newSuffix alone.
QString ReplaceFileSuffix(const QString& path, const QString& newSuffix);
// The part after the last '.'; the whole path when there is none.
QString GetFileSuffix(const QString& path);
// The part after the last '/'; the whole path when there is none, empty for a path ending in '/'.
QString GetLastPathSection(const QString& path);
// The path up to and including its last '/'; empty when there is none.
QString GetPathFolderPart(const QString& path);
// The path without its last '/'-section and that '/'; a trailing '/' alone is dropped.
QString GetParentPath(const QString& path);
QString ToForwardSlashes(const QString& path);
// The text between the first and the last double quote; after a single quote, the rest.
QString StripQuotes(const QString& text);

void GetFileName(const QString& path, QString& name);
// The folder of the path followed by "/"; "./" for a bare file name or an empty path.
void GetFolderOfFile(const QString& path, QString& folder);
// absolute folder + "/" + complete base name + tag + "." + suffix.
QString InsertFileNameTag(const QString& path, const QString& tag);
bool IsExistingFolder(const QString& path);
bool IsExistingFile(const QString& path);

// Replaces path by an existing file of the same name found in one of the search folders (each
// ending with a separator); leaves it exactly as given when nothing is found.
void ResolveFilePathInFolders(QString& path, const QStringList& searchFolders);
void ResolveFilePath(QString& path);

} // namespace Velira
