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

// Turns an MDD file the program wrote with its rest frame (a point set the header leaves out) into
// the form other tools write that counts it: the frame count one more and the first frame's time
// once more before the times. False when the file is too short to be an MDD file.
inline bool CountMddRestFrame(const QString& path)
{
    QByteArray bytes = ReadAll(path);
    if (bytes.size() < 12)
        return false;
    const qint32 frames = qFromBigEndian<qint32>(bytes.constData());
    if (frames < 1)
        return false;
    qToBigEndian<qint32>(frames + 1, bytes.data());
    bytes.insert(8, bytes.mid(8, 4));
    return WriteAll(path, bytes);
}

} // namespace VeliraTest
