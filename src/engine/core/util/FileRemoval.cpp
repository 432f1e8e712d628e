/*
 * Deletes files and folder trees, and writes pictures of the 3D view. RemovePath collects a tree
 * through ListFolderEntries, children first, and deletes the entries one by one, with RemoveFile
 * for whatever is not a real folder. SaveProjectThumbnail only picks the picture's path and leaves
 * the drawing and writing to SaveViewThumbnail.
 */
#include "engine/core/util/FileRemoval.h"

#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/core/util/ImageLoading.h"
#include "engine/core/util/PathHelpers.h"
#include "engine/core/util/TemporaryFolders.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtGui/QImage>

namespace Velira {

bool RemoveFile(const QString& path)
{
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    // Tested before exists(), which follows links and would report a link with a missing target as
    // absent.
    if (info.isSymLink())
        return QFile::remove(path); // changing permissions would change the link's target
    if (!info.exists())
        return false;
    // A read-only file cannot be deleted on Windows. The result is not checked, because the
    // removal below decides.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
                                    QFileDevice::WriteUser | QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                    QFileDevice::ReadOther | QFileDevice::WriteOther);
    return QFile::remove(path);
}

bool ListFolderEntries(const QString& folder, QStringList& entries)
{
    const QDir dir(folder);
    const QFileInfoList infos = dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot);
    for (const QFileInfo& info : infos) {
        const QString entry = folder + info.fileName();
        // A link to a folder is removed as a link: following it would empty a folder elsewhere.
        if (info.isDir() && !info.isSymLink()) {
            ListFolderEntries(entry + QLatin1Char('/'), entries);
            entries.append(entry);
        } else {
            entries.append(entry);
        }
    }
    return true;
}

bool RemovePath(const QString& path)
{
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    // isDir() also holds for a link to a folder, so links must be handled before the folder
    // branch.
    if (info.isSymLink() || info.isFile())
        return RemoveFile(path);
    if (!info.isDir())
        return false;

    // The entries are named by appending to the folder path, which therefore needs its "/".
    QStringList entries;
    ListFolderEntries(path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/'), entries);
    // The folder itself comes last because rmdir only removes an empty folder: for "/t/a" the
    // order is "/t/a/b/c.txt", "/t/a/b", "/t/a".
    entries.append(path);
    int failures = 0;
    // A failure does not stop the loop, so as much as possible is deleted before false is
    // returned.
    for (const QString& entry : entries) {
        const QFileInfo entryInfo(entry);
        const bool removed = (entryInfo.isDir() && !entryInfo.isSymLink()) ? QDir().rmdir(entry) : RemoveFile(entry);
        if (!removed)
            ++failures;
    }
    return failures == 0;
}

void DeleteAutosaveFiles()
{
    const QString folder = GetAutosaveFolderPath();
    RemoveFile(folder + QStringLiteral("autosave.zpac"));
    RemoveFile(folder + QStringLiteral("autosave.png"));
}

bool SaveProjectThumbnail(const QString& path, int width, int height, QString* failure)
{
    if (path.isEmpty())
        return false;
    // Lower-casing matters because AppendSaveSuffix writes project names with "ZPrj".
    const QString suffix = GetFileSuffix(path).toLower();
    if (suffix != QLatin1String("zprj") && suffix != QLatin1String("zpac"))
        return false;
    return SaveViewThumbnail(ReplaceFileSuffix(path, QStringLiteral("png")), width, height, failure);
}

bool SaveViewThumbnail(const QString& path, int width, int height, QString* failure)
{
    if (path.isEmpty())
        return false;
    MainFrameBase* mainFrame = Services::Get<MainFrameBase>();
    if (!mainFrame)
        return false;
    const QImage picture = mainFrame->GrabThumbnail(width, height);
    // Up to here failure is left untouched; only the writing step receives it.
    if (picture.isNull())
        return false;
    return SaveImageFile(picture, path, "PNG", -1, failure);
}

} // namespace Velira
