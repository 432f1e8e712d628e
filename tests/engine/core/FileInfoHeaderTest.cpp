/*
 * Writes small container files into a temporary folder, reads them back through FileInfoHeader and
 * compares fields, thumbnails and content. With access kind 0 a writer is given its content, then
 * perhaps a picture, and then Write; with access kind 1 it hands out a stream that is filled and
 * then finished. Damage is made by patching single fields of a sound file at known byte offsets,
 * or by writing broken bytes outright. The failure tests compare the old file's bytes before and
 * after. The product name is shared state that the fixture replaces and puts back.
 */
#include "engine/core/FileInfoHeader.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/core/VersionInfo.h"
#include "platform/ReplacingFile.h"
#include "support/FileBytes.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>
#include <utility>

using namespace Velira;

namespace file_info_header_test {

using VeliraTest::ReadAll;
using VeliraTest::WriteAll;

// The caller must make sure that offset + 4 lies within the bytes, as nothing is checked here.
// Copying with memcpy allows an offset that isn't aligned for a quint32.
quint32 LE32At(const QByteArray& bytes, int offset)
{
    quint32 value = 0;
    std::memcpy(&value, bytes.constData() + offset, 4); // the test machine is little-endian too
    return value;
}

// Writes a container through access kind 0.
bool WriteQt(const QString& path, int kind, const QByteArray& content, const QImage& picture = QImage())
{
    const QString temporary = path + ".content";
    if (!WriteAll(temporary, content))
        return false;
    // The order matters: the content and the picture have to be in the header before Write puts
    // the container together.
    FileInfoHeader header(path, FileInfoHeader::AccessQtFile, kind, "w");
    if (!header.TakeContentFromFile(temporary))
        return false;
    // Without a picture SetThumbnail isn't called at all, which leaves the choice of a thumbnail
    // to the header. The main window test depends on this to see when the header grabs one itself.
    if (!picture.isNull())
        header.SetThumbnail(picture);
    return header.Write();
}

// Writes a container through access kind 1.
bool WriteStream(const QString& path, int kind, const QByteArray& content)
{
    FileInfoHeader header(path, FileInfoHeader::AccessCStream, kind, "w");
    FILE* stream = nullptr;
    if (!header.GetContentStream(stream))
        return false;
    // The count from fwrite is not looked at; success is judged by FinishContentStream alone.
    // Empty content writes 0 bytes here and still has to give a valid container.
    std::fwrite(content.constData(), 1, static_cast<std::size_t>(content.size()), stream);
    return header.FinishContentStream(stream);
}

// Failures come back as marker texts, so a test can expect either the content or a refusal with
// one comparison. The gtest ASSERT macros can't be used here, because they need a function that
// returns void.
QByteArray ReadContentStream(const QString& path)
{
    FileInfoHeader header(path, FileInfoHeader::AccessCStream, 0, "r");
    FILE* stream = nullptr;
    if (!header.GetContentStream(stream))
        return "<no stream>";
    // The stream is read for exactly contentSize bytes, not up to its end, so a container with
    // wrong size or offset shows up as "<short>" or as different bytes.
    QByteArray bytes(static_cast<qsizetype>(header.contentSize), '\0');
    if (std::fread(bytes.data(), 1, header.contentSize, stream) != header.contentSize)
        return "<short>";
    return bytes;
}

// Stands in for the main window: it hands out a plain red picture of exactly the size asked for
// and counts the requests, so a test can check both the size the header wants and how often it
// asks.
class FakeMainFrame : public MainFrameBase
{
public:
    QImage GrabThumbnail(int width, int height) override
    {
        ++grabs;
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::red);
        return image;
    }
    int grabs = 0;
};

// gtest builds a new fixture for each test, so each one starts with an empty folder and file names
// can be used again. The folder and what is in it are removed with the fixture.
class FileInfoHeaderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        // The name is saved before it is replaced, since the version info outlives the test. The
        // replacement is 19 bytes long, and the layout test counts on that number: another name
        // here needs another number there.
        savedName = GetVersionInfo().productFullName;
        GetVersionInfo().productFullName = "Velira Test Edition";
    }
    void TearDown() override { GetVersionInfo().productFullName = savedName; }
    QString File(const QString& name) const { return folder.filePath(name); }

    QTemporaryDir folder;
    QString savedName;
};

} // namespace file_info_header_test

