#pragma once

#include "engine/core/FileInfoHeader.h"

#include <QtCore/QByteArray>
#include <QtCore/QFile>
#include <QtCore/QString>

namespace SceneGraphTest {

// Frames the file at contentPath (which the container takes and deletes) as a saved-file container
// of the kind at path.
inline bool WriteContainer(const QString& path, int kind, const QString& contentPath)
{
    Velira::FileInfoHeader header(path, Velira::FileInfoHeader::AccessQtFile, kind, "w");
    return header.TakeContentFromFile(contentPath) && header.Write();
}

// A container of the kind at path whose content is the bytes.
inline bool WriteContainerOf(const QString& path, int kind, const QByteArray& bytes)
{
    const QString contentPath = path + QStringLiteral(".content");
    QFile content(contentPath);
    if (!content.open(QIODevice::WriteOnly) || content.write(bytes) != bytes.size())
        return false;
    content.close();
    return WriteContainer(path, kind, contentPath);
}

} // namespace SceneGraphTest
