#include "engine/core/util/ProgramFolders.h"
#include "engine/core/VersionInfo.h"

#include "UtilTestSupport.h"

#include <gtest/gtest.h>

#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtCore/QStandardPaths>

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

} // namespace VeliraUtilTest