namespace fiht = file_info_header_test;
using file_info_header_test::FileInfoHeaderTest;

TEST_F(FileInfoHeaderTest, KindTableSignatures)
{
    const FileInfoHeader header(File("none.zpac"));
    const std::vector<FileKind>& kinds = header.KindTable();
    // This has to be an ASSERT: the checks below index up to entry 24, which would read past the
    // end of a shorter table.
    ASSERT_EQ(kinds.size(), 25u);
    // A signature is 16 characters long, padded with spaces. EXPECT_STREQ reads up to a null
    // character, so the table has to keep its signatures null-terminated.
    EXPECT_STREQ(kinds[0].signature.data(), " ZPAC       BRE ");
    EXPECT_STREQ(kinds[2].signature.data(), " AVT        BRE ");
    EXPECT_STREQ(kinds[19].signature.data(), " MSTP       BRE ");
    EXPECT_TRUE(kinds[24].thumbnail);
    EXPECT_FALSE(kinds[4].thumbnail);
    // The probe of a missing file.
    EXPECT_FALSE(header.valid);
    EXPECT_EQ(header.kind, FileKindNumber::Unknown);
}

TEST_F(FileInfoHeaderTest, LayoutAndRoundTripAcrossAccessKinds)
{
    // The text has 19 characters, so a length of 20 takes in the terminating null as well. Content
    // that was handled as a C string somewhere on the way would come back one byte short.
    const QByteArray content("PK\x03\x04 zipped content", 20);
    const QString viaQt = File("a.zprj");
    const QString viaStream = File("b.zprj");
    ASSERT_TRUE(fiht::WriteQt(viaQt, FileKindNumber::ZPRJ, content));
    ASSERT_TRUE(fiht::WriteStream(viaStream, FileKindNumber::ZPRJ, content));

    for (const QString& path : {viaQt, viaStream}) {
        const QByteArray bytes = fiht::ReadAll(path);
        ASSERT_GE(bytes.size(), 100);
        EXPECT_EQ(bytes.left(16), " ZPRJ       BRE ");
        EXPECT_EQ(fiht::LE32At(bytes, 16), 1u);
        // The readers are given ZPAC on purpose although the file is a ZPRJ: the kind found in the
        // file's signature has to win over the one passed in.
        const FileInfoHeader qtRead(path, FileInfoHeader::AccessQtFile, FileKindNumber::ZPAC, "r");
        const FileInfoHeader streamRead(path, FileInfoHeader::AccessCStream, FileKindNumber::ZPAC, "r");
        for (const FileInfoHeader* header : {&qtRead, &streamRead}) {
            ASSERT_TRUE(header->valid) << qPrintable(path);
            EXPECT_EQ(header->kind, FileKindNumber::ZPRJ);
            // Five strings: the user's name, three empty ones and the product's full name.
            const int strings = header->creatorUserName.toLocal8Bit().size() + 19;
            // The block length counts from byte 24, behind the 16 signature bytes and two 4-byte
            // numbers, so the content starts at 24 + 76 + strings when there is no thumbnail. With
            // a user name of 5 bytes, strings is 24, the block length 100 and the content offset
            // 124.
            EXPECT_EQ(header->headerBlockLength, 76 + strings);
            EXPECT_EQ(header->thumbnailOffset, 0u); // no main window: no thumbnail
            EXPECT_EQ(header->contentOffset, quint32(100 + strings));
            EXPECT_EQ(header->contentSize, quint32(content.size()));
            EXPECT_EQ(header->productFullName, "Velira Test Edition");
            EXPECT_TRUE(header->extraString1.isEmpty() && header->extraString3.isEmpty());
            EXPECT_EQ(header->writerMajor, 2);
            EXPECT_EQ(header->writerBuild, 14175);
            EXPECT_GT(header->creationTime, 0);
            // Both times are equal because there was no earlier file whose creation time could be
            // carried over.
            EXPECT_EQ(header->creationTime, header->modificationTime);
        }
        // mid without a length runs to the end of the file, so this also checks that nothing
        // follows the content.
        EXPECT_EQ(bytes.mid(qtRead.contentOffset), content);
        FileInfoHeader contentRead(path, FileInfoHeader::AccessQtFile, 0, "r");
        QByteArray read;
        ASSERT_TRUE(contentRead.GetContent(read));
        EXPECT_EQ(read, content);
        EXPECT_EQ(fiht::ReadContentStream(path), content);
    }
}

