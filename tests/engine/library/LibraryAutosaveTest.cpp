/*
 * Checks when Library::Autosave writes a garment and what it must leave unchanged, and how missing
 * graphics capabilities switch options off. The autosave tests reach a fake main window and an
 * undo stack through service slots, so Autosave calls the fake writer, which leaves numbered files
 * to compare. Time is controlled by moving the library's last autosave time rather than by
 * waiting. The graphics test passes a scripted device to the library and compares messages,
 * answers and option switches. Both parts work on the library's global state, so they set it
 * before use.
 */
#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/library/Library.h"
#include "engine/scene/gl/GraphicOptions.h"
#include "engine/undo/Editor2D.h"
#include "platform/ReplacingFile.h"
#include "support/RecordingMessageBoxService.h"

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>

#include <gtest/gtest.h>

using namespace Velira;

namespace {

// The main window's garment writer: writes a numbered garment and a thumbnail, and marks the stack
// saved as a real save does.
class WritingFrame : public MainFrameBase
{
public:
    explicit WritingFrame(Editor2D& editor) : stack(editor) {}

    bool WriteGarmentFile(const QString& path, const QString& thumbnailPath) override
    {
        ++writes;
        // Done before the failure branch, so a failed write disturbs the saved position as well.
        // With the fixture's positions it goes from 0 to 2, and a test that later finds 0 shows
        // that Autosave put it back.
        stack.savedStackPos = stack.curStackPos;
        if (failing) {
            // A write that breaks off half-way, through the program's file writer: what stood at
            // the path stays as it was.
            ReplacingFile partial(path);
            if (partial.Open())
                partial.Write("broken");
            partial.Fail(QStringLiteral("the disk is full"));
            partial.Commit();
            return false;
        }
        QFile garment(path);
        garment.open(QIODevice::WriteOnly);
        // The number tells which write produced the file: after two successful writes it holds
        // "garment 2".
        garment.write(QByteArray("garment ") + QByteArray::number(writes));
        QFile thumbnail(thumbnailPath);
        thumbnail.open(QIODevice::WriteOnly);
        thumbnail.write("png");
        return true;
    }

    Editor2D& stack;
    // Counts attempts, failed ones included.
    int writes = 0;
    bool failing = false;
};

// A file that can't be opened reads as empty, so a match with non-empty text also proves that the
// file exists.
QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A freshly started timer's reference time is the current reading of its clock in milliseconds,
// the unit lastAutosaveTime is set in here.
double Now()
{
    QElapsedTimer timer;
    timer.start();
    return double(timer.msecsSinceReference());
}

// Makes the interval look passed (or not) as of now.
void SetLastAutosave(bool intervalPassed)
{
    // The extra 1000 ms puts the last autosave clearly beyond the interval, so the result doesn't
    // hinge on the exact boundary.
    Library::GetState().lastAutosaveTime = Now() - (intervalPassed ? Library::kAutosaveInterval + 1000.0 : 0.0);
}

class LibraryAutosaveTest : public ::testing::Test
{
protected:
    LibraryAutosaveTest()
    {
        folder = Library::GetAutosaveFolder();
        // Files from an earlier test or run would otherwise satisfy the content checks or break
        // the check that no autosave exists.
        QFile::remove(folder + "autosave.zpac");
        QFile::remove(folder + "autosave.png");
        Library::GetCurrentFile(Library::CurrentFile::Garment).path = "/work/garments/shirt.zpac";
        // Positions 2 and 0 differ, so the garment counts as modified before the autosave.
        editor.curStackPos = 2;
        editor.savedStackPos = 0;
    }
    ~LibraryAutosaveTest() override { Library::GetCurrentFile(Library::CurrentFile::Garment).path = "NULL"; }

    // Declaration order matters: the slots hold pointers to editor and frame, and members are
    // destroyed in reverse, so each slot goes before the object it points to.
    Editor2D editor;
    ScopedService<IFabricUndoStack> stackSlot{&editor};
    WritingFrame frame{editor};
    ScopedService<MainFrameBase> frameSlot{&frame};
    QString folder;
};

TEST_F(LibraryAutosaveTest, WritesOncePerIntervalIntoTheUsersFolderAndKeepsTheGarmentState)
{
    EXPECT_NE(folder, "./");
    EXPECT_TRUE(folder.startsWith(QDir::homePath())) << folder.toStdString();

    SetLastAutosave(true);
    Library::Autosave();
    EXPECT_EQ(frame.writes, 1);
    EXPECT_EQ(Contents(folder + "autosave.zpac"), "garment 1");
    EXPECT_EQ(Contents(folder + "autosave.png"), "png");
    // Only the two files: nothing written on the way is left beside them.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 2);
    // The title, the file "save" writes to and the modified state are untouched.
    EXPECT_EQ(Library::GetCurrentFile(Library::CurrentFile::Garment).path, "/work/garments/shirt.zpac");
    EXPECT_EQ(editor.savedStackPos, 0);

    // A second edit within the interval writes nothing; the next one after it writes again.
    Library::Autosave();
    EXPECT_EQ(frame.writes, 1);
    SetLastAutosave(true);
    Library::Autosave();
    EXPECT_EQ(frame.writes, 2);
    EXPECT_EQ(Contents(folder + "autosave.zpac"), "garment 2");
}

TEST_F(LibraryAutosaveTest, AFailedWriteKeepsThePreviousAutosaveAndStillCountsForTheInterval)
{
    SetLastAutosave(true);
    Library::Autosave();
    ASSERT_EQ(Contents(folder + "autosave.zpac"), "garment 1");

    frame.failing = true;
    SetLastAutosave(true);
    Library::Autosave();
    // The failed attempt did reach the writer, so the old content below is not just the result of
    // a skipped autosave.
    EXPECT_EQ(frame.writes, 2);
    EXPECT_EQ(Contents(folder + "autosave.zpac"), "garment 1");
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 2);
    EXPECT_EQ(editor.savedStackPos, 0);
    EXPECT_EQ(Library::GetCurrentFile(Library::CurrentFile::Garment).path, "/work/garments/shirt.zpac");

