#pragma once

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdio>
#include <set>

#include <minizip/zip.h>
#include <zlib.h>

// The program's layer over zlib and minizip: files that may be gzip-compressed, garment files in
// their several forms, extracting archives and writing them.
namespace Velira {

// Forms of a garment file, told apart by its first two bytes.
namespace GarmentFileForm {
inline constexpr int Plain = 0;   // read unchanged by the caller
inline constexpr int Gzip = 2;    // decompressed into the scratch file
inline constexpr int Zip = 3;     // entries extracted into a folder
inline constexpr int Refused = 4; // starts with "sa": not readable here
} // namespace GarmentFileForm

// Results of WriteFileDataInZipFile besides 0 (success) and the negative minizip codes.
inline constexpr int kZipReadError = -1;
// The entry could not be opened: the archive must not be used any further.
inline constexpr int kZipEntryOpenFailed = -1000;

// Copies the decompressed content of gzip into output; false on a read or a short write, and when
// the content would be longer than limit bytes.
bool CopyGzipToFile(gzFile gzip, FILE* output, qint64 limit);

// Opens path for reading. A gzip file is decompressed into scratchPath and that file is returned
// instead (wasGzip set). The stream is at the start of the plain content; the caller closes it.
// nullptr on failure (the scratch file is then deleted).
FILE* OpenFileMaybeGzip(const QString& path, const QString& scratchPath, bool& wasGzip);

// Tells the form of a garment file and unpacks it: a gzip file into scratchPath, a zip archive
// into folder (or a new temporary folder), appending the extracted files to files. False when the
// file cannot be read, the form is refused, or unpacking failed; a failed extraction leaves its
// log in unzipLog (when given) for DescribeUnzipFailure. Nothing is shown.
bool UnpackGarmentFile(const QString& path, const QString& scratchPath, int& form, QStringList& files, QString& folder,
                       bool useNewTemporaryFolder, QString* unzipLog = nullptr);
// What the log of a failed UnzipToTemporaryFolder says, in a sentence for the user about the
// file ("A part of its archive is damaged.").
QString DescribeUnzipFailure(const QString& log);

// The most one extraction (or one gzip file) may write, in bytes: the preference
// "Etc/MaxExtractedBytes" (512 MiB when unset, room for the largest files the program writes), and
// never more than the free space where folder lies (byFreeSpace, when given, tells whether the free
// space is what sets it).
inline constexpr qint64 kDefaultExtractionLimit = qint64(512) << 20;
qint64 GetExtractionLimit(const QString& folder, bool* byFreeSpace = nullptr);

// The most entries one extraction may walk: the preference "Etc/MaxExtractedEntries" (10,000 when
// unset, many times the members of the largest archive the program writes). Each entry costs a
// file and some time, also an empty one: an archive of 60,000 empty entries took seconds.
inline constexpr int kDefaultExtractionEntryLimit = 10000;
int GetExtractionEntryLimit();

// Extracts every entry of the archive into the archive's own folder, or into a new numbered
// temporary folder when asked; entries in sub-folders get their folders, and folder entries make
// folders. Entries whose target is already in files are skipped, and entries that would land
// outside the folder (absolute names, ".." steps, links) and an entry whose target is the archive
// itself are refused. Every extracted target is appended to files; each failure appends a token to
// log. An entry whose stream ends before its declared size, or runs past it, fails the extraction;
// so does an archive that would write more than GetExtractionLimit or that has more entries than
// GetExtractionEntryLimit. An archive whose every entry was refused fails too, and so does one that
// holds no entry at all (its log says "[no entry],"). A failed extraction leaves nothing: the files
// it wrote are removed from the folder and from files, and a new temporary folder goes with its
// content.
bool UnzipToTemporaryFolder(const QString& archivePath, QStringList& files, QString& folder, QString& log,
                            bool useNewTemporaryFolder);

// Writes a new archive with one entry per file (in the set's order), named by the file's name and
// stamped with its modification time. An existing archive is replaced only when the new one is
// complete; false when any file could not be stored, with *failure (when given) saying why in a
// sentence for the user ("The file could not be written: No space left on device").
bool ZipFiles(const QString& archivePath, const std::set<QString>& files, QString* failure = nullptr);
// The same, except that a file which cannot be opened (deleted by the user, say) is left out of the
// archive and its path appended to leftOut instead of failing the whole archive. A file that opens
// but cannot be read, or an archive that cannot be written, still fails it.
bool ZipFiles(const QString& archivePath, const std::set<QString>& files, QStringList& leftOut,
              QString* failure = nullptr);
// The same over files in the list's order, which holds no file twice.
bool ZipFilesInOrder(const QString& archivePath, const QStringList& files, QStringList& leftOut,
                     QString* failure = nullptr);

// Writes the archive holding files, the main file and the extra files, in that order; the main and
// extra files are deleted once the archive is safely written.
bool ZipExportFiles(const QString& archivePath, const QString& mainPath, const QStringList& extraPaths,
                    const std::set<QString>& files, QString* failure = nullptr);

// Opens the file for binary reading and gives its file name as the entry name; nullptr on failure.
FILE* OpenZipSourceFile(const QString& path, QString& entryName);

// Opens a new deflated entry stamped with times[index] and copies source into it. Returns 0 when
// the whole stream is in the entry, kZipReadError after a read error, kZipEntryOpenFailed when the
// entry could not be opened, or minizip's negative code after a failed write (a read error and a
// failed write are shown by no box here: the archive's writer names the cause).
int WriteFileDataInZipFile(FILE* source, zipFile archive, const QString& entryName, const QList<QDateTime>& times,
                           int index);

} // namespace Velira
