#include "engine/core/util/Archives.h"
#include "engine/core/VersionInfo.h"
#include "engine/core/util/ProgramFolders.h"
#include "engine/core/util/TemporaryFolders.h"
#include "platform/ReplacingFile.h"
#include "support/BugReports.h"
#include "support/RefusedWrites.h"
#include "support/SmallFileSystem.h"

#include "UtilTestSupport.h"

#include <gtest/gtest.h>

#include <QtCore/QElapsedTimer>
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>

#include <cerrno>
#include <unistd.h>
#include <zlib.h>

using namespace Velira;

namespace VeliraUtilTest {

class UtilArchives : public TemporaryFolderTest
{
protected:
    bool WriteGzip(const QString& path, const QByteArray& data)
    {
        gzFile gz = gzopen(path.toLocal8Bit().constData(), "wb");
        if (!gz)
            return false;
        const int written = gzwrite(gz, data.constData(), unsigned(data.size()));
        return gzclose(gz) == Z_OK && written == data.size();
    }

    // An archive of one deflated entry whose header declares declaredSize bytes, whatever data
    // holds: what a damaged or hostile archive looks like.
    // An entry of data, deflated, that declares declaredSize bytes and the checksum of the first
    // summedBytes of data (all of them by default).
    static bool WriteEntryWithDeclaredSize(const QString& path, const QByteArray& name, const QByteArray& data,
                                           uLong declaredSize, qsizetype summedBytes = -1)
    {
        z_stream z{};
        if (deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
            return false;
        QByteArray deflated(int(deflateBound(&z, uLong(data.size()))), '\0');
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
        z.avail_in = uInt(data.size());
        z.next_out = reinterpret_cast<Bytef*>(deflated.data());
        z.avail_out = uInt(deflated.size());
        const bool deflatedAll = deflate(&z, Z_FINISH) == Z_STREAM_END;
        deflated.resize(qsizetype(z.total_out));
        deflateEnd(&z);
        zipFile zip = zipOpen(path.toLocal8Bit().constData(), APPEND_STATUS_CREATE);
        if (!deflatedAll || !zip)
            return false;
        zip_fileinfo info{};
        info.tmz_date = {0, 0, 12, 1, 0, 2020};
        bool ok = zipOpenNewFileInZip2(zip, name.constData(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                       Z_BEST_COMPRESSION, 1) == ZIP_OK;
        ok = ok && zipWriteInFileInZip(zip, deflated.constData(), unsigned(deflated.size())) == ZIP_OK;
        const QByteArray summed = summedBytes < 0 ? data : data.left(summedBytes);
        const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(summed.constData()), uInt(summed.size()));
        ok = ok && zipCloseFileInZipRaw(zip, declaredSize, crc) == ZIP_OK;
        return zipClose(zip, nullptr) == ZIP_OK && ok;
    }

    static QByteArray ReadStream(FILE* stream)
    {
        QByteArray bytes;
        char buffer[256];
        size_t count = 0;
        while ((count = std::fread(buffer, 1, sizeof buffer, stream)) > 0)
            bytes.append(buffer, qsizetype(count));
        return bytes;
    }
};

TEST_F(UtilArchives, OpenFileMaybeGzip)
{
    bool wasGzip = true;
    ASSERT_TRUE(WriteFile(root + "one.txt", "A"));
    FILE* plain = OpenFileMaybeGzip(root + "one.txt", root + "scratch", wasGzip);
    ASSERT_NE(plain, nullptr);
    EXPECT_FALSE(wasGzip);
    EXPECT_EQ(ReadStream(plain), "A");
    std::fclose(plain);

    const QByteArray text = QByteArray("garment text\n").repeated(5000);
    ASSERT_TRUE(WriteGzip(root + "old.pac", text));
    FILE* unpacked = OpenFileMaybeGzip(root + "old.pac", root + "scratch", wasGzip);
    ASSERT_NE(unpacked, nullptr);
    EXPECT_TRUE(wasGzip);
    EXPECT_EQ(ReadStream(unpacked), text);
    std::fclose(unpacked);

    // A cut-off stream is an error, and its scratch file does not stay behind.
    const QByteArray packed = ReadFile(root + "old.pac");
    ASSERT_TRUE(WriteFile(root + "cut.pac", packed.left(packed.size() / 2)));
    EXPECT_EQ(OpenFileMaybeGzip(root + "cut.pac", root + "cut-scratch", wasGzip), nullptr);
    EXPECT_FALSE(QFileInfo::exists(root + "cut-scratch"));
    EXPECT_EQ(OpenFileMaybeGzip(root + "missing", root + "scratch2", wasGzip), nullptr);
}

TEST_F(UtilArchives, UnpackGarmentFileTellsTheForms)
{
    ASSERT_TRUE(WriteFile(root + "text.pac", "plain garment"));
    ASSERT_TRUE(WriteFile(root + "refused.pac", "sa-something"));
    ASSERT_TRUE(WriteGzip(root + "gzip.pac", "inflated"));
    ASSERT_TRUE(WriteRawZip(root + "zip.pac", {{"a.txt", "alpha"}, {"b.txt", "beta"}}));

    struct Case
    {
        const char* file;
        bool result;
        int form;
    };
    const Case cases[] = {{"text.pac", true, GarmentFileForm::Plain},
                          {"refused.pac", false, GarmentFileForm::Refused},
                          {"gzip.pac", true, GarmentFileForm::Gzip},
                          {"zip.pac", true, GarmentFileForm::Zip}};
    for (const Case& c : cases) {
        int form = -1;
        QStringList files;
        QString folder;
        EXPECT_EQ(UnpackGarmentFile(root + c.file, root + "scratch.txt", form, files, folder, true), c.result)
            << c.file;
        EXPECT_EQ(form, c.form) << c.file;
        if (c.form == GarmentFileForm::Gzip) {
            EXPECT_EQ(ReadFile(root + "scratch.txt"), "inflated");
        }
        if (c.form == GarmentFileForm::Zip) {
            EXPECT_EQ(folder, root + "temp/1000/");
            EXPECT_EQ(files, QStringList({folder + "a.txt", folder + "b.txt"}));
            EXPECT_EQ(ReadFile(folder + "b.txt"), "beta");
        }
    }

    // An unreadable archive leaves the extraction's log for the reader to say what is wrong, and
    // shows nothing itself.
    ASSERT_TRUE(WriteFile(root + "broken.pac", "PK but nothing more"));
    int form = -1;
    QStringList files;
    QString folder;
    QString log;
    EXPECT_FALSE(UnpackGarmentFile(root + "broken.pac", root + "scratch.txt", form, files, folder, false, &log));
    EXPECT_EQ(form, GarmentFileForm::Zip);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(log, "[uf==0],");
    EXPECT_EQ(DescribeUnzipFailure(log), "Its archive cannot be read: the file is cut short or damaged.");
}

TEST_F(UtilArchives, UnzipSkipsListedTargetsAndStopsAtAnEntryInASubFolder)
{
    ASSERT_TRUE(WriteRawZip(root + "pack.zip", {{"a.txt", "new a"}, {"b.txt", "new b"}}));
    ASSERT_TRUE(WriteFile(root + "a.txt", "old a"));
    QStringList files = {root + "a.txt"};
    QString folder;
    QString log;
    EXPECT_TRUE(UnzipToTemporaryFolder(root + "pack.zip", files, folder, log, false));
    EXPECT_EQ(folder, root);
    EXPECT_EQ(files, QStringList({root + "a.txt", root + "b.txt"}));
    EXPECT_EQ(ReadFile(root + "a.txt"), "old a");
    EXPECT_EQ(ReadFile(root + "b.txt"), "new b");
    EXPECT_TRUE(log.isEmpty());

    // An entry in a sub-folder that the target folder does not have, or one naming a folder, as
    // other archivers write them: its file cannot be created, and the extraction ends there and
    // fails, leaving nothing behind, neither the entries before it nor those after.
    const struct
    {
        const char* name;
        std::vector<std::pair<QByteArray, QByteArray>> entries;
    } cases[] = {
        {"a file in a sub-folder", {{"d.txt", "d"}, {"sub/c.txt", "c"}, {"e.txt", "e"}}},
        {"a file deeper down", {{"d.txt", "d"}, {"deep/er/c.txt", "c"}, {"e.txt", "e"}}},
        {"a folder entry", {{"d.txt", "d"}, {"sub/", ""}, {"e.txt", "e"}}},
        {"a sub-folder written with the other separator", {{"d.txt", "d"}, {"sub\\c.txt", "c"}, {"e.txt", "e"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(WriteRawZip(root + "nested.zip", c.entries));
        for (const bool newFolder : {false, true}) {
            SCOPED_TRACE(newFolder ? "into a new folder" : "into the archive's folder");
            files = {root + "a.txt"};
            folder.clear();
            log.clear();
            EXPECT_FALSE(UnzipToTemporaryFolder(root + "nested.zip", files, folder, log, newFolder));
            EXPECT_EQ(log, "[!fout],");
            EXPECT_EQ(files, QStringList{root + "a.txt"});
            ASSERT_FALSE(folder.isEmpty());
            for (const char* left : {"d.txt", "e.txt", "sub", "deep"})
                EXPECT_FALSE(QFileInfo::exists(folder + left)) << left;
            if (newFolder) {
                EXPECT_FALSE(QFileInfo::exists(folder)) << folder.toStdString();
            }
        }
    }

    // A sub-folder the target folder has takes its entry.
    ASSERT_TRUE(QDir().mkpath(root + "sub"));
    ASSERT_TRUE(WriteRawZip(root + "nested.zip", {{"sub/c.txt", "c"}, {"e.txt", "e"}}));
    files.clear();
    log.clear();
    EXPECT_TRUE(UnzipToTemporaryFolder(root + "nested.zip", files, folder, log, false)) << log.toStdString();
    EXPECT_EQ(files, QStringList({root + "sub/c.txt", root + "e.txt"}));
    EXPECT_EQ(ReadFile(root + "sub/c.txt"), "c");

    ASSERT_TRUE(WriteFile(root + "not.zip", "definitely not an archive"));
    log.clear();
    EXPECT_FALSE(UnzipToTemporaryFolder(root + "not.zip", files, folder, log, false));
    EXPECT_EQ(log, "[uf==0],");

    // A whole archive that lists no entry gives nothing, and its log says so rather than that the
    // file is no archive or a damaged one: its end record alone, with a comment, or after bytes of
    // another kind (as self-extracting archives begin).
    const QByteArray end = QByteArray("PK\x05\x06") + QByteArray(16, '\0');
    const QByteArray noComment = end + QByteArray(2, '\0');
    const struct
    {
        const char* name;
        QByteArray bytes;
    } empty[] = {{"the end record alone", noComment},
                 {"with a comment", end + QByteArray("\x05\x00hello", 7)},
                 {"after other bytes", QByteArray("stub") + noComment}};
    for (const auto& c : empty) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(WriteFile(root + "empty.zip", c.bytes));
        files.clear();
        log.clear();
        EXPECT_FALSE(UnzipToTemporaryFolder(root + "empty.zip", files, folder, log, false));
        EXPECT_TRUE(files.isEmpty());
        EXPECT_EQ(log, "[no entry],");
        EXPECT_EQ(DescribeUnzipFailure(log), "Its archive holds no file.");
    }
    // An end record that counts entries, with none before it, is a damaged archive.
    QByteArray counting = noComment;
    counting[8] = 1;
    counting[10] = 1;
    ASSERT_TRUE(WriteFile(root + "empty.zip", counting));
    log.clear();
    EXPECT_FALSE(UnzipToTemporaryFolder(root + "empty.zip", files, folder, log, false));
    EXPECT_EQ(log, "[uf==0],");
}

TEST_F(UtilArchives, ArchiveWhoseEveryEntryIsRefusedFails)
{
    const QString target = root + "target/";
    ASSERT_TRUE(QDir().mkpath(root + "elsewhere"));
    ASSERT_TRUE(QDir().mkpath(target));
    ASSERT_TRUE(QFile::link(root + "elsewhere", target + "escape"));
    ASSERT_TRUE(
        WriteRawZip(target + "hostile.zip", {{"../evil1.txt", "x"}, {"escape/evil2.txt", "x"}, {"/abs.txt", "x"}}));
    QStringList files;
    QString folder;
    QString log;
    EXPECT_FALSE(UnzipToTemporaryFolder(target + "hostile.zip", files, folder, log, false));
    EXPECT_TRUE(log.endsWith("[every entry refused],")) << log.toStdString();
    EXPECT_TRUE(files.isEmpty());
    // Nothing was written through the link either.
    EXPECT_FALSE(QFileInfo::exists(root + "elsewhere/evil2.txt"));
}

TEST_F(UtilArchives, HostileEntriesNeverLandOutsideTheFolder)
{
    const QString target = root + "target/";
    ASSERT_TRUE(QDir().mkpath(target + "inner"));
    ASSERT_TRUE(QDir().mkpath(root + "elsewhere"));
    // A link inside the destination that points out of it.
    ASSERT_TRUE(QFile::link(root + "elsewhere", target + "escape"));
    ASSERT_TRUE(QFile::link(root + "victim.txt", target + "dangling.txt"));

    ASSERT_TRUE(WriteRawZip(target + "hostile.zip", {{"../evil1.txt", "x"},
                                                     {"inner/../../evil2.txt", "x"},
                                                     {"..\\evil3.txt", "x"},
                                                     {"inner\\..\\..\\evil4.txt", "x"},
                                                     {QByteArray(root.toLocal8Bit() + "evil5.txt"), "x"},
                                                     {"escape/evil6.txt", "x"},
                                                     {"dangling.txt", "x"},
                                                     {QByteArray(300, 'n'), "x"},
                                                     {"inner\\ok.txt", "fine"},
                                                     {"good.txt", "good"}}));
    QStringList files;
    QString folder;
    QString log;
    EXPECT_TRUE(UnzipToTemporaryFolder(target + "hostile.zip", files, folder, log, false));
    EXPECT_EQ(files, QStringList({target + "inner/ok.txt", target + "good.txt"}));
    EXPECT_EQ(ReadFile(target + "inner/ok.txt"), "fine");
    for (const char* evil : {"evil1.txt", "evil2.txt", "evil3.txt", "evil4.txt", "evil5.txt", "victim.txt"})
        EXPECT_FALSE(QFileInfo::exists(root + evil)) << evil;
    EXPECT_FALSE(QFileInfo::exists(root + "elsewhere/evil6.txt"));
}

TEST_F(UtilArchives, EntryWhoseStreamEndsEarlyFails)
{
    // The deflate stream ends after 100 of the 100,000 bytes the entry declares.
    ASSERT_TRUE(WriteEntryWithDeclaredSize(root + "cut.zip", "body.dat", QByteArray(100, 'b'), 100000));
    QStringList files;
    QString folder;
    QString log;
    EXPECT_FALSE(UnzipToTemporaryFolder(root + "cut.zip", files, folder, log, false));
    EXPECT_EQ(log, "[size mismatch=body.dat],");
    EXPECT_FALSE(QFileInfo::exists(root + "body.dat"));
    EXPECT_TRUE(files.isEmpty());

    // The stream holds more than the 100 bytes the entry declares: what was written of it goes.
    ASSERT_TRUE(WriteRawZip(root + "before.zip", {{"before.txt", "b"}}));
    ASSERT_TRUE(WriteEntryWithDeclaredSize(root + "long.zip", "long.dat", QByteArray(100000, 'l'), 100));
    log.clear();
    EXPECT_FALSE(UnzipToTemporaryFolder(root + "long.zip", files, folder, log, false));
    EXPECT_FALSE(log.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(root + "long.dat"));
    EXPECT_TRUE(files.isEmpty());

    // The same with the checksum of the declared 100 bytes: the bytes read up to the declared size
    // are sound, but the stream goes on.
    ASSERT_TRUE(WriteEntryWithDeclaredSize(root + "liar.zip", "liar.dat", QByteArray(100000, 'l'), 100, 100));
    log.clear();
    EXPECT_FALSE(UnzipToTemporaryFolder(root + "liar.zip", files, folder, log, false));
    EXPECT_EQ(log, "[size mismatch=liar.dat],");
    EXPECT_FALSE(QFileInfo::exists(root + "liar.dat"));
    EXPECT_TRUE(files.isEmpty());
}

TEST_F(UtilArchives, EntriesStoredOrDeflatedExtractWhole)
{
    // Larger than one read of the stored bytes, in both forms; a stored entry whose sizes differ,
    // and a deflated one whose checksum is wrong, are refused.
    QByteArray data;
    for (int i = 0; i < 300000; ++i)
        data.append(char((i * 7919) % 251));
    zipFile stored = zipOpen((root + "stored.zip").toLocal8Bit().constData(), APPEND_STATUS_CREATE);
    ASSERT_NE(stored, nullptr);
    zip_fileinfo info{};
    info.tmz_date = {0, 0, 12, 1, 0, 2020};
    ASSERT_EQ(zipOpenNewFileInZip(stored, "stored.dat", &info, nullptr, 0, nullptr, 0, nullptr, 0, 0), ZIP_OK);
    ASSERT_EQ(zipWriteInFileInZip(stored, data.constData(), unsigned(data.size())), ZIP_OK);
    ASSERT_EQ(zipCloseFileInZip(stored), ZIP_OK);
    ASSERT_EQ(zipClose(stored, nullptr), ZIP_OK);
    ASSERT_TRUE(WriteEntryWithDeclaredSize(root + "deflated.zip", "deflated.dat", data, uLong(data.size())));
    ASSERT_TRUE(WriteEntryWithDeclaredSize(root + "damaged.zip", "damaged.dat", data, uLong(data.size()), 10));
    for (const char* name : {"stored", "deflated"}) {
        SCOPED_TRACE(name);
        QStringList files;
        QString folder;
        QString log;
        EXPECT_TRUE(UnzipToTemporaryFolder(root + name + ".zip", files, folder, log, false)) << log.toStdString();
        EXPECT_EQ(files, QStringList{root + name + ".dat"});
        EXPECT_EQ(ReadFile(root + name + ".dat"), data);
    }
    QStringList files;
    QString folder;
    QString log;
    EXPECT_FALSE(UnzipToTemporaryFolder(root + "damaged.zip", files, folder, log, false));
    EXPECT_EQ(log, "[unzCloseCurrentFile ret=-105],");
    EXPECT_FALSE(QFileInfo::exists(root + "damaged.dat"));
}

TEST_F(UtilArchives, EntryNamedLikeTheArchiveNeverOverwritesIt)
{
    // The archive's own name, and a second name of the same file (a hard link), in its own folder.
    ASSERT_TRUE(WriteRawZip(root + "pack.zip", {{"pack.zip", "12345678"}, {"alias.zip", "x"}, {"a.txt", "a"}}));
    ASSERT_EQ(
        ::link(QFile::encodeName(root + "pack.zip").constData(), QFile::encodeName(root + "alias.zip").constData()), 0);
    const QByteArray archive = ReadFile(root + "pack.zip");
    QStringList files;
    QString folder;
    QString log;
    EXPECT_TRUE(UnzipToTemporaryFolder(root + "pack.zip", files, folder, log, false));
    EXPECT_EQ(ReadFile(root + "pack.zip"), archive);
    EXPECT_EQ(files, QStringList{root + "a.txt"});
    EXPECT_EQ(log, "[archive itself=pack.zip],[archive itself=alias.zip],");
}

TEST_F(UtilArchives, ArchiveWritingMoreThanTheLimitIsRefusedAndCleanedUp)
{
    QSettings settings(GetVersionInfo().GetProductFullName(), "preference");
    settings.setValue("Etc/MaxExtractedBytes", 4096);
    EXPECT_EQ(GetExtractionLimit(root), 4096);

    ASSERT_TRUE(WriteRawZip(root + "big.zip", {{"a.txt", QByteArray(2500, 'a')}, {"b.txt", QByteArray(2500, 'b')}}));
    QStringList files = {root + "earlier.txt"};
    QString folder;
    QString log;
    EXPECT_FALSE(UnzipToTemporaryFolder(root + "big.zip", files, folder, log, false));
    EXPECT_EQ(log, "[extraction limit=4096],");
    EXPECT_EQ(DescribeUnzipFailure(log),
              "Its archive unpacks to more than 4 KiB, more than the program takes from one file.");
    EXPECT_EQ(files, QStringList{root + "earlier.txt"});
    EXPECT_FALSE(QFileInfo::exists(root + "a.txt"));
    EXPECT_FALSE(QFileInfo::exists(root + "b.txt"));

    // Within the limit the same archive extracts.
    settings.setValue("Etc/MaxExtractedBytes", 5000);
    log.clear();
    EXPECT_TRUE(UnzipToTemporaryFolder(root + "big.zip", files, folder, log, false));
    EXPECT_EQ(ReadFile(root + "b.txt"), QByteArray(2500, 'b'));

    // Unset, the limit is the default or the free space, whichever is smaller; the default holds
    // the program's own files, not what an archive of a few megabytes might unpack to.
    settings.remove("Etc/MaxExtractedBytes");
    EXPECT_GT(GetExtractionLimit(root), 0);
    EXPECT_LE(GetExtractionLimit(root), kDefaultExtractionLimit);
    EXPECT_LT(kDefaultExtractionLimit, qint64(1) << 30);
}

// Where the disk has less room than the program would take from one file, an archive that would
// fill it says so, and nothing of it is left.
TEST_F(UtilArchives, AnArchiveLargerThanTheFreeSpaceSaysSo)
{
    VeliraTest::SmallFileSystem disk(64);
    if (!disk.Mounted())
        GTEST_SKIP() << disk.Reason().toStdString();
    ASSERT_TRUE(WriteRawZip(disk.Path("zeros.zip"), {{"zeros.bin", QByteArray(200 << 10, '\0')}}));
    bool byFreeSpace = false;
    EXPECT_LT(GetExtractionLimit(disk.Path(QString()), &byFreeSpace), qint64(64) << 10);
    EXPECT_TRUE(byFreeSpace);
    QStringList files;
    QString folder;
    QString log;
    EXPECT_FALSE(UnzipToTemporaryFolder(disk.Path("zeros.zip"), files, folder, log, false));
    EXPECT_TRUE(log.startsWith("[disk space=")) << log.toStdString();
    EXPECT_EQ(DescribeUnzipFailure(log), "Its content would take more room than the disk has free.");
    EXPECT_EQ(disk.Names(), QStringList{"zeros.zip"});
}

TEST_F(UtilArchives, ArchiveOfMoreEntriesThanTheLimitIsRefusedAndLeavesNothing)
{
    QSettings settings(GetVersionInfo().GetProductFullName(), "preference");
    settings.setValue("Etc/MaxExtractedEntries", 50);
    EXPECT_EQ(GetExtractionEntryLimit(), 50);
    std::vector<std::pair<QByteArray, QByteArray>> entries;
    for (int i = 0; i < 60; ++i)
        entries.emplace_back(QByteArray("empty") + QByteArray::number(i) + ".txt", QByteArray());
    ASSERT_TRUE(WriteRawZip(root + "many.zip", entries));
    // The same archive with its entry count of 0xffff, with which minizip walks on to the end of
    // the directory: the walk counts for itself.
    QByteArray unbounded = ReadFile(root + "many.zip");
    const qsizetype end = unbounded.lastIndexOf(QByteArray("PK\x05\x06", 4));
    ASSERT_GE(end, 0);
    unbounded.replace(end + 8, 4, QByteArray(4, '\xff'));
    ASSERT_TRUE(WriteFile(root + "unbounded.zip", unbounded));

    for (const char* archive : {"many.zip", "unbounded.zip"}) {
        SCOPED_TRACE(archive);
        for (const bool newFolder : {false, true}) {
            QStringList files = {root + "earlier.txt"};
            QString folder;
            QString log;
            EXPECT_FALSE(UnzipToTemporaryFolder(root + archive, files, folder, log, newFolder));
            EXPECT_EQ(log, "[entry limit=50],");
            EXPECT_EQ(DescribeUnzipFailure(log),
                      "Its archive holds more than 50 files, more than the program takes from one file.");
            EXPECT_EQ(files, QStringList{root + "earlier.txt"});
            EXPECT_FALSE(QFileInfo::exists(root + "empty0.txt"));
            // A temporary folder made for the extraction goes with it.
            if (newFolder && !folder.isEmpty()) {
                EXPECT_FALSE(QFileInfo::exists(folder)) << folder.toStdString();
            }
        }
    }

    // At the limit the archive extracts whole.
    settings.setValue("Etc/MaxExtractedEntries", 60);
    QStringList files;
    QString folder;
    QString log;
    EXPECT_TRUE(UnzipToTemporaryFolder(root + "many.zip", files, folder, log, true));
    EXPECT_EQ(files.size(), 60);
    EXPECT_TRUE(QFileInfo::exists(folder + "empty59.txt"));

    // Unset, the limit is the default, far above the members of the program's own archives.
    settings.remove("Etc/MaxExtractedEntries");
    EXPECT_EQ(GetExtractionEntryLimit(), kDefaultExtractionEntryLimit);
}

TEST_F(UtilArchives, AFailedExtractionIntoANewFolderTakesTheFolderWithIt)
{
    // The first entry extracts, the second is cut short.
    ASSERT_TRUE(WriteRawZip(root + "first.zip", {{"good.txt", "good"}}));
    ASSERT_TRUE(WriteEntryWithDeclaredSize(root + "cut.zip", "body.dat", QByteArray(5000, 'x'), 9000));
    QStringList files;
    QString folder;
    QString log;
    EXPECT_TRUE(UnzipToTemporaryFolder(root + "first.zip", files, folder, log, true));
    const QString kept = folder;
    folder.clear();
    EXPECT_FALSE(UnzipToTemporaryFolder(root + "cut.zip", files, folder, log, true));
    ASSERT_FALSE(folder.isEmpty());
    EXPECT_NE(folder, kept);
    EXPECT_FALSE(QFileInfo::exists(folder));
    // What an earlier extraction listed stays.
    EXPECT_EQ(files, QStringList{kept + "good.txt"});
    EXPECT_TRUE(QFileInfo::exists(kept + "good.txt"));
}

TEST_F(UtilArchives, GzipFilesUnpackWithinTheLimit)
{
    QSettings settings(GetVersionInfo().GetProductFullName(), "preference");
    settings.setValue("Etc/MaxExtractedBytes", 100000);
    ASSERT_TRUE(WriteGzip(root + "bomb.pac", QByteArray(100001, '\0')));
    ASSERT_TRUE(WriteGzip(root + "fits.pac", QByteArray(100000, '\0')));

    bool wasGzip = false;
    EXPECT_EQ(OpenFileMaybeGzip(root + "bomb.pac", root + "scratch.bin", wasGzip), nullptr);
    EXPECT_TRUE(wasGzip);
    EXPECT_FALSE(QFileInfo::exists(root + "scratch.bin"));
    int form = -1;
    QStringList files;
    QString folder;
    EXPECT_FALSE(UnpackGarmentFile(root + "bomb.pac", root + "scratch.bin", form, files, folder, false));
    EXPECT_EQ(form, GarmentFileForm::Gzip);
    EXPECT_FALSE(QFileInfo::exists(root + "scratch.bin"));

    FILE* stream = OpenFileMaybeGzip(root + "fits.pac", root + "scratch.bin", wasGzip);
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(ReadStream(stream).size(), 100000);
    std::fclose(stream);
    settings.remove("Etc/MaxExtractedBytes");
}

TEST_F(UtilArchives, ListedTargetsAreLookedUpWithoutScanningTheList)
{
    // Each entry is checked against every target already listed. With a scan per entry, 2,000
    // entries against 300,000 listed paths that differ only after their first 190 characters cost
    // 600 million long comparisons; a set answers each entry in one lookup.
    const QString prefix = QString(180, QLatin1Char('x')) + "-entry-";
    const auto name = [&prefix](int i) { return prefix + QStringLiteral("%1.txt").arg(i, 6, 10, QLatin1Char('0')); };
    std::vector<std::pair<QByteArray, QByteArray>> entries;
    for (int i = 0; i < 2000; ++i)
        entries.emplace_back(name(i).toLatin1(), QByteArray());
    ASSERT_TRUE(WriteRawZip(root + "many.zip", entries));
    QStringList files;
    files.reserve(302001);
    for (int i = 2000; i < 302000; ++i)
        files.append(root + name(i));
    files.append(root + name(7));
    QString folder;
    QString log;
    QElapsedTimer timer;
    timer.start();
    EXPECT_TRUE(UnzipToTemporaryFolder(root + "many.zip", files, folder, log, false));
    EXPECT_LT(timer.elapsed(), 5000);
    EXPECT_EQ(files.size(), 300001 + 1999);
    EXPECT_TRUE(QFileInfo::exists(root + name(1999)));
    EXPECT_FALSE(QFileInfo::exists(root + name(7))); // listed: skipped
}

TEST_F(UtilArchives, ZipFilesStoresEntriesInOrderWithTheirTimes)
{
    const QDateTime times[] = {QDateTime(QDate(2021, 3, 4), QTime(5, 6, 8)),
                               QDateTime(QDate(2019, 12, 31), QTime(23, 59, 58)),
                               QDateTime(QDate(2022, 7, 1), QTime(0, 0, 0))};
    const QString names[] = {"b.dat", "a.dat", "c.dat"};
    std::set<QString> set;
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(WriteFile(root + names[i], names[i].toLatin1().repeated(100)));
        ASSERT_TRUE(SetModified(root + names[i], times[i]));
        set.insert(root + names[i]);
    }
    ASSERT_TRUE(ZipFiles(root + "out.zip", set));
    const std::vector<ZipEntry> entries = ReadZip(root + "out.zip");
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].name, "a.dat");
    EXPECT_EQ(entries[1].name, "b.dat");
    EXPECT_EQ(entries[2].name, "c.dat");
    EXPECT_EQ(entries[0].time, times[1]);
    EXPECT_EQ(entries[1].time, times[0]);
    EXPECT_EQ(entries[2].time, times[2]);
    EXPECT_EQ(entries[1].data, QByteArray("b.dat").repeated(100));
}

// Files are stored under their names alone: of two files of one name from different folders the
// archive holds one entry, the one unzipping gives back, never two entries of one name.
TEST_F(UtilArchives, ZipFilesStoresOneEntryPerName)
{
    ASSERT_TRUE(QDir().mkpath(root + "x") && QDir().mkpath(root + "y"));
    ASSERT_TRUE(WriteFile(root + "x/t.png", "first"));
    ASSERT_TRUE(WriteFile(root + "y/t.png", "second"));
    ASSERT_TRUE(WriteFile(root + "main.pac", "main"));
    ASSERT_TRUE(ZipFiles(root + "out.zip", {root + "x/t.png", root + "y/t.png", root + "main.pac"}));
    const std::vector<ZipEntry> entries = ReadZip(root + "out.zip");
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].name, "main.pac");
    EXPECT_EQ(entries[1].name, "t.png");
    EXPECT_EQ(entries[1].data, QByteArray("first"));
}

