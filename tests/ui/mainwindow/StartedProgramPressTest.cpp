// The press tool in the 3D window of the started program, on a skirt of two pieces sewn at both
// sides, opened from its file: a click chooses the first piece, which the window then leaves out,
// the mouse over a piece sewn to it lights that piece up, and a click on it presses the seams
// between them, which blink on the cloth in black; one undo step.
#include "GarmentOnScreen.h"
#include "MainWindowScreen.h"

#include "engine/cloth/trim/ButtonHead.h"
#include "engine/seam/SeamLinePair.h"
#include "engine/tools/AvatarWindowPressAction.h"
#include "support/WindowInput.h"

#include <gtest/gtest.h>

#include <QtTest/QTest>

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

using namespace Velira;

namespace started_program_press_test {

class StartedProgramPress : public garment_on_screen::GarmentOnScreen
{
protected:
    void SetUp() override
    {
        GarmentOnScreen::SetUp();
        ASSERT_NO_FATAL_FAILURE(StartWithNewGarment(editor, sheet));
        Open(VeliraTest::sourceTreeFile(QStringLiteral("tests/fixtures/garment/skirt-saved-after-recording.zpac")),
             false);
        for (Pattern* piece : editor->patterns)
            if (dynamic_cast<ButtonHead*>(piece) == nullptr)
                pieces.push_back(piece);
        ASSERT_EQ(pieces.size(), 2u) << "the skirt's front and back";
        // The front faces the camera of the front view (+z).
        if (pieces[0]->GetMeshCentre3D().z < pieces[1]->GetMeshCentre3D().z)
            std::swap(pieces[0], pieces[1]);
        stage = window->view3DWidget;
        ASSERT_TRUE(QTest::qWaitFor([this] { return stage->isVisible() && stage->width() > 200; }));
        frame->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    }
    AvatarWindowPressAction* Tool() const
    {
        return dynamic_cast<AvatarWindowPressAction*>(window->GetView3D()->currentTool.get());
    }
    // The mouse brought to the pixel as the hand brings it.
    void Hover(const QPoint& at) const
    {
        VeliraTest::PointAt(stage, at + QPoint(0, 2));
        VeliraTest::PointAt(stage, at);
        QTest::qWait(30);
    }
    // The pixels of the shot, in the square of the given half size about the point, that pass.
    template <typename Test>
    static int Count(const QImage& shot, const QPoint& at, int half, Test test)
    {
        int count = 0;
        for (int y = at.y() - half; y <= at.y() + half; ++y)
            for (int x = at.x() - half; x <= at.x() + half; ++x)
                if (shot.rect().contains(x, y))
                    count += test(shot.pixelColor(x, y)) ? 1 : 0;
        return count;
    }

