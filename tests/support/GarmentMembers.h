#pragma once

// The members of a garment file of the zip form, as the garment reader unpacks them: the file names,
// sorted (empty when the file is no such garment).
#include "engine/core/FileInfoHeader.h"
#include "engine/core/util/Archives.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QStringList>
#include <QtCore/QTemporaryDir>

namespace VeliraTest {

inline QStringList GarmentMembers(const QString& path)
{
    Velira::FileInfoHeader container(path, Velira::FileInfoHeader::AccessQtFile, Velira::FileKindNumber::ZPAC,
                                     QStringLiteral("r"));
    QByteArray content;
    if (!container.valid || !container.GetContent(content))
        return {};
    QTemporaryDir scratch;
    const QString archive = scratch.filePath(QStringLiteral("content.zip"));
    QFile out(archive);
    if (!out.open(QIODevice::WriteOnly) || out.write(content) != content.size())
        return {};
    out.close();
    QStringList files;
    QString folder = scratch.path();
    QString log;
    if (!Velira::UnzipToTemporaryFolder(archive, files, folder, log, false))
        return {};
    QStringList names;
    for (const QString& file : files)
        names.push_back(QFileInfo(file).fileName());
    names.removeAll(QStringLiteral("content.zip"));
    names.sort();
    return names;
}

} // namespace VeliraTest
