// The 2D window's sub-layer, round-corner and UV-guide tools, driven through the pattern editor's
// mouse road as the 2D window drives it, with the tools the program's tool table makes for the
// editor's modes. One screen pixel is 1 mm here, so the pick reach of the tools is 6 mm.
#include "engine/editor/EditMode.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/Point.h"
#include "engine/pattern/shape/BoundingRectangle.h"
#include "engine/tools/PatternWindowEditRoundCornerAction.h"
#include "engine/tools/PatternWindowUVGuideAction.h"
#include "engine/tools/SetSubLayerAction.h"

#include "../editor/PatternEditorMouseBoard.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Velira;
using pattern_editor_mouse_board::MouseBoard;

namespace pattern_window_tools_test {

class PatternWindowTools : public ::testing::Test
{
protected:
    // The piece (with the creator's reference) joins the garment as a command adds it, so that the
    // board's teardown gives it back.
    Pattern* Add(Pattern* piece)
    {
        board.editor.AddPatternWithUndo(piece, false);
        return piece;
    }
    // A second piece, 100 x 80 from (200, 0), in the editor's list and tree.
    Pattern* AddPanel() { return Add(PatternEditorTest::NewBuiltPanel(200.f)); }
    void Click(const vec2& at)
    {
        board.Press(at);
        board.Release(at);
    }
    // The undo steps done, whatever was undone and dropped before.
    int Steps() const { return board.editor.curStackPos + 1; }
    static std::vector<vec2> Positions(const Shape2D& shape) { return PatternEditorTest::GlobalPoints(shape); }

