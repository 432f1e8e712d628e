/*
 * Copies a file's attributes from QFileInfo into a record and later compares them with a fresh
 * QFileInfo.
 */
#include "engine/core/util/FileRecord.h"

#include <QtCore/QFileInfo>

namespace Velira {

void FileRecord::SetFile(const QString& filePath)
{
    path = filePath;
    const QFileInfo info(filePath);
    exists = info.exists();
    fileName = info.fileName();
    folder = info.path();
    suffix = info.suffix();
    bundleName = info.bundleName();
    lastModified = info.lastModified();
    size = info.size();
}

bool FileRecord::IsSameFile(const QFileInfo& info) const
{
    // The folder is not compared, so an equal file elsewhere also matches.
    return info.exists() && info.fileName() == fileName && info.size() == size && info.lastModified() == lastModified;
}

} // namespace Velira