TEST_F(UtilArchives, FailedZipReportsFailureAndKeepsThePreviousArchive)
{
    ASSERT_TRUE(WriteFile(root + "a.dat", "a"));
    ASSERT_TRUE(ZipFiles(root + "out.zip", {root + "a.dat"}));
    const QByteArray previous = ReadFile(root + "out.zip");

    EXPECT_FALSE(ZipFiles(root + "out.zip", {root + "a.dat", root + "missing.dat"}));
    EXPECT_EQ(ReadFile(root + "out.zip"), previous);
    EXPECT_FALSE(ZipFiles(root + "no-folder/out.zip", {root + "a.dat"}));
    EXPECT_TRUE(boxes.shown.empty());

    // A source that opens but cannot be read (a folder) is a read error, the disk's and not the
    // program's: the failure names the file for the caller's message, with no box or bug report.
    ASSERT_TRUE(QDir().mkpath(root + "b.dir"));
    const VeliraTest::BugReportsSince reports;
    QString failure;
    EXPECT_FALSE(ZipFiles(root + "out.zip", {root + "a.dat", root + "b.dir"}, &failure));
    EXPECT_EQ(failure.toStdString(), (root + "b.dir could not be read.").toStdString());
    EXPECT_EQ(ReadFile(root + "out.zip"), previous);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(reports.New(), QStringList());
    EXPECT_EQ(boxes.programEndRequests, 0);
}