TEST_F(FileInfoHeaderTest, OverwriteKeepsCreationData)
{
    const QString path = File("garment.zpac");
    ASSERT_TRUE(fiht::WriteQt(path, FileKindNumber::ZPAC, "first"));

    // Give the existing file a recognisable creation record.
    QByteArray bytes = fiht::ReadAll(path);
    const qint64 oldTime = 1000;
    // The creation time is the 8 bytes at offset 40, and the creator's number the 4 bytes right
    // behind it at 48. Patching the file gives values that a fresh write would not produce, so
    // finding them later proves they were carried over.
    std::memcpy(bytes.data() + 40, &oldTime, 8);
    const qint32 oldCreator = 77;
    std::memcpy(bytes.data() + 48, &oldCreator, 4);
    ASSERT_TRUE(fiht::WriteAll(path, bytes));

    // The product name belongs to the latest write, not to the creation record, so it must change
    // while the patched values stay. The second write also uses the other access kind, which shows
    // that the record passes between the two. TearDown puts the name back.
    GetVersionInfo().productFullName = "Velira Newer Edition";
    ASSERT_TRUE(fiht::WriteStream(path, FileKindNumber::ZPAC, "second content"));
    const FileInfoHeader header(path, FileInfoHeader::AccessQtFile, 0, "r");
    ASSERT_TRUE(header.valid);
    EXPECT_EQ(header.creationTime, oldTime);
    EXPECT_EQ(header.creatorUserNumber, oldCreator);
    EXPECT_GT(header.modificationTime, oldTime);
    EXPECT_EQ(header.productFullName, "Velira Newer Edition");
    EXPECT_EQ(fiht::ReadContentStream(path), "second content");
}

TEST_F(FileInfoHeaderTest, ThumbnailsOnlyForKindsWithTheFlag)
{
    QImage picture(8, 6, QImage::Format_RGB32);
    picture.fill(Qt::blue);

    const QString withFlag = File("fabric.fab");
    ASSERT_TRUE(fiht::WriteQt(withFlag, FileKindNumber::FAB, "fabric", picture));
    FileInfoHeader fabric(withFlag);
    ASSERT_TRUE(fabric.valid);
    EXPECT_EQ(fabric.kind, FileKindNumber::FAB);
    EXPECT_NE(fabric.thumbnailOffset, 0u);
    QImage read;
    ASSERT_TRUE(fabric.GetThumbnail(read));
    EXPECT_EQ(read.size(), picture.size());
    EXPECT_EQ(read.pixel(3, 3), picture.pixel(3, 3));
    // The fabric kind is written with access kind 0 and read with access kind 1.
    EXPECT_EQ(fiht::ReadContentStream(withFlag), "fabric");

    const QString withoutFlag = File("measure.mea");
    // The same picture is offered again, but this kind's table entry has no thumbnail flag. The
    // write still succeeds, and the picture is left out with offset and size both 0.
    ASSERT_TRUE(fiht::WriteQt(withoutFlag, FileKindNumber::MEA, "measures", picture));
    FileInfoHeader measure(withoutFlag);
    EXPECT_EQ(measure.thumbnailOffset, 0u);
    EXPECT_EQ(measure.thumbnailSize, 0u);
    EXPECT_FALSE(measure.GetThumbnail(read));
}

TEST_F(FileInfoHeaderTest, MainWindowThumbnailForViewKinds)
{
    fiht::FakeMainFrame mainFrame;
    // The slot is declared after the frame and so ends before it, which means that the service
    // never points to a destroyed object.
    ScopedService<MainFrameBase> frameSlot(&mainFrame);
    const QString project = File("view.zprj");
    const QString button = File("style.btn");
    const bool projectWritten = fiht::WriteQt(project, FileKindNumber::ZPRJ, "project");
    const bool buttonWritten = fiht::WriteQt(button, FileKindNumber::BTN, "button");
    ASSERT_TRUE(projectWritten && buttonWritten);
    EXPECT_EQ(mainFrame.grabs, 1); // the button style writer sets its own picture

    FileInfoHeader header(project);
    QImage read;
    ASSERT_TRUE(header.GetThumbnail(read));
    // The fake returns whatever size it is asked for, so 70 by 70 is the size the header itself
    // requested.
    EXPECT_EQ(read.size(), QSize(70, 70));
}

