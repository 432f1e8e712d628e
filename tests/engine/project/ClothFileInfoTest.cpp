#include "engine/project/ClothFileInfo.h"

#include "engine/core/StringRecord.h"
#include "engine/project/StringScrambler.h"
#include "engine/scene/arrange/RecordStreams.h"

#include <gtest/gtest.h>

#include <QtCore/QByteArray>

#include <cstdio>
#include <limits>

using namespace Velira;

namespace ClothFileInfoTestDetail {

using File = RecordStreams::FilePtr;

File StreamOf(const QByteArray& bytes)
{
    return RecordStreams::StreamOf(bytes.toStdString());
}

QByteArray BytesOf(std::FILE* file)
{
    std::fflush(file);
    std::rewind(file);
    QByteArray bytes;
    char buffer[1024];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
        bytes.append(buffer, qsizetype(n));
    return bytes;
}

// The stored string record of a text.
QByteArray StringRecord(const QString& stored)
{
    File file(std::tmpfile());
    WriteString(file.get(), stored);
    return BytesOf(file.get());
}

// A current-form block of fields text, followed by the check text that verifies it.
QByteArray CheckedBlock(const QString& fields)
{
    return StringRecord(ScrambleText(fields + MakeCheckText(fields)));
}

QByteArray WrittenBlock(ClothFileInfo& info)
{
    File file(std::tmpfile());
    info.Write(file.get());
    return BytesOf(file.get());
}

// Blocks of the old forms, scrambled with the version-1 tables by a separate implementation. The
// fields: "3 7 12 alpha beta gamma delta " (garment versions up to 54) and "5 BRE " (version 56),
// each followed by its check text.
const char kLegacyBlock[] =
    "505e2353eeccdea9ee27c15333ce57555e0d23e7e7ce031ee399ee977e0503aeee903e23e303937c939333e33e9"
    "0c3e03e3c330ee0533e2ce30e303e0eac";
const char kVersion56Block[] = "5e0cee3c90a9e35e9e0933efeeae330ce3c3e3e0aca3eea99e3cee0e9ee05eca39e32eec0af3";
// A block of today's form made the same way: "42 test 265 3.1.4.1 " and its check text.
const char kCurrentBlock[] =
    "22c979999c0cca4c9c8979912299c99290e29919929c9c99099c9e7c29c97c99929999909920c949e0999c99799c99400949a099"
    "9c99c99092fc0929ec999c99a9909a0009491c999c998990970cc99900999099299c4299cc9900999c99a998c099c492e9999999";

} // namespace ClothFileInfoTestDetail

using namespace ClothFileInfoTestDetail;

// A written entry always says "test" and a client version, and reads back as written, the whole
// range of edit counts included (the count is printed unsigned).
TEST(ClothFileInfo, WrittenEntryReadsBackFieldByField)
{
    for (const qint32 count : {0, 1, 17, std::numeric_limits<qint32>::max(), -1}) {
        SCOPED_TRACE(count);
        ClothFileInfo info;
        info.ID = QStringLiteral("someone else");
        info.ClientVersion.clear();
        info.ModifCount = count;
        info.FileVersion = 265;
        const QByteArray block = WrittenBlock(info);
        EXPECT_EQ(info.GetName(), QLatin1String("test"));
        EXPECT_EQ(info.ClientVersion, QLatin1String("0.0.0.0"));

        ClothFileInfo again;
        again.ClientVersion = QStringLiteral("stale");
        File stream = StreamOf(block + QByteArray("rest"));
        ASSERT_TRUE(again.Read(stream.get(), 265));
        EXPECT_EQ(again.ModifCount, count);
        EXPECT_EQ(again.ID, QLatin1String("test"));
        EXPECT_EQ(again.FileVersion, 265);
        EXPECT_EQ(again.ClientVersion, QLatin1String("0.0.0.0"));
        char rest[5] = {};
        EXPECT_EQ(std::fread(rest, 1, 4, stream.get()), 4u) << "the stream stays after the block";
        EXPECT_STREQ(rest, "rest");
    }
}

