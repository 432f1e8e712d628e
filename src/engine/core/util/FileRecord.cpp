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
    return info.exists() && info.fileName() == fileName && info.size() == size && info.lastModified() == lastModified;
}

int FileRecord::FindInList(const QStringList& paths) const
{
    for (int i = 0; i < paths.size(); ++i) {
        if (QFileInfo(paths.at(i)).fileName() == fileName)
            return i;
    }
    return static_cast<int>(paths.size());
}

} // namespace Velira
