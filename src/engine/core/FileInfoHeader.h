#pragma once

#include "platform/ReplacingFile.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QtGlobal>
#include <QtGui/QImage>
#include <array>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace Velira {

// One entry of the kind table: kind number, 16-byte signature (plus a zero byte) and whether files
// of the kind may carry a thumbnail.
struct FileKind
{
    int kind = 0;
    std::array<char, 17> signature{};
    bool thumbnail = false;
};

// Kind numbers (the order of the kind table).
namespace FileKindNumber {
inline constexpr int ZPAC = 0;
inline constexpr int ZPRJ = 1;
inline constexpr int AVT = 2;
inline constexpr int POS = 3;
inline constexpr int AVS = 4;
inline constexpr int MEA = 5;
inline constexpr int ANM = 6;
inline constexpr int MTN = 7;
inline constexpr int FAB = 8;
inline constexpr int ZFAB = 9;
inline constexpr int ARR = 10;
inline constexpr int PAN = 11;
inline constexpr int TCO = 12;
inline constexpr int CMP = 13;
inline constexpr int CMT = 14;
inline constexpr int STP = 15;
inline constexpr int PSP = 16;
inline constexpr int SEW = 17;
inline constexpr int SAP = 18;
inline constexpr int MSTP = 19;
inline constexpr int BTN = 20;
inline constexpr int BTH = 21;
inline constexpr int TAP = 22;
inline constexpr int ZACS = 23;
inline constexpr int SST = 24;
inline constexpr int Count = 25;
// A kind not known yet (the read-only probe); reading replaces it with the kind found.
inline constexpr int Unknown = 999;
} // namespace FileKindNumber

// The container that frames every native file:
//
//   0   16  kind signature
//   16  4   header version (1)
//   20  4   header block length L
//   24  L   header block: thumbnail offset and size, content offset and size (uint32), creation
//           time (int64 ms) and creator number, modification time and modifier number, five strings
//           (uint32 count + local 8-bit bytes: creator name, three empty strings, product full
//           name), writer version (4 x int32)
//   thumbnail offset: PNG thumbnail (optional); content offset: content block
//
// All integers are little-endian. Access kind 0 goes through a Qt file and an in-memory content
// block; access kind 1 hands the caller a C stream positioned at the content. Both produce and read
// the same layout.
//
// A file whose first 16 bytes match no signature is an older-version file: the container reads it as
// invalid and the caller decides. A file that starts with a signature (or is a piece of one) but
// whose header cannot be read is a damaged container, not an older file: it reads as invalid and
// damaged. Nothing here shows a message; failures are false results or valid == false.
class FileInfoHeader
{
public:
    static constexpr int AccessQtFile = 0;
    static constexpr int AccessCStream = 1;

    FileInfoHeader(const QString& path, int accessKind, int kind, const QString& mode);
    // Read-only probe (access kind 0, kind Unknown, mode "r"), used to show thumbnails.
    explicit FileInfoHeader(const QString& path);
    ~FileInfoHeader();

    FileInfoHeader(const FileInfoHeader&) = delete;
    FileInfoHeader& operator=(const FileInfoHeader&) = delete;

    bool HasThumbnailKind() const;
    void SetThumbnail(const QImage& picture);

    // Write mode, access kind 0: takes the content from the temporary file and deletes that file.
    bool TakeContentFromFile(const QString& temporaryPath);
    // Write mode, access kind 0: writes the whole file, replacing an existing file only once the new
    // one is complete and the check (when given) accepted it.
    bool Write(const ReplacingFile::Check& check = {});
    // After TakeContentFromFile, Write, GetContentStream or FinishContentStream failed on the file:
    // what failed, in a sentence for the user ("The file could not be written: No space left on
    // device"); empty otherwise.
    QString writeError;

    bool GetThumbnail(QImage& picture);
    bool GetContent(QByteArray& content);

    // Access kind 1. Write mode: writes the header and hands out a stream positioned at the content;
    // the caller writes the content and calls FinishContentStream. Read mode: hands out the open
    // stream positioned at the content. The caller never closes the stream.
    bool GetContentStream(FILE*& stream);
    // FinishContentStream puts the file in place once it is complete and the check accepted it.
    bool FinishContentStream(FILE* stream, const ReplacingFile::Check& check = {});

    const std::vector<FileKind>& KindTable() const { return kinds; }
    // The word of the kind's signature ("ZPRJ" for a project), which is also the suffix its files
    // carry; empty for a number outside the table.
    static QString KindWord(int kindNumber);

    // The whole write of a native file of the kind whose content write(stream) writes through the
    // C stream (access kind 1): the file at path is replaced only once the new one is whole and the
    // check (when given) accepted it. False, with failure (when given) saying why, otherwise.
    static bool WriteContentStream(const QString& path, int kind, const std::function<void(FILE*)>& write,
                                   QString* failure = nullptr, const ReplacingFile::Check& check = {});

    QString path;
    int accessKind = AccessQtFile;
    int kind = FileKindNumber::Unknown;
    QString mode;
    bool valid = false;
    // Read mode: the file is a container cut or damaged inside its header (valid is false then).
    bool damaged = false;
    bool keepCreationData = false;
    int headerPrefixSize = 24;
    std::array<char, 17> signature{};
    bool thumbnailFlag = false;
    qint32 headerVersion = 0;
    qint32 headerBlockLength = 0;
    quint32 thumbnailOffset = 0;
    quint32 thumbnailSize = 0;
    quint32 contentOffset = 0;
    quint32 contentSize = 0;
    qint64 creationTime = 0;
    qint32 creatorUserNumber = 0;
    qint64 modificationTime = 0;
    qint32 modifierUserNumber = 0;
    QString creatorUserName;
    QString extraString1;
    QString extraString2;
    QString extraString3;
    QString productFullName;
    qint32 writerMajor = 0;
    qint32 writerMinor = 0;
    qint32 writerPatch = 0;
    qint32 writerBuild = 0;

private:
    void BuildKindTable();
    const FileKind* FindKind(int kindNumber) const;
    bool DetectKind(const char* bytes);
    // Whether the first bytes of a file (fewer than 16) are the start of a signature.
    bool StartsSignature(const QByteArray& bytes) const;
    bool ReadHeaderQt();
    bool ReadHeaderStream();
    // Both readers parse the header block here, so that they accept and refuse the same files.
    bool ParseHeaderBlock(const QByteArray& block);
    // Both content accessors hand out a block only when this holds for the file's size.
    bool ContentBlockFits(qint64 fileSize) const;
    void FillWriteData();
    QByteArray SerializeHeaderBlock() const;
    bool ComputeLayout(QByteArray& png);
    void CloseStream();

    std::vector<FileKind> kinds;
    QImage thumbnail;
    QByteArray content;
    bool contentHeld = false;
    FILE* stream = nullptr;
    // Write mode, access kind 1: the new file, which replaces the old one when finished.
    std::unique_ptr<ReplacingFile> writing;
};

} // namespace Velira