TEST_F(UtilArchives, ZipFilesLeavesOutMembersThatCannotBeOpenedAndNamesThem)
{
    ASSERT_TRUE(WriteFile(root + "a.dat", "a"));
    ASSERT_TRUE(WriteFile(root + "c.dat", "c"));
    QStringList leftOut{"earlier"};
    ASSERT_TRUE(ZipFiles(root + "out.zip", {root + "a.dat", root + "b-deleted.png", root + "c.dat"}, leftOut));
    EXPECT_EQ(leftOut, QStringList({"earlier", root + "b-deleted.png"}));
    const std::vector<ZipEntry> entries = ReadZip(root + "out.zip");
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].name, "a.dat");
    EXPECT_EQ(entries[1].data, QByteArray("c"));

    // What is not a missing member still fails the save and keeps the previous archive.
    const QByteArray previous = ReadFile(root + "out.zip");
    ASSERT_TRUE(QDir().mkpath(root + "d.dir"));
    leftOut.clear();
    EXPECT_FALSE(ZipFiles(root + "out.zip", {root + "a.dat", root + "d.dir", root + "gone.dat"}, leftOut));
    EXPECT_EQ(ReadFile(root + "out.zip"), previous);
    EXPECT_TRUE(leftOut.isEmpty()) << "a failed archive names no left-out members";
    EXPECT_FALSE(ZipFiles(root + "no-folder/out.zip", {root + "a.dat"}, leftOut));
}

