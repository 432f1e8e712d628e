#pragma once

#include "support/FileBytes.h"

#include <QtCore/QString>
#include <QtCore/QtEndian>

namespace VeliraTest {

// Turns an MDD file the program wrote into the rest-frame form some other tools write: the first
// frame's points once more right after the times, a point set the header's frame count leaves out.
// False when the file is too short to be an MDD file.
inline bool AddMddRestFrame(const QString& path)
{
    QByteArray bytes = ReadAll(path);
    if (bytes.size() < 8)
        return false;
    const qint64 frames = qFromBigEndian<qint32>(bytes.constData());
    const qint64 points = qFromBigEndian<qint32>(bytes.constData() + 4);
    const qint64 firstSet = 8 + 4 * frames;
    const qint64 setSize = 12 * points;
    if (frames < 1 || points < 0 || firstSet + setSize > bytes.size())
        return false;
    bytes.insert(firstSet, bytes.mid(firstSet, setSize));
    return WriteAll(path, bytes);
}

} // namespace VeliraTest