TEST_F(FileInfoHeaderTest, FilesWithoutAValidContainer)
{
    struct Case
    {
        const char* what;
        QByteArray bytes;
    };
    // Read as a signed number the four 0xff bytes are -1. The file ends right after them, at 24
    // bytes.
    QByteArray negativeLength = QByteArray(" ZPAC       BRE ") + QByteArray("\x01\x00\x00\x00\xff\xff\xff\xff", 8);
    // The length bytes 00 10 00 00 are 0x1000 in little-endian order, so the block claims 4096
    // bytes in a file of 16 + 8 + 40 = 64.
    QByteArray longBlock =
        QByteArray(" ZPAC       BRE ") + QByteArray("\x01\x00\x00\x00\x00\x10\x00\x00", 8) + QByteArray(40, '\0');
    const Case cases[] = {
        {"bare zip archive", QByteArray("PK\x03\x04", 4) + QByteArray(60, '\0')},
        {"older file", QByteArray("Version: 3\n")},
        {"negative block length", negativeLength},
        {"block longer than the file", longBlock},
        {"signature only", QByteArray(" ZPAC       BRE ")},
    };
    for (const Case& c : cases) {
        const QString path = File("broken.zpac");
        ASSERT_TRUE(fiht::WriteAll(path, c.bytes));
        // Each case goes through both access kinds, and asking for the content after a failed
        // probe must return false instead of reading by fields that were never filled in properly.
        FileInfoHeader qtRead(path, FileInfoHeader::AccessQtFile, 0, "r");
        EXPECT_FALSE(qtRead.valid) << c.what;
        QByteArray content;
        EXPECT_FALSE(qtRead.GetContent(content)) << c.what;
        FileInfoHeader streamRead(path, FileInfoHeader::AccessCStream, 0, "r");
        EXPECT_FALSE(streamRead.valid) << c.what;
        FILE* stream = nullptr;
        EXPECT_FALSE(streamRead.GetContentStream(stream)) << c.what;
    }
}

TEST_F(FileInfoHeaderTest, ContentBlockPastTheEndIsRefused)
{
    const QString path = File("cut.zpac");
    ASSERT_TRUE(fiht::WriteQt(path, FileKindNumber::ZPAC, "0123456789"));
    QByteArray bytes = fiht::ReadAll(path);
    const quint32 hugeSize = 0x7fffffff;
    // Offset 36 holds the content size. The header block itself stays intact, so the file still
    // counts as valid, and the refusal has to come when the content is asked for, with 10 bytes
    // present and 0x7fffffff claimed.
    std::memcpy(bytes.data() + 36, &hugeSize, 4);
    ASSERT_TRUE(fiht::WriteAll(path, bytes));

    FileInfoHeader header(path, FileInfoHeader::AccessQtFile, 0, "r");
    ASSERT_TRUE(header.valid);
    QByteArray content;
    EXPECT_FALSE(header.GetContent(content));
    EXPECT_EQ(fiht::ReadContentStream(path), "<no stream>");
}

TEST_F(FileInfoHeaderTest, DamagedHeaderLengthIsRefusedByBothAccessKinds)
{
    // A sound file whose header block length was damaged: too short to hold the fields, or longer
    // than the file. Both access kinds must refuse it alike.
    const QString path = File("damaged.zpac");
    ASSERT_TRUE(fiht::WriteQt(path, FileKindNumber::ZPAC, "0123456789"));
    const QByteArray sound = fiht::ReadAll(path);
    // The fixed part of the block takes 76 bytes, so 0, 8 and 40 are too short, while 0x7fffffff
    // runs far past the end of the file.
    for (const quint32 length : {0u, 8u, 40u, 0x7fffffffu}) {
        SCOPED_TRACE(length);
        QByteArray bytes = sound;
        std::memcpy(bytes.data() + 20, &length, 4);
        ASSERT_TRUE(fiht::WriteAll(path, bytes));
        const FileInfoHeader qtRead(path, FileInfoHeader::AccessQtFile, 0, "r");
        EXPECT_FALSE(qtRead.valid);
        EXPECT_EQ(fiht::ReadContentStream(path), "<no stream>");
    }
    // The undamaged bytes must open again, which shows that the refusals above came from the
    // length field and nothing else.
    ASSERT_TRUE(fiht::WriteAll(path, sound));
    EXPECT_EQ(fiht::ReadContentStream(path), "0123456789");
}