    // The last autosave time is deliberately not moved back here. The writer would now succeed, so
    // a count still at 2 shows that the failed attempt restarted the interval.
    frame.failing = false;
    Library::Autosave();
    EXPECT_EQ(frame.writes, 2);
}

TEST_F(LibraryAutosaveTest, NothingWithoutAMainWindow)
{
    // Overrides the fixture's frame slot for this test. The frame object itself still exists, so
    // its counter can show that nobody called it.
    ScopedService<MainFrameBase> noFrame{nullptr};
    SetLastAutosave(true);
    Library::Autosave();
    EXPECT_EQ(frame.writes, 0);
    EXPECT_FALSE(QFile::exists(folder + "autosave.zpac"));
}

// A graphics device answering from fixed capabilities, counting what it was asked.
class FixedDevice : public Library::IGraphicsDeviceProbe
{
public:
    // The comma expression counts the probe and then returns the shaders flag. The other queries
    // leave the counter alone.
    bool LoadsShaderPrograms() override { return ++probes, shaders; }
    bool HasExtension(const char* name) override
    {
        // Every name except the framebuffer extension gets the vertex buffer answer.
        return QByteArray(name) == "GL_ARB_framebuffer_object" ? framebuffers : vertexBuffers;
    }
    bool CreatesShadowFramebuffer() override { return shadowTarget; }
    bool CreatesNormalMapTarget(int /*samples*/) override { return normalTarget; }
    QString GetVendor() override { return vendor; }

    bool shaders = true, framebuffers = true, vertexBuffers = true, shadowTarget = true, normalTarget = true;
    QString vendor = "Acme Graphics";
    int probes = 0;
};

TEST(LibraryGraphicsCapabilities, MissingCapabilitiesAreSwitchedOffAndReportedOnceInOrder)
{
    struct Case
    {
        const char* name;
        FixedDevice device;
        std::vector<QString> messages;
        std::array<bool, 4> supported; // shader, shadow map, normal map, vertex buffer
    };
    FixedDevice none;
    // The two target flags stay true, so the expected loss of shadow and normal maps must come
    // from the missing shaders or framebuffers.
    none.shaders = none.framebuffers = none.vertexBuffers = false;
    FixedDevice intel;
    // Every capability flag stays true; the vendor name alone must cost this device its vertex
    // buffers.
    intel.vendor = "INTEL Open Source Technology Center";
    FixedDevice noTargets;
    noTargets.shadowTarget = noTargets.normalTarget = false;
    const std::vector<Case> cases = {
        {"nothing",
         none,
         {"Shader is not supported on the current graphic device.",
          "Shadow map is not supported on the current graphic device.",
          "Normal map is not supported on the current graphic device.",
          "Vertex buffer is not supported on the current graphic device."},
         {false, false, false, false}},
        {"intel", intel, {"Vertex buffer is not supported on the current graphic device."}, {true, true, true, false}},
        {"no targets",
         noTargets,
         {"Shadow map is not supported on the current graphic device.",
          "Normal map is not supported on the current graphic device."},
         {true, false, false, true}},
        {"everything", FixedDevice{}, {}, {true, true, true, true}},
    };
    // Iterates by value because the check changes the device's probe counter and the cases are
    // const.
    for (Case c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the previous case's result; otherwise the check could keep it and never probe
        // this device.
        Library::GetState().graphicsCapabilities = {};
        GraphicOptions& options = GraphicOptions::Get();
        // All switches start on, so one found off afterwards was turned off by the check.
        options.useShader = options.viewShadow = options.useNormalBump = options.useVBOs = true;
        VeliraTest::RecordingMessageBoxService boxes;
        Library::CheckGraphicsCapabilities(c.device);
        // A second 3D window does not probe or report again.
        Library::CheckGraphicsCapabilities(c.device);
        EXPECT_EQ(c.device.probes, 1);
        std::vector<QString> shown;
        for (const auto& box : boxes.shown)
            shown.push_back(box.request.text);
        EXPECT_EQ(shown, c.messages);
        const std::array<bool, 4> answers = {Library::IsShaderSupported(), Library::IsShadowMapSupported(),
                                             Library::IsNormalMapSupported(), Library::IsVertexBufferSupported()};
        EXPECT_EQ(answers, c.supported);
        const std::array<bool, 4> switches = {options.useShader, options.viewShadow, options.useNormalBump,
                                              options.useVBOs};
        // The switches are listed in the same order as the supported flags, so one expected array
        // serves both comparisons.
        EXPECT_EQ(switches, c.supported);
    }
    // Leaves no answers of the fake device behind for later tests in the same process.
    Library::GetState().graphicsCapabilities = {};
}

} // namespace
