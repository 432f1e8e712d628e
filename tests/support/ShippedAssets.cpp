/*
 * Copies the shipped asset tree into the running test's asset folder, carrying on past failures
 * and gathering them into one result.
 */
#include "support/ShippedAssets.h"

#include "engine/core/util/ProgramFolders.h"

#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

namespace VeliraTest {

QString ShippedAssetsFolder()
{
    return QStringLiteral(VELIRA_SHIPPED_ASSETS_DIR "/");
}

bool InstallShippedAssets()
{
    const QString assets = Velira::GetAssetFolderPath();
    bool ok = QDir().mkpath(assets);
    // "&& ok" comes last so that the remaining folders are still made after one has failed.
    for (const QStringList& entry : Velira::GetDefaultAssetFolders())
        ok = entry.size() == 2 && QDir().mkpath(assets + entry[1]) && ok;
    const QDir shipped(ShippedAssetsFolder());
    QDirIterator files(shipped.path(), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString source = files.next();
        const QString target = assets + shipped.relativeFilePath(source);
        // QFile::copy refuses to overwrite, so without this skip a second call would return false.
        if (QFileInfo::exists(target))
            continue;
        ok = QDir().mkpath(QFileInfo(target).absolutePath()) && QFile::copy(source, target) && ok;
    }
    return ok;
}

} // namespace VeliraTest