TEST_F(UtilArchives, ZipExportFilesMovesMainAndExtraFilesIntoTheArchive)
{
    const QDateTime mainTime(QDate(2020, 1, 2), QTime(3, 4, 6));
    const QDateTime extraTimes[] = {QDateTime(QDate(2020, 5, 6), QTime(7, 8, 10)),
                                    QDateTime(QDate(2021, 9, 10), QTime(11, 12, 14))};
    ASSERT_TRUE(WriteFile(root + "texture.png", "png"));
    ASSERT_TRUE(WriteFile(root + "model.obj", "obj"));
    ASSERT_TRUE(SetModified(root + "model.obj", mainTime));
    const QStringList extras = {root + "model.mtl", root + "notes.txt"};
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(WriteFile(extras[i], "extra"));
        ASSERT_TRUE(SetModified(extras[i], extraTimes[i]));
    }

    // A missing extra file fails the export and deletes nothing.
    EXPECT_FALSE(ZipExportFiles(root + "model.zip", root + "model.obj", {extras[0], root + "missing.txt"},
                                {root + "texture.png"}));
    EXPECT_TRUE(QFileInfo::exists(root + "model.obj"));
    EXPECT_TRUE(QFileInfo::exists(extras[0]));
    EXPECT_FALSE(QFileInfo::exists(root + "model.zip"));

    ASSERT_TRUE(ZipExportFiles(root + "model.zip", root + "model.obj", extras, {root + "texture.png"}));
    EXPECT_FALSE(QFileInfo::exists(root + "model.obj"));
    EXPECT_FALSE(QFileInfo::exists(extras[0]));
    EXPECT_FALSE(QFileInfo::exists(extras[1]));
    EXPECT_TRUE(QFileInfo::exists(root + "texture.png"));
    const std::vector<ZipEntry> entries = ReadZip(root + "model.zip");
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].name, "texture.png");
    EXPECT_EQ(entries[1].name, "model.obj");
    EXPECT_EQ(entries[1].time, mainTime);
    EXPECT_EQ(entries[2].name, "model.mtl");
    EXPECT_EQ(entries[2].time, extraTimes[0]);
    EXPECT_EQ(entries[3].time, extraTimes[1]);
}

