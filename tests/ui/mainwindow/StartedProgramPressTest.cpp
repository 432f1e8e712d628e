// The press tool in the 3D window of the started program, on a skirt of two pieces sewn at both
// sides, opened from its file: a click chooses the first piece, which the window then leaves out,
// the mouse over a piece sewn to it lights that piece up, and a click on it presses the seams
// between them, which blink on the cloth in black; one undo step. The 3D piping tool on the same
// skirt's waist, from the front and from the side.
#include "GarmentOnScreen.h"
#include "MainWindowScreen.h"

#include "engine/cloth/trim/ButtonHead.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/pattern/line/Line.h"
#include "engine/scene/camera/Camera.h"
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
        ASSERT_NO_FATAL_FAILURE(OpenTheSkirt(pieces));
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

// The 3D piping tool on the skirt's waist, from the front and then from the right: each time two
// clicks on the waist and a second click on the last point make a piping, from the front along the
// middle of the front's waist, from the right beside the side seam.
// From the right no click reached the waist, the first piping there or not: the tool measured the
// reach of a click in pixels at the depth along the world z axis, which from the side is nearly
// nothing for a waist level with the eye.
TEST_F(StartedProgramPress, ThePipingToolPicksTheWaistFromTheFrontAndFromTheRight)
{
    const auto at = [](const Pattern& piece, quint32 v) {
        const std::size_t i = 3 * std::size_t(v);
        return vec3(piece.positions3D[i], piece.positions3D[i + 1], piece.positions3D[i + 2]);
    };
    // The waist: the line of each piece whose middle lies highest.
    const auto waistOf = [&](const Pattern& piece) {
        std::vector<vec3> waist;
        float highest = -1e30f;
        for (const Line* line : piece.m_LineList) {
            const std::vector<quint32>& points = line->m_MeshPointIndexes;
            if (points.size() < 5 || at(piece, points[points.size() / 2]).y <= highest)
                continue;
            highest = at(piece, points[points.size() / 2]).y;
            waist.clear();
            for (quint32 v : points)
                waist.push_back(at(piece, v));
        }
        return waist;
    };
    PatternEditor* patternEditor = Library::GetPatternEditor();
    const struct
    {
        const char* name;
        Qt::Key key;
        bool fromTheEnd;
    } views[] = {{"from the front", Qt::Key_2, false}, {"from the right, beside the first piping", Qt::Key_4, true}};
    for (const auto& view : views) {
        SCOPED_TRACE(view.name);
        Hover(QPoint(stage->width() / 2, 20));
        VeliraTest::PressKey(stage, view.key);
        QTest::qWait(100);
        // From the front, the front's waist from its middle; from the right, the waist whose end
        // lies nearest the eye, from beside that end (the side seam on that side).
        const vec3 eye = window->GetView3D()->GetCurrentCamera()->GetEye();
        std::vector<vec3> waist;
        if (view.fromTheEnd) {
            for (const Pattern* piece : pieces) {
                std::vector<vec3> candidate = waistOf(*piece);
                ASSERT_GE(candidate.size(), 5u);
                if (Length(candidate.back() - eye) < Length(candidate.front() - eye))
                    std::reverse(candidate.begin(), candidate.end());
                if (waist.empty() || Length(candidate.front() - eye) < Length(waist.front() - eye))
                    waist = candidate;
            }
        } else {
            waist = waistOf(*pieces[0]);
            ASSERT_GE(waist.size(), 5u);
            waist.erase(waist.begin(), waist.begin() + std::ptrdiff_t(waist.size() / 2));
        }
        const float start = view.fromTheEnd ? 15.f : 0.f;
        const auto along = [&](float distance) {
            std::size_t k = 0;
            float run = 0.f;
            while (run < distance && k + 1 < waist.size()) {
                run += Length(waist[k + 1] - waist[k]);
                ++k;
            }
            return waist[k];
        };
        const std::size_t before = patternEditor->pipings.size();
        UseCommand(window->ui.actionCreate_Piping_3D);
        ASSERT_TRUE(window->ui.actionCreate_Piping_3D->isChecked());
        for (const vec3& point : {along(start), along(start + 30.f), along(start + 30.f)}) {
            const QPoint pixel = OnStage(point);
            Hover(pixel);
            QTest::mouseClick(stage, Qt::LeftButton, Qt::NoModifier, pixel);
            QTest::qWait(50);
        }
        EXPECT_EQ(patternEditor->pipings.size(), before + 1) << "a piping along the waist";
        PressKey(Qt::Key_Escape);
    }
    ExpectNoBox();
}

} // namespace started_program_press_test
