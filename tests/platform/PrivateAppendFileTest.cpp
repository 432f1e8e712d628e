/*
 * Runs PrivateAppendFile on real files in temporary folders and judges it by what is on disk
 * afterwards. The tests cover creating and appending, refusing what already stands at the path,
 * and reporting a write cut short. Some change settings of the whole process, the umask or the
 * file-size limit, and put them back before the checks that follow.
 */
#include "platform/PrivateAppendFile.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <functional>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Velira;

namespace private_append_file_test {

// A path that cannot be opened reads as empty, just like an empty file, so a folder or a dangling
// link can be compared before and after.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The permissions are set after the file is closed, so the umask has no say in the final mode. A
// failed ASSERT here leaves only this helper, not the calling test.
void WriteFile(const QString& path, const QByteArray& data, QFile::Permissions permissions)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(data);
    file.close();
    ASSERT_TRUE(file.setPermissions(permissions));
}

constexpr QFile::Permissions kOwnerOnly = QFile::ReadOwner | QFile::WriteOwner;

} // namespace private_append_file_test

namespace pt = private_append_file_test;

TEST(PrivateAppendFile, NewFileIsOwnerOnlyAndLaterOpeningsAppend)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath("report.txt");
    // With no bits masked, the mode found below is exactly the one the file was created with.
    const mode_t oldMask = umask(0);
    {
        PrivateAppendFile file(path);
        ASSERT_TRUE(file.IsOpen());
        EXPECT_TRUE(file.Write("first\n"));
        EXPECT_TRUE(file.Close());
    }
    umask(oldMask);
    struct stat status = {};
    ASSERT_EQ(stat(QFile::encodeName(path).constData(), &status), 0);
    // The mask drops the file type bits and keeps the permissions with the set-id and sticky bits.
    EXPECT_EQ(status.st_mode & 07777, mode_t(0600)) << "even with an empty umask";

    PrivateAppendFile again(path);
    ASSERT_TRUE(again.IsOpen());
    EXPECT_TRUE(again.Write("second\n"));
    EXPECT_TRUE(again.Close());
    EXPECT_EQ(pt::ReadAll(path), "first\nsecond\n");
}

// Whatever another user could have put at the path beforehand is neither followed nor written to.
TEST(PrivateAppendFile, RefusesWhatIsAlreadyAtThePathUnlessItIsOwnPrivateFile)
{
    struct Case
    {
        const char* name;
        std::function<void(const QString& path, const QString& target)> prepare;
    };
    const Case cases[] = {
        {"link to an existing file",
         [](const QString& path, const QString& target) {
             // The target is itself owner-only, so its mode gives no reason for the refusal.
             pt::WriteFile(target, "victim\n", pt::kOwnerOnly);
             ASSERT_TRUE(QFile::link(target, path));
         }},
        {"link to nothing yet",
         [](const QString& path, const QString& target) { ASSERT_TRUE(QFile::link(target, path)); }},
        {"file others may read",
         [](const QString& path, const QString&) {
             pt::WriteFile(path, "open\n", pt::kOwnerOnly | QFile::ReadOther | QFile::ReadGroup);
         }},
        {"second name of another file",
         [](const QString& path, const QString& target) {
             pt::WriteFile(target, "victim\n", pt::kOwnerOnly);
             // QFile::link makes a symbolic link, hence the system call. A hard link shows the
             // same owner, type and mode as the file; only the link count of 2 tells.
             ASSERT_EQ(::link(QFile::encodeName(target).constData(), QFile::encodeName(path).constData()), 0);
         }},
        {"folder", [](const QString& path, const QString&) { ASSERT_TRUE(QDir().mkdir(path)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        const QString path = folder.filePath("report.txt");
        const QString target = folder.filePath("target.txt");
        c.prepare(path, target);
        // Taken after prepare; reading follows links, so both snapshots hold "victim\n" in the
        // link cases with a target.
        const QByteArray targetBefore = pt::ReadAll(target);
        const QByteArray pathBefore = pt::ReadAll(path);

        PrivateAppendFile file(path);
        EXPECT_FALSE(file.IsOpen());
        EXPECT_FALSE(file.Write("injected\n"));
        EXPECT_FALSE(file.Close());
        EXPECT_EQ(pt::ReadAll(target), targetBefore);
        EXPECT_EQ(pt::ReadAll(path), pathBefore);
        // An empty snapshot with a target that now exists means the dangling link was followed and
        // its file created.
        EXPECT_FALSE(QFile::exists(target) && targetBefore.isEmpty()) << "nothing created through the link";
    }
}

TEST(PrivateAppendFile, WriteThatDoesNotFitIsReported)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath("report.txt");
    PrivateAppendFile file(path);
    ASSERT_TRUE(file.IsOpen());

    // Files of this process may not grow past 8 bytes while the write runs.
    struct rlimit previous = {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
    // Passing the limit raises SIGXFSZ, which ends the process by default; ignored, it lets the
    // write fail with an error instead.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = previous;
    // Only the soft limit drops, since an unprivileged process could not raise a lowered hard
    // limit again.
    small.rlim_cur = 8;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool written = file.Write(QByteArray(64, 'x'));
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(written);
    // The 8 of 64 bytes that fitted stay in the file.
    EXPECT_EQ(pt::ReadAll(path).size(), 8);
}