// Every form the garment versions select, with what each sets and whether it verifies. Fields are
// kept as parsed whatever the outcome; a failed client-number form leaves the client version.
TEST(ClothFileInfo, EachGarmentVersionReadsItsOwnForm)
{
    const QString upperCheck = MakeCheckText(QStringLiteral("4 test 265 1.0.0.0 ")).toUpper();
    const struct Case
    {
        const char* name;
        unsigned version;
        QByteArray bytes;
        bool valid;
        qint32 modifCount, fileVersion, legacy1, legacy2;
        const char* id;
        const char* client;
    } cases[] = {
        {"current form made elsewhere", 265, StringRecord(QLatin1String(kCurrentBlock)), true, 42, 265, 0, 0, "test",
         "3.1.4.1"},
        {"current form, other ID", 200, CheckedBlock(QStringLiteral("8 anna 230 2.0.1.7 ")), true, 8, 230, 0, 0, "anna",
         "2.0.1.7"},
        {"current form, four parts", 265, CheckedBlock(QStringLiteral("4  265 1.0.0.0 ")), false, 0, 0, 0, 0, "test",
         "0.0.0.0"},
        {"current form, ID with a blank", 265, CheckedBlock(QStringLiteral("4 a b 265 1.0.0.0 ")), false, 4, 0, 0, 0,
         "a", "265"},
        {"current form, upper-case check", 265,
         StringRecord(ScrambleText(QStringLiteral("4 test 265 1.0.0.0 ") + upperCheck)), false, 4, 265, 0, 0, "test",
         "1.0.0.0"},
        {"current form, leading zero", 265, CheckedBlock(QStringLiteral("04 test 265 1.0.0.0 ")), false, 4, 265, 0, 0,
         "test", "1.0.0.0"},
        {"client number, five parts", 150, CheckedBlock(QStringLiteral("4 bob 150 7 ")), true, 4, 150, 0, 0, "bob",
         "7"},
        {"client number, four parts", 58, CheckedBlock(QStringLiteral("4  150 7 ")), true, 4, 150, 0, 0, "test", "7"},
        {"client number, wrong check", 199, StringRecord(ScrambleText(QStringLiteral("4 bob 150 7 ") + upperCheck)),
         false, 4, 150, 0, 0, "bob", "0.0.0.0"},
        {"client number, three parts", 120, CheckedBlock(QStringLiteral("4 150 ")), false, 0, 0, 0, 0, "test",
         "0.0.0.0"},
        {"ID form, version 57", 57, CheckedBlock(QStringLiteral("9 anna ")), true, 9, 0, 0, 0, "anna", "0.0.0.0"},
        {"ID form, version 57, no check", 57, StringRecord(ScrambleText(QStringLiteral("9 anna"))), false, 9, 0, 0, 0,
         "anna", "0.0.0.0"},
        {"ID form, version 56", 56, StringRecord(QLatin1String(kVersion56Block)), true, 5, 0, 0, 0, "BRE", "0.0.0.0"},
        {"version 55 is not looked at", 55, StringRecord(QStringLiteral("anything")), true, 0, 0, 0, 0, "test",
         "0.0.0.0"},
        {"legacy form", 54, StringRecord(QLatin1String(kLegacyBlock)), true, 12, 0, 3, 7, "test", "0.0.0.0"},
        {"legacy form read as version 56", 56, StringRecord(QLatin1String(kLegacyBlock)), false, 3, 0, 0, 0, "7",
         "0.0.0.0"},
        {"legacy form, text file", 49, QByteArray("\n  ") + kLegacyBlock + "\n", true, 12, 0, 3, 7, "test", "0.0.0.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClothFileInfo info;
        File stream = StreamOf(c.bytes);
        EXPECT_EQ(info.Read(stream.get(), c.version), c.valid);
        EXPECT_EQ(info.ModifCount, c.modifCount);
        EXPECT_EQ(info.FileVersion, c.fileVersion);
        EXPECT_EQ(info.LegacyValue1, c.legacy1);
        EXPECT_EQ(info.LegacyValue2, c.legacy2);
        EXPECT_EQ(info.ID, QLatin1String(c.id));
        EXPECT_EQ(info.ClientVersion, QLatin1String(c.client));
    }
}

// Changing any one character of a stored block changes one character of its fields or of its check
// text, so the block no longer verifies; a cut block or one whose count overruns the file fails.
TEST(ClothFileInfo, DamagedOrTruncatedBlockFails)
{
    ClothFileInfo written;
    written.ModifCount = 3;
    written.FileVersion = 265;
    written.ClientVersion = QStringLiteral("1.4.2.9");
    const QByteArray block = WrittenBlock(written);
    for (qsizetype i = 4; i < block.size(); ++i) {
        QByteArray damaged = block;
        damaged[i] = damaged[i] == '0' ? '1' : '0';
        ClothFileInfo info;
        File stream = StreamOf(damaged);
        EXPECT_FALSE(info.Read(stream.get(), 265)) << "character " << i;
    }
    for (qsizetype length = 0; length < block.size(); length += 7) {
        ClothFileInfo info;
        File stream = StreamOf(block.left(length));
        EXPECT_FALSE(info.Read(stream.get(), 265)) << "cut to " << length;
    }
}

// Words of the old forms are at most 1,023 bytes: a longer token or word makes the block invalid
// and is consumed whole, never more than the block.
TEST(ClothFileInfo, OverlongOldWordsAreRefused)
{
    const QByteArray longToken(1024, '5');
    File text = StreamOf(longToken + " " + kLegacyBlock);
    ClothFileInfo info;
    EXPECT_FALSE(info.Read(text.get(), 40));
    EXPECT_TRUE(info.Read(text.get(), 40)) << "the next token is the next block";
    EXPECT_EQ(info.ModifCount, 12);

    const QString longId(1024, QLatin1Char('x'));
    const QString fields = QStringLiteral("9 ") + longId + QLatin1Char(' ');
    ClothFileInfo withLongId;
    File stream = StreamOf(StringRecord(ScrambleText(fields + MakeCheckText(fields))));
    EXPECT_FALSE(withLongId.Read(stream.get(), 57));
    EXPECT_EQ(withLongId.ID, QLatin1String("test"));
}
