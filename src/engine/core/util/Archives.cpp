#include "engine/core/util/Archives.h"

#include "engine/core/Messages.h"
#include "engine/core/VersionInfo.h"
#include "engine/core/util/FileRemoval.h"
#include "engine/core/util/PathHelpers.h"
#include "engine/core/util/TemporaryFolders.h"
#include "platform/ReplacingFile.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QLocale>
#include <QtCore/QSet>
#include <QtCore/QSettings>
#include <QtCore/QStorageInfo>

#include <minizip/unzip.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <limits>
#include <system_error>
#include <vector>

namespace Velira {

namespace ArchivesDetail {

constexpr int kGzipBufferSize = 16384;
constexpr int kZipCopyBufferSize = 4086;
constexpr int kEntryNameBufferSize = 260;
// Stored and inflated bytes of a zip entry go through buffers of this size.
constexpr int kEntryBufferSize = 65536;

QString Translate(const char* text)
{
    return QCoreApplication::translate("Velira::Archives", text);
}

FILE* OpenStream(const QString& path, const char* mode)
{
    return std::fopen(path.toLocal8Bit().constData(), mode);
}

// Reads the first two bytes; missing bytes stay zero.
bool ReadFirstTwoBytes(const QString& path, std::array<unsigned char, 2>& bytes)
{
    FILE* file = OpenStream(path, "rb");
    if (!file)
        return false;
    bytes = {0, 0};
    (void)std::fread(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
    return true;
}

bool IsGzipMagic(const std::array<unsigned char, 2>& bytes)
{
    return bytes[0] == 0x1F && bytes[1] == 0x8B;
}

// Decompresses the gzip file at path into scratchPath; returns the scratch stream rewound, or
// nullptr with the scratch file deleted.
FILE* DecompressToScratch(const QString& path, const QString& scratchPath)
{
    gzFile gzip = gzopen(path.toLocal8Bit().constData(), "rb");
    if (!gzip)
        return nullptr;
    FILE* scratch = OpenStream(scratchPath, "wb+");
    if (!scratch) {
        gzclose(gzip);
        QFile::remove(scratchPath);
        return nullptr;
    }
    if (!CopyGzipToFile(gzip, scratch, GetExtractionLimit(QFileInfo(scratchPath).absolutePath()))) {
        gzclose(gzip);
        std::fclose(scratch);
        QFile::remove(scratchPath);
        return nullptr;
    }
    gzclose(gzip);
    std::rewind(scratch);
    return scratch;
}

// Entry names come from the archive: anything that could place a file outside the target folder
// is refused. Both separators count, so a name written on another system cannot slip through.
// Whether the file is an archive of no entry written as its end record alone (at the file's first
// byte, with its comment after it): minizip looks for the end record everywhere but there, and so
// opens no such archive.
bool IsEndRecordAlone(const QString& path)
{
    constexpr qint64 kEndRecordSize = 22;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray end = file.read(kEndRecordSize);
    if (end.size() != kEndRecordSize || !end.startsWith(QByteArrayLiteral("PK\x05\x06")))
        return false;
    const auto field = [&end](int at) { return quint16(quint8(end[at]) | quint16(quint8(end[at + 1])) << 8); };
    // The entries on this disk, the entries in all, the comment's length.
    return field(8) == 0 && field(10) == 0 && file.size() == kEndRecordSize + field(20);
}

bool IsUnsafeEntryName(const QString& normalizedName)
{
    if (normalizedName.startsWith(QLatin1Char('/')))
        return true;
    if (normalizedName.size() >= 2 && normalizedName.at(1) == QLatin1Char(':'))
        return true; // drive letter
    const QStringList sections = normalizedName.split(QLatin1Char('/'));
    return sections.contains(QStringLiteral(".."));
}

// The target must stay inside the destination even when a folder on the way is a link.
bool StaysInsideFolder(const QString& target, const QString& canonicalFolder)
{
    const QFileInfo targetInfo(target);
    if (targetInfo.isSymLink())
        return false;
    const QString canonicalParent = QFileInfo(targetInfo.absolutePath()).canonicalFilePath();
    if (canonicalParent.isEmpty())
        return true; // the parent does not exist: creating the file fails and is reported as such
    return canonicalParent == canonicalFolder || canonicalParent.startsWith(canonicalFolder + QLatin1Char('/'));
}

// Whether target is the archive itself, under another name or through a link: extracting onto
// it would truncate the archive while it is being read.
bool IsSameFile(const QString& target, const QString& archivePath)
{
    std::error_code error;
    return std::filesystem::equivalent(std::filesystem::path(QFile::encodeName(target).toStdString()),
                                       std::filesystem::path(QFile::encodeName(archivePath).toStdString()), error) &&
           !error;
}

// Removes the files one extraction wrote, from the disk and from the list.
void RemoveExtractedFiles(QStringList& files, qsizetype firstNew)
{
    while (files.size() > firstNew) {
        QFile::remove(files.last());
        files.removeLast();
    }
}

// minizip writes through these functions into the stream of a file that replaces the one at its
// path only once it is complete, so that a failed write leaves the previous file as it was.
voidpf OpenArchiveStream(voidpf opaque, const char*, int)
{
    return opaque;
}

uLong ReadArchiveStream(voidpf, voidpf, void*, uLong)
{
    return 0; // archives are only created here, never read back
}

uLong WriteArchiveStream(voidpf, voidpf stream, const void* buffer, uLong size)
{
    return uLong(std::fwrite(buffer, 1, std::size_t(size), static_cast<FILE*>(stream)));
}

long TellArchiveStream(voidpf, voidpf stream)
{
    return long(::ftello(static_cast<FILE*>(stream)));
}

long SeekArchiveStream(voidpf, voidpf stream, uLong offset, int origin)
{
    const int whence = origin == ZLIB_FILEFUNC_SEEK_CUR   ? SEEK_CUR
                       : origin == ZLIB_FILEFUNC_SEEK_END ? SEEK_END
                                                          : SEEK_SET;
    return ::fseeko(static_cast<FILE*>(stream), off_t(offset), whence) == 0 ? 0 : -1;
}

int CloseArchiveStream(voidpf, voidpf)
{
    return 0; // committing or discarding is the writer's decision
}

int ErrorArchiveStream(voidpf, voidpf stream)
{
    return std::ferror(static_cast<FILE*>(stream)) != 0 ? 1 : 0;
}

class ArchiveWriter
{
public:
    explicit ArchiveWriter(const QString& path) : file(path)
    {
        if (!file.Open()) {
            error = file.Error();
            return;
        }
        functions.zopen_file = OpenArchiveStream;
        functions.zread_file = ReadArchiveStream;
        functions.zwrite_file = WriteArchiveStream;
        functions.ztell_file = TellArchiveStream;
        functions.zseek_file = SeekArchiveStream;
        functions.zclose_file = CloseArchiveStream;
        functions.zerror_file = ErrorArchiveStream;
        functions.opaque = file.Stream();
        archive = zipOpen2(path.toLocal8Bit().constData(), APPEND_STATUS_CREATE, nullptr, &functions);
        if (!archive)
            Abandon(Translate(QT_TRANSLATE_NOOP("Velira::Archives", "The archive could not be started.")));
    }
    ~ArchiveWriter() { Abandon(QString()); }
    ArchiveWriter(const ArchiveWriter&) = delete;
    ArchiveWriter& operator=(const ArchiveWriter&) = delete;

    zipFile Archive() const { return archive; }
    // Why the archive was not written, in a sentence for the user ("The file could not be written:
    // No space left on device"); empty while nothing failed.
    QString Error() const { return error; }

    // Copies one file into a new entry; false when anything failed. With unopened given, a source
    // that cannot be opened adds no entry, sets *unopened and counts as success.
    // An entry is named after its file alone, so two files of one name from different folders
    // would make two entries of that name: the second is left out (counting as success), as it
    // is what unzipping keeps of such an archive (the first) that a reader gets.
    bool AddFile(const QString& path, const QList<QDateTime>& times, int index, bool* unopened = nullptr)
    {
        if (names.contains(QFileInfo(path).fileName()))
            return true;
        QString entryName;
        FILE* source = OpenZipSourceFile(path, entryName);
        if (!source) {
            if (unopened == nullptr) {
                Abandon(Translate(QT_TRANSLATE_NOOP("Velira::Archives", "%1 could not be opened.")).arg(path));
                return false;
            }
            *unopened = true;
            return true;
        }
        const int result = WriteFileDataInZipFile(source, archive, entryName, times, index);
        std::fclose(source);
        const bool closed = result != kZipEntryOpenFailed && zipCloseFileInZip(archive) == ZIP_OK;
        names.insert(entryName);
        if (result == 0 && closed)
            return true;
        Abandon(result == kZipReadError
                    ? Translate(QT_TRANSLATE_NOOP("Velira::Archives", "%1 could not be read.")).arg(path)
                    : Translate(QT_TRANSLATE_NOOP("Velira::Archives", "%1 could not be stored.")).arg(path));
        return false;
    }

    bool Finish(const ReplacingFile::Check& check = {})
    {
        if (!archive)
            return false;
        const bool closed = zipClose(archive, nullptr) == ZIP_OK;
        archive = nullptr;
        if (!closed) {
            Abandon(Translate(QT_TRANSLATE_NOOP("Velira::Archives", "The archive could not be finished.")));
            return false;
        }
        if (!file.Commit(check)) {
            error = file.Error();
            return false;
        }
        return true;
    }

    // Drops the unfinished archive; the error is the stream's own when a write failed (a full
    // disk), else cause.
    void Abandon(const QString& cause)
    {
        if (archive) {
            zipClose(archive, nullptr);
            archive = nullptr;
        }
        if (!file.IsOpen())
            return;
        if (!file.Good()) {
            file.Commit(); // refuses, and says why
            if (error.isEmpty())
                error = file.Error();
            return;
        }
        file.Discard();
        if (error.isEmpty())
            error = cause;
    }

private:
    ReplacingFile file;
    zlib_filefunc_def functions{};
    zipFile archive = nullptr;
    QSet<QString> names;
    QString error;
};

zip_fileinfo EntryInfo(const QDateTime& time)
{
    // An all-zero date would be stored as an invalid date; files without a usable time get the
    // current one, and the DOS date range starts in 1980.
    QDateTime local = time.isValid() ? time.toLocalTime() : QDateTime::currentDateTime();
    if (local.date().year() < 1980)
        local = QDateTime(QDate(1980, 1, 1), QTime(0, 0));
    zip_fileinfo info{};
    info.tmz_date.tm_year = uInt(local.date().year());
    info.tmz_date.tm_mon = uInt(local.date().month() - 1);
    info.tmz_date.tm_mday = uInt(local.date().day());
    info.tmz_date.tm_hour = uInt(local.time().hour());
    info.tmz_date.tm_min = uInt(local.time().minute());
    info.tmz_date.tm_sec = uInt(local.time().second());
    info.dosDate = 0;
    info.internal_fa = 0;
    info.external_fa = 0;
    return info;
}

// How copying one entry ended.
enum class EntryProblem
{
    None,
    Read,     // minizip could not read the stored bytes (its code in `code`)
    Write,    // the file could not take the bytes
    Size,     // the data gives more or fewer bytes than the entry declares
    Checksum, // the bytes do not have the entry's checksum
    Method,   // stored in a way other than plain or deflated
};

struct EntryCopy
{
    EntryProblem problem = EntryProblem::None;
    qint64 written = 0;
    int code = 0;
};

// Copies the current entry of the archive, opened raw, into out: stored entries as they are,
// deflated ones inflated. Sound only when the data gives exactly the declared bytes, ends there
// (a deflate stream at its end mark) and has the entry's checksum; nothing beyond the declared
// size is ever written.
EntryCopy CopyEntry(unzFile archive, const unz_file_info64& info, int method, qint64 declared, QFile& out)
{
    EntryCopy copy;
    if (method != 0 && method != Z_DEFLATED) {
        copy.problem = EntryProblem::Method;
        return copy;
    }
    if (method == 0 && info.compressed_size != info.uncompressed_size) {
        copy.problem = EntryProblem::Size;
        return copy;
    }
    std::vector<char> stored(kEntryBufferSize);
    std::vector<char> inflated(kEntryBufferSize);
    uLong sum = crc32(0, nullptr, 0);
    z_stream stream{};
    const bool deflated = method == Z_DEFLATED;
    if (deflated && inflateInit2(&stream, -MAX_WBITS) != Z_OK) {
        copy.problem = EntryProblem::Read;
        return copy;
    }
    // Hands on count bytes of the entry's content.
    const auto put = [&](const char* bytes, qint64 count) {
        if (count > declared - copy.written) {
            copy.problem = EntryProblem::Size;
            return false;
        }
        if (out.write(bytes, count) != count) {
            copy.problem = EntryProblem::Write;
            return false;
        }
        sum = crc32(sum, reinterpret_cast<const Bytef*>(bytes), uInt(count));
        copy.written += count;
        return true;
    };
    bool ended = !deflated;
    while (copy.problem == EntryProblem::None && !(deflated && ended)) {
        const int count = unzReadCurrentFile(archive, stored.data(), unsigned(stored.size()));
        if (count < 0) {
            copy.problem = EntryProblem::Read;
            copy.code = count;
            break;
        }
        if (count == 0)
            break;
        if (!deflated) {
            put(stored.data(), count);
            continue;
        }
        stream.next_in = reinterpret_cast<Bytef*>(stored.data());
        stream.avail_in = uInt(count);
        while (stream.avail_in > 0 && !ended && copy.problem == EntryProblem::None) {
            stream.next_out = reinterpret_cast<Bytef*>(inflated.data());
            stream.avail_out = uInt(inflated.size());
            const int status = inflate(&stream, Z_NO_FLUSH);
            if (status != Z_OK && status != Z_STREAM_END) {
                copy.problem = EntryProblem::Read;
                copy.code = status;
                break;
            }
            put(inflated.data(), qint64(inflated.size() - stream.avail_out));
            ended = status == Z_STREAM_END;
        }
    }
    if (deflated)
        inflateEnd(&stream);
    if (copy.problem != EntryProblem::None)
        return copy;
    // A deflate stream that stops before its end mark was cut off.
    if (!ended || copy.written != declared)
        copy.problem = EntryProblem::Size;
    else if (sum != info.crc)
        copy.problem = EntryProblem::Checksum;
    return copy;
}

} // namespace ArchivesDetail

bool CopyGzipToFile(gzFile gzip, FILE* output, qint64 limit)
{
    std::vector<char> buffer(ArchivesDetail::kGzipBufferSize, 0);
    qint64 total = 0;
    for (;;) {
        const int count = gzread(gzip, buffer.data(), unsigned(buffer.size()));
        if (count < 0)
            return false;
        total += count;
        if (total > limit)
            return false; // a small file that would unpack to more than any file of the program
        if (count == 0) {
            // zlib hands out what it could of a cut-off stream and only flags it: a truncated file
            // must not pass for a complete one.
            int error = Z_OK;
            gzerror(gzip, &error);
            return error == Z_OK;
        }
        if (std::fwrite(buffer.data(), 1, size_t(count), output) < size_t(count))
            return false;
    }
}

FILE* OpenFileMaybeGzip(const QString& path, const QString& scratchPath, bool& wasGzip)
{
    using namespace ArchivesDetail;
    FILE* file = OpenStream(path, "rb");
    if (!file)
        return nullptr;
    std::array<unsigned char, 2> bytes{0, 0};
    (void)std::fread(bytes.data(), 1, bytes.size(), file);
    wasGzip = false;
    if (!IsGzipMagic(bytes)) {
        std::rewind(file);
        return file;
    }
    wasGzip = true;
    std::fclose(file);
    return DecompressToScratch(path, scratchPath);
}

bool UnpackGarmentFile(const QString& path, const QString& scratchPath, int& form, QStringList& files, QString& folder,
                       bool useNewTemporaryFolder, QString* unzipLog)
{
    using namespace ArchivesDetail;
    std::array<unsigned char, 2> bytes{0, 0};
    if (!ReadFirstTwoBytes(path, bytes))
        return false;
    form = GarmentFileForm::Plain;

    if (IsGzipMagic(bytes)) {
        form = GarmentFileForm::Gzip;
        FILE* scratch = DecompressToScratch(path, scratchPath);
        if (!scratch)
            return false;
        std::fclose(scratch); // the caller opens the scratch file again by its name
        return true;
    }
    if (bytes[0] == 0x50 && bytes[1] == 0x4B) {
        form = GarmentFileForm::Zip;
        QString log;
        if (!UnzipToTemporaryFolder(path, files, folder, log, useNewTemporaryFolder)) {
            if (unzipLog != nullptr)
                *unzipLog = log;
            return false;
        }
        return true;
    }
    if (bytes[0] == 0x73 && bytes[1] == 0x61) {
        form = GarmentFileForm::Refused;
        return false;
    }
    return true;
}

QString DescribeUnzipFailure(const QString& log)
{
    using ArchivesDetail::Translate;
    const auto says = [&log](const char* token) { return log.contains(QLatin1String(token)); };
    // The limits name the number they hold: the log is the program's own.
    const auto limitIn = [&log](const char* token) {
        const qsizetype start = log.indexOf(QLatin1String(token)) + qsizetype(std::strlen(token));
        return log.mid(start, log.indexOf(QLatin1Char(']'), start) - start).toLongLong();
    };
    if (says("[entry limit="))
        return Translate(QT_TRANSLATE_NOOP("Velira::Archives",
                                           "Its archive holds more than %1 files, more than the program takes from "
                                           "one file."))
            .arg(limitIn("[entry limit="));
    if (says("[extraction limit="))
        return Translate(QT_TRANSLATE_NOOP("Velira::Archives",
                                           "Its archive unpacks to more than %1, more than the program takes from "
                                           "one file."))
            .arg(QLocale().formattedDataSize(limitIn("[extraction limit="), 0));
    if (says("[disk space="))
        return Translate(
            QT_TRANSLATE_NOOP("Velira::Archives", "Its content would take more room than the disk has free."));
    if (says("[!fout]") || says("[fwrite len=") || says("temporary folder"))
        return Translate(QT_TRANSLATE_NOOP("Velira::Archives",
                                           "Its content could not be written to the program's temporary folder."));
    if (says("[no entry]"))
        return Translate(QT_TRANSLATE_NOOP("Velira::Archives", "Its archive holds no file."));
    if (says("[every entry refused]"))
        return Translate(
            QT_TRANSLATE_NOOP("Velira::Archives", "Its archive names no file the program may take out of it."));
    if (log.isEmpty() || says("[uf==0]") || says("[unzGetCurrentFileInfo") || says("[unzGoToNextFile"))
        return Translate(
            QT_TRANSLATE_NOOP("Velira::Archives", "Its archive cannot be read: the file is cut short or damaged."));
    return Translate(QT_TRANSLATE_NOOP("Velira::Archives", "A part of its archive is damaged."));
}

qint64 GetExtractionLimit(const QString& folder, bool* byFreeSpace)
{
    QSettings settings(GetVersionInfo().GetProductFullName(), QStringLiteral("preference"));
    bool ok = false;
    qint64 limit = settings.value(QStringLiteral("Etc/MaxExtractedBytes")).toLongLong(&ok);
    if (!ok || limit <= 0)
        limit = kDefaultExtractionLimit;
    const QStorageInfo storage(folder);
    const bool diskBinds = storage.isValid() && storage.bytesAvailable() >= 0 && storage.bytesAvailable() < limit;
    if (diskBinds)
        limit = storage.bytesAvailable();
    if (byFreeSpace != nullptr)
        *byFreeSpace = diskBinds;
    return limit;
}

int GetExtractionEntryLimit()
{
    QSettings settings(GetVersionInfo().GetProductFullName(), QStringLiteral("preference"));
    bool ok = false;
    const int limit = settings.value(QStringLiteral("Etc/MaxExtractedEntries")).toInt(&ok);
    return ok && limit > 0 ? limit : kDefaultExtractionEntryLimit;
}

bool UnzipToTemporaryFolder(const QString& archivePath, QStringList& files, QString& folder, QString& log,
                            bool useNewTemporaryFolder)
{
    using namespace ArchivesDetail;
    unzFile archive = unzOpen(archivePath.toLocal8Bit().constData());
    if (!archive) {
        log += IsEndRecordAlone(archivePath) ? QStringLiteral("[no entry],") : QStringLiteral("[uf==0],");
        return false;
    }
    // An archive that names more entries than the limit is refused before anything is written; the
    // walk counts them again, since a count of 0xffff lets minizip walk on to the directory's end.
    const int entryLimit = GetExtractionEntryLimit();
    unz_global_info64 global{};
    const bool counted = unzGetGlobalInfo64(archive, &global) == UNZ_OK;
    if (counted && global.number_entry > quint64(entryLimit)) {
        log += QStringLiteral("[entry limit=%1],").arg(entryLimit);
        unzClose(archive);
        return false;
    }
    if (unzGoToFirstFile(archive) != UNZ_OK) {
        // A whole archive that lists no entry holds nothing: the reader is told that, not that the
        // file is damaged.
        if (counted && global.number_entry == 0)
            log += QStringLiteral("[no entry],");
        unzClose(archive);
        return false;
    }

    GetFolderOfFile(archivePath, folder);
    if (useNewTemporaryFolder && !GetNewTemporaryFolder(folder))
        log += QStringLiteral("[Create temp folder fail=%1],").arg(folder);
    if (folder.isEmpty()) {
        log += QStringLiteral("[Failed to create temporary folder.=%1],").arg(folder);
        unzClose(archive);
        return false;
    }
    // A folder made for this extraction holds nothing else: a failed one goes with it.
    const bool ownFolder = useNewTemporaryFolder;
    const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
    // Targets already listed are skipped: a set keeps that test cheap for archives of many entries.
    QSet<QString> listed(files.begin(), files.end());
    const qsizetype firstNew = files.size();
    // What the entries may write in all, checked on the declared sizes before anything is written
    // (no entry is inflated past its declared size).
    bool limitIsFreeSpace = false;
    const qint64 limit = GetExtractionLimit(folder, &limitIsFreeSpace);
    qint64 total = 0;

    bool result = true;
    // An archive of which nothing could be used fails, even when each refusal was sound.
    int used = 0;
    int refused = 0;
    int walked = 0;
    for (;;) {
        if (++walked > entryLimit) {
            log += QStringLiteral("[entry limit=%1],").arg(entryLimit);
            result = false;
            break;
        }
        unz_file_info64 info{};
        std::array<char, kEntryNameBufferSize> name{};
        const int infoResult =
            unzGetCurrentFileInfo64(archive, &info, name.data(), uLong(name.size()), nullptr, 0, nullptr, 0);
        if (infoResult != UNZ_OK) {
            log += QStringLiteral("[unzGetCurrentFileInfo ret=%1],").arg(infoResult);
            result = false;
            break;
        }

        // A name too long for the buffer would arrive cut and could name another file: skip it,
        // as well as every name that would leave the folder.
        const bool nameFits = info.size_filename < uLong(name.size());
        const QString entryName =
            nameFits ? ToForwardSlashes(QString::fromLocal8Bit(name.data(), qsizetype(info.size_filename))) : QString();
        const QString target = folder + entryName;
        // An entry in a sub-folder, or one that names a folder, gets no folder made for it: the
        // program's own archives hold their files side by side, and their readers look for them
        // there. Creating such a target fails below and ends the extraction.
        const bool skip = !nameFits || entryName.isEmpty() || IsUnsafeEntryName(entryName) || canonicalFolder.isEmpty();
        if (!skip && listed.contains(target)) {
            ++used; // extracted before, kept as it is
        } else if (skip || !StaysInsideFolder(target, canonicalFolder)) {
            ++refused;
        } else if (IsSameFile(target, archivePath)) {
            log += QStringLiteral("[archive itself=%1],").arg(entryName);
            ++refused;
        } else {
            // The declared size, read whole (64 bits): a larger entry than the limit leaves fails
            // before anything of it is written.
            const qint64 declared = info.uncompressed_size > quint64(std::numeric_limits<qint64>::max())
                                        ? std::numeric_limits<qint64>::max()
                                        : qint64(info.uncompressed_size);
            if (declared > limit - total) {
                log +=
                    (limitIsFreeSpace ? QStringLiteral("[disk space=%1],") : QStringLiteral("[extraction limit=%1],"))
                        .arg(limit);
                result = false;
                break;
            }
            // The entry's bytes are inflated here rather than by minizip, which stops at the
            // declared size and checks the sum of what it handed out: a stream running past its
            // declared size would pass for a whole entry cut short.
            int method = 0;
            int level = 0;
            const int openResult = unzOpenCurrentFile2(archive, &method, &level, 1);
            if (openResult != UNZ_OK) {
                log += QStringLiteral("[unzOpenCurrentFile ret=%1],").arg(openResult);
                result = false;
                break;
            }
            QFile out(target);
            if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
                log += QStringLiteral("[!fout],");
                result = false;
                break;
            }
            const EntryCopy copy = CopyEntry(archive, info, method, declared, out);
            total += copy.written;
            out.close();
            unzCloseCurrentFile(archive);
            bool entryOk = copy.problem == EntryProblem::None;
            switch (copy.problem) {
            case EntryProblem::None:
                if (out.error() != QFileDevice::NoError) {
                    log += QStringLiteral("[fwrite len=%1],").arg(copy.written);
                    entryOk = false;
                }
                break;
            case EntryProblem::Read:
                log += QStringLiteral("[len=%1],").arg(copy.code);
                break;
            case EntryProblem::Write:
                log += QStringLiteral("[fwrite len=%1],").arg(copy.written);
                break;
            case EntryProblem::Size:
                log += QStringLiteral("[size mismatch=%1],").arg(entryName);
                break;
            case EntryProblem::Checksum:
                // A damaged entry (bad checksum) must not pass for a good one.
                log += QStringLiteral("[unzCloseCurrentFile ret=%1],").arg(UNZ_CRCERROR);
                break;
            case EntryProblem::Method:
                log += QStringLiteral("[method=%1],").arg(method);
                break;
            }
            if (entryOk) {
                files.append(target);
                listed.insert(target);
                ++used;
            } else {
                // What an entry that failed part-way wrote is no file of the archive.
                QFile::remove(target);
                result = false;
            }
        }

        const int nextResult = unzGoToNextFile(archive);
        if (nextResult == UNZ_END_OF_LIST_OF_FILE)
            break;
        if (nextResult != UNZ_OK) {
            log += QStringLiteral("[unzGoToNextFile ret=%1],").arg(nextResult);
            result = false;
            break;
        }
    }
    if (result && used == 0 && refused > 0) {
        log += QStringLiteral("[every entry refused],");
        result = false;
    }
    unzCloseCurrentFile(archive);
    unzClose(archive);
    // What a failed extraction wrote is no file of the archive, and nobody will remove it later.
    if (!result) {
        RemoveExtractedFiles(files, firstNew);
        if (ownFolder)
            RemovePath(folder);
    }
    return result;
}

namespace {

// Both forms of ZipFiles; without leftOut a file that cannot be opened fails the archive.
bool ZipFileSet(const QString& archivePath, const QStringList& paths, QStringList* leftOut, QString* failure)
{
    QList<QDateTime> times;
    for (const QString& path : paths)
        times.append(QFileInfo(path).lastModified());

    ArchivesDetail::ArchiveWriter writer(archivePath);
    const auto failed = [&writer, failure]() {
        if (failure != nullptr)
            *failure = writer.Error();
        return false;
    };
    if (!writer.Archive())
        return failed();
    QStringList unopenedPaths;
    for (int i = 0; i < paths.size(); ++i) {
        bool unopened = false;
        if (!writer.AddFile(paths.at(i), times, i, leftOut != nullptr ? &unopened : nullptr))
            return failed(); // the writer discards the unfinished archive
        if (unopened)
            unopenedPaths.append(paths.at(i));
    }
    if (!writer.Finish())
        return failed();
    if (leftOut != nullptr)
        leftOut->append(unopenedPaths);
    return true;
}

} // namespace

bool ZipFiles(const QString& archivePath, const std::set<QString>& files, QString* failure)
{
    return ZipFileSet(archivePath, QStringList(files.begin(), files.end()), nullptr, failure);
}

bool ZipFiles(const QString& archivePath, const std::set<QString>& files, QStringList& leftOut, QString* failure)
{
    return ZipFileSet(archivePath, QStringList(files.begin(), files.end()), &leftOut, failure);
}

bool ZipFilesInOrder(const QString& archivePath, const QStringList& files, QStringList& leftOut, QString* failure)
{
    return ZipFileSet(archivePath, files, &leftOut, failure);
}

bool ZipExportFiles(const QString& archivePath, const QString& mainPath, const QStringList& extraPaths,
                    const std::set<QString>& files, QString* failure)
{
    const QStringList paths(files.begin(), files.end());
    QList<QDateTime> times;
    for (const QString& path : paths)
        times.append(QFileInfo(path).lastModified());
    const int mainIndex = int(times.size());
    times.append(QFileInfo(mainPath).lastModified());
    for (const QString& extra : extraPaths)
        times.append(QFileInfo(extra).lastModified());

    ArchivesDetail::ArchiveWriter writer(archivePath);
    const auto failed = [&writer, failure]() {
        if (failure != nullptr)
            *failure = writer.Error();
        return false;
    };
    if (!writer.Archive())
        return failed();
    for (int i = 0; i < paths.size(); ++i) {
        if (!writer.AddFile(paths.at(i), times, i))
            return failed();
    }
    if (!writer.AddFile(mainPath, times, mainIndex))
        return failed();
    for (int i = 0; i < extraPaths.size(); ++i) {
        if (!writer.AddFile(extraPaths.at(i), times, mainIndex + 1 + i))
            return failed();
    }
    if (!writer.Finish())
        return failed();

    // The originals go only once the archive that holds them is safely on disk.
    if (QFileInfo(mainPath) != QFileInfo(archivePath))
        RemoveFile(mainPath);
    for (const QString& extra : extraPaths) {
        if (QFileInfo(extra) != QFileInfo(archivePath))
            RemoveFile(extra);
    }
    return true;
}

FILE* OpenZipSourceFile(const QString& path, QString& entryName)
{
    entryName = QFileInfo(path).fileName();
    return ArchivesDetail::OpenStream(path, "rb");
}

int WriteFileDataInZipFile(FILE* source, zipFile archive, const QString& entryName, const QList<QDateTime>& times,
                           int index)
{
    using namespace ArchivesDetail;
    std::vector<char> buffer(kZipCopyBufferSize, 0);
    const zip_fileinfo info = EntryInfo(index >= 0 && index < times.size() ? times.at(index) : QDateTime());

    const int openResult =
        zipOpenNewFileInZip3(archive, entryName.toLocal8Bit().constData(), &info, nullptr, 0, nullptr, 0, nullptr,
                             Z_DEFLATED, Z_DEFAULT_COMPRESSION, 0, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY, nullptr, 0);
    if (openResult != ZIP_OK) {
        ShowMessage(
            Translate(QT_TRANSLATE_NOOP("Velira::Archives", "Failed to save function. WriteFileDataInZipFile().")));
        return kZipEntryOpenFailed;
    }

    int result = ZIP_OK;
    for (;;) {
        const size_t count = std::fread(buffer.data(), 1, buffer.size(), source);
        if (count < buffer.size() && !std::feof(source)) {
            // A read error leaves an incomplete entry: the caller drops the archive and names the
            // file that could not be read. The disk's fault, not the program's: no bug report.
            result = kZipReadError;
        }
        if (count > 0) {
            // A write that fails (a full disk) is told once, with its cause, by whoever saves the
            // archive: the archive's stream keeps the system's error.
            const int writeResult = zipWriteInFileInZip(archive, buffer.data(), unsigned(count));
            if (writeResult < 0 && result == ZIP_OK)
                result = writeResult;
        }
        if (result != ZIP_OK || count == 0)
            break;
    }
    return result;
}

} // namespace Velira
