#include "engine/core/util/TemporaryFolders.h"
#include "engine/core/VersionInfo.h"
#include "engine/core/util/FileRecord.h"
#include "engine/core/util/ProgramFolders.h"

#include "UtilTestSupport.h"
#include "support/BugReports.h"
#include "support/SmallFileSystem.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtCore/QStandardPaths>

using namespace Velira;

namespace VeliraUtilTest {

// Points the program's temporary folder at a folder of the test's own.
class UtilTemporaryFolders : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ClearPathStore();
        temporary = dir.filePath("temp") + "/";
        WritePathSetting("temporaryFolderPath", temporary);
        ClearTemporaryScratchFolders();
    }
    void TearDown() override
    {
        SetTemporaryFolderChooser(nullptr);
        ClearPathStore();
    }
    static void ClearPathStore()
    {
        QSettings settings(GetVersionInfo().GetProductFullName(), "Path");
        settings.clear();
    }

    QTemporaryDir dir;
    QString temporary;
};

TEST_F(UtilTemporaryFolders, ProbeWritesReadsAndRemovesItsFile)
{
    QString log;
    EXPECT_TRUE(CheckFolderPermission(dir.path() + "/", log));
    EXPECT_TRUE(log.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("checkpermissions.txt")));

    EXPECT_FALSE(CheckFolderPermission(dir.filePath("missing") + "/", log));
    EXPECT_EQ(log, "write file open fail,");
}

