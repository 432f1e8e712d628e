// Sewing in the 3D window of the started program, with the segment and free sewing tools of its 3D
// sewing tool bar: the outline line under the cursor lights up on the cloth in the colour of the
// seam it would make, an existing seam under the cursor in the hover colour, and the clicks sew as
// the same sewing does in the 2D window, one undo step for the new seam.
#include "MainWindowScreen.h"
#include "StartedProgram.h"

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

class StartedProgramSewingIn3D : public StartedProgram
{
protected:
    void SetUp() override
    {
        StartedProgram::SetUp();
        View2DWidget* sheet = nullptr;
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
    // The outline line of the piece whose middle lies furthest along the direction.
    static Line* LineTowards(const Pattern& piece, const vec2& direction)
    {
        Line* best = nullptr;
        float furthest = -1e30f;
        for (Line* line : piece.m_LineList) {
            const vec2 middle = piece.GetGlobalMatrix().TransformPoint(line->GetPointAt(0.5f));
            const float along = middle.x * direction.x + middle.y * direction.y;
            if (along > furthest) {
                furthest = along;
                best = line;
            }
        }
        return best;
    }
    // The place in 3D of the line's mesh point at the share of its length.
    static vec3 OnLine(const Pattern& piece, const Line& line, float share)
    {
        const std::vector<quint32>& indexes = line.m_MeshPointIndexes;
        if (indexes.empty())
            return {};
        const auto k = static_cast<std::size_t>(std::lround(share * float(indexes.size() - 1)));
        const std::size_t at = 3 * static_cast<std::size_t>(indexes[k]);
        if (at + 2 >= piece.positions3D.size())
            return {};
        return vec3(piece.positions3D[at], piece.positions3D[at + 1], piece.positions3D[at + 2]);
    }
    // The 3D window's pixel four pixels inside the piece from its line at the share, where the mouse
    // ray meets the cloth beside the line.
    QPoint Near(const Pattern& piece, const Line& line, float share) const
    {
        const QPoint on = OnStage(OnLine(piece, line, share));
        const QPoint centre = OnStage(piece.GetMeshCentre3D());
        const QPoint inward = centre - on;
        const double length = std::hypot(inward.x(), inward.y());
        return length > 0
                   ? on + QPoint(int(std::lround(inward.x() * 4 / length)), int(std::lround(inward.y() * 4 / length)))
                   : on;
    }
    void Hover(QPoint at)
    {
        QTest::mouseMove(stage, at + QPoint(0, 3));
        QTest::mouseMove(stage, at);
        QTest::qWait(60);
    }
    void Click(QPoint at)
    {
        Hover(at);
        QTest::mouseClick(stage, Qt::LeftButton, Qt::NoModifier, at);
        QTest::qWait(100);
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

    PatternEditor* editor = nullptr;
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

    Hover(Near(*left, *leftEdge, 0.5f));
    ASSERT_EQ(editor->m_SewingPairs.size(), 1u);
    EXPECT_TRUE(Covers(editor->m_SewingPairs.front()->first, *left, *leftEdge)) << "the hovered line is previewed";
    EXPECT_TRUE(ShownNear(OnLine(*left, *leftEdge, 0.3f), seamColour, QStringLiteral("sewing_in_3d_hover")))
        << "the line under the cursor shows on the cloth in the seam's colour";
    Click(Near(*left, *leftEdge, 0.5f));
    Hover(Near(*right, *rightEdge, 0.5f));
    ASSERT_EQ(editor->m_SewingPairs.size(), 1u);
    EXPECT_TRUE(Covers(editor->m_SewingPairs.front()->second, *right, *rightEdge)) << "its partner is previewed";
    EXPECT_TRUE(ShownNear(OnLine(*right, *rightEdge, 0.3f), seamColour, QStringLiteral("sewing_in_3d_partner")));
    Click(Near(*right, *rightEdge, 0.5f));

    ASSERT_EQ(editor->seamLinePairs.size(), seams + 1) << "the two clicks sewed";
    const SeamLinePair& seam = *editor->seamLinePairs.back();
    EXPECT_TRUE(Covers(seam.first, *left, *leftEdge));
    EXPECT_TRUE(Covers(seam.second, *right, *rightEdge));
    EXPECT_EQ(editor->curStackPos, position + 1) << "one undo step";
    EXPECT_TRUE(editor->m_SewingPairs.empty()) << "the sewing starts over";

    Hover(Near(*left, *leftEdge, 0.5f));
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

    Click(Near(*left, *leftEdge, 0.25f));
    Hover(Near(*left, *leftEdge, 0.75f));
    ASSERT_FALSE(editor->m_SewingPairs.empty());
    const SeamLine& open = editor->m_SewingPairs.front()->first;
    EXPECT_EQ(open.shape, left) << "the open stretch follows the cursor along the line";
    EXPECT_EQ(open.endLine, leftEdge);
    Click(Near(*left, *leftEdge, 0.75f));
    Click(Near(*right, *rightEdge, 0.25f));
    Click(Near(*right, *rightEdge, 0.75f));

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

} // namespace started_program_sewing_in_3d_test
