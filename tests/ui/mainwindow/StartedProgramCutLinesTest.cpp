// Cut lines drawn with the mouse on the avatar of the program as it starts, with the 3D window's
// Draw Cut Line tool: a line lies on the body it was drawn on, and a body that takes that one's
// place (an imported model) shows none of the old lines and takes new ones of its own.
#include "MainWindowScreen.h"
#include "OnTheAvatar.h"

#include "engine/avatar/Avatar.h"
#include "engine/avatar/AvatarRoot.h"
#include "engine/pattern/line/CutLine.h"
#include "engine/tools/AvatarWindowCutLineBase.h"
#include "engine/tools/AvatarWindowDrawCutLineAction.h"
#include "support/TestData.h"

#include <gtest/gtest.h>

#include <QtCore/QFileInfo>
#include <QtGui/QColor>
#include <QtTest/QTest>

namespace started_program_cut_lines_test {

using namespace Velira;

class StartedProgramCutLines : public on_the_avatar::ProgramOnTheAvatar
{
protected:
    // The pixels of the shot in the orange the finished lines are drawn in, right of the icon
    // panel at the window's left, whose chosen icon is orange too.
    static int LinePixels(const QImage& shot)
    {
        int count = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 60; x < shot.width(); ++x) {
                const QColor c = shot.pixelColor(x, y);
                count += c.red() > 220 && c.green() > 120 && c.green() < 190 && c.blue() < 60 ? 1 : 0;
            }
        return count;
    }
    // The drawing tool the 3D window holds, or null.
    AvatarWindowDrawCutLineAction* DrawingTool() const
    {
        return dynamic_cast<AvatarWindowDrawCutLineAction*>(window->GetView3D()->currentTool.get());
    }
    // Draw Cut Line with its keys in the 3D window (no menu holds it), then a triangle of three clicks about the body's
    // middle at the share of its height and a click on its first point again, which closes the line.
    void DrawClosedLine(float share)
    {
        // A click on the empty floor behind the body gives the 3D window the keys.
        Click(QPoint(stage->width() - 40, 40));
        VeliraTest::PressKey(stage, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
        ASSERT_NE(DrawingTool(), nullptr) << "Ctrl+Shift+Alt+C takes the drawing tool";
        const QPoint middle = OnBody(share);
        const QPoint first = middle + QPoint(-30, 0);
        for (const QPoint& at : {first, middle + QPoint(30, 0), middle + QPoint(30, 40), first})
            Click(at);
    }
    // File > Import > FBX of Blender's default cube with its camera, the options taken as they are.
    void ImportTheCube()
    {
        const QString cube =
            VeliraTest::sourceTreeFile(QStringLiteral("tests/fixtures/blender/default-cube-camera.fbx"));
        ASSERT_TRUE(QFileInfo::exists(cube));
        ImportWithOptions(window->ui.action_ImportFBX, cube);
        AvatarRoot* imported = Avatar::Instance().GetCurrentAvatarRoot();
        ASSERT_TRUE(imported != nullptr && imported->modelPath == cube) << "the cube is the avatar";
        avatar = imported;
        body = on_the_avatar::BodyBox::Of(*avatar);
        ASSERT_GT(body.height, 100.f) << "the cube stands in the scene";
    }
};

// A closed line on the belly, and a second one begun there, then an imported cube in the avatar's
// place: the window draws the cube without the lines (their points were triangles of the body that
// went, which the cube does not have), the tool's line is let go, and a line drawn on the cube is
// drawn and kept as the first was.
TEST_F(StartedProgramCutLines, AnImportedBodyShowsNoLinesOfTheOldOneAndTakesItsOwn)
{
    ASSERT_NO_FATAL_FAILURE(OnlyThe3DWindowFromTheFront());
    ASSERT_NO_FATAL_FAILURE(DrawClosedLine(0.6f));
    ASSERT_EQ(AvatarWindowCutLineBase::CutLines().size(), 1u) << "the click on the first point closes the line";
    const QImage onTheBody = StageShot(QStringLiteral("started_program_cut_line_on_the_body"));
    EXPECT_GT(LinePixels(onTheBody), 60) << "the line shows on the belly";
    Click(OnBody(0.5f));
    Click(OnBody(0.5f) + QPoint(30, 0));
    ASSERT_EQ(DrawingTool()->currentLine.points.empty(), false) << "a second line is begun";

    ASSERT_NO_FATAL_FAILURE(ImportTheCube());
    const QImage onTheCube = StageShot(QStringLiteral("started_program_cut_line_cube"));
    EXPECT_EQ(LinePixels(onTheCube), 0) << "no line of the old body shows";
    EXPECT_TRUE(AvatarWindowCutLineBase::CutLines().empty());

    // The second time, on the cube's front face.
    QTest::mouseMove(stage, QPoint(stage->width() / 2, 20));
    VeliraTest::PressKey(stage, Qt::Key_2);
    ASSERT_NO_FATAL_FAILURE(DrawClosedLine(0.5f));
    AvatarWindowDrawCutLineAction* tool = DrawingTool();
    ASSERT_NE(tool, nullptr);
    EXPECT_TRUE(tool->currentLine.points.empty());
    ASSERT_EQ(AvatarWindowCutLineBase::CutLines().size(), 1u) << "a closed line on the cube";
    EXPECT_GT(LinePixels(StageShot(QStringLiteral("started_program_cut_line_on_the_cube"))), 60)
        << "the new line shows on the cube";
    ExpectNoBox();
}

} // namespace started_program_cut_lines_test
