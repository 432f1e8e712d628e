/*
 * Takes the content out of a container file and writes it to a file of its own in a temporary
 * folder, where a reader can open it like any other file. MakeContentToFile checks the path, then
 * the header, then the destination, and copies last; a step that fails appends a bracketed token
 * to the log. DescribeContentFailure searches the log for some of these tokens to choose its
 * sentences, so a token's text and its search must change together. IsInvalidLoadFile uses no log:
 * it judges by existence and size and shows its message itself.
 */
#include "engine/core/util/ContentExtraction.h"

#include "engine/core/FileInfoHeader.h"
#include "engine/core/Messages.h"
#include "engine/core/util/FileRemoval.h"
#include "engine/core/util/PathHelpers.h"
#include "engine/core/util/TemporaryFolders.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <cstdio>

namespace Velira {

namespace ContentExtractionDetail {

QString Translate(const char* text)
{
    return QCoreApplication::translate("Velira::ContentExtraction", text);
}

} // namespace ContentExtractionDetail

// On true, outPath is the file to read: the new one when extracted is set, otherwise path itself.
// On false, outPath must not be read, since it may be empty or name a file that was removed.
bool MakeContentToFile(QString path, int kind, QString& outPath, bool& extracted, QString& log)
{
    outPath = path;
    extracted = false;
    if (!IsExistingFile(path)) {
        log += QStringLiteral("[Not exist=%1],").arg(path);
        return false;
    }
    if (!IsReadableFilePath(path, log)) {
        log += QStringLiteral("[IsReadableFilePath fail=%1],").arg(path);
        return false;
    }

    FileInfoHeader header(path, FileInfoHeader::AccessQtFile, kind, QStringLiteral("r"));
    if (header.damaged) {
        // A container cut or damaged inside its header is no older file: reading its bytes as one
        // would end in a misleading message.
        log += QStringLiteral("[Corrupted file=%1],").arg(path);
        return false;
    }
    // A file without a valid header counts as a success: outPath still equals path, so the caller
    // reads the original directly.
    if (!header.valid) {
        log += QStringLiteral("[old version file],");
        return true;
    }

    outPath = GetFilePathForMakeContentToFile(path);
    if (outPath.isEmpty()) {
        log += QStringLiteral("[GetFilePathForMakeContentToFile fail=%1],").arg(outPath);
        return false;
    }
    if (QFileInfo::exists(outPath)) {
        if (!IsWritableFilePath(outPath)) {
            log += QStringLiteral("[IsWritableFilePath fail #1=%1],").arg(outPath);
            return false;
        }
    } else if (!IsWritableFolderPath(GetPathFolderPart(outPath))) {
        log += QStringLiteral("[IsWritableFolderPath fail #2=%1],").arg(outPath);
        return false;
    }

    // A content block that runs past the end of the file (a cut-off copy) is a damaged file, not an
    // empty content: loading must stop rather than go on with nothing.
    QByteArray content;
    if (!header.GetContent(content)) {
        log += QStringLiteral("[GetContent fail=%1],").arg(path);
        RemovePath(outPath);
        return false;
    }
    QFile out(outPath);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        log += QStringLiteral("[isOpen fail=%1],").arg(outPath);
        RemovePath(outPath);
        return false;
    }
    // QFile buffers its writes, so a full disk may show only at the flush; the byte count alone
    // would not prove that the content was stored.
    const bool written = out.write(content) == content.size() && out.flush();
    out.close();
    if (!written) {
        // A cut-off content must not be handed on as the file's content.
        log += QStringLiteral("[write fail=%1],").arg(outPath);
        RemovePath(outPath);
        return false;
    }
    extracted = true;
    return true;
}

// Asks for a new temporary folder and keeps only the file name of path. The two are joined without
// a separator, so the folder has to end in one: "/tmp/a/" and "/home/x.dat" give "/tmp/a/x.dat".
// An empty result means that no folder could be made.
QString GetFilePathForMakeContentToFile(const QString& path)
{
    QString folder;
    if (!GetNewTemporaryFolder(folder))
        return QString();
    return folder + QFileInfo(path).fileName();
}

