#include "engine/core/util/ProgramFolders.h"
#include "engine/core/VersionInfo.h"

#include "UtilTestSupport.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QLockFile>
#include <QtCore/QSettings>
#include <QtCore/QStandardPaths>

#include <ctime>

#include <fcntl.h>
#include <sys/stat.h>

using namespace Velira;

namespace VeliraUtilTest {

class UtilProgramFolders : public ::testing::Test
{
protected:
    void SetUp() override { ClearPathStore(); }
    void TearDown() override { ClearPathStore(); }

    static void ClearPathStore()
    {
        QSettings settings(GetVersionInfo().GetProductFullName(), "Path");
        settings.clear();
    }
};

TEST_F(UtilProgramFolders, DefaultFolderFollowsCurrentThenSetThenBuiltIn)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString missingFolder = dir.filePath("gone") + "/";

    // The folder last used is taken as it stands, even when it no longer exists.
    WritePathSetting("CurrentPSPFilePath", missingFolder);
    EXPECT_EQ(GetDefaultFolderPath(PathKindId::PhysicalProperty), missingFolder);

    // The preferred project is a file: its folder is used.
    WritePathSetting("projectFilePath", dir.filePath("my.zprj"));
    EXPECT_EQ(GetDefaultFolderPath(PathKindId::Project), dir.path() + "/");

    // A preferred folder that does not exist falls back to the built-in folder.
    WritePathSetting("avatarFilePath", missingFolder);
    EXPECT_EQ(GetDefaultFolderPath(PathKindId::Avatar), GetAssetFolderPath() + "Avatar/Body/");

    // Kinds without a current key take the set key without any test.
    WritePathSetting("CustomPaletteFolderPath", missingFolder);
    EXPECT_EQ(GetDefaultFolderPath(PathKindId::CustomPalette), missingFolder);
    EXPECT_EQ(GetDefaultFolderPath(PathKindId::Autosave), GetAssetFolderPath() + "Autosave/");

    EXPECT_TRUE(GetDefaultFolderPath(9).isEmpty());
    EXPECT_TRUE(GetDefaultFolderPath(17).isEmpty());
}

TEST_F(UtilProgramFolders, EmptyProjectKeysGiveTheWorkingFolder)
{
    EXPECT_EQ(GetDefaultFolderPath(PathKindId::Project), "./");
    EXPECT_EQ(GetLastFolderPath(PathKindId::Project), "./");
}

TEST_F(UtilProgramFolders, LastAndPresetFolders)
{
    const QString missingFolder = "/nonexistent-velira-folder/";
    EXPECT_TRUE(GetLastFolderPath(PathKindId::SeamAllowancePuckering).isEmpty());
    WritePathSetting("pspFilePath", missingFolder);
    EXPECT_EQ(GetLastFolderPath(PathKindId::PhysicalProperty), missingFolder);
    WritePathSetting("rdpFilePath", missingFolder);
    EXPECT_EQ(GetLastFolderPath(PathKindId::RenderProperty), GetProgramFolderPath() + "Preset/Render_Property/");

    EXPECT_TRUE(GetPresetFolderPath(PathKindId::Garment).isEmpty());
    EXPECT_EQ(GetPresetFolderPath(PathKindId::PhysicalProperty), GetProgramFolderPath() + "Preset/Physical_Property/");
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    WritePathSetting("sapFilePath", dir.path());
    EXPECT_EQ(GetPresetFolderPath(PathKindId::SeamAllowancePuckering), dir.path());
}

TEST_F(UtilProgramFolders, DefaultTemporaryFolderIsPrivateAndUnique)
{
    const QString folder = GetDefaultFolderPath(PathKindId::TemporaryFiles);
    ASSERT_FALSE(folder.isEmpty());
    EXPECT_EQ(folder, GetDefaultTemporaryFolderPath());
    EXPECT_TRUE(folder.endsWith('/'));
    EXPECT_TRUE(folder.startsWith(QStandardPaths::writableLocation(QStandardPaths::TempLocation) + "/vd5-"));
    EXPECT_NE(folder, QStandardPaths::writableLocation(QStandardPaths::TempLocation) + "/vd5/");
    const QFileInfo info(folder);
    ASSERT_TRUE(info.isDir());
    EXPECT_EQ(info.permissions() & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                                    QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther),
              QFileDevice::Permissions());
}

// The start-up's sweep of the system temporary folder takes the scratch folders of this user that
// no running program holds: here an old one without a lock (an older version's; the folders of
// killed runs, whose locks are free, are the started program's test). A held folder stays, and so
// do one made a moment ago and not locked yet, a link, a folder named otherwise and this run's own.
TEST_F(UtilProgramFolders, TheSweepTakesOnlyTheScratchFoldersNoRunningProgramHolds)
{
    const QString own = GetDefaultTemporaryFolderPath();
    ASSERT_FALSE(own.isEmpty());
    const QDir temp(QStandardPaths::writableLocation(QStandardPaths::TempLocation));
    const QString lockName = QStringLiteral(".velira-run.lock");
    const auto folder = [&](const char* name) {
        const QString path = temp.filePath(QLatin1String(name));
        EXPECT_TRUE(QDir().mkpath(path));
        QFile file(QDir(path).filePath(QStringLiteral("work.tmp")));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        return path;
    };
    // An hour without a change.
    const auto age = [](const QString& path) {
        const timespec hourAgo{::time(nullptr) - 3600, 0};
        const timespec times[2] = {hourAgo, hourAgo};
        ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
    };

    const QString held = folder("vd5-Held01");
    QLockFile holder(QDir(held).filePath(lockName));
    holder.setStaleLockTime(0);
    ASSERT_TRUE(holder.tryLock(0));
    age(held);
    const QString older = folder("vd5-Olde01");
    age(older);
    const QString fresh = folder("vd5-Frsh01");
    const QString named = folder("vd5-notes");
    age(named);
    const QString link = temp.filePath(QStringLiteral("vd5-Link01"));
    ASSERT_TRUE(QFile::link(older, link));

    RemoveAbandonedTemporaryFolders({});
    const struct
    {
        QString path;
        bool stays;
    } expected[] = {
        {held, true}, {older, false}, {fresh, true}, {named, true}, {own, true},
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(e.path.toStdString());
        EXPECT_EQ(QFileInfo(e.path).isDir(), e.stays);
    }
    EXPECT_TRUE(QFileInfo(link).isSymLink()) << "a link is left as it is";
    QFile::remove(link);
    holder.unlock();
    for (const QString& path : {held, fresh, named})
        QDir(path).removeRecursively();
}

} // namespace VeliraUtilTest
