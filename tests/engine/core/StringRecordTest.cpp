#include "engine/core/StringRecord.h"

#include <QtCore/QByteArray>
#include <cstdio>
#include <gtest/gtest.h>
#include <memory>

using namespace Velira;

namespace string_record_test {

struct FileCloser
{
    void operator()(FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<FILE, FileCloser>;

// A real, seekable stream holding the bytes, positioned at its start.
File StreamOf(const QByteArray& bytes)
{
    File file(std::tmpfile());
    if (file) {
        std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), file.get());
        std::rewind(file.get());
    }
    return file;
}

QByteArray Contents(FILE* file)
{
    std::rewind(file);
    QByteArray bytes;
    int c;
    while ((c = std::getc(file)) != EOF)
        bytes.append(static_cast<char>(c));
    return bytes;
}

QByteArray Rest(FILE* file)
{
    QByteArray bytes;
    int c;
    while ((c = std::getc(file)) != EOF)
        bytes.append(static_cast<char>(c));
    return bytes;
}

} // namespace string_record_test

namespace srt = string_record_test;

TEST(StringRecordTest, RecordLayoutAndRoundTrip)
{
    srt::File file(std::tmpfile());
    ASSERT_TRUE(file);
    const QString nonAscii = QString::fromUtf8("Stoff \xc3\xa4\xc3\xb6 \xe6\x9c\x8d"); // 2 + 2 + 3 byte characters
    WriteString(file.get(), QString());
    WriteString(file.get(), "ab");
    WriteString(file.get(), nonAscii);

    const QByteArray bytes = srt::Contents(file.get());
    EXPECT_EQ(bytes.left(4), QByteArray(4, '\0'));
    EXPECT_EQ(bytes.mid(4, 6), QByteArray("\x02\x00\x00\x00"
                                          "ab",
                                          6));
    // The count is the number of encoded bytes, little-endian.
    const QByteArray encoded = nonAscii.toUtf8();
    EXPECT_EQ(static_cast<unsigned char>(bytes[10]), encoded.size());
    EXPECT_EQ(bytes.mid(14), encoded);

    std::rewind(file.get());
    QString text = "stale";
    EXPECT_TRUE(ReadString(file.get(), text));
    EXPECT_TRUE(text.isEmpty());
    EXPECT_TRUE(ReadString(file.get(), text));
    EXPECT_EQ(text, "ab");
    EXPECT_TRUE(ReadString(file.get(), text));
    EXPECT_EQ(text, nonAscii);
}

TEST(StringRecordTest, CorruptedRecordsFailWithoutReadingPastTheEnd)
{
    struct Case
    {
        const char* what;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"count larger than the rest", QByteArray("\x05\x00\x00\x00"
                                                  "abcd",
                                                  8)},
        {"huge count", QByteArray("\xff\xff\xff\xff"
                                  "abcd",
                                  8)},
        {"count cut short", QByteArray("\x02\x00", 2)},
    };
    for (const Case& c : cases) {
        srt::File file = srt::StreamOf(c.bytes);
        QString text = "stale";
        EXPECT_FALSE(ReadString(file.get(), text)) << c.what;
        EXPECT_TRUE(text.isEmpty()) << c.what;
        // The stream is left at its end, so the records that would follow fail too.
        EXPECT_EQ(std::getc(file.get()), EOF) << c.what;
        EXPECT_FALSE(ReadString(file.get(), text)) << c.what;
    }
}

TEST(StringRecordTest, QuotedStringReader)
{
    srt::File file = srt::StreamOf("  \"a b\" rest");
    QString text;
    ReadQuotedString(file.get(), text);
    EXPECT_EQ(text, "a b");
    EXPECT_EQ(srt::Rest(file.get()), " rest");

    // Unclosed token: what was gathered is the result.
    file = srt::StreamOf("x \"open end");
    ReadQuotedString(file.get(), text);
    EXPECT_EQ(text, "open end");

    // No quote at all: empty, and no more than 2048 characters are read.
    file = srt::StreamOf(QByteArray(3000, 'z'));
    text = "stale";
    ReadQuotedString(file.get(), text);
    EXPECT_TRUE(text.isEmpty());
    EXPECT_EQ(srt::Rest(file.get()).size(), 3000 - 2048);
}

TEST(StringRecordTest, SkipLineStopsAtNextNonEmptyLine)
{
    srt::File file = srt::StreamOf("first line\r\n\r\nxyz");
    SkipLine(file.get());
    EXPECT_EQ(srt::Rest(file.get()), "xyz");

    file = srt::StreamOf("only line");
    SkipLine(file.get());
    EXPECT_EQ(std::getc(file.get()), EOF);
}

TEST(StringRecordTest, TrimmedLineReader)
{
    char buffer[64];
    srt::File file = srt::StreamOf("\t  v 1.0 2.0 \r\nnext\n");
    ReadTrimmedLine(file.get(), buffer, sizeof buffer);
    EXPECT_STREQ(buffer, "v 1.0 2.0");
    EXPECT_EQ(std::getc(file.get()), 'n');

    // Last line without a line end.
    file = srt::StreamOf("  last words  ");
    ReadTrimmedLine(file.get(), buffer, sizeof buffer);
    EXPECT_STREQ(buffer, "last words");
    EXPECT_EQ(std::getc(file.get()), EOF);

    // A line longer than the buffer is cut; the rest of the line is consumed.
    char small[5];
    file = srt::StreamOf("abcdefgh\nz");
    ReadTrimmedLine(file.get(), small, sizeof small);
    EXPECT_STREQ(small, "abcd");
    EXPECT_EQ(std::getc(file.get()), 'z');
}

TEST(StringRecordTest, TokenReader)
{
    // A token ends with its line whatever the next line starts with; the line ends are consumed.
    char buffer[32];
    srt::File file = srt::StreamOf("ab\r\n\n c");
    EXPECT_TRUE(ReadToken(file.get(), buffer, sizeof buffer));
    EXPECT_STREQ(buffer, "ab");
    EXPECT_EQ(std::getc(file.get()), ' ');
    file = srt::StreamOf("f 12\n");
    EXPECT_FALSE(ReadToken(file.get(), buffer, sizeof buffer));
    EXPECT_STREQ(buffer, "f ");
}
