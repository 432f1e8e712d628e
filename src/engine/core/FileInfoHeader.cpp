/*
 * Reads and writes the framed layout of native files, in two ways that share one layout. In read
 * mode the constructor parses the header at once and sets valid or damaged, and the thumbnail and
 * content are fetched later by the offsets it found. In write mode the constructor only gathers
 * what to keep, and FillWriteData and then ComputeLayout must run before any byte goes out. Write
 * builds the whole file in memory, while GetContentStream writes the header, lets the caller
 * stream the content and leaves the content size for FinishContentStream to patch.
 */
#include "engine/core/FileInfoHeader.h"

#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/core/StringRecord.h"
#include "engine/core/VersionInfo.h"
#include "platform/ReplacingFile.h"

#include <QtCore/QBuffer>
#include <QtCore/QCoreApplication>
#include <QtCore/QDataStream>
#include <QtCore/QDateTime>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <cstring>
#include <limits>
#include <pwd.h>
#include <unistd.h>

namespace Velira {

namespace detail_fileinfo {

// 16 signature bytes plus two 4-byte integers, the header version and the block length; the header
// block starts right after them.
constexpr int kPrefixSize = 24;
// Absolute file position of the content size: the 24-byte prefix, then thumbnail offset, thumbnail
// size and content offset at 4 bytes each, so 24 + 12 = 36. It must move if the fields before it
// change.
constexpr qint64 kContentSizeOffset = 36;
constexpr int kThumbnailSide = 70;

struct KindEntry
{
    // At most 11 characters: the word starts at byte 1 of the signature and must end before the
    // fixed text at byte 12.
    const char* word;
    // When false, ComputeLayout drops any picture set for the kind and GetThumbnail refuses to
    // look for one.
    bool thumbnail;
};

// The order is the kind number and the search order when reading.
constexpr KindEntry kKinds[FileKindNumber::Count] = {
    {"ZPAC", true}, {"ZPRJ", true}, {"AVT", true},   {"POS", true},  {"AVS", false}, {"MEA", false}, {"ANM", true},
    {"MTN", false}, {"FAB", true},  {"ZFAB", false}, {"ARR", false}, {"PAN", false}, {"TCO", false}, {"CMP", false},
    {"CMT", false}, {"STP", true},  {"PSP", false},  {"SEW", true},  {"SAP", true},  {"MSTP", true}, {"BTN", true},
    {"BTH", true},  {"TAP", false}, {"ZACS", true},  {"SST", true},
};

// Kinds whose writers set their own picture (or none) instead of a view grab.
bool TakesOwnThumbnail(int kind)
{
    return kind == FileKindNumber::FAB || kind == FileKindNumber::STP || kind == FileKindNumber::BTN ||
           kind == FileKindNumber::BTH || kind == FileKindNumber::ZACS;
}

// The real user id of the process, stored as the creator or modifier number. The cast keeps the
// bit pattern, so a very large id reads back as a negative number.
qint32 CurrentUserNumber()
{
    return static_cast<qint32>(::getuid());
}

// The entry returned by getpwuid lives in storage that a later call may overwrite, so the name is
// copied into a QString immediately.
QString CurrentUserName()
{
    const passwd* entry = ::getpwuid(::getuid());
    if (entry && entry->pw_name && entry->pw_name[0] != '\0')
        return QString::fromLocal8Bit(entry->pw_name);
    // Reached when the account database has no entry or an empty name; the result is empty when
    // the variable is not set either.
    return qEnvironmentVariable("USER");
}

// Shifts the bytes out lowest first, so the result does not depend on the byte order of the
// machine: 513 (0x0201) becomes 01 02 00 00.
void AppendLE32(QByteArray& out, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        out.append(static_cast<char>((value >> (8 * i)) & 0xffu));
}

quint32 DecodeLE32(const char* bytes)
{
    // Going through unsigned char prevents sign extension where char is signed: byte 0x80 would
    // otherwise widen to 0xffffff80 and spoil the higher bytes.
    const auto* b = reinterpret_cast<const unsigned char*>(bytes);
    return quint32(b[0]) | (quint32(b[1]) << 8) | (quint32(b[2]) << 16) | (quint32(b[3]) << 24);
}

bool WriteLE32(FILE* stream, quint32 value)
{
    QByteArray bytes;
    AppendLE32(bytes, value);
    return std::fwrite(bytes.constData(), 1, 4, stream) == 4;
}

// The low half goes first, which gives the same eight bytes as a little-endian QDataStream writing
// a qint64. Both write paths need that to produce the same header.
bool WriteLE64(FILE* stream, qint64 value)
{
    const quint64 bits = static_cast<quint64>(value);
    return WriteLE32(stream, static_cast<quint32>(bits & 0xffffffffu)) &&
           WriteLE32(stream, static_cast<quint32>(bits >> 32));
}

// Leaves value unchanged when fewer than four bytes remain, though the stream may have moved past
// the ones that were there.
bool ReadLE32(FILE* stream, quint32& value)
{
    char bytes[4];
    if (std::fread(bytes, 1, 4, stream) != 4)
        return false;
    value = DecodeLE32(bytes);
    return true;
}

bool ReadLE32(FILE* stream, qint32& value)
{
    quint32 bits = 0;
    if (!ReadLE32(stream, bits))
        return false;
    value = static_cast<qint32>(bits);
    return true;
}

// Both halves are read before value is set, so a stream ending after the low half does not leave a
// half-updated number.
bool ReadLE64(FILE* stream, qint64& value)
{
    quint32 low = 0;
    quint32 high = 0;
    if (!ReadLE32(stream, low) || !ReadLE32(stream, high))
        return false;
    value = static_cast<qint64>((quint64(high) << 32) | low);
    return true;
}

// Size of a C stream's file, or -1.
qint64 StreamFileSize(FILE* stream)
{
    // The position is remembered and restored because callers measure in the middle of reading:
    // ReadHeaderStream continues with the header block at byte 24 right after this call.
    const long position = std::ftell(stream);
    if (position < 0 || std::fseek(stream, 0, SEEK_END) != 0)
        return -1;
    const long end = std::ftell(stream);
    if (std::fseek(stream, position, SEEK_SET) != 0)
        return -1;
    return end;
}

} // namespace detail_fileinfo

// Read mode parses immediately, so valid is final once the object exists. In write mode valid
// stays false until Write or GetContentStream succeeds. Any other mode string leaves an object
// whose reading and writing calls refuse.
FileInfoHeader::FileInfoHeader(const QString& filePath, int access, int kindNumber, const QString& fileMode)
    : path(filePath), accessKind(access), kind(kindNumber), mode(fileMode)
{
    BuildKindTable();
    if (mode == QLatin1String("r")) {
        if (accessKind == AccessQtFile)
            valid = ReadHeaderQt();
        else if (accessKind == AccessCStream)
            valid = ReadHeaderStream();
    } else if (mode == QLatin1String("w")) {
        // Overwriting a native file keeps who made it and when; only those fields of the old header
        // are used, the kind stays the one asked for.
        if (!path.isEmpty() && QFileInfo::exists(path) && ReadHeaderQt())
            keepCreationData = true;
        // Reading the old header may have replaced kind with the kind found in the file and set
        // damaged, so both are put back to describe the file about to be written.
        kind = kindNumber;
        valid = false;
        damaged = false;
        if (HasThumbnailKind() && !detail_fileinfo::TakesOwnThumbnail(kind)) {
            // Without a main frame the thumbnail stays null and the file is written without a
            // picture, unless SetThumbnail supplies one.
            if (MainFrameBase* mainFrame = Services::Get<MainFrameBase>())
                thumbnail = mainFrame->GrabThumbnail(detail_fileinfo::kThumbnailSide, detail_fileinfo::kThumbnailSide);
        }
    }
}

FileInfoHeader::FileInfoHeader(const QString& filePath)
    : FileInfoHeader(filePath, AccessQtFile, FileKindNumber::Unknown, QStringLiteral("r"))
{}

// Ends an unfinished write and closes a stream that was opened for reading, which is why callers
// never close the stream they were handed.
FileInfoHeader::~FileInfoHeader()
{
    CloseStream();
}

void FileInfoHeader::BuildKindTable()
{
    kinds.clear();
    kinds.reserve(FileKindNumber::Count);
    for (int i = 0; i < FileKindNumber::Count; ++i) {
        FileKind entry;
        entry.kind = i;
        entry.thumbnail = detail_fileinfo::kKinds[i].thumbnail;
        // Spaces fill the bytes around the word. For ZPRJ the result is a space at byte 0, the
        // word at 1 to 4, spaces at 5 to 11, BRE at 12 to 14 and a space at 15.
        std::memset(entry.signature.data(), ' ', 16);
        const char* word = detail_fileinfo::kKinds[i].word;
        std::memcpy(entry.signature.data() + 1, word, std::strlen(word));
        std::memcpy(entry.signature.data() + 12, "BRE", 3);
        // The terminator lies outside the 16 bytes that are compared and written; it is never
        // stored in a file.
        entry.signature[16] = '\0';
        kinds.push_back(entry);
    }
}

QString FileInfoHeader::KindWord(int kindNumber)
{
    if (kindNumber < 0 || kindNumber >= FileKindNumber::Count)
        return QString();
    return QString::fromLatin1(detail_fileinfo::kKinds[kindNumber].word);
}

// The pointer leads into the kinds vector, which is filled once by the constructor, so it stays
// good for the object's lifetime. Null means a number outside the table, such as Unknown.
const FileKind* FileInfoHeader::FindKind(int kindNumber) const
{
    for (const FileKind& entry : kinds) {
        if (entry.kind == kindNumber)
            return &entry;
    }
    return nullptr;
}

bool FileInfoHeader::HasThumbnailKind() const
{
    const FileKind* entry = FindKind(kind);
    return entry && entry->thumbnail;
}

void FileInfoHeader::SetThumbnail(const QImage& picture)
{
    thumbnail = picture;
}

// Needs at least 16 readable bytes. A match overwrites kind and signature, so in read mode the
// kind passed to the constructor gives way to the one in the file; without a match both stay as
// they were.
bool FileInfoHeader::DetectKind(const char* bytes)
{
    for (const FileKind& entry : kinds) {
        if (std::memcmp(entry.signature.data(), bytes, 16) == 0) {
            kind = entry.kind;
            signature = entry.signature;
            return true;
        }
    }
    return false;
}

// Separates a container cut short from a foreign short file. The five bytes of a space and ZPRJ
// match, and so does a lone space, since each signature begins with one; an empty file does not.
bool FileInfoHeader::StartsSignature(const QByteArray& bytes) const
{
    if (bytes.isEmpty() || bytes.size() >= 16)
        return false;
    for (const FileKind& entry : kinds) {
        if (std::memcmp(entry.signature.data(), bytes.constData(), static_cast<std::size_t>(bytes.size())) == 0)
            return true;
    }
    return false;
}

// The order of the checks decides how a failure is classed. Before the signature matches, a
// failure means a file that is not a container; after it, damaged stays true until the whole block
// has been parsed.
bool FileInfoHeader::ReadHeaderQt()
{
    using namespace detail_fileinfo;
    if (path.isEmpty() || !QFileInfo::exists(path))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray prefix = file.read(kPrefixSize);
    if (prefix.size() < 16) {
        // A file that ends inside a signature was a container cut short.
        damaged = StartsSignature(prefix);
        return false;
    }
    if (!DetectKind(prefix.constData()))
        return false;
    // From here on the file is a container: whatever fails is damage.
    damaged = true;
    if (prefix.size() < kPrefixSize)
        return false;
    headerVersion = static_cast<qint32>(DecodeLE32(prefix.constData() + 16));
    // A stored length above 2147483647 turns negative in this cast and is refused by the range
    // check that follows.
    headerBlockLength = static_cast<qint32>(DecodeLE32(prefix.constData() + 20));
    // The block length comes from the file: it must fit in what the file holds.
    if (headerBlockLength < 0 || headerBlockLength > file.size() - kPrefixSize)
        return false;
    // The block is read whole and parsed from memory, so a wrong string length inside it cannot
    // reach into the thumbnail or the content.
    const QByteArray block = file.read(headerBlockLength);
    if (block.size() != headerBlockLength || !ParseHeaderBlock(block))
        return false;
    damaged = false;
    return true;
}

bool FileInfoHeader::ParseHeaderBlock(const QByteArray& block)
{
    // Every field must lie inside the block the header declares.
    QDataStream in(block);
    // QDataStream defaults to big-endian, so without this call every integer would be read with
    // its bytes reversed.
    in.setByteOrder(QDataStream::LittleEndian);
    in >> thumbnailOffset >> thumbnailSize >> contentOffset >> contentSize >> creationTime >> creatorUserNumber >>
        modificationTime >> modifierUserNumber;
    // The order is part of the format and must match SerializeHeaderBlock and the loop in
    // GetContentStream.
    QString* strings[5] = {&creatorUserName, &extraString1, &extraString2, &extraString3, &productFullName};
    for (QString* text : strings) {
        quint32 count = 0;
        in >> count;
        // The count is checked before memory is allocated for it. In a 100-byte block the fixed
        // fields end at 40 and the first count at 44, so a count of 56 passes and 57 is refused.
        // The status test also catches a block too short for the fixed fields, since QDataStream
        // keeps its first error.
        if (in.status() != QDataStream::Ok || count > static_cast<quint64>(block.size() - in.device()->pos()))
            return false;
        QByteArray bytes(static_cast<qsizetype>(count), '\0');
        if (count > 0 && in.readRawData(bytes.data(), static_cast<int>(count)) != static_cast<int>(count))
            return false;
        *text = QString::fromLocal8Bit(bytes);
    }
    in >> writerMajor >> writerMinor >> writerPatch >> writerBuild;
    // Bytes left over after the writer version are ignored; only a block that ends too early is
    // refused.
    return in.status() == QDataStream::Ok;
}

// Leaves the stream open whatever the result, for GetContentStream to position later; the
// destructor closes it. A refused header still blocks access, because GetContentStream also tests
// valid.
bool FileInfoHeader::ReadHeaderStream()
{
    using namespace detail_fileinfo;
    if (path.isEmpty())
        return false;
    stream = std::fopen(QFile::encodeName(path).constData(), "rb");
    if (!stream)
        return false;
    char bytes[16];
    const std::size_t start = std::fread(bytes, 1, 16, stream);
    if (start != 16) {
        // Only the bytes really read are passed on, as the rest of the array is uninitialised.
        damaged = StartsSignature(QByteArray(bytes, static_cast<qsizetype>(start)));
        return false;
    }
    if (!DetectKind(bytes))
        return false;
    damaged = true;
    if (!ReadLE32(stream, headerVersion) || !ReadLE32(stream, headerBlockLength))
        return false;
    // The same rule as the Qt reader: the declared block fits in the file and holds every field.
    const qint64 fileSize = StreamFileSize(stream);
    // A negative fileSize is the failure result of StreamFileSize. For a 124-byte file the largest
    // length accepted is 100.
    if (headerBlockLength < 0 || fileSize < 0 || headerBlockLength > fileSize - kPrefixSize)
        return false;
    QByteArray block(headerBlockLength, '\0');
    if (std::fread(block.data(), 1, static_cast<std::size_t>(block.size()), stream) !=
        static_cast<std::size_t>(block.size()))
        return false;
    if (!ParseHeaderBlock(block))
        return false;
    damaged = false;
    return true;
}

// Must run before ComputeLayout, because the strings set here determine the length of the header
// block. It also replaces any modifier and writer fields taken over from the old file.
void FileInfoHeader::FillWriteData()
{
    using namespace detail_fileinfo;
    const FileKind* entry = FindKind(kind);
    if (entry) {
        signature = entry->signature;
        thumbnailFlag = entry->thumbnail;
    }
    headerVersion = 1;
    // Taken once, so a new file gets exactly equal creation and modification times.
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // When the old header was read, its creation time, creator and three extra strings are already
    // in the members and are left alone. Otherwise they are all set afresh, which also clears
    // anything a failed read left behind.
    if (!keepCreationData) {
        creationTime = now;
        creatorUserNumber = CurrentUserNumber();
        creatorUserName = CurrentUserName();
        extraString1.clear();
        extraString2.clear();
        extraString3.clear();
    }
    modificationTime = now;
    modifierUserNumber = CurrentUserNumber();
    productFullName = GetVersionInfo().GetProductFullName();
    writerMajor = ProgramVersion::Major;
    writerMinor = ProgramVersion::Minor;
    writerPatch = ProgramVersion::Patch;
    writerBuild = ProgramVersion::Build;
}

// Used twice by Write: first through ComputeLayout just to measure the block, then for the real
// bytes once the offsets are known. Apart from the strings the block takes 76 bytes: 40 for the
// leading fields, 20 for five counts and 16 for the writer version.
QByteArray FileInfoHeader::SerializeHeaderBlock() const
{
    QByteArray block;
    QDataStream out(&block, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << thumbnailOffset << thumbnailSize << contentOffset << contentSize << creationTime << creatorUserNumber
        << modificationTime << modifierUserNumber;
    for (const QString* text : {&creatorUserName, &extraString1, &extraString2, &extraString3, &productFullName}) {
        // The count is of encoded bytes, not of QString characters, and the two differ when a
        // character takes several bytes in the local encoding.
        const QByteArray bytes = text->toLocal8Bit();
        out << static_cast<quint32>(bytes.size());
        out.writeRawData(bytes.constData(), static_cast<int>(bytes.size()));
    }
    out << writerMajor << writerMinor << writerPatch << writerBuild;
    return block;
}

// Places the parts in the order header, thumbnail, content, and returns the encoded picture in
// png. With 24 bytes of strings the block is 76 + 24 = 100, so the header ends at 124; a 5000-byte
// PNG then starts at 124 and the content at 5124. Without a picture the content starts at 124.
bool FileInfoHeader::ComputeLayout(QByteArray& png)
{
    using namespace detail_fileinfo;
    png.clear();
    // The size field has 32 bits, so longer content is refused instead of being stored with a
    // truncated size.
    if (contentHeld && static_cast<quint64>(content.size()) > std::numeric_limits<quint32>::max())
        return false;
    // Zero on the stream path, where the size is not known until FinishContentStream.
    contentSize = contentHeld ? static_cast<quint32>(content.size()) : 0;
    // The offset fields have fixed widths, so their values do not change the block length.
    headerBlockLength = static_cast<qint32>(SerializeHeaderBlock().size());
    const quint32 headerEnd = static_cast<quint32>(kPrefixSize + headerBlockLength);
    if (thumbnailFlag && !thumbnail.isNull()) {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        if (!thumbnail.save(&buffer, "PNG") || png.isEmpty())
            return false;
        thumbnailOffset = headerEnd;
        thumbnailSize = static_cast<quint32>(png.size());
        contentOffset = thumbnailOffset + thumbnailSize;
    } else {
        // A zero offset and size are how GetThumbnail recognises a file without a picture; both
        // are reset because the members may hold values from the overwritten file.
        thumbnailOffset = 0;
        thumbnailSize = 0;
        contentOffset = headerEnd;
    }
    return true;
}

bool FileInfoHeader::TakeContentFromFile(const QString& temporaryPath)
{
    writeError.clear();
    QFile file(temporaryPath);
    // An empty file is refused as well as a missing one. On either failure, and when opening
    // fails, the temporary file is left where it is.
    if (!file.exists() || file.size() == 0) {
        writeError = QCoreApplication::translate("FileInfoHeader", "The content to store is missing or empty.");
        return false;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        writeError =
            QCoreApplication::translate("FileInfoHeader", "The content could not be read: %1").arg(file.errorString());
        return false;
    }
    const QByteArray bytes = file.readAll();
    if (mode == QLatin1String("w") && accessKind == AccessQtFile) {
        content = bytes;
        // A flag separate from the bytes, so that content that has not been loaded or taken can be
        // told from content that is empty.
        contentHeld = true;
    }
    file.close();
    file.remove();
    return true;
}

bool FileInfoHeader::Write(const ReplacingFile::Check& check)
{
    using namespace detail_fileinfo;
    writeError.clear();
    if (accessKind != AccessQtFile || mode != QLatin1String("w") || path.isEmpty() || !FindKind(kind))
        return false;
    FillWriteData();
    QByteArray png;
    if (!ComputeLayout(png))
        return false;

    QByteArray bytes;
    // The parts must be appended exactly in the order ComputeLayout assumed, with nothing between
    // them, or the stored offsets would point to the wrong place.
    bytes.reserve(kPrefixSize + headerBlockLength + png.size() + (contentHeld ? content.size() : 0));
    bytes.append(signature.data(), 16);
    AppendLE32(bytes, static_cast<quint32>(headerVersion));
    AppendLE32(bytes, static_cast<quint32>(headerBlockLength));
    bytes.append(SerializeHeaderBlock());
    if (thumbnailSize > 0)
        bytes.append(png);
    if (contentHeld)
        bytes.append(content);

    // The previous file is replaced only once the new one is complete (and, with a check, reads back).
    if (!ReplacingFile::WriteFile(path, bytes, &writeError, check))
        return false;
    valid = true;
    return true;
}

// Decodes on first use and keeps the image, so later calls do not open the file again. picture is
// left unchanged on failure.
bool FileInfoHeader::GetThumbnail(QImage& picture)
{
    if (mode != QLatin1String("r") || path.isEmpty() || !valid || !HasThumbnailKind() || thumbnailOffset == 0 ||
        thumbnailSize == 0)
        return false;
    if (!thumbnail.isNull()) {
        picture = thumbnail;
        return true;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Widening to 64 bits keeps the sum from wrapping: an offset and size that together exceed
    // 4294967295 would otherwise come out as a small number and pass.
    if (quint64(thumbnailOffset) + thumbnailSize > static_cast<quint64>(file.size()) || !file.seek(thumbnailOffset))
        return false;
    const QByteArray bytes = file.read(thumbnailSize);
    if (bytes.size() != static_cast<qsizetype>(thumbnailSize))
        return false;
    QImage decoded = QImage::fromData(bytes);
    if (decoded.isNull())
        return false;
    thumbnail = decoded;
    picture = thumbnail;
    return true;
}

bool FileInfoHeader::ContentBlockFits(qint64 fileSize) const
{
    // Offsets and sizes come from the file: a block that runs past its end means a damaged file,
    // and a header that places no block at all has no content.
    if (contentOffset == 0 && contentSize == 0)
        return false;
    // A block that ends exactly at the end of the file fits, so offset 124 with size 0 in a
    // 124-byte file is valid, empty content.
    return fileSize >= 0 && quint64(contentOffset) + contentSize <= static_cast<quint64>(fileSize);
}

// Opens the file by its path and works for either access kind. The bytes are kept after the first
// success; bytesOut is set only on success.
bool FileInfoHeader::GetContent(QByteArray& bytesOut)
{
    if (mode != QLatin1String("r") || !valid)
        return false;
    if (!contentHeld) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        if (!ContentBlockFits(file.size()) || !file.seek(contentOffset))
            return false;
        QByteArray bytes = file.read(contentSize);
        if (bytes.size() != static_cast<qsizetype>(contentSize))
            return false;
        content = bytes;
        contentHeld = true;
    }
    bytesOut = content;
    return true;
}

bool FileInfoHeader::GetContentStream(FILE*& streamOut)
{
    using namespace detail_fileinfo;
    if (mode == QLatin1String("w")) {
        // A stream already handed out makes a second call fail, so one object has at most one
        // write in progress.
        if (accessKind != AccessCStream || stream || path.isEmpty() || !FindKind(kind))
            return false;
        FillWriteData();
        writeError.clear();
        // The content goes into a new file beside the target, which replaces the target only when
        // FinishContentStream completes it; a failed save leaves the previous file as it was.
        writing = std::make_unique<ReplacingFile>(path);
        if (!writing->Open()) {
            writeError = writing->Error();
            writing.reset();
            return false;
        }
        // Borrowed from the writing object, which keeps ownership; this class must not close it
        // itself while writing is set.
        stream = writing->Stream();
        QByteArray png;
        if (!ComputeLayout(png)) {
            CloseStream();
            return false;
        }
        // The fields are written one by one here but must match SerializeHeaderBlock in order and
        // width, since ComputeLayout took the block length from that method. A field added to one
        // has to be added to the other and to ParseHeaderBlock.
        bool ok = std::fwrite(signature.data(), 1, 16, stream) == 16 &&
                  WriteLE32(stream, static_cast<quint32>(headerVersion)) &&
                  WriteLE32(stream, static_cast<quint32>(headerBlockLength)) && WriteLE32(stream, thumbnailOffset) &&
                  WriteLE32(stream, thumbnailSize) && WriteLE32(stream, contentOffset) &&
                  WriteLE32(stream, contentSize) && WriteLE64(stream, creationTime) &&
                  WriteLE32(stream, static_cast<quint32>(creatorUserNumber)) && WriteLE64(stream, modificationTime) &&
                  WriteLE32(stream, static_cast<quint32>(modifierUserNumber));
        if (ok) {
            for (const QString* text :
                 {&creatorUserName, &extraString1, &extraString2, &extraString3, &productFullName})
                WriteString(stream, *text);
            ok = WriteLE32(stream, static_cast<quint32>(writerMajor)) &&
                 WriteLE32(stream, static_cast<quint32>(writerMinor)) &&
                 WriteLE32(stream, static_cast<quint32>(writerPatch)) &&
                 WriteLE32(stream, static_cast<quint32>(writerBuild));
        }
        if (ok && thumbnailSize > 0)
            ok = std::fwrite(png.constData(), 1, static_cast<std::size_t>(png.size()), stream) ==
                 static_cast<std::size_t>(png.size());
        if (!ok || !writing->Good()) {
            // An error already recorded is more precise, so the general message is set only when
            // there is none.
            if (writing->Good())
                writing->Fail(QCoreApplication::translate("FileInfoHeader", "The file's header could not be written."));
            writing->Commit();
            // The text is copied before CloseStream destroys the object that holds it.
            writeError = writing->Error();
            CloseStream();
            return false;
        }
        valid = true;
        streamOut = stream;
        return true;
    }
    if (mode == QLatin1String("r")) {
        // In read mode the same stream can be asked for again; each call moves it back to the
        // start of the content.
        if (accessKind != AccessCStream || !stream || !valid)
            return false;
        if (!ContentBlockFits(StreamFileSize(stream)) ||
            std::fseek(stream, static_cast<long>(contentOffset), SEEK_SET) != 0)
            return false;
        streamOut = stream;
        return true;
    }
    return false;
}

// Accepts only the stream that GetContentStream handed out. Once past that test the write is over
// whatever the result, and a further call is refused.
bool FileInfoHeader::FinishContentStream(FILE* contentStream, const ReplacingFile::Check& check)
{
    using namespace detail_fileinfo;
    if (!stream || !writing || contentStream != stream || mode != QLatin1String("w"))
        return false;
    // The length is measured from the end of the file, so the caller may have moved around in the
    // stream while writing.
    bool ok = std::fflush(stream) == 0 && std::fseek(stream, 0, SEEK_END) == 0;
    const long length = ok ? std::ftell(stream) : -1;
    ok = ok && length >= static_cast<long>(contentOffset) &&
         static_cast<quint64>(length - static_cast<long>(contentOffset)) <= std::numeric_limits<quint32>::max();
    if (ok) {
        // A file of 6124 bytes whose content starts at 5124 gets a size of 1000, written over the
        // zero that the header held until now.
        contentSize = static_cast<quint32>(length - static_cast<long>(contentOffset));
        ok = std::fseek(stream, kContentSizeOffset, SEEK_SET) == 0 && WriteLE32(stream, contentSize);
    }
    if (!ok && writing->Good())
        writing->Fail(QCoreApplication::translate("FileInfoHeader", "The content is too long for the file."));
    // Cleared before the commit, so that no member still refers to a stream whose owner is about
    // to be finished and destroyed.
    stream = nullptr;
    const bool written = writing->Commit(check);
    writeError = writing->Error();
    writing.reset();
    return written;
}

// The container lives only for this call, so when write throws, its destructor drops the
// unfinished file. An empty path or a kind outside the table fails before write is called, and
// failure then receives an empty text.
bool FileInfoHeader::WriteContentStream(const QString& path, int kind, const std::function<void(FILE*)>& write,
                                        QString* failure, const ReplacingFile::Check& check)
{
    FileInfoHeader container(path, AccessCStream, kind, QStringLiteral("w"));
    FILE* stream = nullptr;
    bool written = container.GetContentStream(stream);
    if (written) {
        write(stream);
        written = container.FinishContentStream(stream, check);
    }
    if (!written && failure != nullptr)
        *failure = container.writeError;
    return written;
}

void FileInfoHeader::CloseStream()
{
    // A write that was not finished leaves the previous file untouched.
    if (writing) {
        // Destroying the owner also disposes of its stream, so the pointer is only cleared;
        // falling through to fclose would close it twice.
        writing.reset();
        stream = nullptr;
        return;
    }
    if (stream) {
        std::fclose(stream);
        stream = nullptr;
    }
}

} // namespace Velira
