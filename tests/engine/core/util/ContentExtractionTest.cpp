/*
 * Checks how the content of a container file is extracted to a temporary file, and the path checks
 * used around loading and saving. The extraction tests wrap a content file through FileInfoHeader
 * in write mode, damage the result where needed and pass it to MakeContentToFile. Its return
 * value, out, extracted and log are compared together, because no single one tells the whole
 * outcome.
 */
#include "engine/core/util/ContentExtraction.h"
#include "engine/core/FileInfoHeader.h"
#include "engine/core/VersionInfo.h"
#include "engine/core/util/ProgramFolders.h"
#include "engine/core/util/TemporaryFolders.h"

#include "UtilTestSupport.h"

#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>

using namespace Velira;

namespace VeliraUtilTest {

using UtilContentExtraction = TemporaryFolderTest;

TEST_F(UtilContentExtraction, ContainerContentIsWrittenToANewTemporaryFile)
{
    static const char kBlock[] = "PK\x03\x04 zipped garment content";
    // Without the terminating zero the block is 27 bytes, so the content is 50 * 27 = 1350 bytes.
    const QByteArray content = QByteArray(kBlock, sizeof kBlock - 1).repeated(50);
    ASSERT_TRUE(WriteFile(root + "content.tmp", content));
    {
        FileInfoHeader header(root + "shirt.zpac", FileInfoHeader::AccessQtFile, FileKindNumber::ZPAC, "w");
        ASSERT_TRUE(header.TakeContentFromFile(root + "content.tmp"));
        ASSERT_TRUE(header.Write());
    }

    QString out;
    bool extracted = false;
    // Text already in the log has to survive, since the function appends to what the caller has
    // collected.
    QString log = "earlier,";
    ASSERT_TRUE(MakeContentToFile(root + "shirt.zpac", FileKindNumber::ZPAC, out, extracted, log));
    EXPECT_TRUE(extracted);
    EXPECT_EQ(out, root + "temp/1000/shirt.zpac");
    EXPECT_EQ(ReadFile(out), content);
    EXPECT_TRUE(log.startsWith("earlier,"));
}

TEST_F(UtilContentExtraction, ContainerCutInsideItsContentFailsAndLeavesNoFile)
{
    // A download or copy that stopped early: the header promises more content than the file holds.
    ASSERT_TRUE(WriteFile(root + "content.tmp", QByteArray(4000, 'c')));
    {
        FileInfoHeader header(root + "cut.zpac", FileInfoHeader::AccessQtFile, FileKindNumber::ZPAC, "w");
        ASSERT_TRUE(header.TakeContentFromFile(root + "content.tmp"));
        ASSERT_TRUE(header.Write());
    }
    QFile file(root + "cut.zpac");
    // The content is 4000 bytes, so losing the last 100 leaves the header whole with 3900 bytes of
    // content.
    ASSERT_TRUE(file.resize(file.size() - 100));

    QString out;
    // Starts as true so that the check below proves the function resets it on failure.
    bool extracted = true;
    QString log;
    EXPECT_FALSE(MakeContentToFile(root + "cut.zpac", FileKindNumber::ZPAC, out, extracted, log));
    EXPECT_FALSE(extracted);
    EXPECT_TRUE(log.endsWith("[GetContent fail=" + root + "cut.zpac],")) << log.toStdString();
    EXPECT_FALSE(QFileInfo::exists(root + "temp/1000/cut.zpac"));
}

TEST_F(UtilContentExtraction, ContainerCutInsideItsHeaderIsRefusedNotPassedOnAsAnOlderFile)
{
    ASSERT_TRUE(WriteFile(root + "content.tmp", QByteArray(400, 'c')));
    {
        FileInfoHeader header(root + "whole.zpac", FileInfoHeader::AccessQtFile, FileKindNumber::ZPAC, "w");
        ASSERT_TRUE(header.TakeContentFromFile(root + "content.tmp"));
        ASSERT_TRUE(header.Write());
    }
    const QByteArray whole = ReadFile(root + "whole.zpac");
    const FileInfoHeader sound(root + "whole.zpac");
    ASSERT_TRUE(sound.valid);
    // The header block starts at byte 24, so a cut at 24 keeps none of it and a cut at headerEnd -
    // 1 lacks only its last byte.
    const qsizetype headerEnd = 24 + sound.headerBlockLength;
    // Cut inside the signature, right after it, inside the prefix and inside the header block.
    for (const qsizetype cut :
         {qsizetype(1), qsizetype(9), qsizetype(16), qsizetype(20), qsizetype(24), qsizetype(60), headerEnd - 1}) {
        SCOPED_TRACE(cut);
        const QString path = root + "cut.zpac";
        ASSERT_TRUE(WriteFile(path, whole.left(cut)));
        // Both access modes must reach the same verdict: not valid, but damaged, which sets a cut
        // container apart from a file that never was one.
        const FileInfoHeader qtRead(path, FileInfoHeader::AccessQtFile, FileKindNumber::ZPAC, "r");
        EXPECT_FALSE(qtRead.valid);
        EXPECT_TRUE(qtRead.damaged);
        const FileInfoHeader streamRead(path, FileInfoHeader::AccessCStream, FileKindNumber::ZPAC, "r");
        EXPECT_FALSE(streamRead.valid);
        EXPECT_TRUE(streamRead.damaged);
        QString out;
        bool extracted = true;
        QString log;
        EXPECT_FALSE(MakeContentToFile(path, FileKindNumber::ZPAC, out, extracted, log));
        EXPECT_FALSE(extracted);
        EXPECT_TRUE(log.endsWith("[Corrupted file=" + path + "],")) << log.toStdString();
    }
    // Files that merely do not start with a signature stay older files.
    for (const QByteArray& older : {QByteArray("Version: 3\n"), QByteArray("PK\x03\x04", 4), QByteArray("x")}) {
        // Length alone does not decide: the single byte x is an older file, while a container cut
        // to its first byte counts as damaged above.
        ASSERT_TRUE(WriteFile(root + "older.pac", older));
        const FileInfoHeader header(root + "older.pac");
        EXPECT_FALSE(header.valid);
        EXPECT_FALSE(header.damaged) << older.constData();
    }
}

TEST_F(UtilContentExtraction, FilesWithoutContainerAndMissingFiles)
{
    ASSERT_TRUE(WriteRawZip(root + "bare.zpac", {{"a.txt", "a"}}));
    QString out;
    bool extracted = true;
    QString log;
    // Success does not mean that a temporary file was made. For a file without a container, out
    // names the input itself, so a caller that deletes out afterwards must look at extracted first
    // or it would delete the user's file.
    EXPECT_TRUE(MakeContentToFile(root + "bare.zpac", FileKindNumber::ZPAC, out, extracted, log));
    EXPECT_FALSE(extracted);
    EXPECT_EQ(out, root + "bare.zpac");
    EXPECT_TRUE(log.endsWith("[old version file],"));

    log.clear();
    extracted = true;
    EXPECT_FALSE(MakeContentToFile(root + "missing.zpac", FileKindNumber::ZPAC, out, extracted, log));
    EXPECT_FALSE(extracted);
    EXPECT_EQ(log, "[Not exist=" + root + "missing.zpac],");
}

TEST_F(UtilContentExtraction, NoTemporaryFolderStopsTheExtraction)
{
    ASSERT_TRUE(WriteFile(root + "content.tmp", "content"));
    {
        FileInfoHeader header(root + "look.zprj", FileInfoHeader::AccessQtFile, FileKindNumber::ZPRJ, "w");
        ASSERT_TRUE(header.TakeContentFromFile(root + "content.tmp"));
        ASSERT_TRUE(header.Write());
    }
    ASSERT_TRUE(WriteFile(root + "blocker", "x"));
    // A plain file stands where the parent folder should be, so the temporary folder cannot be
    // created below it.
    WritePathSetting("temporaryFolderPath", root + "blocker/temp/");

    QString out;
    bool extracted = true;
    QString log;
    EXPECT_FALSE(MakeContentToFile(root + "look.zprj", FileKindNumber::ZPRJ, out, extracted, log));
    EXPECT_FALSE(extracted);
    EXPECT_TRUE(out.isEmpty());
    EXPECT_TRUE(log.endsWith("[GetFilePathForMakeContentToFile fail=],"));
}

TEST_F(UtilContentExtraction, FileChecks)
{
    ASSERT_TRUE(WriteFile(root + "empty.zprj", ""));
    ASSERT_TRUE(WriteFile(root + "one.zprj", "x"));
    // True means the file must not be loaded; each refusal here also shows a message box with its
    // own text.
    EXPECT_TRUE(IsInvalidLoadFile(root + "empty.zprj"));
    EXPECT_TRUE(IsInvalidLoadFile(root + "missing.zprj"));
    EXPECT_FALSE(IsInvalidLoadFile(root + "one.zprj"));
    // Ends the test before the indexing below if a box is missing. Exactly two also proves that
    // the one-byte file raised none.
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[0].request.text, "Failed to load. Corrupted file.\nThe file is empty.");
    EXPECT_EQ(boxes.shown[1].request.text, "Failed to load. Invalid file path.");

    QString log;
    EXPECT_TRUE(IsReadableFilePath(root + "one.zprj", log));
    EXPECT_FALSE(IsReadableFilePath(root + "temp", log));
    EXPECT_EQ(log, "[IsReadableFilePath=" + root + "one.zprj],[IsReadableFilePath=" + root +
                       "temp],file_info.exists() && file_info.isFile() is false,");

    EXPECT_TRUE(IsWritableFolderPath(root));
    EXPECT_FALSE(IsWritableFolderPath(root + "one.zprj"));
    EXPECT_FALSE(IsWritableFolderPath(QString()));
    // The target need not exist yet, but its folder must, and a bare name without a folder part is
    // refused.
    EXPECT_TRUE(IsWritableFilePath(root + "new.zprj"));
    EXPECT_TRUE(IsWritableFilePath(root + "one.zprj"));
    EXPECT_FALSE(IsWritableFilePath(root + "nofolder/new.zprj"));
    EXPECT_FALSE(IsWritableFilePath("new.zprj"));
}

} // namespace VeliraUtilTest
