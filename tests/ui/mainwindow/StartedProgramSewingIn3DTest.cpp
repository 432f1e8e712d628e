// Sewing in the 3D window of the started program, with the segment and free sewing tools of its 3D
// sewing tool bar: the outline line under the cursor lights up on the cloth in the colour of the
// seam it would make, an existing seam under the cursor in the hover colour, and the clicks sew as
// the same sewing does in the 2D window, one undo step for the new seam.
#include "GarmentOnScreen.h"
#include "MainWindowScreen.h"

#include "engine/editor/EditMode.h"
#include "engine/pattern/line/Line.h"
#include "engine/scene/ColorAndStyle.h"
#include "engine/scene/SeamColorPalette.h"
#include "engine/scene/shape/MatMesh.h"
#include "engine/seam/SeamLinePair.h"

#include <gtest/gtest.h>

#include <QtTest/QTest>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

using namespace Velira;

namespace started_program_sewing_in_3d_test {

class StartedProgramSewingIn3D : public garment_on_screen::GarmentOnScreen
{
protected:
    void SetUp() override
    {
        GarmentOnScreen::SetUp();
        ASSERT_NO_FATAL_FAILURE(StartWithNewGarment(editor, sheet));
        const int w = sheet->width();
        const int h = sheet->height();
        left = DrawPiece(QPoint(w / 3, h / 2), 45, 70);
        right = DrawPiece(QPoint(w * 2 / 3, h / 2), 45, 70);
        ASSERT_NE(left, nullptr);
        ASSERT_NE(right, nullptr);
        stage = window->view3DWidget;
        ASSERT_TRUE(QTest::qWaitFor([this] { return stage->isVisible() && stage->width() > 200; }));
        // The pieces face each other with these lines.
        leftEdge = LineTowards(*left, vec2(1.f, 0.f));
        rightEdge = LineTowards(*right, vec2(-1.f, 0.f));
        ASSERT_NE(leftEdge, nullptr);
        ASSERT_NE(rightEdge, nullptr);
        for (const QPoint& at : {Near(*left, *leftEdge, 0.5f), Near(*right, *rightEdge, 0.5f)})
            ASSERT_TRUE(stage->rect().contains(at)) << "the 3D window shows the pieces";
        frame->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    }
    // Whether the window as the screen shows it has a pixel of the colour within 6 pixels of the
    // point of the scene.
    bool ShownNear(const vec3& at, const vec3& colour, const QString& name) const
    {
        const QImage shot = ScreenShot(stage, name);
        const QPoint centre = OnStage(at);
        for (int dy = -6; dy <= 6; ++dy)
            for (int dx = -6; dx <= 6; ++dx) {
                const QPoint p = centre + QPoint(dx, dy);
                if (!shot.rect().contains(p))
                    continue;
                const QColor pixel = shot.pixelColor(p);
                if (std::abs(pixel.red() - int(colour.x * 255)) < 40 &&
                    std::abs(pixel.green() - int(colour.y * 255)) < 40 &&
                    std::abs(pixel.blue() - int(colour.z * 255)) < 40)
                    return true;
            }
        return false;
    }
    static bool Covers(const SeamLine& seam, const Pattern& piece, const Line& line)
    {
        return seam.shape == &piece && seam.startLine == &line && seam.endLine == &line;
    }

