/*
 * Proves that a folder is usable by a real round trip of a small file instead of asking for its
 * permissions. The file is written and closed in one block, then reopened and compared in a second
 * one, and removed at the end.
 */
#include "engine/core/util/FolderAccess.h"

#include <QtCore/QFile>

#include <algorithm>
#include <cstdint>

namespace Velira {

bool CheckFolderReadWrite(const QString& folder, QString& error)
{
    const QString path = folder + QStringLiteral("checkpermissions.txt");
    const QByteArray written("read/write");
    // Stored in the machine's own byte order, which suffices because the same function reads it
    // back; here it is 10.
    const std::uint32_t length = static_cast<std::uint32_t>(written.size());
    {
        // The block closes the file, which flushes Qt's buffer, before it is opened again for
        // reading.
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            error += QStringLiteral("write file open fail,");
            return false;
        }
        if (file.write(reinterpret_cast<const char*>(&length), sizeof(length)) != sizeof(length)) {
            error += QStringLiteral("Error Writing unsigned int,");
            file.close();
            QFile::remove(path);
            return false;
        }
        if (file.write(written) != written.size()) {
            error += QStringLiteral("Error Writing,");
            file.close();
            QFile::remove(path);
            return false;
        }
    }
    bool same = false;
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            error += QStringLiteral("read file open fail,");
            QFile::remove(path);
            return false;
        }
        std::uint32_t readLength = 0;
        if (file.read(reinterpret_cast<char*>(&readLength), sizeof(readLength)) != sizeof(readLength)) {
            error += QStringLiteral("unsigned int reading error,");
        } else {
            // The length read back is bounded by what was written: a longer one is a reading error.
            const QByteArray read = file.read(std::min<std::uint32_t>(readLength, length + 1));
            // With 10 bytes written, a stored length of 500 reads at most 11 bytes and fails here,
            // while a length of 5 reads "read/" and fails the comparison below.
            if (read.size() != static_cast<qsizetype>(readLength) || readLength > length)
                error += QStringLiteral("reading error,");
            else if (read != written)
                error += QStringLiteral("write/read data not equal,");
            else
                same = true;
        }
    }
    // Runs after the reading block has closed the file, since Windows refuses to delete an open
    // one.
    QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::WriteOwner);
    QFile::remove(path);
    return same;
}

} // namespace Velira