TEST_F(FileInfoHeaderTest, EmptyAndUnfinishedStreamedContent)
{
    const QString empty = File("empty.pos");
    ASSERT_TRUE(fiht::WriteStream(empty, FileKindNumber::POS, QByteArray()));
    const FileInfoHeader header(empty, FileInfoHeader::AccessQtFile, 0, "r");
    ASSERT_TRUE(header.valid);
    EXPECT_EQ(header.contentSize, 0u);

    // A write abandoned before FinishContentStream leaves the previous file as it was and no
    // scratch file behind.
    const QByteArray before = fiht::ReadAll(empty);
    {
        // Nothing finishes or closes the stream in this block, so the end of the header's life is
        // the only thing that can clean up the scratch file.
        FileInfoHeader abandoned(empty, FileInfoHeader::AccessCStream, FileKindNumber::POS, "w");
        FILE* stream = nullptr;
        ASSERT_TRUE(abandoned.GetContentStream(stream));
        std::fputs("half written", stream);
    }
    EXPECT_EQ(fiht::ReadAll(empty), before);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"empty.pos"});

    // Content taken from a missing temporary file: nothing held, content size 0.
    const QString noContent = File("nothing.avs");
    FileInfoHeader writer(noContent, FileInfoHeader::AccessQtFile, FileKindNumber::AVS, "w");
    EXPECT_FALSE(writer.TakeContentFromFile(File("missing.tmp")));
    // Failing to take the content doesn't spoil the writer: Write still makes a container, whose
    // size field at offset 36 is 0.
    ASSERT_TRUE(writer.Write());
    EXPECT_EQ(fiht::LE32At(fiht::ReadAll(noContent), 36), 0u);
}

