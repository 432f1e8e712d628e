#include "engine/seam/PresetArchive.h"

#include "engine/core/FileInfoHeader.h"
#include "engine/core/Messages.h"
#include "engine/core/util/Archives.h"
#include "engine/core/util/BinaryRecord.h"
#include "engine/core/util/PathHelpers.h"
#include "engine/core/util/ReadBack.h"
#include "engine/core/util/TemporaryFolders.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QScopeGuard>

namespace Velira {

PresetArchive::SaveResult PresetArchive::Save(const QString& destination, int fileKind, const QString& dataSuffix,
                                              const std::function<void(FILE*)>& writeData, std::set<QString> members,
                                              const QImage* thumbnail, QString* failure,
                                              const ReplacingFile::Check& check)
{
    const auto say = [failure](const QString& cause) {
        if (failure != nullptr)
            *failure = cause;
    };
    QString temporary;
    GetTemporaryPathForFile(destination, temporary);
    const QString dataPath = ReplaceFileSuffix(temporary, dataSuffix);
    {
        ReplacingFile data(dataPath);
        if (!data.Open()) {
            say(data.Error());
            return DataFileFailed;
        }
        writeData(data.Stream());
        if (!data.Commit()) {
            say(data.Error());
            return DataFileFailed;
        }
    }
    members.insert(dataPath);
    // Members are listed whether or not their files exist (the thickness variants of an image);
    // only those that exist go into the archive.
    for (auto it = members.begin(); it != members.end();) {
        if (QFileInfo(*it).isFile())
            ++it;
        else
            it = members.erase(it);
    }

    // The archive goes beside the data file, never over the destination.
    const QString archivePath = ReplaceFileSuffix(dataPath, QStringLiteral("zip.tmp"));
    SaveResult result = Saved;
    QString zipFailure;
    if (!ZipFiles(archivePath, members, &zipFailure)) {
        say(zipFailure);
        result = ArchiveFailed;
    } else {
        FileInfoHeader header(destination, FileInfoHeader::AccessQtFile, fileKind, QStringLiteral("w"));
        if (thumbnail != nullptr && !thumbnail->isNull())
            header.SetThumbnail(*thumbnail);
        // Written whole beside the destination, read back, and only then put in its place.
        bool refused = false;
        ReplacingFile::Check readBack;
        if (check)
            readBack = [&refused, read = ReadBackCheck(destination, check)](const QString& written) {
                QString why = read(written);
                refused = !why.isEmpty();
                return why;
            };
        if (!header.TakeContentFromFile(archivePath) || !header.Write(readBack)) {
            say(header.writeError);
            result = refused ? ReadBackFailed : ContainerFailed;
        }
    }
    QFile::remove(archivePath);
    QFile::remove(dataPath);
    return result;
}

PresetArchive::OpenResult PresetArchive::Open(const QString& path, int fileKind)
{
    files.clear();
    folder.clear();
    log.clear();
    QString archive = path;
    contentPath = path;
    // The container's content and the gzip scratch copy are needed only until the archive is
    // unpacked: each lies in a numbered temporary folder made for it alone, which goes with it, so
    // that opening presets again and again does not fill the temporary folder.
    QString contentCopy;
    QString scratch;
    // Without a temporary folder the copies were named bare, or beside the preset: then there is
    // no folder of theirs to remove.
    const auto removeCopies = qScopeGuard([&] {
        if (!contentCopy.isEmpty()) {
            QFile::remove(contentCopy);
            if (QFileInfo(contentCopy).isAbsolute())
                QDir().rmdir(QFileInfo(contentCopy).absolutePath());
        }
        if (!scratch.isEmpty()) {
            QFile::remove(scratch);
            if (scratch != path + QStringLiteral(".tmp"))
                QDir().rmdir(QFileInfo(scratch).absolutePath());
        }
    });
    {
        FileInfoHeader header(path, FileInfoHeader::AccessQtFile, fileKind, QStringLiteral("r"));
        firstGeneration = !header.valid;
        if (header.valid) {
            QByteArray content;
            GetTemporaryPathForFile(path, archive);
            contentCopy = archive;
            contentPath = archive;
            QFile out(archive);
            if (!header.GetContent(content)) {
                log += QStringLiteral("[GetContent fail=%1],").arg(path);
                return ContentFailed;
            }
            if (!out.open(QIODevice::WriteOnly) || out.write(content) != content.size()) {
                log += QStringLiteral("[!fout],");
                return ContentFailed;
            }
        }
    }
    GetTemporaryFilePath(path, scratch);
    bool wasGzip = false;
    FILE* stream = OpenFileMaybeGzip(archive, scratch, wasGzip);
    if (stream == nullptr)
        return ArchiveUnreadable;
    std::fclose(stream);
    if (wasGzip)
        archive = scratch;
    if (!UnzipToTemporaryFolder(archive, files, folder, log, true))
        return UnzipFailed;
    return Opened;
}

QString PresetArchive::FindReferenceFile(const QStringList& endings) const
{
    for (const QString& file : files) {
        const QString last = file.right(4);
        for (const QString& ending : endings) {
            if (last.compare(ending, Qt::CaseInsensitive) == 0)
                return file;
        }
    }
    return {};
}

QStringList PresetArchive::FindDataFiles(const QStringList& endings) const
{
    QStringList found;
    for (const QString& file : files) {
        for (const QString& ending : endings) {
            if (file.endsWith(ending, Qt::CaseInsensitive)) {
                found.push_back(file);
                break;
            }
        }
    }
    return found;
}

bool PresetArchive::ReadDataFiles(const QStringList& endings, const QString& newerText,
                                  const std::function<bool(FILE*, qint32)>& read, qint32 firstGenerationVersion,
                                  qint32 firstNewerVersion) const
{
    bool result = true;
    for (const QString& dataPath : FindDataFiles(endings)) {
        FILE* data = std::fopen(QFile::encodeName(dataPath).constData(), "rb");
        if (data == nullptr)
            continue;
        qint32 version = firstGenerationVersion;
        if (firstGenerationVersion < 0 || !firstGeneration) {
            if (!ReadPresetVersion(data, version)) {
                std::fclose(data);
                continue;
            }
        }
        if (version >= firstNewerVersion) {
            ShowMessage(newerText);
            result = false;
        } else if (!read(data, version)) {
            result = false;
        }
        std::fclose(data);
    }
    return result;
}

bool PresetArchive::Load(const QString& path, int fileKind, const QString& unzipText, const QStringList& dataEndings,
                         const QString& newerText, const std::function<bool(FILE*, const QString&, qint32)>& read)
{
    PresetArchive archive;
    const OpenResult opened = archive.Open(path, fileKind);
    if (opened == UnzipFailed) {
        archive.ShowUnzipError(unzipText);
        return false;
    }
    if (opened != Opened)
        return false;
    const QString reference = archive.FindReferenceFile(ReferenceEndings());
    if (reference.isEmpty())
        return true;
    const QString folder = QFileInfo(reference).absolutePath() + QLatin1Char('/');
    return archive.ReadDataFiles(dataEndings, newerText,
                                 [&](FILE* data, qint32 version) { return read(data, folder, version); });
}

void PresetArchive::ShowUnzipError(const QString& failed) const
{
    // A preset that does not read is the user's file: told in words, with no bug report. Where the
    // extraction folder and the unzip log would stand, the cause is said in words instead: the
    // folder is a temporary one of ours and the log speaks of our archive reader, neither of which
    // tells the user what is wrong with the file. The message's code stays, for support to know it.
    ShowMessage(failed + QLatin1Char('\n') + DescribeUnzipFailure(log) + QStringLiteral(" (W14009)"));
}

QStringList PresetArchive::ReferenceEndings()
{
    return {QStringLiteral(".png"), QStringLiteral(".jpg"), QStringLiteral(".bmp"), QStringLiteral(".tmp")};
}

bool ReadPresetVersion(FILE* file, qint32& version)
{
    return BinaryRecord::Read(file, version);
}

} // namespace Velira
