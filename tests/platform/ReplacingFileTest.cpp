#include "platform/ReplacingFile.h"

#include "support/FileBytes.h"
#include "support/SmallFileSystem.h"

#include <QtCore/QDataStream>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QScopeGuard>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <functional>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Velira;
using VeliraTest::ReadAll;
using VeliraTest::WriteAll;

namespace replacing_file_test {

using Fault = ReplacingFile::Fault;

// The names in the folder, hidden ones included: a failed write leaves no temporary file.
QStringList Names(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// Big enough to pass the stream's buffer several times.
QByteArray NewContent()
{
    QByteArray bytes;
    for (int i = 0; i < 40000; ++i)
        bytes += QByteArray::number(i) + '\n';
    return bytes;
}

enum class Way
{
    Stream,
    Device,
    ByName,
};

// Writes bytes through one face of the file and commits; the answer is the commit's.
bool WriteThrough(ReplacingFile& file, Way way, const QByteArray& bytes, const ReplacingFile::Check& check = {})
{
    if (!file.Open(way == Way::ByName ? ReplacingFile::Face::ByName : ReplacingFile::Face::Stream))
        return false;
    switch (way) {
    case Way::Stream:
        for (qsizetype at = 0; at < bytes.size(); at += 1000)
            std::fwrite(bytes.constData() + at, 1, std::size_t(std::min<qsizetype>(1000, bytes.size() - at)),
                        file.Stream());
        break;
    case Way::Device: {
        QDataStream out(file.Device());
        out.writeRawData(bytes.constData(), int(bytes.size()));
        break;
    }
    case Way::ByName:
        WriteAll(file.TemporaryPath(), bytes);
        break;
    }
    return file.Commit(check);
}

} // namespace replacing_file_test

namespace rf = replacing_file_test;

// Each face replaces the target only with the whole new content, keeps the replaced file's
// permissions, and leaves nothing else in the folder.
TEST(ReplacingFile, EveryFaceReplacesTheTargetWhole)
{
    for (const rf::Way way : {rf::Way::Stream, rf::Way::Device, rf::Way::ByName}) {
        SCOPED_TRACE(int(way));
        QTemporaryDir folder;
        const QString target = folder.filePath("coat.obj");
        ASSERT_TRUE(WriteAll(target, "old"));
        ASSERT_TRUE(QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
        ReplacingFile file(target);
        ASSERT_TRUE(rf::WriteThrough(file, way, rf::NewContent()));
        EXPECT_TRUE(file.Error().isEmpty());
        EXPECT_EQ(ReadAll(target), rf::NewContent());
        EXPECT_EQ(QFileInfo(target).permissions() & 0x0FFF, QFile::ReadUser | QFile::WriteUser | QFile::ReadGroup);
        EXPECT_EQ(rf::Names(folder.path()), QStringList{"coat.obj"});
    }
}

// The temporary file lies beside the target, hidden, with the target's suffix (a library that
// writes by name picks its format by it), and a link has the file it names replaced.
TEST(ReplacingFile, TemporaryFileAndLinks)
{
    QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkdir("real"));
    const QString real = folder.filePath("real/skirt.avi");
    ASSERT_TRUE(WriteAll(real, "old"));
    const QString link = folder.filePath("skirt-link.avi");
    ASSERT_TRUE(QFile::link(real, link));
    ReplacingFile file(link);
    ASSERT_TRUE(file.Open(ReplacingFile::Face::ByName));
    const QFileInfo temporary(file.TemporaryPath());
    EXPECT_EQ(temporary.absolutePath(), QFileInfo(real).absolutePath());
    EXPECT_TRUE(temporary.fileName().startsWith(".skirt-")) << temporary.fileName().toStdString();
    EXPECT_EQ(temporary.suffix(), "avi");
    ASSERT_TRUE(WriteAll(file.TemporaryPath(), "new"));
    ASSERT_TRUE(file.Commit());
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(ReadAll(real), "new");
}

// Whatever step fails, the old file stays byte for byte, no temporary file stays behind, and the
// message names the cause. The check reads the finished file only once every write went through.
TEST(ReplacingFile, AFailedStepKeepsTheOldFileAndNamesTheCause)
{
    struct Case
    {
        const char* name;
        rf::Way way;
        rf::Fault fault;
        bool writerFails;
        bool checkRefuses;
        bool checkRuns;
        const char* error;
    };
    const rf::Fault fullAfter100{rf::Fault::Step::Write, 100, ENOSPC, {}, 0};
    const rf::Fault closeFails{rf::Fault::Step::Close, 0, EIO, {}, 0};
    const rf::Fault renameFails{rf::Fault::Step::Replace, 0, EACCES, {}, 0};
    const rf::Fault elsewhere{rf::Fault::Step::Write, 0, ENOSPC, "other.*", 0};
    const Case cases[] = {
        {"full disk, stream", rf::Way::Stream, fullAfter100, false, false, false,
         "The file could not be written: No space left on device"},
        {"full disk, device", rf::Way::Device, fullAfter100, false, false, false,
         "The file could not be written: No space left on device"},
        {"full disk, by name", rf::Way::ByName, fullAfter100, false, false, false,
         "The file could not be written: No space left on device"},
        {"failing close", rf::Way::Stream, closeFails, false, false, false,
         "The file could not be written: Input/output error"},
        {"failing rename", rf::Way::Device, renameFails, false, false, true,
         "The file could not be put in place: Permission denied"},
        {"writer's own failure", rf::Way::Stream, elsewhere, true, false, false, "The pieces could not be written."},
        {"check refuses", rf::Way::Stream, elsewhere, false, true, true,
         "The written file does not read back: cut short"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        const QString target = folder.filePath("coat.zpac");
        ASSERT_TRUE(WriteAll(target, "old content"));
        const ReplacingFile::ScopedWriteFault fault(c.fault);
        QByteArray checked;
        const auto check = [&](const QString& written) {
            checked = ReadAll(written);
            return c.checkRefuses ? QStringLiteral("cut short") : QString();
        };
        ReplacingFile file(target);
        if (c.writerFails) {
            ASSERT_TRUE(file.Open());
            file.Write(rf::NewContent());
            file.Fail("The pieces could not be written.");
            EXPECT_FALSE(file.Commit(check));
        } else {
            EXPECT_FALSE(rf::WriteThrough(file, c.way, rf::NewContent(), check));
        }
        EXPECT_EQ(file.Error().toStdString(), c.error);
        EXPECT_EQ(ReadAll(target), "old content");
        EXPECT_EQ(rf::Names(folder.path()), QStringList{"coat.zpac"});
        EXPECT_EQ(checked, c.checkRuns ? rf::NewContent() : QByteArray());
        EXPECT_EQ(fault.Hits(), c.fault.fileNamePattern.isEmpty() ? 1 : 0);
    }
}

// A fault names the files it hits by pattern and may spare the first ones: the third frame of a
// sequence fails, the others are written.
TEST(ReplacingFile, FaultsPickTheirFiles)
{
    QTemporaryDir folder;
    const ReplacingFile::ScopedWriteFault fault(rf::Fault{rf::Fault::Step::Write, 10, ENOSPC, "frame_*.obj", 2});
    QStringList failed;
    for (const char* name : {"frame_1.obj", "other.obj", "frame_2.obj", "frame_3.obj"}) {
        QString error;
        if (!ReplacingFile::WriteFile(folder.filePath(name), rf::NewContent(), &error))
            failed << QString::fromLatin1(name) + ": " + error;
    }
    EXPECT_EQ(failed.join('|').toStdString(), "frame_3.obj: The file could not be written: No space left on device");
    EXPECT_EQ(fault.Hits(), 1);
}

// A missing folder or a folder at the target fails at the start, before anything is written.
TEST(ReplacingFile, TargetsThatCannotBeWritten)
{
    QTemporaryDir folder;
    ReplacingFile missing(folder.filePath("none/coat.obj"));
    EXPECT_FALSE(missing.Open());
    EXPECT_EQ(missing.Error().toStdString(), "The file could not be created: No such file or directory");
    ReplacingFile atFolder(folder.path());
    EXPECT_FALSE(atFolder.Open());
    EXPECT_EQ(atFolder.Error().toStdString(), "The file could not be created: Is a directory");
    EXPECT_FALSE(atFolder.Commit());
}

// The system's own limits: a file-size limit (any user) and a full tmpfs (where it can be mounted).
TEST(ReplacingFile, RealLimitsOfTheSystem)
{
    {
        QTemporaryDir folder;
        const QString target = folder.filePath("coat.mdd");
        ASSERT_TRUE(WriteAll(target, "old"));
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
        const rlimit small{4096, limit.rlim_max};
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
        QString error;
        const bool written = ReplacingFile::WriteFile(target, rf::NewContent(), &error);
        setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, SIG_DFL);
        EXPECT_FALSE(written);
        EXPECT_EQ(error.toStdString(), "The file could not be written: File too large");
        EXPECT_EQ(ReadAll(target), "old");
        EXPECT_EQ(rf::Names(folder.path()), QStringList{"coat.mdd"});
    }
    const VeliraTest::SmallFileSystem disk(64);
    if (!disk.Mounted())
        GTEST_SKIP() << disk.Reason().toStdString();
    const QString target = disk.Path("coat.obj");
    ASSERT_TRUE(WriteAll(target, QByteArray(1000, 'o')));
    // (A writer by name meets the full disk itself and reports it through Fail.)
    for (const rf::Way way : {rf::Way::Stream, rf::Way::Device}) {
        SCOPED_TRACE(int(way));
        ReplacingFile file(target);
        EXPECT_FALSE(rf::WriteThrough(file, way, rf::NewContent()));
        EXPECT_EQ(file.Error().toStdString(), "The file could not be written: No space left on device");
        EXPECT_EQ(ReadAll(target), QByteArray(1000, 'o'));
        EXPECT_EQ(disk.Names(), QStringList{"coat.obj"});
    }
}

// While the journal is kept, each temporary file is written down from the moment it exists until it
// is put in place or removed, whichever way the write ends, so that what a killed run leaves in the
// journal names exactly the temporary files it left.
TEST(ReplacingFile, TheJournalNamesEachTemporaryFileWhileItExists)
{
    QTemporaryDir folder;
    QTemporaryDir journal;
    ASSERT_TRUE(folder.isValid() && journal.isValid());
    ReplacingFile::SetTemporaryJournal(journal.path());
    const QString target = folder.filePath("coat.zpac");
    const struct
    {
        const char* what;
        std::function<bool(ReplacingFile&)> end;
    } ends[] = {
        {"put in place", [](ReplacingFile& file) { return file.Commit(); }},
        {"discarded",
         [](ReplacingFile& file) {
             file.Discard();
             return false;
         }},
        {"refused by its check",
         [](ReplacingFile& file) { return file.Commit([](const QString&) { return QStringLiteral("no"); }); }},
        {"dropped with its writer", [](ReplacingFile&) { return false; }},
    };
    for (const auto& end : ends) {
        SCOPED_TRACE(end.what);
        QString temporary;
        {
            ReplacingFile file(target);
            ASSERT_TRUE(file.Open());
            temporary = file.TemporaryPath();
            ASSERT_TRUE(file.Write("garment"));
            const QStringList entries = rf::Names(journal.path());
            ASSERT_EQ(entries.size(), 1);
            EXPECT_EQ(ReadAll(journal.filePath(entries[0])), QFile::encodeName(temporary));
            end.end(file);
        }
        EXPECT_TRUE(rf::Names(journal.path()).isEmpty()) << "crossed off";
        EXPECT_FALSE(QFileInfo::exists(temporary));
    }
    ReplacingFile::SetTemporaryJournal(QString());
    ReplacingFile off(target);
    ASSERT_TRUE(off.Open());
    EXPECT_TRUE(rf::Names(journal.path()).isEmpty()) << "no journal, nothing written down";
}

// The journal of a run that ended without crossing its temporary files off takes them away, and
// nothing else: not a file of the user's named like one (also behind a zero byte), not what a link
// points to, not a file it never named; and every entry goes, also those that name nothing.
TEST(ReplacingFile, TheJournalOfAnEndedRunRemovesOnlyItsOwnTemporaryFiles)
{
    QTemporaryDir folder;
    QTemporaryDir journal;
    ASSERT_TRUE(folder.isValid() && journal.isValid());
    const auto file = [&](const char* name) {
        const QString path = folder.filePath(QLatin1String(name));
        EXPECT_TRUE(WriteAll(path, "bytes"));
        return path;
    };
    const auto entry = [&](const char* name, const QByteArray& names) {
        EXPECT_TRUE(WriteAll(journal.filePath(QLatin1String(name)), names));
    };
    // What a killed run leaves: the journal's entry and the file it names.
    ReplacingFile::SetTemporaryJournal(journal.path());
    ReplacingFile killed(folder.filePath("coat.zpac"));
    ASSERT_TRUE(killed.Open());
    const QString left = killed.TemporaryPath();
    const QStringList written = rf::Names(journal.path());
    ASSERT_EQ(written.size(), 1);
    const QByteArray kept = ReadAll(journal.filePath(written[0]));
    ReplacingFile::SetTemporaryJournal(QString());
    killed.Discard();
    ASSERT_TRUE(WriteAll(left, "half a garment"));
    entry("pending-left", kept);

    const QString lookAlike = file(".coat-abc1234.zpac"); // the user's, in no entry
    const QString named = file("coat.zpac");              // named, but no temporary's name
    const QString pointedTo = file("elsewhere.txt");
    const QString link = folder.filePath(".scarf-0000007.zpac");
    ASSERT_EQ(::symlink(QFile::encodeName(pointedTo).constData(), QFile::encodeName(link).constData()), 0);
    entry("pending-named", QFile::encodeName(named));
    entry("pending-link", QFile::encodeName(link));
    entry("pending-gone", QFile::encodeName(folder.filePath(".hat-1234567.zpac")));
    entry("pending-empty", QByteArray());
    entry("pending-zero-byte", QFile::encodeName(lookAlike) + QByteArray("\0x", 2));
    entry("pending-too-long", QByteArray(5000, 'x'));
    const QString unrelated = journal.filePath("notes.txt");
    ASSERT_TRUE(WriteAll(unrelated, "not an entry"));

    EXPECT_EQ(ReplacingFile::RemoveJournaledTemporaries(journal.path()), 1);
    EXPECT_FALSE(QFileInfo::exists(left));
    for (const QString& stays : {lookAlike, named, pointedTo})
        EXPECT_EQ(ReadAll(stays), "bytes") << stays.toStdString();
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(rf::Names(journal.path()), QStringList{"notes.txt"});
}

// A group of files replaces its targets as one: all of them new once it is committed, nothing else
// left in the folder; and whichever of them fails, part-way through its writes, at the flush or at
// the rename after the others went in, every target is as it was (a file where none stood is gone
// again), no temporary file or second name stays, nor any entry of the journal, and the message
// names the cause and the file.
TEST(ReplacingFile, AGroupReplacesItsTargetsTogetherOrNotAtAll)
{
    QTemporaryDir journal;
    ReplacingFile::SetTemporaryJournal(journal.path());
    const auto noJournal = qScopeGuard([] { ReplacingFile::SetTemporaryJournal(QString()); });
    const QStringList names = {"coat.fbx", "denim.png", "lining.png"};
    const auto fill = [&](ReplacingFile::Group& group, const QTemporaryDir& folder) {
        for (const QString& name : names)
            if (!group.AddFile(folder.filePath(name), "new " + name.toLatin1() + rf::NewContent()))
                return false;
        return true;
    };
    {
        QTemporaryDir folder;
        ASSERT_TRUE(WriteAll(folder.filePath("coat.fbx"), "old coat") && WriteAll(folder.filePath("denim.png"), "old"));
        ReplacingFile::Group group;
        ASSERT_TRUE(fill(group, folder));
        EXPECT_EQ(group.Targets(), QStringList({folder.filePath("coat.fbx"), folder.filePath("denim.png"),
                                                folder.filePath("lining.png")}));
        ASSERT_TRUE(group.Commit()) << group.Error().toStdString();
        for (const QString& name : names)
            EXPECT_EQ(ReadAll(folder.filePath(name)), "new " + name.toLatin1() + rf::NewContent());
        EXPECT_EQ(rf::Names(folder.path()), QStringList({"coat.fbx", "denim.png", "lining.png"}));
        EXPECT_TRUE(group.Targets().isEmpty());
        EXPECT_TRUE(rf::Names(journal.path()).isEmpty());
    }
    using Step = rf::Fault::Step;
    const struct
    {
        const char* refused;
        Step step;
        const char* cause;
    } cases[] = {
        {"denim.png", Step::Write, "The file could not be written: No space left on device"},
        {"coat.fbx", Step::Close, "The file could not be written: No space left on device"},
        {"lining.png", Step::Replace, "The file could not be put in place: No space left on device"},
        {"denim.png", Step::Replace, "The file could not be put in place: No space left on device"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.refused) + " " + std::to_string(int(c.step)));
        QTemporaryDir folder;
        ASSERT_TRUE(WriteAll(folder.filePath("coat.fbx"), "old coat") && WriteAll(folder.filePath("denim.png"), "old"));
        const ReplacingFile::ScopedWriteFault fault({c.step, 100, ENOSPC, QString::fromLatin1(c.refused), 0});
        {
            ReplacingFile::Group group;
            const bool filled = fill(group, folder);
            EXPECT_EQ(filled, c.step != Step::Write);
            EXPECT_FALSE(filled && group.Commit());
            EXPECT_EQ(fault.Hits(), 1);
            EXPECT_EQ(group.Error().toStdString(), c.cause);
            EXPECT_EQ(group.FailedTarget(), folder.filePath(QString::fromLatin1(c.refused)));
        }
        EXPECT_EQ(ReadAll(folder.filePath("coat.fbx")), "old coat");
        EXPECT_EQ(ReadAll(folder.filePath("denim.png")), "old");
        EXPECT_EQ(rf::Names(folder.path()), QStringList({"coat.fbx", "denim.png"}));
        EXPECT_TRUE(rf::Names(journal.path()).isEmpty());
    }
    // A file dropped from the group leaves its target alone.
    QTemporaryDir folder;
    ASSERT_TRUE(WriteAll(folder.filePath("denim.png"), "old"));
    ReplacingFile::Group group;
    ASSERT_TRUE(fill(group, folder));
    group.Drop(folder.filePath("denim.png"));
    ASSERT_TRUE(group.Commit());
    EXPECT_EQ(ReadAll(folder.filePath("denim.png")), "old");
    EXPECT_EQ(rf::Names(folder.path()), QStringList({"coat.fbx", "denim.png", "lining.png"}));
}
