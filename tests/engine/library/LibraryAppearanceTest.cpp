/*
 * Runs Library::InitializeAppearanceDefaults against prepared folders, settings and a style file,
 * then checks what it deleted, loaded or kept. The fixture redirects the temporary folder through
 * the stored path settings and puts the style file in the real asset folder, so both must be
 * undone after each test. The appearance values, image counter, palette and style store are
 * reached through static access and outlive a single test. Each test therefore sets up its
 * starting state, runs the step and reads the results back through the same static access.
 */
#include "engine/library/Library.h"

#include "engine/core/VersionInfo.h"
#include "engine/core/util/TemporaryFolders.h"
#include "engine/scene/ColorAndStyle.h"
#include "engine/scene/SeamColorPalette.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

using namespace Velira;

namespace LibraryAppearanceTestDetail {

// The temporary folder is one the user chose, holding the user's own files next to the program's
// scratch folders; the asset folder holds an appearance file.
class LibraryAppearance : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(userFolder.isValid());
        // Constructing a ColorAndStyle is what resets the static values; the object itself is not
        // used. In the appearance file test this takes FieldOfView from 33 back to 40.
        ColorAndStyle reset;
        // Must come before the path is written below, since clearing empties the whole store.
        ClearPathStore();
        // The trailing slash is needed because the tests append file names directly.
        temporary = userFolder.filePath("chosen") + "/";
        ASSERT_TRUE(QDir().mkpath(temporary));
        WritePathSetting("temporaryFolderPath", temporary);
        ClearTemporaryScratchFolders();
        style.setFileName(GetAssetFolderPath() + "Preferences/style.xml");
        ASSERT_TRUE(QDir().mkpath(QFileInfo(style).path()));
    }
    void TearDown() override
    {
        // The asset folder is outside userFolder, so the temporary directory's own clean-up does
        // not reach this file.
        style.remove();
        ClearPathStore();
        ColorAndStyle reset;
    }
    static void ClearPathStore()
    {
        QSettings settings(GetVersionInfo().GetProductFullName(), "Path");
        settings.clear();
    }
    void WriteStyle(const QByteArray& text)
    {
        ASSERT_TRUE(style.open(QIODevice::WriteOnly | QIODevice::Truncate));
        style.write(text);
        // Closing flushes the text, so the start-up step reads the complete file.
        style.close();
    }
    static void Touch(const QString& path)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("keep");
    }

    QTemporaryDir userFolder;
    QString temporary;
    QFile style;
};

} // namespace LibraryAppearanceTestDetail

using namespace LibraryAppearanceTestDetail;

// Only the scratch folders the program made go; the user's files and folders in the same folder,
// numbered ones included, stay. Numbering starts again at 1000.
TEST_F(LibraryAppearance, StartUpClearsOnlyTheProgramsScratchFolders)
{
    const QString scratch = GetNewTemporaryFolderPath();
    const QString second = GetNewTemporaryFolderPath();
    ASSERT_FALSE(scratch.isEmpty());
    // Puts a file in the scratch folder, so clearing has to remove a folder that is not empty.
    Touch(scratch + "frame.anm");
    // The number 1500 was not handed out by GetNewTemporaryFolderPath, so a numeric name alone
    // must not lead to deletion.
    ASSERT_TRUE(QDir().mkpath(temporary + "1500/photos"));
    Touch(temporary + "1500/photos/holiday.jpg");
    Touch(temporary + "notes.txt");
    Library::NextFabricImageNumber() = 42;

    Library::InitializeAppearanceDefaults();

    EXPECT_FALSE(QFileInfo::exists(scratch));
    EXPECT_FALSE(QFileInfo::exists(second));
    EXPECT_TRUE(QFileInfo::exists(temporary + "1500/photos/holiday.jpg"));
    EXPECT_TRUE(QFileInfo::exists(temporary + "notes.txt"));
    // This call creates a folder again, so it has to follow the checks that the scratch folders
    // are gone.
    EXPECT_EQ(GetNewTemporaryFolderPath(), temporary + "1000/");
    EXPECT_EQ(Library::NextFabricImageNumber(), 1);
}

TEST_F(LibraryAppearance, StartUpReadsTheAppearanceFileOfTheAssetFolder)
{
    WriteStyle(R"(<Style><FieldOfView Value="33"/><PinColor R="0" G="0" B="255" A="255"/></Style>)");
    Library::InitializeAppearanceDefaults();
    EXPECT_EQ(ColorAndStyle::FieldOfView, 33.f);
    EXPECT_EQ(ColorAndStyle::PinColor.z, 1.f);

    // Without the file, or with a broken one, the values stay as they were and start-up goes on.
    ColorAndStyle reset;
    // The closing Style tag is missing, yet the 33 stands before the break: a result of 40 shows
    // that nothing is applied from a partly readable file.
    WriteStyle(R"(<Style><FieldOfView Value="33"/>)");
    Library::InitializeAppearanceDefaults();
    EXPECT_EQ(ColorAndStyle::FieldOfView, 40.f);
    style.remove();
    Library::InitializeAppearanceDefaults();
    EXPECT_EQ(ColorAndStyle::FieldOfView, 40.f);
}

TEST_F(LibraryAppearance, StartUpFillsTheSeamPaletteThatSeamsCycleThrough)
{
    Library::InitializeAppearanceDefaults();
    const struct
    {
        // The palette repeats after 23 colours in both directions: 23 gives entry 0, 47 - 2 * 23
        // gives entry 1, and -1 gives entry 22.
        int index, r, g, b;
    } cases[] = {{0, 184, 38, 71},  {1, 11, 109, 183},  {13, 255, 70, 217}, {22, 49, 182, 117},
                 {23, 184, 38, 71}, {47, 11, 109, 183}, {-1, 49, 182, 117}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        const vec3 colour = SeamColorPalette::Get(c.index);
        EXPECT_FLOAT_EQ(colour.x * 255.f, static_cast<float>(c.r));
        EXPECT_FLOAT_EQ(colour.y * 255.f, static_cast<float>(c.g));
        EXPECT_FLOAT_EQ(colour.z * 255.f, static_cast<float>(c.b));
    }
}

// The style list reaches the owning store; running the step again keeps that store and its styles.
TEST_F(LibraryAppearance, StartUpLinksTheStyleListToOneOwningStore)
{
    Library::InitializeAppearanceDefaults();
    ElementPointerLibrary<TopStitchStyleProperty>* store = Library::GetTopStitchStyleStore();
    ASSERT_NE(store, nullptr);
    ASSERT_NE(Library::GetTopStitchStyleList(), nullptr);
    auto* style = new TopStitchStyleProperty;
    style->Select();
    store->push_back(style);

    Library::InitializeAppearanceDefaults();
    EXPECT_EQ(Library::GetTopStitchStyleStore(), store);
    std::vector<TopStitchStyleProperty*> reached;
    Library::GetTopStitchStyleList()->GetLinkedSelectedVisible(reached);
    // Comparing the whole vector also catches a style reached twice after the second run.
    EXPECT_EQ(reached, std::vector<TopStitchStyleProperty*>{style});
}