    QWidget* stage = nullptr;
    std::vector<Pattern*> pieces;
};

// From the front, a click on the skirt's front chooses it and the window leaves it out; a click on
// the place where it was, where the back now shows, chooses the back. From the side, a click on the
// front, then on the back beside it across the side seam. Each time the piece the mouse is over
// then lights up, and the click on it presses the side seams: one undo step, the seams blinking in
// black on the cloth. The hidden first piece was still found under the mouse, in front of the piece
// behind or beside it, so no piece lit up, the click let go of the first one, and nothing was
// pressed.
TEST_F(StartedProgramPress, AClickOnAPieceSewnToTheFirstPressesTheirSeams)
{
    struct View
    {
        const char* name;
        Qt::Key key;
        bool sameSpot;
    };
    const std::vector<View> views = {
        {"from the front, the first piece's own place", Qt::Key_2, true},
        {"from the side, the back beside the front", Qt::Key_4, false},
    };
    // The program's clock as the flash reads it, the test's own.
    double now = 0.0;
    for (const View& view : views) {
        SCOPED_TRACE(view.name);
        Hover(QPoint(stage->width() / 2, 20));
        VeliraTest::PressKey(stage, view.key);
        QTest::qWait(100);
        UseCommand(window->ui.actionPress);
        AvatarWindowPressAction* tool = Tool();
        ASSERT_NE(tool, nullptr) << "the press tool";
        // The flash stays at its first moment, shown, until the test's clock moves on.
        now = 0.0;
        tool->clock = [&now] { return now; };

        // Where each piece lies under the mouse across the skirt at half its height.
        const int row = OnStage(pieces[0]->GetMeshCentre3D()).y();
        std::vector<int> front, back;
        for (int x = 4; x < stage->width() - 4; x += 3) {
            // The tool looks under the mouse as the move comes.
            VeliraTest::PointAt(stage, QPoint(x, row));
            if (tool->hovered == pieces[0])
                front.push_back(x);
            else if (tool->hovered == pieces[1])
                back.push_back(x);
        }
        ASSERT_FALSE(front.empty()) << "the window shows the front";
        const QPoint first(front[front.size() / 2], row);
        QPoint second = first;
        if (!view.sameSpot) {
            ASSERT_FALSE(back.empty()) << "the window shows the back";
            // Beside the side seam, where the mouse's pick square still overlaps the first piece.
            const auto nearest = std::min_element(back.begin(), back.end(), [&](int a, int b) {
                const auto gap = [&](int x) {
                    int best = 1 << 20;
                    for (const int f : front)
                        best = std::min(best, std::abs(f - x));
                    return best;
                };
                return gap(a) < gap(b);
            });
            second = QPoint(*nearest, row);
        }

        const QPoint aside(stage->width() - 5, 5);
        Hover(aside);
        const QImage before = ScreenShot(stage, QStringLiteral("press_tool_before"));
        Hover(first);
        QTest::mouseClick(stage, Qt::LeftButton, Qt::NoModifier, first);
        QTest::qWait(50);
        ASSERT_EQ(tool->anchor, pieces[0]) << "the click chooses the front";
        Hover(aside);
        const QImage chosen = ScreenShot(stage, QStringLiteral("press_tool_first_chosen"));
        Hover(second);
        EXPECT_EQ(tool->hovered, pieces[1]) << "the mouse finds the back, sewn to the front";
        const QImage lit = ScreenShot(stage, QStringLiteral("press_tool_second_lit"));
        // The hover's colour is a light blue over the white cloth.
        const auto bluer = [](const QColor& c) { return c.blue() - c.red(); };
        int tinted = 0;
        for (int y = second.y() - 6; y <= second.y() + 6; ++y)
            for (int x = second.x() - 6; x <= second.x() + 6; ++x)
                if (lit.rect().contains(x, y))
                    tinted += bluer(lit.pixelColor(x, y)) > bluer(chosen.pixelColor(x, y)) + 10 ? 1 : 0;
        EXPECT_GT(tinted, 40) << "the back lights up in the hover's colour";

        const int steps = editor->curStackPos;
        QTest::mouseClick(stage, Qt::LeftButton, Qt::NoModifier, second);
        QTest::qWait(50);
        EXPECT_EQ(editor->curStackPos, steps + 1) << "the press is one undo step";
        EXPECT_EQ(tool->flashedSeams.size(), 2u) << "both side seams are pressed";
        Hover(aside);
        const QImage pressed = ScreenShot(stage, QStringLiteral("press_tool_pressed"));
        const auto black = [](const QColor& c) { return c.red() < 40 && c.green() < 40 && c.blue() < 40; };
        const QPoint middle(stage->width() / 2, stage->height() / 2);
        const int half = std::max(stage->width(), stage->height());
        EXPECT_GT(Count(pressed, middle, half, black), Count(before, middle, half, black) + 60)
            << "the pressed seams show in black";
        // A second and more later the blink is over.
        now = 1.5;
        Hover(aside);
        const QImage over = ScreenShot(stage, QStringLiteral("press_tool_flash_over"));
        EXPECT_LT(Count(over, middle, half, black), Count(before, middle, half, black) + 20)
            << "the seams no longer blink";
        EXPECT_TRUE(tool->flashedSeams.empty());
        PressKey(Qt::Key_Escape);
    }
    ExpectNoBox();
}

} // namespace started_program_press_test