bool IsReadableFilePath(const QString& path, QString& log)
{
    // Logged on success too, which is why the caller adds a separate "[IsReadableFilePath fail="
    // token for DescribeContentFailure to find.
    log += QStringLiteral("[IsReadableFilePath=%1],").arg(path);
    if (path.isEmpty()) {
        log += QStringLiteral("path is empty,");
        return false;
    }
    const QFileInfo info(path);
    if (!(info.exists() && info.isFile())) {
        log += QStringLiteral("file_info.exists() && file_info.isFile() is false,");
        return false;
    }
    // Opening the file is the real test of access, as existence says nothing about the right to
    // read.
    FILE* file = std::fopen(path.toLocal8Bit().constData(), "rb");
    if (!file) {
        log += QStringLiteral("testfile is null,");
        return false;
    }
    std::fclose(file);
    return true;
}

bool IsWritableFilePath(const QString& path)
{
    if (path.isEmpty())
        return false;
    const QString folder = GetPathFolderPart(path);
    if (folder.isEmpty())
        return false;
    // For an existing file the answer comes from creating and deleting a scratch file; path itself
    // is not opened, so its content stays untouched. For a new file the folder's own flags decide.
    if (QFileInfo::exists(path)) {
        if (!IsExistingFolder(folder))
            return false;
        QString scratchPath;
        GetTemporaryFilePath(path, scratchPath);
        QFile scratch(scratchPath);
        if (!scratch.open(QIODevice::WriteOnly))
            return false;
        scratch.close();
        scratch.remove();
        return true;
    }
    const QFileInfo folderInfo(folder);
    return folderInfo.isDir() && folderInfo.isWritable();
}

bool IsWritableFolderPath(const QString& folder)
{
    if (folder.isEmpty())
        return false;
    const QFileInfo info(folder);
    return info.exists() && info.isDir() && info.isWritable();
}

// Returns two lines: what failed, then why. A non-empty failed replaces the first line only, and a
// missing file gets a single sentence whatever failed holds.
QString DescribeContentFailure(const QString& path, const QString& log, const QString& failed)
{
    using namespace ContentExtractionDetail;
    if (log.contains(QLatin1String("[Not exist=")))
        return Translate(QT_TRANSLATE_NOOP("Velira::ContentExtraction", "Failed to load. Invalid file path."));
    // The header is read again when the log has no damage token, so damage is also found when the
    // log does not mention it.
    const bool damaged = log.contains(QLatin1String("[Corrupted file=")) ||
                         log.contains(QLatin1String("[GetContent fail=")) || FileInfoHeader(path).damaged;
    QString why;
    // Refused access is tested before damage, so it wins when both hold. A log with no known
    // token, for an undamaged file, ends in the sentence about the temporary folder.
    if (log.contains(QLatin1String("[IsReadableFilePath fail=")))
        why = Translate(QT_TRANSLATE_NOOP("Velira::ContentExtraction", "The program is not allowed to read the file."));
    else if (damaged)
        why = Translate(
            QT_TRANSLATE_NOOP("Velira::ContentExtraction", "The file is cut short: it ends before its content does."));
    else
        why = Translate(QT_TRANSLATE_NOOP("Velira::ContentExtraction",
                                          "Its content could not be written to the program's temporary folder."));
    const QString first =
        !failed.isEmpty() ? failed
        : damaged         ? Translate(QT_TRANSLATE_NOOP("Velira::ContentExtraction", "Failed to load. Corrupted file."))
                          : Translate(QT_TRANSLATE_NOOP("Velira::ContentExtraction", "Failed to load file."));
    return first + QLatin1Char('\n') + why;
}

// True means that loading must stop and that the user has already been told, so the caller needs
// no message of its own.
bool IsInvalidLoadFile(const QString& path)
{
    using namespace ContentExtractionDetail;
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists()) {
        ShowMessage(Translate(QT_TRANSLATE_NOOP("Velira::ContentExtraction", "Failed to load. Invalid file path.")));
        return true;
    }
    if (info.size() == 0) {
        // Worded as every reader words a damaged file, with what is wrong with this one.
        ShowMessage(Translate(QT_TRANSLATE_NOOP("Velira::ContentExtraction", "Failed to load. Corrupted file.")) +
                    QLatin1Char('\n') +
                    Translate(QT_TRANSLATE_NOOP("Velira::ContentExtraction", "The file is empty.")));
        return true;
    }
    return false;
}

} // namespace Velira
