/*
 * Feeds a byte string or the content of a file through one Qt hash object and turns the 16 result
 * bytes into hexadecimal text. The input set last decides which of the two is digested. Both ways
 * run the same restart, update and finish steps on the shared hash and result array, so an object
 * can be used again, one computation after the other.
 */
#include "engine/project/MessageDigest.h"

#include <QtCore/QFile>

#include <algorithm>

namespace Velira {

MessageDigest::MessageDigest() = default;

MessageDigest::~MessageDigest() = default;

void MessageDigest::SetInputBytes(const QByteArray& bytes)
{
    inputBytes = bytes;
    inputKind = InputKind::Text;
}

void MessageDigest::SetInputPath(const QString& path)
{
    inputPath = path;
    inputKind = InputKind::File;
}

QString MessageDigest::GetDigestText()
{
    resultText.clear();
    return ComputeHex();
}

QString MessageDigest::ComputeHex()
{
    // An empty byte string still gives all 32 digits here, while an empty file gives an empty text
    // further down.
    if (inputKind == InputKind::Text) {
        Restart();
        Update(reinterpret_cast<const unsigned char*>(inputBytes.constData()), std::size_t(inputBytes.size()));
        Final();
        resultText = FormatResult();
        return resultText;
    }
    resultText.clear();
    if (inputPath.isEmpty())
        return resultText;
    QFile file(inputPath);
    if (!file.open(QIODevice::ReadOnly))
        return resultText;
    if (DigestFile(file) > 0)
        resultText = FormatResult();
    return resultText;
}

void MessageDigest::Restart()
{
    hash.reset();
    result.fill(0);
}

void MessageDigest::Update(const unsigned char* bytes, std::size_t count)
{
    if (count > 0)
        hash.addData(QByteArrayView(reinterpret_cast<const char*>(bytes), qsizetype(count)));
}

void MessageDigest::Final()
{
    const QByteArray digest = hash.result();
    std::copy_n(reinterpret_cast<const std::uint8_t*>(digest.constData()),
                std::min<std::size_t>(result.size(), std::size_t(digest.size())), result.begin());
}

QString MessageDigest::FormatResult() const
{
    const QByteArray bytes(reinterpret_cast<const char*>(result.data()), qsizetype(result.size()));
    return QString::fromLatin1(bytes.toHex());
}

qint64 MessageDigest::DigestFile(QIODevice& file)
{
    constexpr qint64 blockSize = 2048;
    Restart();
    qint64 total = 0;
    char block[blockSize];
    for (;;) {
        const qint64 count = file.read(block, blockSize);
        if (count > 0) {
            Update(reinterpret_cast<const unsigned char*>(block), std::size_t(count));
            total += count;
        }
        // A file of 5,000 bytes is read as 2,048, 2,048 and 904, and the short third block ends
        // the loop; one of 4,096 bytes needs a third read that returns 0.
        if (count < blockSize)
            break;
    }
    file.close();
    Final();
    return total;
}

} // namespace Velira
