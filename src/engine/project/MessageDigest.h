#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QCryptographicHash>
#include <QtCore/QString>

#include <array>
#include <cstdint>

class QIODevice;

namespace Velira {

// The RFC 1321 message digest of a byte string or of a file, as 32 lower-case hexadecimal digits.
// The computation itself is Qt's (QCryptographicHash::Md5); this class only feeds it and formats the
// result. The digest serves as the check text of the garment information block, which detects
// accidental damage only: it authenticates nothing, and nothing may rely on it for security.
class MessageDigest
{
public:
    // What the digest is taken of.
    enum class InputKind
    {
        Text = 1, // the byte string
        File = 2, // the file named by the path
    };

    MessageDigest();
    ~MessageDigest();
    MessageDigest(const MessageDigest&) = delete;
    MessageDigest& operator=(const MessageDigest&) = delete;

    // Digests these bytes (input kind 1).
    void SetInputBytes(const QByteArray& bytes);
    // Digests the file at this path (input kind 2).
    void SetInputPath(const QString& path);
    InputKind GetInputKind() const { return inputKind; }

    // Empties the result text, then computes it (ComputeHex).
    QString GetDigestText();
    // Computes the digest of the input and formats it. For a file, an empty path, a file that
    // cannot be opened and an empty file all give an empty text.
    QString ComputeHex();

    // The steps of one computation: Restart, Update with the bytes (any number of times), then Final,
    // which fills the 16 result bytes.
    void Restart();
    void Update(const unsigned char* bytes, std::size_t count);
    void Final();
    const std::array<std::uint8_t, 16>& GetResult() const { return result; }
    // The 16 result bytes as 32 lower-case hexadecimal digits.
    QString FormatResult() const;

    // Restarts the computation and digests the whole of an open file, reading it in blocks of 2,048
    // bytes until a short block; closes the file and finishes the computation. Returns the number of
    // bytes read.
    qint64 DigestFile(QIODevice& file);

private:
    QByteArray inputBytes;
    QString inputPath;
    InputKind inputKind = InputKind::Text;
    QCryptographicHash hash{QCryptographicHash::Md5};
    std::array<std::uint8_t, 16> result{};
    QString resultText;
};

} // namespace Velira
