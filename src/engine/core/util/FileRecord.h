#pragma once

#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <QtCore/QStringList>

class QFileInfo;

namespace Velira {

// A snapshot of what we know about one file at one moment: taken once from the file system,
// it does not follow later changes of the file.
class FileRecord
{
public:
    FileRecord() = default;

    // Stores the path and fills the other fields from the file system.
    void SetFile(const QString& filePath);

    // True when the file exists and its name, size and modification time equal the record's.
    bool IsSameFile(const QFileInfo& info) const;

    QString path;
    QString fileName;
    QString bundleName;
    QDateTime lastModified;
    qint64 size = -1;
    QString suffix;
    QString folder;
    bool exists = false;
};

} // namespace Velira
