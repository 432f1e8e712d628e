#pragma once

#include "platform/ReplacingFile.h"

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtGui/QImage>

#include <cstdio>
#include <functional>
#include <set>

namespace Velira {

// The container procedure shared by the stitch, multi-stitch, seam-allowance and topstitch-style
// presets: a saved-file container whose content is a zip archive of one data file (an int32
// version and a record) and the image files the record names. A first-generation preset is the
// archive alone, plain or gzip-compressed.
class PresetArchive
{
public:
    // Data files of this version or later come from a newer program and are not read.
    static constexpr qint32 kFirstNewerPresetVersion = 266;

    enum SaveResult
    {
        Saved,
        DataFileFailed,  // the data file could not be created
        ArchiveFailed,   // the archive could not be written
        ContainerFailed, // the container could not be written
        ReadBackFailed,  // the written preset does not read back: the file there was kept
    };
    enum OpenResult
    {
        Opened,
        ContentFailed,     // the container's content could not be written out
        ArchiveUnreadable, // the archive could not be opened
        UnzipFailed,       // extraction failed; files holds what was extracted
    };

    // Writes the data file (named like destination, with dataSuffix, in a new temporary folder)
    // through writeData, archives it with members and frames the archive in a container of
    // fileKind with the thumbnail (when not null). The archive is made in the temporary folder and
    // the destination is replaced only once the whole container is written (and the check, when
    // given, read it back: an answer other than empty says why it does not read, ReadBackFailed),
    // so a failed save keeps the file that was there; failure (when given) then says why, in a
    // sentence for the user. The data file is deleted afterwards.
    static SaveResult Save(const QString& destination, int fileKind, const QString& dataSuffix,
                           const std::function<void(FILE*)>& writeData, std::set<QString> members,
                           const QImage* thumbnail, QString* failure = nullptr, const ReplacingFile::Check& check = {});

    // Extracts the preset at path into a new temporary folder.
    OpenResult Open(const QString& path, int fileKind);

    // The first extracted file whose last four characters (any case) are one of endings.
    QString FindReferenceFile(const QStringList& endings) const;
    // The extracted files whose names end (any case) with one of endings.
    QStringList FindDataFiles(const QStringList& endings) const;

    // Reads every extracted data file named with one of endings: its int32 version (or, in a
    // first-generation preset when firstGenerationVersion is not negative, that version without a
    // word), then read(file, version). A version of firstNewerVersion or more is not read: newerText
    // is shown. True when every data file met was read and accepted.
    bool ReadDataFiles(const QStringList& endings, const QString& newerText,
                       const std::function<bool(FILE*, qint32)>& read, qint32 firstGenerationVersion = -1,
                       qint32 firstNewerVersion = kFirstNewerPresetVersion) const;
    // The loading procedure of multi-stitch and seam-allowance presets: false when the archive cannot
    // be had or unpacked (the latter shown after the first line unzipText); true, reading nothing, without a
    // reference file; otherwise ReadDataFiles with read(file, the reference file's folder, version).
    static bool Load(const QString& path, int fileKind, const QString& unzipText, const QStringList& dataEndings,
                     const QString& newerText, const std::function<bool(FILE*, const QString&, qint32)>& read);
    // Tells the user of the unzip failure: the reader's first line (failed), then the cause in words
    // and the message's code.
    void ShowUnzipError(const QString& failed) const;

    // The endings of the reference file of the multi-stitch, seam-allowance and style presets.
    static QStringList ReferenceEndings();

    QStringList files;
    QString folder;
    QString log;
    // The archive Open unpacked or meant to: the container's content written out (gone again once
    // Open returns), or the preset itself when it has no container.
    QString contentPath;
    bool firstGeneration = false;
};

// Reads the int32 version at the start of a data file; false when the file is shorter.
bool ReadPresetVersion(FILE* file, qint32& version);

} // namespace Velira
