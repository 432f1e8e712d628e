/*
 * Tells binary from ASCII FBX, by a file's opening bytes or by the wording of a reader's
 * description, and answers both questions with the same reader ids.
 */
#include "platform/fbx/FbxManager.h"

#include <QtCore/QFile>

namespace Velira {

int FbxIOPluginRegistry::DetectReaderFileFormat(const QString& path) const
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    // A shorter file gives fewer bytes and an empty one none, which matches neither form and ends
    // in -1.
    const QByteArray head = file.read(1024);
    if (head.startsWith("Kaydara FBX Binary"))
        return kBinaryReader;
    // The ASCII form opens with comments and the header's records.
    if (head.contains("FBXHeaderExtension") || head.startsWith("; FBX"))
        return kAsciiReader;
    return -1;
}

int FbxIOPluginRegistry::FindReaderIDByDescription(const QString& description) const
{
    if (description == QLatin1String("FBX binary (*.fbx)"))
        return kBinaryReader;
    if (description == QLatin1String("FBX ascii (*.fbx)"))
        return kAsciiReader;
    return -1;
}

} // namespace Velira