// A write that fails says why, in the system's words, and leaves the file that was there: a
// folder that is no folder, one the user may not write to, a disk that takes no more bytes.
TEST_F(FileInfoHeaderTest, FailedWritesNameTheirCauseAndKeepTheOldFile)
{
    const QString kept = File("kept.zpac");
    ASSERT_TRUE(fiht::WriteQt(kept, FileKindNumber::ZPAC, "kept content"));
    const QByteArray before = fiht::ReadAll(kept);
    ASSERT_TRUE(fiht::WriteAll(File("plain"), "a file, not a folder"));
    // Makes one complete write attempt and returns its result together with the error text. The
    // error must still be empty before Write, so a text found afterwards belongs to that call. The
    // lambda returns a value, which is why it uses EXPECT and not ASSERT.
    const auto write = [this](const QString& path, const QByteArray& content) {
        EXPECT_TRUE(fiht::WriteAll(File("content"), content));
        FileInfoHeader header(path, FileInfoHeader::AccessQtFile, FileKindNumber::ZPAC, "w");
        EXPECT_TRUE(header.TakeContentFromFile(File("content")));
        EXPECT_TRUE(header.writeError.isEmpty());
        const bool written = header.Write();
        return std::make_pair(written, header.writeError);
    };

    const auto [intoFile, fileCause] = write(File("plain/garment.zpac"), "content");
    EXPECT_FALSE(intoFile);
    EXPECT_EQ(fileCause, "The file could not be created: Not a directory");

    // The administrator writes anywhere: the read-only folder is tried only as another user.
    if (geteuid() != 0) {
        ASSERT_TRUE(QDir().mkpath(File("locked")));
        ASSERT_TRUE(QFile::setPermissions(File("locked"), QFile::ReadOwner | QFile::ExeOwner));
        const auto [locked, lockedCause] = write(File("locked/garment.zpac"), "content");
        EXPECT_FALSE(locked);
        EXPECT_EQ(lockedCause, "The file could not be created: Permission denied");
        // Write permission is given back before the fixture removes the folder.
        QFile::setPermissions(File("locked"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // A file-size limit stops the write part-way, as a full disk does.
    rlimit previous{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
    // Going over the limit raises SIGXFSZ, which ends the process by default. With the signal
    // ignored the write call fails with EFBIG instead, and that is the cause expected below.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = previous;
    // Only the soft limit is lowered. The hard limit stays, so the process can raise the soft one
    // again without special rights.
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    FileInfoHeader header(kept, FileInfoHeader::AccessQtFile, FileKindNumber::ZPAC, "w");
    // 4000 bytes fit under the limit of 4096, but the container adds at least 100 bytes of header
    // and the 19 of the product name, which makes 4119 or more.
    const QByteArray large(4000, 'x');
    QFile content(File("large"));
    const bool contentWritten = content.open(QIODevice::WriteOnly) && content.write(large) == large.size();
    content.close();
    // The content file itself stays below the limit; the container around it is the one cut.
    const bool taken = contentWritten && header.TakeContentFromFile(File("large"));
    const bool written = header.Write();
    // The limit and the signal handler apply to the whole process, so they are restored before any
    // ASSERT below can leave the test early. Until then, results are only kept in variables.
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, oldHandler);
    ASSERT_TRUE(taken);
    EXPECT_FALSE(written);
    EXPECT_EQ(header.writeError, "The file could not be written: File too large");
    EXPECT_EQ(fiht::ReadAll(kept), before);
}

// Both ways of writing a native file go through the shared writer: whichever step fails (a full
// disk part-way, the flush to the disk, the rename, the check of the written file), the old file
// stays byte for byte, nothing else is left in the folder, and the error names the cause.
TEST_F(FileInfoHeaderTest, EveryFailedStepOfBothAccessKindsKeepsTheOldFile)
{
    using Step = ReplacingFile::Fault::Step;
    struct Case
    {
        const char* name;
        Step step;
        int error;
        bool checkRefuses;
        const char* cause;
    };
    const Case cases[] = {
        {"full disk", Step::Write, ENOSPC, false, "The file could not be written: No space left on device"},
        {"failing close", Step::Close, EIO, false, "The file could not be written: Input/output error"},
        {"failing rename", Step::Replace, EACCES, false, "The file could not be put in place: Permission denied"},
        {"check refuses", Step::Write, ENOSPC, true, "The written file does not read back: cut"},
    };
    const QByteArray content(20000, 'c');
    for (const int access : {FileInfoHeader::AccessQtFile, FileInfoHeader::AccessCStream}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (access == FileInfoHeader::AccessQtFile ? ", Qt file" : ", C stream"));
            const QString path = File("coat.pos");
            // The old file is written before the fault is set up, and the fault of the previous
            // round has ended with its scope, so this write goes through undisturbed.
            ASSERT_TRUE(fiht::WriteStream(path, FileKindNumber::POS, "old pose"));
            const QByteArray before = fiht::ReadAll(path);
            // The check's case fails in the check alone: the fault then waits for another file.
            const ReplacingFile::ScopedWriteFault fault(
                {c.step, 100, c.error, c.checkRefuses ? QStringLiteral("other.*") : QStringLiteral("coat.pos"), 0});
            // An empty text accepts the written file; any other text refuses it and becomes the
            // end of the error message, here "cut".
            const ReplacingFile::Check check = [&c](const QString&) {
                return c.checkRefuses ? QStringLiteral("cut") : QString();
            };
            QString failure;
            bool written = false;
            if (access == FileInfoHeader::AccessCStream) {
                // The callback returns nothing and ignores the count from fwrite, so the writer
                // has to notice a failed write by itself and report it through failure.
                written = FileInfoHeader::WriteContentStream(
                    path, FileKindNumber::POS,
                    [&](FILE* stream) { std::fwrite(content.constData(), 1, std::size_t(content.size()), stream); },
                    &failure, check);
            } else {
                ASSERT_TRUE(fiht::WriteAll(File("content.tmp"), content));
                FileInfoHeader header(path, FileInfoHeader::AccessQtFile, FileKindNumber::POS, "w");
                ASSERT_TRUE(header.TakeContentFromFile(File("content.tmp")));
                written = header.Write(check);
                failure = header.writeError;
            }
            EXPECT_FALSE(written);
            EXPECT_EQ(failure.toStdString(), c.cause);
            EXPECT_EQ(fiht::ReadAll(path), before);
            // Hidden files are listed too, so a scratch file whose name starts with a dot would be
            // found. In the Qt file case content.tmp must be gone as well, although the write
            // failed.
            EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"coat.pos"});
        }
    }
}