TEST_F(UtilTemporaryFolders, FullDiskIsNamedAndLeavesNoProbeBehind)
{
    // The probe file is a link to the device that is always full: every write fails with "no space
    // left", as on a full disk.
    if (!QFileInfo::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full";
    ASSERT_TRUE(QDir().mkpath(temporary));
    const QString probe = temporary + "checkpermissions.txt";
    ASSERT_TRUE(QFile::link("/dev/full", probe));
    QString log;
    EXPECT_FALSE(CheckFolderPermission(temporary, log));
    EXPECT_TRUE(log.contains("no space left,")) << log.toStdString();
    EXPECT_FALSE(QFileInfo::exists(probe));
    EXPECT_FALSE(QFileInfo(probe).isSymLink());

    // Asked for a new scratch folder while the disk stays full: the user is told that the folder is
    // full, not that access is denied.
    VeliraTest::RecordingMessageBoxService boxes(MessageBoxResult::Yes);
    ASSERT_TRUE(QFile::link("/dev/full", probe));
    QString folder;
    EXPECT_FALSE(GetNewTemporaryFolder(folder));
    ASSERT_FALSE(boxes.shown.empty());
    EXPECT_TRUE(boxes.shown.front().request.text.startsWith("There is no space left in the temporary folder path."))
        << boxes.shown.front().request.text.toStdString();
    EXPECT_FALSE(QFileInfo(probe).isSymLink());
}

// A new scratch folder that its disk refuses after the temporary folder itself passed (here a disk
// with room for no further file) is the disk's doing, not the program's: told in words, with no
// problem report and no bug report.
TEST_F(UtilTemporaryFolders, AScratchFolderTheDiskRefusesIsToldInWordsWithoutABugReport)
{
    // Three files and folders: its own top folder, the scratch folder and the list of them.
    VeliraTest::SmallFileSystem disk(64, 3);
    if (!disk.Mounted())
        GTEST_SKIP() << disk.Reason().toStdString();
    WritePathSetting("temporaryFolderPath", disk.Path(QString()));
    VeliraTest::RecordingMessageBoxService boxes;
    const VeliraTest::BugReportsSince reports;
    QString folder = "stale";
    EXPECT_FALSE(GetNewTemporaryFolder(folder));
    EXPECT_TRUE(folder.isEmpty());
    ASSERT_EQ(boxes.shown.size(), 1u);
    const MessageBoxRequest& told = boxes.shown.front().request;
    EXPECT_TRUE(told.text.startsWith("There is no read/write permission in - " + disk.Path("1000/")))
        << told.text.toStdString();
    EXPECT_EQ(told.boxType, MessageBoxType::Information);
    EXPECT_FALSE(told.coded) << "no problem report";
    EXPECT_EQ(reports.New(), QStringList()) << "no bug report";
}

TEST_F(UtilTemporaryFolders, MakeFolderPathCreatesParentsAndStopsAtImpossiblePaths)
{
    EXPECT_TRUE(MakeFolderPath(dir.filePath("a/b/c") + "/"));
    EXPECT_TRUE(QFileInfo(dir.filePath("a/b/c")).isDir());

    ASSERT_TRUE(WriteFile(dir.filePath("plain.txt"), "x"));
    EXPECT_FALSE(MakeFolderPath(dir.filePath("plain.txt/sub/")));
    EXPECT_FALSE(MakeFolderPath(QString()));
}

TEST_F(UtilTemporaryFolders, NumberedFoldersSkipTakenNumbersAndOnlyOwnFoldersAreCleared)
{
    VeliraTest::RecordingMessageBoxService boxes;
    QString first;
    ASSERT_TRUE(GetNewTemporaryFolder(first));
    EXPECT_EQ(first, temporary + "1000/");
    EXPECT_TRUE(QFileInfo(first).isDir());

    // A folder of the user's that happens to carry the next number.
    ASSERT_TRUE(QDir().mkpath(temporary + "1001"));
    ASSERT_TRUE(WriteFile(temporary + "1001/keep.txt", "mine"));
    const QString second = GetNewTemporaryFolderPath();
    EXPECT_EQ(second, temporary + "1002/");
    ASSERT_TRUE(WriteFile(second + "scratch.bin", "x"));

    ClearTemporaryScratchFolders();
    EXPECT_FALSE(QFileInfo::exists(first));
    EXPECT_FALSE(QFileInfo::exists(second));
    EXPECT_EQ(ReadFile(temporary + "1001/keep.txt"), "mine");
    EXPECT_EQ(GetNewTemporaryFolderPath(), temporary + "1000/");
    EXPECT_TRUE(boxes.shown.empty());

    QString scratch;
    GetTemporaryFilePath("/somewhere/shirt.zpac", scratch);
    EXPECT_EQ(scratch, temporary + "1002/shirt.zpac.tmp");
    GetTemporaryPathForFile("/somewhere/shirt.zpac", scratch);
    EXPECT_EQ(scratch, temporary + "1003/shirt.zpac");
}

TEST_F(UtilTemporaryFolders, UnusableFolderWithoutChooserFailsInsteadOfAskingForever)
{
    VeliraTest::RecordingMessageBoxService boxes(MessageBoxResult::Yes);
    ASSERT_TRUE(WriteFile(dir.filePath("blocker"), "x"));
    WritePathSetting("temporaryFolderPath", dir.filePath("blocker/temp/"));

    QString folder = "stale";
    EXPECT_FALSE(GetNewTemporaryFolder(folder));
    EXPECT_TRUE(folder.isEmpty());
    ASSERT_FALSE(boxes.shown.empty());
    EXPECT_EQ(boxes.shown.front().request.boxType, MessageBoxType::WarningYesCancel);

    QString scratch;
    GetTemporaryFilePath("/somewhere/shirt.zpac", scratch);
    EXPECT_EQ(scratch, "/somewhere/shirt.zpac.tmp");
    GetTemporaryPathForFile("/somewhere/shirt.zpac", scratch);
    EXPECT_EQ(scratch, "shirt.zpac");
}

TEST_F(UtilTemporaryFolders, AskingRepeatsUntilAUsableFolderIsChosenAndStoresIt)
{
    VeliraTest::RecordingMessageBoxService boxes(MessageBoxResult::Yes);
    ASSERT_TRUE(WriteFile(dir.filePath("blocker"), "x"));
    WritePathSetting("temporaryFolderPath", dir.filePath("blocker/temp/"));
    ASSERT_TRUE(QDir().mkpath(dir.filePath("chosen")));

    QStringList answers = {QString(), dir.filePath("blocker"), dir.filePath("chosen")};
    int asked = 0;
    SetTemporaryFolderChooser([&](const QString& title, const QString&) {
        EXPECT_EQ(title, "Temp Folder");
        ++asked;
        return answers.isEmpty() ? QString() : answers.takeFirst();
    });

    const QString expected = dir.filePath("chosen") + "/temp/";
    EXPECT_EQ(GetTemporaryFolderPath(), expected);
    EXPECT_EQ(asked, 3);
    EXPECT_EQ(boxes.shown.size(), 3u);
    EXPECT_EQ(ReadPathSetting("temporaryFolderPath"), expected);
    EXPECT_TRUE(QFileInfo(expected).isDir());
}

TEST_F(UtilTemporaryFolders, AutosaveFolderIsCreatedFromTheSetting)
{
    // Without a setting: the user's own data folder, never the working folder.
    const QString own = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + "/Autosave/";
    EXPECT_EQ(GetAutosaveFolderPath(), own);
    EXPECT_TRUE(QFileInfo(own).isDir());
    WritePathSetting("autosaveFilePath", dir.filePath("autosave") + "/");
    EXPECT_EQ(GetAutosaveFolderPath(), dir.filePath("autosave") + "/");
    EXPECT_TRUE(QFileInfo(dir.filePath("autosave")).isDir());
}

} // namespace VeliraUtilTest
