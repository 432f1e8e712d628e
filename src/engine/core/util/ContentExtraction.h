#pragma once

#include <QtCore/QString>

// Getting at the content of a native file, and the file checks made before loading.
namespace Velira {

// Checks the file, reads its saved-file container and writes the content block into a new file in
// a new temporary folder. True with extracted set: outPath names the extracted content (the caller
// removes it with RemovePath when done). True with extracted clear: the file has no container (an
// older-version file) and outPath is the file itself. False: stop loading (a content block that
// runs past the end of the file, and a container cut or damaged inside its header, which adds
// "[Corrupted file=%1]," with the path; nothing is left at outPath then). Each failing step
// appends a token to log, which is never cleared here.
bool MakeContentToFile(QString path, int kind, QString& outPath, bool& extracted, QString& log);

// What failed when MakeContentToFile took the content out of the file at path, by the log of its
// steps, in words for the user: the reader's first line (failed; when empty, "Failed to load.
// Corrupted file." for a damaged file, else "Failed to load file."), then why.
QString DescribeContentFailure(const QString& path, const QString& log, const QString& failed = QString());

// A new temporary folder followed by the file name of path; empty when no folder could be made.
QString GetFilePathForMakeContentToFile(const QString& path);

bool IsReadableFilePath(const QString& path, QString& log);
bool IsWritableFilePath(const QString& path);
bool IsWritableFolderPath(const QString& folder);

// True when loading must not start (a message has been shown): nothing at the path, or an empty file.
bool IsInvalidLoadFile(const QString& path);

} // namespace Velira