// An archive that the disk cannot take (full part-way, failing at the flush or at the rename)
// names the cause in the failure the caller shows, in one message: no E12016 box of its own, and
// the archive that was there stays byte for byte.
TEST_F(UtilArchives, AFailedArchiveWriteNamesItsCauseOnceAndKeepsThePreviousArchive)
{
    // Bytes that do not compress: the archive passes the disk's room.
    QByteArray noise(60000, '\0');
    quint32 state = 12345;
    for (char& byte : noise) {
        state = state * 1103515245u + 12345u;
        byte = char(state >> 24);
    }
    ASSERT_TRUE(WriteFile(root + "a.dat", noise));
    ASSERT_TRUE(WriteFile(root + "b.dat", "b"));
    ASSERT_TRUE(ZipFiles(root + "out.zip", {root + "b.dat"}));
    ASSERT_TRUE(ZipFiles(root + "model.zip", {root + "b.dat"}));
    const QByteArray previous = ReadFile(root + "out.zip");
    const QByteArray previousExport = ReadFile(root + "model.zip");
    for (const auto& [step, cause] : VeliraTest::kRefusedSteps) {
        SCOPED_TRACE(cause);
        const ReplacingFile::ScopedWriteFault fault(VeliraTest::FullDisk(step, QStringLiteral("*.zip"), 4096));
        QString failure;
        EXPECT_FALSE(ZipFiles(root + "out.zip", {root + "a.dat", root + "b.dat"}, &failure));
        EXPECT_EQ(failure.toStdString(), cause);
        EXPECT_EQ(ReadFile(root + "out.zip"), previous);
        failure.clear();
        ASSERT_TRUE(WriteFile(root + "model.obj", "obj"));
        EXPECT_FALSE(ZipExportFiles(root + "model.zip", root + "model.obj", {}, {root + "a.dat"}, &failure));
        EXPECT_EQ(failure.toStdString(), cause);
        EXPECT_EQ(ReadFile(root + "model.zip"), previousExport);
        EXPECT_TRUE(QFileInfo::exists(root + "model.obj")) << "the packed files stay when the archive failed";
    }
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(QDir(root).entryList({".*.zip"}, QDir::Files | QDir::Hidden), QStringList{}) << "no temporary file stays";
}

} // namespace VeliraUtilTest