    MouseBoard board;
};

TEST_F(PatternWindowTools, ClicksOnTwoPiecesLinkThemAndTheArrowTogglesSelectsAndDeletes)
{
    Pattern* panel = AddPanel();
    PatternEditor& editor = board.editor;
    editor.SetEditMode(EditMode::SetSubLayer);
    auto* tool = dynamic_cast<SetSubLayerAction*>(editor.m_ToolAction.get());
    ASSERT_NE(tool, nullptr);

    int steps = Steps();
    EXPECT_EQ(board.Press({50.f, 50.f}), 112) << "the sub-layer cursor";
    EXPECT_TRUE(tool->IsBusy());
    board.Release({50.f, 50.f});
    Click({50.f, 50.f});
    EXPECT_EQ(tool->firstPatternId, board.square.id) << "the first piece clicked again stays chosen";
    board.Move({250.f, 40.f});
    EXPECT_EQ(tool->secondPatternId, panel->id);
    Click({250.f, 40.f});
    ASSERT_EQ(editor.subLayers.size(), 1u);
    EXPECT_EQ(editor.subLayers[0].m_HeadPattern, panel);
    EXPECT_EQ(editor.subLayers[0].m_TailPattern, &board.square);
    EXPECT_TRUE(editor.subLayers[0].m_Direction);
    EXPECT_EQ(Steps(), steps + 1);
    EXPECT_FALSE(tool->IsBusy());

    // The same two the other way round are linked already; empty space drops a first piece.
    Click({250.f, 40.f});
    Click({50.f, 50.f});
    EXPECT_EQ(editor.subLayers.size(), 1u);
    EXPECT_EQ(Steps(), steps + 1);
    Click({50.f, 50.f});
    Click({150.f, 300.f});
    EXPECT_FALSE(tool->IsBusy());

    // The middle of the arrow, between the boxes' centres (50, 50) and (250, 40), turns it round
    // and starts no link.
    Click({150.f, 45.f});
    EXPECT_FALSE(editor.subLayers[0].m_Direction);
    EXPECT_FALSE(tool->IsBusy());
    EXPECT_EQ(Steps(), steps + 2);
    editor.Undo();
    EXPECT_TRUE(editor.subLayers[0].m_Direction);
    editor.Redo();
    EXPECT_FALSE(editor.subLayers[0].m_Direction);

    // The delete command with nothing selected records nothing; a click on the line selects it.
    steps = Steps();
    EXPECT_TRUE(editor.DeleteSelection());
    EXPECT_EQ(Steps(), steps);
    Click({190.f, 43.f});
    EXPECT_TRUE(editor.subLayers[0].m_IsSelected);
    EXPECT_TRUE(editor.DeleteSelection());
    EXPECT_TRUE(editor.subLayers.empty());
    EXPECT_EQ(Steps(), steps + 1);
    editor.Undo();
    ASSERT_EQ(editor.subLayers.size(), 1u);
    EXPECT_EQ(editor.subLayers[0].m_HeadPattern, panel);
    editor.SetEditMode(EditMode::PatternEdit);
}

TEST_F(PatternWindowTools, DraggingACornerAlongItsBisectorRoundsItInOneStep)
{
    Pattern* panel = AddPanel();
    PatternEditor& editor = board.editor;
    editor.SetEditMode(EditMode::RoundCorner);
    ASSERT_NE(dynamic_cast<PatternWindowEditRoundCornerAction*>(editor.m_ToolAction.get()), nullptr);

    struct Case
    {
        const char* name;
        Shape2D* shape;
        vec2 corner, to;
        // The outline's corners afterwards (none: unchanged) and where the curve ends.
        std::vector<vec2> points;
    };
    const float d = 10.f;
    const float cut = d * std::sqrt(2.f);
    const Case cases[] = {
        {"beyond the corner", &board.square, {0.f, 0.f}, {-20.f, -20.f}, {}},
        {"shorter than the least cut", &board.square, {0.f, 0.f}, {0.3f, 0.3f}, {}},
        {"a cut on both lines",
         &board.square,
         {0.f, 0.f},
         {d, d},
         {{cut, 0.f}, {100.f, 0.f}, {100.f, 100.f}, {0.f, 100.f}, {0.f, cut}}},
        // The shorter side goes whole into the curve; the longer one is cut as far from the corner.
        {"the shorter line whole",
         panel,
         {200.f, 0.f},
         {270.f, 70.f},
         {{280.f, 0.f}, {300.f, 0.f}, {300.f, 80.f}, {200.f, 80.f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<vec2> before = Positions(*c.shape);
        const int steps = Steps();
        board.Move(c.corner);
        board.Press(c.corner);
        board.Move((c.corner + c.to) * 0.5f);
        board.Move(c.to);
        board.Release(c.to);
        if (c.points.empty()) {
            EXPECT_EQ(Positions(*c.shape), before);
            EXPECT_EQ(Steps(), steps);
            continue;
        }
        const std::vector<vec2> after = Positions(*c.shape);
        ASSERT_EQ(after.size(), c.points.size());
        for (std::size_t i = 0; i < after.size(); ++i) {
            EXPECT_NEAR(after[i].x, c.points[i].x, 1e-3f) << i;
            EXPECT_NEAR(after[i].y, c.points[i].y, 1e-3f) << i;
        }
        EXPECT_EQ(Steps(), steps + 1) << "one undo group";
        // One curve over the old corner joins the cuts.
        int curves = 0;
        for (const Line* line : c.shape->m_LineList) {
            if (!line->IsCurved())
                continue;
            ++curves;
            ASSERT_EQ(line->m_ControlPoints.size(), 1u);
            EXPECT_NEAR(Length(line->m_ControlPoints.front()->position - c.corner), 0.f, 1e-3f);
        }
        EXPECT_EQ(curves, 1);
        editor.Undo();
        EXPECT_EQ(Positions(*c.shape), before) << "undo gives the corner back";
        for (const Line* line : c.shape->m_LineList)
            EXPECT_FALSE(line->IsCurved());
        editor.Redo();
        EXPECT_EQ(Positions(*c.shape).size(), c.points.size());
        editor.Undo();
    }
    editor.SetEditMode(EditMode::PatternEdit);
}

// Between two curves the short pieces next to the corner lose their control points first, so that
// the merge leaves one curve over the old corner; undo brings both curves back whole.
TEST_F(PatternWindowTools, ACornerBetweenTwoCurvesBecomesOneCurveOverIt)
{
    PatternEditor& editor = board.editor;
    // Bowed bottom and left sides meet at (0, 200).
    auto* bowed = new Pattern({{0, 200}, {50, 190}, {100, 200}, {100, 300}, {0, 300}, {-10, 250}}, {0, 1, 0, 0, 0, 1});
    for (Line* line : bowed->m_LineList)
        line->RebuildPoints();
    bowed->UpdateBounds(true);
    ++bowed->referCount;
    Add(bowed);
    ASSERT_EQ(bowed->m_LineList.size(), 4u);
    const std::vector<vec2> before = Positions(*bowed);

    editor.SetEditMode(EditMode::RoundCorner);
    const int steps = Steps();
    board.Move({0.f, 200.f});
    board.Press({0.f, 200.f});
    board.Move({5.f, 205.f});
    board.Move({12.f, 212.f});
    board.Release({12.f, 212.f});
    EXPECT_EQ(Steps(), steps + 1);

    // The piece keeps its points about its own centre: compare in the window's coordinates.
    const Matrix3 global = bowed->GetGlobalMatrix();
    const auto distanceToCorner = [&](const Point* point) {
        return Length(global.TransformPoint(point->position) - vec2(0.f, 200.f));
    };
    const Point* corner = nullptr;
    const Line* rounding = nullptr;
    for (const Line* line : bowed->m_LineList) {
        if (line->IsCurved() && line->m_ControlPoints.size() == 1 &&
            distanceToCorner(line->m_ControlPoints.front()) < 1e-3f)
            rounding = line;
    }
    for (const Point* point : bowed->m_PointList)
        if (distanceToCorner(point) < 1e-3f)
            corner = point;
    ASSERT_NE(rounding, nullptr) << "one curve has the old corner as its control point";
    EXPECT_EQ(rounding->GetKind(), LineKind::QuadraticCurve);
    EXPECT_EQ(corner, nullptr) << "the corner is no outline point any more";
    // Its ends lie on the two bowed sides, as far from the old corner.
    const float a = distanceToCorner(rounding->m_StartPoint);
    const float b = distanceToCorner(rounding->m_EndPoint);
    EXPECT_GT(a, 5.f);
    EXPECT_NEAR(a, b, 0.5f);
    EXPECT_EQ(bowed->m_PointList.size(), 5u);

    editor.Undo();
    EXPECT_EQ(Positions(*bowed), before);
    int curves = 0;
    for (const Line* line : bowed->m_LineList)
        curves += line->IsCurved() && line->m_ControlPoints.size() == 1 ? 1 : 0;
    EXPECT_EQ(curves, 2);
    editor.SetEditMode(EditMode::PatternEdit);
}

TEST_F(PatternWindowTools, APointOnAStraightRunIsNoCorner)
{
    PatternEditor& editor = board.editor;
    auto* run = new Pattern;
    PatternTest::BuildStraightOutline(*run, {{0, 200}, {50, 200}, {100, 200}, {100, 300}, {0, 300}}, true);
    for (Line* line : run->m_LineList)
        line->RebuildPoints();
    run->UpdateBounds(true);
    ++run->referCount;
    Add(run);
    editor.SetEditMode(EditMode::RoundCorner);
    auto* tool = dynamic_cast<PatternWindowEditRoundCornerAction*>(editor.m_ToolAction.get());
    ASSERT_NE(tool, nullptr);
    board.Move({50.f, 200.f});
    EXPECT_FALSE(tool->hover);
    board.Move({100.f, 200.f});
    EXPECT_TRUE(tool->hover);
    EXPECT_EQ(tool->shape, run);
    // The corner hovered before stays while the pointer crosses the straight run's point.
    board.Move({50.f, 200.f});
    EXPECT_TRUE(tool->hover);
    editor.SetEditMode(EditMode::PatternEdit);
}

class UVGuideTool : public PatternWindowTools
{
protected:
    void SetUp() override
    {
        board.editor.SetEditMode(EditMode::EditUVGuide);
        tool = dynamic_cast<PatternWindowUVGuideAction*>(board.editor.m_ToolAction.get());
        ASSERT_NE(tool, nullptr);
    }
    void TearDown() override { board.editor.SetEditMode(EditMode::PatternEdit); }
    BoundingRectangle& Box() { return board.editor.uvGuideBox; }
    void SetBox(const vec2& least, const vec2& most)
    {
        Box().m_Min = least;
        Box().m_Max = most;
    }

    PatternWindowUVGuideAction* tool = nullptr;
};

TEST_F(UVGuideTool, TheGuideStartsAroundThePiecesAndItsButtonLocksIt)
{
    EXPECT_TRUE(board.editor.showUVGuide);
    EXPECT_FLOAT_EQ(Box().m_Min.x, 0.f);
    EXPECT_FLOAT_EQ(Box().m_Min.y, 0.f);
    EXPECT_FLOAT_EQ(Box().m_Max.x, 100.f);
    EXPECT_FLOAT_EQ(Box().m_Max.y, 100.f);
    EXPECT_FLOAT_EQ(tool->ButtonSize(), 20.f);

    // In the automatic mode a press on the frame's corner goes on to the pieces.
    ASSERT_FALSE(board.editor.uvGuideSelectable);
    board.Press({115.f, 115.f});
    EXPECT_FALSE(tool->dragging);
    board.Release({115.f, 115.f});

    // The button above the frame's top-right corner: (115 - 6, 115 + 26).
    Click({109.f, 141.f});
    EXPECT_TRUE(board.editor.uvGuideSelectable);
    Click({109.f, 141.f});
    EXPECT_FALSE(board.editor.uvGuideSelectable);
    board.editor.SetEditMode(EditMode::PatternEdit);
    EXPECT_FALSE(board.editor.showUVGuide) << "leaving the mode hides the guide it showed";
}

TEST_F(UVGuideTool, ALockedGuideIsDraggedByItsFrameAndStaysSquareByItsCorners)
{
    board.editor.uvGuideSelectable = true;
    struct Case
    {
        const char* name;
        vec2 press, to;
        vec2 least, most;
    };
    const Case cases[] = {
        // Box (0, 0)-(100, 100), frame (-15, -15)-(115, 115).
        {"the larger side wins", {115.f, 115.f}, {90.f, 130.f}, {0.f, 0.f}, {130.f, 130.f}},
        {"the lower left corner", {-15.f, -15.f}, {-40.f, 10.f}, {-40.f, -40.f}, {100.f, 100.f}},
        {"past the opposite corner gives the smallest square",
         {115.f, -15.f},
         {-50.f, 50.f},
         {0.f, 80.f},
         {20.f, 100.f}},
        {"the frame moves the guide whole", {50.f, 115.f}, {80.f, 95.f}, {30.f, -20.f}, {130.f, 80.f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetBox({0.f, 0.f}, {100.f, 100.f});
        const int steps = Steps();
        board.Press(c.press);
        EXPECT_TRUE(tool->dragging);
        board.Move((c.press + c.to) * 0.5f);
        board.Move(c.to);
        board.Release(c.to);
        EXPECT_FALSE(tool->dragging);
        EXPECT_NEAR(Box().m_Min.x, c.least.x, 1e-4f);
        EXPECT_NEAR(Box().m_Min.y, c.least.y, 1e-4f);
        EXPECT_NEAR(Box().m_Max.x, c.most.x, 1e-4f);
        EXPECT_NEAR(Box().m_Max.y, c.most.y, 1e-4f);
        EXPECT_EQ(Steps(), steps) << "the guide is no garment edit";
    }
}

TEST_F(UVGuideTool, CornersAreHitBeforeEdgesAndNothingBeyondAnEdgesEnd)
{
    board.editor.uvGuideSelectable = true;
    SetBox({0.f, 0.f}, {100.f, 100.f});
    struct Case
    {
        vec2 at;
        int part, cursor;
    };
    const Case cases[] = {
        {{-15.f, -15.f}, PatternWindowUVGuideAction::HitLeftBottom, 5},
        {{-12.f, -13.f}, PatternWindowUVGuideAction::HitLeftBottom, 5},
        {{115.f, -15.f}, PatternWindowUVGuideAction::HitRightBottom, 7},
        {{-15.f, 115.f}, PatternWindowUVGuideAction::HitLeftTop, 7},
        {{-13.f, 50.f}, PatternWindowUVGuideAction::HitFrame, 11},
        {{-15.f, 123.f}, PatternWindowUVGuideAction::HitNothing, -1},
        {{50.f, 50.f}, PatternWindowUVGuideAction::HitNothing, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x << ", " << c.at.y);
        int cursor = -1;
        tool->HitTest(c.at, &cursor);
        EXPECT_EQ(tool->hitPart, c.part);
        EXPECT_EQ(cursor, c.cursor);
    }
    // Without pieces the unlocked guide is empty, and the hit test keeps what it found before.
    board.editor.uvGuideSelectable = false;
    board.editor.patterns.clear();
    tool->hitPart = PatternWindowUVGuideAction::HitFrame;
    UpdatePatternTransformBox(Box(), false);
    EXPECT_FALSE(Box().IsValid());
    tool->HitTest({-15.f, -15.f}, nullptr);
    EXPECT_EQ(tool->hitPart, PatternWindowUVGuideAction::HitFrame);
    board.editor.patterns = {&board.square};
}

TEST_F(UVGuideTool, PressesOffTheGuideMoveThePiecesAsTheTransformBoxDoes)
{
    const std::vector<vec2> before = Positions(board.square);
    const int steps = Steps();
    board.Press({50.f, 50.f});
    board.Move({60.f, 50.f});
    board.Move({70.f, 55.f});
    board.Release({70.f, 55.f});
    const std::vector<vec2> after = Positions(board.square);
    ASSERT_EQ(after.size(), before.size());
    EXPECT_NEAR(after[0].x - before[0].x, 20.f, 1e-3f);
    EXPECT_NEAR(after[0].y - before[0].y, 5.f, 1e-3f);
    EXPECT_GE(Steps(), steps + 1);
    board.editor.Undo();
    EXPECT_EQ(Positions(board.square), before);
}

// The release hands the window the tool's cursor, so the drag's cursor does not outlive the drag.
TEST_F(UVGuideTool, TheReleaseGivesTheWindowTheToolsCursor)
{
    board.editor.uvGuideSelectable = true;
    struct Case
    {
        const char* name;
        vec2 press, to;
    };
    const Case cases[] = {
        // Box (0, 0)-(100, 100), frame (-15, -15)-(115, 115).
        {"a corner", {115.f, 115.f}, {130.f, 130.f}},
        {"the frame", {50.f, 115.f}, {60.f, 120.f}},
        {"off the guide, on the piece", {50.f, 50.f}, {60.f, 55.f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetBox({0.f, 0.f}, {100.f, 100.f});
        // The window keeps the cursor the last press or move gave it until the release replaces it.
        int cursor = board.Press(c.press);
        int moved = -1;
        board.Move(c.to, &moved);
        if (moved >= 0)
            cursor = moved;
        ASSERT_GT(cursor, 0) << "the drag shows a cursor of its own";
        board.editor.MouseRelease(c.to, c.to, cursor, false);
        EXPECT_EQ(cursor, 0);
        EXPECT_FALSE(tool->dragging);
    }
}

} // namespace pattern_window_tools_test
