/*
 * Stores the fuzzed bytes as a file, reads it through both access kinds of FileInfoHeader and
 * reports any difference in verdict or content. StreamContent wraps the C-stream side so that both
 * sides yield a success flag and a byte array. The seeds come from the header's own writer, once
 * from a content file for several kinds and once through a content stream.
 */
#include "FuzzTarget.h"

#include "engine/core/FileInfoHeader.h"

#include <QtGui/QImage>

using namespace Velira;

namespace VeliraFuzz {

namespace FileInfoHeaderTarget {
namespace {

// The content as the C-stream access hands it out, or nothing when it refuses.
bool StreamContent(const QString& path, QByteArray& content)
{
    FileInfoHeader header(path, FileInfoHeader::AccessCStream, FileKindNumber::Unknown, QStringLiteral("r"));
    FILE* stream = nullptr;
    // The stream is not closed here, and the header stays in scope until the read is done.
    if (!header.GetContentStream(stream))
        return false;
    content = QByteArray(static_cast<qsizetype>(header.contentSize), '\0');
    // A short read counts as a refusal. A content size of 0 succeeds, since fread then returns 0,
    // and leaves the array empty.
    return std::fread(content.data(), 1, header.contentSize, stream) == header.contentSize;
}

bool Run(const std::uint8_t* data, std::size_t size)
{
    // The name is appended without a separator, so the folder string has to end in one.
    const QString path = FreshWorkFolder() + QStringLiteral("input.zpac");
    if (!WriteBytes(path, data, size))
        return false;
    FileInfoHeader qtRead(path);
    const FileInfoHeader streamRead(path, FileInfoHeader::AccessCStream, FileKindNumber::Unknown, QStringLiteral("r"));
    // Both access kinds follow one rule: they accept and refuse the same headers and hand out
    // the same content.
    if (qtRead.valid != streamRead.valid)
        OracleFailed("file_info_header", "the two access kinds disagree on the header");
    QByteArray content;
    QByteArray streamed;
    // Both reads run even when the header is invalid, so the refusal paths are exercised too.
    const bool hasContent = qtRead.GetContent(content);
    const bool hasStreamed = StreamContent(path, streamed);
    // Content is compared only if both reads succeed. One success and one refusal is a failure,
    // two refusals agree.
    if (qtRead.valid && (hasContent != hasStreamed || (hasContent && content != streamed)))
        OracleFailed("file_info_header", "the two access kinds disagree on the content");
    // The thumbnail is read only to exercise its decoding; the result and the image are not
    // checked.
    QImage thumbnail;
    qtRead.GetThumbnail(thumbnail);
    return qtRead.valid && hasContent;
}

} // namespace
} // namespace FileInfoHeaderTarget

// Shared with the content-extraction target.
void WriteContainerSeeds(std::vector<QByteArray>& seeds)
{
    // The array's size includes the terminating zero, hence the minus one below: 12 bytes repeated
    // 8 times make 96 bytes of content.
    static const char kZipStart[] = "PK\x03\x04 garment";
    const QString folder = FreshWorkFolder();
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    struct Seed
    {
        int kind;
        QByteArray content;
        bool withPicture;
    };
    // Covers repeated content with a picture, short content without one, and empty content.
    const Seed list[] = {
        {FileKindNumber::ZPAC, QByteArray(kZipStart, sizeof kZipStart - 1).repeated(8), true},
        {FileKindNumber::FAB, QByteArray("fabric"), false},
        {FileKindNumber::AVS, QByteArray(), false},
    };
    for (const Seed& seed : list) {
        // Each pass reuses the same two file names, so the finished bytes must be collected before
        // the next pass.
        const QString path = folder + QStringLiteral("seed.bin");
        const QString content = folder + QStringLiteral("content.tmp");
        if (!WriteBytes(content, reinterpret_cast<const std::uint8_t*>(seed.content.constData()),
                        static_cast<std::size_t>(seed.content.size())))
            continue;
        FileInfoHeader header(path, FileInfoHeader::AccessQtFile, seed.kind, QStringLiteral("w"));
        // Content and thumbnail are handed over before Write, which produces the file.
        header.TakeContentFromFile(content);
        if (seed.withPicture)
            header.SetThumbnail(picture);
        if (header.Write())
            seeds.push_back(ReadBytes(path));
    }
    const QString streamed = folder + QStringLiteral("streamed.pos");
    FileInfoHeader header(streamed, FileInfoHeader::AccessCStream, FileKindNumber::POS, QStringLiteral("w"));
    FILE* stream = nullptr;
    if (header.GetContentStream(stream)) {
        // Writes 12 bytes without a terminator. The file becomes a seed only after
        // FinishContentStream succeeds.
        std::fputs("pose content", stream);
        if (header.FinishContentStream(stream))
            seeds.push_back(ReadBytes(streamed));
    }
}

const Target kFileInfoHeader = {"file_info_header", FileInfoHeaderTarget::Run, WriteContainerSeeds};

} // namespace VeliraFuzz
