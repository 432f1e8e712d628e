/*
 * Stores strings in binary files as a length followed by bytes, and picks quoted tokens, lines and
 * words out of text files. The caller opens and closes the stream, whose position is all that
 * passes from one call to the next, so ReadString must start exactly where a WriteString record
 * begins. The readers that work by lines push back the first byte of the next line for the
 * following call.
 */
#include "engine/core/StringRecord.h"

#include <QtCore/QByteArray>
#include <algorithm>

namespace Velira {

namespace detail_stringrecord {

inline bool IsLineEnd(int c)
{
    return c == '\r' || c == '\n';
}

// White space inside a line: the C locale's blanks without the line ends.
inline bool IsBlank(int c)
{
    return c == ' ' || c == '\t' || c == '\v' || c == '\f';
}

// Bytes between the stream's position and its end, or -1 when the stream cannot tell (a pipe).
long long RemainingBytes(FILE* stream)
{
    // Measures by seeking to the end and back, so on success the caller reads on from where it
    // was.
    const long position = std::ftell(stream);
    if (position < 0)
        return -1;
    if (std::fseek(stream, 0, SEEK_END) != 0)
        return -1;
    const long end = std::ftell(stream);
    if (std::fseek(stream, position, SEEK_SET) != 0 || end < position)
        return -1;
    return static_cast<long long>(end) - position;
}

// From the end of a seekable stream the next ReadString finds no prefix and fails too, instead of
// taking bytes inside a record for a count.
bool FailCorrupted(FILE* stream, QString& text)
{
    text.clear();
    std::fseek(stream, 0, SEEK_END);
    return false;
}

} // namespace detail_stringrecord

void WriteString(FILE* stream, const QString& text)
{
    const QByteArray bytes = text.toLocal8Bit();
    const quint32 count = static_cast<quint32>(bytes.size());
    // The count is of encoded bytes, not characters. Shifting puts the low byte first on any
    // machine: 300 bytes give the prefix 2C 01 00 00.
    const unsigned char prefix[4] = {
        static_cast<unsigned char>(count & 0xffu), static_cast<unsigned char>((count >> 8) & 0xffu),
        static_cast<unsigned char>((count >> 16) & 0xffu), static_cast<unsigned char>((count >> 24) & 0xffu)};
    std::fwrite(prefix, 1, 4, stream);
    if (count > 0)
        std::fwrite(bytes.constData(), 1, count, stream);
}

bool ReadString(FILE* stream, QString& text)
{
    using namespace detail_stringrecord;
    unsigned char prefix[4];
    if (std::fread(prefix, 1, 4, stream) != 4)
        return FailCorrupted(stream, text);
    // Each byte is widened to unsigned before the shift, since a top byte of 128 or more moved up
    // by 24 bits would not fit a signed int.
    const quint32 count =
        quint32(prefix[0]) | (quint32(prefix[1]) << 8) | (quint32(prefix[2]) << 16) | (quint32(prefix[3]) << 24);
    if (count == 0) {
        text.clear();
        return true;
    }
    // The count comes from the file: never allocate or read more than the file still holds.
    const long long remaining = RemainingBytes(stream);
    if (remaining >= 0 && static_cast<long long>(count) > remaining)
        return FailCorrupted(stream, text);
    QByteArray bytes;
    if (remaining >= 0) {
        bytes.resize(static_cast<qsizetype>(count));
        if (std::fread(bytes.data(), 1, count, stream) != count)
            return FailCorrupted(stream, text);
    } else {
        // A stream without a known end grows the buffer only as the bytes arrive.
        constexpr quint32 chunk = 64 * 1024;
        quint32 done = 0;
        while (done < count) {
            // The last step takes just what is left: a count of 150000 arrives as 65536, 65536 and
            // 18928.
            const quint32 step = std::min(chunk, count - done);
            bytes.resize(static_cast<qsizetype>(done + step));
            if (std::fread(bytes.data() + done, 1, step, stream) != step)
                return FailCorrupted(stream, text);
            done += step;
        }
    }
    text = QString::fromLocal8Bit(bytes);
    return true;
}

void ReadQuotedString(FILE* stream, QString& text)
{
    constexpr int maxCharacters = 2048;
    text.clear();
    QByteArray bytes;
    bool open = false;
    // Each byte read uses up the limit: 47 skipped bytes and the opening quote leave 2000 for the
    // rest. Line ends between the quotes are kept as text, and a backslash escapes nothing.
    for (int i = 0; i < maxCharacters; ++i) {
        const int c = std::getc(stream);
        if (c == EOF)
            break;
        if (!open) {
            open = c == '"';
            continue;
        }
        if (c == '"')
            break;
        bytes.append(static_cast<char>(c));
    }
    text = QString::fromLocal8Bit(bytes);
}

void SkipLine(FILE* stream)
{
    using namespace detail_stringrecord;
    bool lineEnded = false;
    int c;
    while ((c = std::getc(stream)) != EOF) {
        if (IsLineEnd(c)) {
            lineEnded = true;
        } else if (lineEnded) {
            std::ungetc(c, stream);
            return;
        }
    }
}

void ReadTrimmedLine(FILE* stream, char* buffer, std::size_t bufferSize)
{
    using namespace detail_stringrecord;
    // One byte is kept for the terminator; with a bufferSize of 0 nothing is stored, yet the line
    // is still consumed.
    const std::size_t capacity = bufferSize > 0 ? bufferSize - 1 : 0;
    int c;
    do {
        c = std::getc(stream);
    } while (c != EOF && IsBlank(c));

    std::size_t stored = 0;
    std::size_t trailingBlanks = 0;
    while (c != EOF && !IsLineEnd(c)) {
        if (stored < capacity) {
            buffer[stored++] = static_cast<char>(c);
            // Counts the blanks that end the stored part, not the line: with a bufferSize of 4,
            // "ab cd" is stored as "ab " and comes out as "ab".
            trailingBlanks = IsBlank(c) ? trailingBlanks + 1 : 0;
        }
        c = std::getc(stream);
    }
    if (bufferSize > 0)
        buffer[stored - trailingBlanks] = '\0';
    if (c == EOF)
        return;
    while ((c = std::getc(stream)) != EOF && IsLineEnd(c)) {
    }
    if (c != EOF)
        std::ungetc(c, stream);
}

namespace detail_stringrecord {

// ReadWord and ReadToken; they differ only in a line that follows the word's line starting with
// white space.
bool ReadWordOrToken(FILE* stream, char* buffer, std::size_t bufferSize)
{
    const std::size_t capacity = bufferSize > 0 ? bufferSize - 1 : 0;
    std::size_t stored = 0;
    auto store = [&](int c) {
        if (stored < capacity)
            buffer[stored++] = static_cast<char>(c);
    };
    auto terminate = [&]() {
        if (bufferSize > 0)
            buffer[stored] = '\0';
    };

    int c = std::getc(stream);
    // At the end of the file the word is empty and the result still true, so a loop that reads
    // words until the line ends stops here too.
    if (c == EOF) {
        terminate();
        return true;
    }
    store(c); // the first character always belongs to the word
    for (;;) {
        c = std::getc(stream);
        if (c == EOF) {
            terminate();
            return true;
        }
        if (IsBlank(c)) {
            store(c);
            terminate();
            return false;
        }
        if (IsLineEnd(c)) {
            terminate();
            while ((c = std::getc(stream)) != EOF && IsLineEnd(c)) {
            }
            if (c == EOF)
                return true;
            std::ungetc(c, stream);
            return true;
        }
        store(c);
    }
}

} // namespace detail_stringrecord

bool ReadToken(FILE* stream, char* buffer, std::size_t bufferSize)
{
    return detail_stringrecord::ReadWordOrToken(stream, buffer, bufferSize);
}

} // namespace Velira
