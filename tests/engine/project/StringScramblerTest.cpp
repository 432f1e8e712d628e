#include "engine/project/StringScrambler.h"
#include "engine/project/MessageDigest.h"

#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

using namespace Velira;

// The check text is the RFC 1321 digest: the test suite of the RFC, including inputs of more than
// one 64-byte block.
TEST(StringScrambler, CheckTextIsTheRfc1321DigestInLowerCaseHex)
{
    const struct
    {
        const char* text;
        const char* digest;
    } cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(MakeCheckText(QString::fromLatin1(c.text)), QLatin1String(c.digest));
    }
}

// The check text is taken of Latin-1 bytes: a character outside Latin-1 counts as "?", a Latin-1
// character as its one byte, and the bytes end at the first zero.
TEST(StringScrambler, CheckTextTakesLatin1BytesUpToTheFirstZero)
{
    EXPECT_EQ(MakeCheckText(QStringLiteral("a\u4e2db")), MakeCheckText(QStringLiteral("a\u0416b")));
    EXPECT_EQ(MakeCheckText(QStringLiteral("a\u4e2db")), MakeCheckText(QStringLiteral("a?b")));
    EXPECT_NE(MakeCheckText(QStringLiteral("\u00e9")), MakeCheckText(QStringLiteral("?")));
    MessageDigest latin1Byte;
    latin1Byte.SetInputBytes(QByteArray("\xe9"));
    EXPECT_EQ(MakeCheckText(QStringLiteral("\u00e9")), latin1Byte.GetDigestText());
    EXPECT_EQ(MakeCheckText(QString::fromLatin1("abc\0def", 7)), QLatin1String("900150983cd24fb0d6963f7d28e17f72"));
}

// Files are digested in blocks: sizes around the block size give the digest of their bytes; an
// empty path, a missing file and an empty file give no text.
TEST(StringScrambler, FileDigestCoversWholeFileAndGivesNothingForNoBytes)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const int size : {3, 2047, 2048, 4096, 5000}) {
        SCOPED_TRACE(size);
        QByteArray bytes(size, '\0');
        for (int i = 0; i < size; ++i)
            bytes[i] = char('a' + i % 26);
        const QString path = folder.filePath(QStringLiteral("data%1").arg(size));
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        ASSERT_EQ(out.write(bytes), size);
        out.close();

        MessageDigest fromFile;
        fromFile.SetInputPath(path);
        EXPECT_EQ(fromFile.GetInputKind(), MessageDigest::InputKind::File);
        EXPECT_EQ(fromFile.GetDigestText(), MakeCheckText(QString::fromLatin1(bytes)));

        QFile in(path);
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        MessageDigest direct;
        EXPECT_EQ(direct.DigestFile(in), size);
        EXPECT_FALSE(in.isOpen());
        EXPECT_EQ(direct.FormatResult(), MakeCheckText(QString::fromLatin1(bytes)));
    }
    ASSERT_TRUE(QFile(folder.filePath(QStringLiteral("empty"))).open(QIODevice::WriteOnly));
    for (const QString& path :
         {QString(), folder.filePath(QStringLiteral("missing")), folder.filePath(QStringLiteral("empty"))}) {
        SCOPED_TRACE(path.toStdString());
        MessageDigest digest;
        digest.SetInputPath(path);
        EXPECT_TRUE(digest.GetDigestText().isEmpty());
    }
}

// Scrambling turns every 16-bit character into four hexadecimal digits and unscrambling gives the
// text back, whatever its length (the shuffle table repeats every 20 positions) and its codes.
TEST(StringScrambler, ScrambledTextIsFourHexDigitsPerCharacterAndUnscramblesBack)
{
    QString everyCode;
    for (int code = 0; code < 0x10000; code += 7)
        everyCode.append(QChar(char16_t(code)));
    QString wide;
    for (int code = 255; code <= 4095; code += 97)
        wide.append(QChar(char16_t(code)));
    const QString texts[] = {QString(),
                             QStringLiteral("A"),
                             QStringLiteral("12 test 265 1.2.3.4 "),
                             QString(QChar(char16_t(0))) + QChar(char16_t(0xffff)),
                             wide,
                             everyCode};
    for (const QString& text : texts) {
        SCOPED_TRACE(text.size());
        const QString scrambled = ScrambleText(text);
        ASSERT_EQ(scrambled.size(), 4 * text.size());
        for (const QChar c : scrambled)
            ASSERT_TRUE((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f')) << int(c.unicode());
        EXPECT_EQ(UnscrambleTextV2(scrambled), text);
    }
    EXPECT_TRUE(UnscrambleTextV1(QString()).isEmpty());
    // The tables are part of the file format: a block written today must read back in later versions.
    EXPECT_EQ(ScrambleText(QStringLiteral("A")), QLatin1String("997e"));
}

// Characters left over after the last whole group are ignored, and characters that no scrambler
// writes (a damaged text) unscramble into other characters without failing.
TEST(StringScrambler, LeftoverAndForeignCharactersAreHarmless)
{
    const QString base = ScrambleText(QStringLiteral("hello"));
    for (int extra = 0; extra < 4; ++extra) {
        SCOPED_TRACE(extra);
        const QString text = base + QString(extra, QLatin1Char('7'));
        EXPECT_EQ(UnscrambleTextV2(text).size(), 5);
        EXPECT_EQ(UnscrambleTextV1(text).size(), text.size() / 2);
    }
    EXPECT_EQ(UnscrambleTextV2(QStringLiteral("zz\u4e2d-")).size(), 1);
    EXPECT_EQ(UnscrambleTextV1(QStringLiteral("\u4e2d\uffff!")).size(), 1);
    EXPECT_LE(UnscrambleTextV1(QStringLiteral("\u4e2d\uffff")).at(0).unicode(), 255);
}