    Pattern* left = nullptr;
    Pattern* right = nullptr;
    Line* leftEdge = nullptr;
    Line* rightEdge = nullptr;
    QWidget* stage = nullptr;
};

// Segment sewing in 3D: the line under the cursor shows on the cloth in the next seam's colour before
// any click; a click takes it, the line under the cursor on the other piece shows as its partner, and
// the second click sews the two whole lines, one undo step. The new seam under the cursor then lights
// up in the hover colour.
TEST_F(StartedProgramSewingIn3D, SegmentSewingShowsTheLineUnderTheCursorAndSewsTwoLines)
{
    Tool(window->ui.actionSegment_Sewing_in_3D);
    ASSERT_EQ(MatMesh::currentToolId, 9);
    ASSERT_EQ(editor->GetEditMode(), EditMode::SegmentSewing);
    const std::size_t seams = editor->seamLinePairs.size();
    const int position = editor->curStackPos;
    const vec3 seamColour = SeamColorPalette::Get(editor->m_SeamColourCounter);

    HoverStage(Near(*left, *leftEdge, 0.5f));
    ASSERT_EQ(editor->m_SewingPairs.size(), 1u);
    EXPECT_TRUE(Covers(editor->m_SewingPairs.front()->first, *left, *leftEdge)) << "the hovered line is previewed";
    EXPECT_TRUE(ShownNear(OnLine(*left, *leftEdge, 0.3f), seamColour, QStringLiteral("sewing_in_3d_hover")))
        << "the line under the cursor shows on the cloth in the seam's colour";
    ClickStage(Near(*left, *leftEdge, 0.5f));
    HoverStage(Near(*right, *rightEdge, 0.5f));
    ASSERT_EQ(editor->m_SewingPairs.size(), 1u);
    EXPECT_TRUE(Covers(editor->m_SewingPairs.front()->second, *right, *rightEdge)) << "its partner is previewed";
    EXPECT_TRUE(ShownNear(OnLine(*right, *rightEdge, 0.3f), seamColour, QStringLiteral("sewing_in_3d_partner")));
    ClickStage(Near(*right, *rightEdge, 0.5f));

    ASSERT_EQ(editor->seamLinePairs.size(), seams + 1) << "the two clicks sewed";
    const SeamLinePair& seam = *editor->seamLinePairs.back();
    EXPECT_TRUE(Covers(seam.first, *left, *leftEdge));
    EXPECT_TRUE(Covers(seam.second, *right, *rightEdge));
    EXPECT_EQ(editor->curStackPos, position + 1) << "one undo step";
    EXPECT_TRUE(editor->m_SewingPairs.empty()) << "the sewing starts over";

    HoverStage(Near(*left, *leftEdge, 0.5f));
    EXPECT_TRUE(editor->seamLinePairs.back()->IsHighlighted()) << "the seam under the cursor lights up";
    EXPECT_TRUE(ShownNear(
        OnLine(*left, *leftEdge, 0.3f),
        vec3(ColorAndStyle::SelectingColor.x, ColorAndStyle::SelectingColor.y, ColorAndStyle::SelectingColor.z),
        QStringLiteral("sewing_in_3d_seam_hover")))
        << "in the hover colour";
    ExpectNoBox();
}

// Free sewing in 3D: two clicks along one piece's line choose a stretch of it, two along the other
// piece's line the stretch it is sewn to; the seam runs between the clicked places, not along the
// whole lines.
TEST_F(StartedProgramSewingIn3D, FreeSewingSewsTheStretchesBetweenTheClicks)
{
    Tool(window->ui.actionFree_Sewing_in_3D);
    ASSERT_EQ(MatMesh::currentToolId, 10);
    ASSERT_EQ(editor->GetEditMode(), EditMode::FreeSewing);
    const std::size_t seams = editor->seamLinePairs.size();
    const int position = editor->curStackPos;

    ClickStage(Near(*left, *leftEdge, 0.25f));
    HoverStage(Near(*left, *leftEdge, 0.75f));
    ASSERT_FALSE(editor->m_SewingPairs.empty());
    const SeamLine& open = editor->m_SewingPairs.front()->first;
    EXPECT_EQ(open.shape, left) << "the open stretch follows the cursor along the line";
    EXPECT_EQ(open.endLine, leftEdge);
    ClickStage(Near(*left, *leftEdge, 0.75f));
    ClickStage(Near(*right, *rightEdge, 0.25f));
    ClickStage(Near(*right, *rightEdge, 0.75f));

    ASSERT_EQ(editor->seamLinePairs.size(), seams + 1) << "the four clicks sewed";
    EXPECT_EQ(editor->curStackPos, position + 1) << "one undo step";
    const SeamLinePair& seam = *editor->seamLinePairs.back();
    for (const SeamLine* side : {&seam.first, &seam.second}) {
        const bool onLeft = side == &seam.first;
        SCOPED_TRACE(onLeft ? "first" : "second");
        EXPECT_EQ(side->shape, onLeft ? left : right);
        EXPECT_EQ(side->startLine, onLeft ? leftEdge : rightEdge);
        EXPECT_EQ(side->endLine, onLeft ? leftEdge : rightEdge);
        const float span = std::abs(side->endPosition - side->startPosition);
        EXPECT_GT(span, 0.3f) << "from one click to the other";
        EXPECT_LT(span, 0.8f) << "not the whole line";
    }
    ExpectNoBox();
}

// The sewing threads of a seam that asks for its colour (as a seam of an older file does) show in the
// 3D window in red at start, in the seam line's colour once Seam Line Color is chosen and in red
// again with Red Color. The two choices are the form's entries, which no menu or tool bar holds.
TEST_F(StartedProgramSewingIn3D, TheSewingThreadsShowInTheChosenColour)
{
    Tool(window->ui.actionSegment_Sewing_in_3D);
    ClickStage(Near(*left, *leftEdge, 0.5f));
    ClickStage(Near(*right, *rightEdge, 0.5f));
    ASSERT_FALSE(editor->seamLinePairs.empty());
    SeamLinePair& seam = *editor->seamLinePairs.back();
    ASSERT_TRUE(Covers(seam.first, *left, *leftEdge)) << "the two clicks sewed";
    // A seam of its own colour, far from red, that asks for it.
    const vec3 green(0.1f, 0.75f, 0.2f);
    const vec3 red(1.f, 0.f, 0.f);
    seam.first.m_Color = green;
    seam.second.m_Color = green;
    seam.optionFlag = true;
    ASSERT_TRUE(window->ui.actionShow_Seam_Spring->isChecked()) << "the sewing threads are shown";
    // Halfway between the sewn lines, where only the threads are drawn.
    const vec3 between = (OnLine(*left, *leftEdge, 0.5f) + OnLine(*right, *rightEdge, 0.5f)) * 0.5f;
    window->GetView3D()->Redraw(false);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ShownNear(between, red, QStringLiteral("sewing_threads_red_at_start")); }))
        << "the threads in red at start";

    window->ui.actionSeam_Line_Color->trigger();
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return ShownNear(between, green, QStringLiteral("sewing_threads_seam_colour"));
    })) << "the threads in the seam line's colour";
    EXPECT_FALSE(ShownNear(between, red, QStringLiteral("sewing_threads_not_red")));

    window->ui.actionRed_Color->trigger();
    EXPECT_TRUE(QTest::qWaitFor([&] { return ShownNear(between, red, QStringLiteral("sewing_threads_red")); }))
        << "the threads in red again";
    EXPECT_FALSE(ShownNear(between, green, QStringLiteral("sewing_threads_not_green")));
    ExpectNoBox();
}

} // namespace started_program_sewing_in_3d_test
