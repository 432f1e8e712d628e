// Patterns and internal shapes drawn by clicks and drags through the mouse handlers.
#include "engine/editor/EditMode.h"
#include "engine/editor/PatternEditor.h"
#include "engine/material/graphic/TextureShape.h"
#include "engine/pattern/line/Line.h"

#include "PatternEditorMouseBoard.h"
#include "support/RecordingMessageBoxService.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Velira;
using namespace pattern_editor_mouse_board;

namespace pattern_editor_draw_by_clicks_test {

void Click(MouseBoard& board, const vec2& at)
{
    board.Press(at);
    board.Release(at);
}

} // namespace pattern_editor_draw_by_clicks_test

using namespace pattern_editor_draw_by_clicks_test;

// A polygon pattern takes a point per click, ignores a click on its last point, appends a click
// near its first point while it has only two, and closes into a new pattern with one undo step.
TEST(PatternEditorDrawByClicks, PolygonPatternClosesIntoANewPattern)
{
    MouseBoard board;
    board.editor.editMode = EditMode::CreatePattern;
    EXPECT_EQ(board.Press({200, 0}), 14);
    board.Release({200, 0});
    EXPECT_TRUE(board.editor.m_InputInsidePattern);
    Click(board, {300, 0});
    Click(board, {300.3f, 0});
    EXPECT_EQ(board.editor.m_InputPoints.size(), 2u);
    Click(board, {203, 0});
    EXPECT_EQ(board.editor.m_InputPoints.size(), 3u);
    board.editor.m_InputPoints.back() = {250, 100};
    Click(board, {201, 1});
    ASSERT_EQ(board.editor.patterns.size(), 2u);
    EXPECT_EQ(board.Records(), 1);
    EXPECT_TRUE(board.editor.m_InputPoints.empty());
    EXPECT_FALSE(board.editor.m_InputInsidePattern);
    Pattern* made = board.editor.patterns.back();
    EXPECT_EQ(made->m_PointList.size(), 3u);
    EXPECT_TRUE(made->IsSelected());
    board.editor.Undo();
    EXPECT_EQ(board.editor.patterns.size(), 1u);
    board.editor.Redo();
    EXPECT_EQ(board.editor.patterns.size(), 2u);
    EXPECT_EQ(board.editor.patterns.back(), made);
}

// A polygon that crosses itself is refused with the outline check's message and dropped.
TEST(PatternEditorDrawByClicks, InvalidPolygonIsDropped)
{
    MouseBoard board;
    VeliraTest::RecordingMessageBoxService boxes;
    board.editor.editMode = EditMode::CreatePattern;
    for (const vec2& at : std::vector<vec2>{{200, 0}, {300, 100}, {300, 0}, {200, 100}, {200, 0}})
        Click(board, at);
    EXPECT_EQ(board.editor.patterns.size(), 1u);
    EXPECT_EQ(board.Records(), 0);
    EXPECT_FALSE(boxes.shown.empty());
    EXPECT_TRUE(board.editor.m_InputPoints.empty());
}

// Rectangles and darts follow the drag; the corners stay for the window to complete the shape.
TEST(PatternEditorDrawByClicks, DraggedCornersOfRectanglesAndDarts)
{
    struct Case
    {
        const char* name;
        int mode;
        bool shift;
        vec2 from;
        vec2 to;
        int cursor;
        std::vector<vec2> corners;
    };
    const Case cases[] = {
        {"rectangle",
         EditMode::CreateRectanglePattern,
         false,
         {0, 0},
         {10, -4},
         16,
         {{0, 0}, {0, -4}, {10, -4}, {10, 0}}},
        {"square",
         EditMode::CreateRectanglePattern,
         true,
         {0, 0},
         {10, -4},
         16,
         {{0, 0}, {0, -10}, {10, -10}, {10, 0}}},
        {"square, tall drag to the left",
         EditMode::CreateRectanglePattern,
         true,
         {0, 0},
         {-3, 8},
         16,
         {{0, 0}, {0, 8}, {-8, 8}, {-8, 0}}},
        {"internal rectangle",
         EditMode::CreateInnerRectangle,
         false,
         {10, 10},
         {30, 40},
         17,
         {{10, 10}, {10, 40}, {30, 40}, {30, 10}}},
        {"dart", EditMode::CreateDart, false, {0, 0}, {4, 8}, 24, {{2, 0}, {0, 4}, {2, 8}, {4, 4}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MouseBoard board;
        board.editor.editMode = c.mode;
        board.SetInput(CurrentInputState::LeftButton, c.shift ? CurrentInputState::Shift : 0);
        board.Press(c.from);
        int cursor = -1;
        board.Move((c.from + c.to) * 0.5f);
        EXPECT_TRUE(board.Move(c.to, &cursor));
        EXPECT_EQ(cursor, c.cursor);
        board.Release(c.to);
        EXPECT_EQ(board.editor.m_InputPoints, c.corners);
        EXPECT_EQ(board.Records(), 0);
    }
}

// Internal shapes must start on a pattern: elsewhere the user is told and nothing is kept.
TEST(PatternEditorDrawByClicks, InternalShapesStartOnAPattern)
{
    for (const int mode : {EditMode::CreateInnerRectangle, EditMode::CreateDart, EditMode::CreateInnerCircle,
                           EditMode::CreateInnerPolygon}) {
        SCOPED_TRACE(mode);
        MouseBoard board;
        VeliraTest::RecordingMessageBoxService boxes;
        board.editor.editMode = mode;
        board.Press({300, 300});
        board.Move({320, 330});
        board.Release({320, 330});
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].request.text, "Please click inside a pattern.");
        EXPECT_TRUE(board.editor.m_InputPoints.empty());
    }
    // Circles keep their centre; the pattern circle may start anywhere.
    for (const int mode : {EditMode::CreateInnerCircle, EditMode::CreateCirclePattern}) {
        SCOPED_TRACE(mode);
        MouseBoard board;
        board.editor.editMode = mode;
        EXPECT_EQ(board.Press({50, 50}), mode == EditMode::CreateCirclePattern ? 26 : 27);
        board.Release({50, 50});
        EXPECT_EQ(board.editor.m_InputPoints, std::vector<vec2>{vec2(50, 50)});
    }
}

// An internal polygon drawn inside the piece closes into an internal shape with one undo step.
TEST(PatternEditorDrawByClicks, InternalPolygonClosesInsideThePiece)
{
    MouseBoard board;
    board.editor.editMode = EditMode::CreateInnerPolygon;
    EXPECT_EQ(board.Press({20, 20}), 15);
    board.Release({20, 20});
    Click(board, {60, 20});
    Click(board, {40, 60});
    Click(board, {20.2f, 20.2f});
    ASSERT_EQ(board.square.InternalShapes.size(), 1u);
    EXPECT_EQ(board.square.InternalShapes[0]->m_PointList.size(), 3u);
    EXPECT_EQ(board.Records(), 1);
    board.editor.Undo();
    EXPECT_TRUE(board.square.InternalShapes.empty());
}

// The rubber line of a polygon snaps onto its first point within six pixels.
TEST(PatternEditorDrawByClicks, RubberLineSnapsToTheFirstPoint)
{
    MouseBoard board;
    board.editor.editMode = EditMode::CreatePattern;
    Click(board, {200, 0});
    Click(board, {300, 0});
    board.SetInput(0, 0);
    int cursor = -1;
    board.Move({204, 3}, &cursor);
    EXPECT_EQ(cursor, 14);
    EXPECT_EQ(board.editor.m_CurrentPoint, vec2(200.f, 0.f));
    board.Move({250, 50});
    EXPECT_EQ(board.editor.m_CurrentPoint, vec2(250.f, 50.f));
}

// The trace mode selects the line under a click as one selection step and starts a box on nothing;
// the sewing modes take their clicks with their cursors.
TEST(PatternEditorDrawByClicks, TraceAndSewingPressesReachTheirSteps)
{
    {
        MouseBoard board;
        board.editor.editMode = EditMode::TraceShape;
        EXPECT_EQ(board.Press({50, 1}), 34);
        board.Release({50, 1});
        EXPECT_TRUE(board.square.m_LineList[0]->IsSelected());
        EXPECT_FALSE(board.square.m_LineList[1]->IsSelected());
        EXPECT_EQ(board.Records(), 1);

        board.Press({-20, -20});
        EXPECT_TRUE(board.editor.m_RubberBandActive);
        board.Move({150, 50});
        board.Release({150, 50});
        EXPECT_FALSE(board.editor.m_RubberBandActive);
        EXPECT_TRUE(board.square.m_PointList[0]->IsSelected());
        EXPECT_TRUE(board.square.m_PointList[1]->IsSelected());
        EXPECT_FALSE(board.square.m_PointList[2]->IsSelected());
    }
    {
        MouseBoard board;
        board.editor.editMode = EditMode::FreeSewing;
        EXPECT_EQ(board.Press({50, 1}), 21);
        EXPECT_EQ(board.editor.m_SewingClicks.size(), 1u);
        EXPECT_TRUE(board.editor.m_InputInsidePattern);
    }
    {
        MouseBoard board;
        board.editor.editMode = EditMode::SegmentSewing;
        EXPECT_EQ(board.Press({50, 1}), 20);
    }
}

// With snapping on, the rubber line of an internal polygon comes onto the outline under it from the
// second move over the piece on.
TEST(PatternEditorDrawByClicks, InternalPolygonRubberLineSnapsToTheOutline)
{
    MouseBoard board;
    board.editor.editMode = EditMode::CreateInnerPolygon;
    board.editor.m_Snapping = true;
    Click(board, {20, 20});
    board.SetInput(0, 0);
    board.Move({50, 2});
    board.Move({50, 2});
    EXPECT_NEAR(board.editor.m_CurrentPoint.x, 50.f, 1e-3f);
    EXPECT_NEAR(board.editor.m_CurrentPoint.y, 0.f, 1e-3f);
    board.editor.m_Snapping = false;
    board.Move({50, 2});
    EXPECT_EQ(board.editor.m_CurrentPoint, vec2(50.f, 2.f));
}

// A rectangle dragged from inside a piece in the texture-shape mode becomes a texture shape of the
// piece in one undo step; a copy of the piece keeps it, without its texture. One started outside
// every piece is refused with the message, and a click without a drag makes nothing.
TEST(PatternEditorDrawByClicks, TextureShapesAreDraggedInsideAPiece)
{
    MouseBoard board;
    VeliraTest::RecordingMessageBoxService boxes;
    board.editor.editMode = EditMode::CreateTextureShape;
    board.Press({20, 20});
    board.Move({40, 30});
    board.Move({60, 50});
    board.Release({60, 50});
    ASSERT_EQ(board.square.TextureShapes->size(), 1u);
    Shape2D* made = board.square.TextureShapes->front();
    EXPECT_EQ(made->type, ElementType::TextureShape);
    EXPECT_EQ(made->parent, &board.square);
    const std::vector<vec2> corners = PatternEditorTest::GlobalPoints(*made);
    ASSERT_EQ(corners.size(), 4u);
    EXPECT_EQ(corners[0], vec2(20, 20));
    EXPECT_EQ(corners[2], vec2(60, 50));
    EXPECT_EQ(board.Records(), 1);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_TRUE(board.editor.m_InputPoints.empty());

    {
        Pattern copy(board.square, false, vec2(), vec2(), false, false, false, false, false);
        ASSERT_EQ(copy.TextureShapes->size(), 1u);
        auto* copied = dynamic_cast<TextureShape*>(copy.TextureShapes->front());
        ASSERT_NE(copied, nullptr);
        EXPECT_EQ(copied->GetTexture(), nullptr);
        EXPECT_EQ(PatternEditorTest::GlobalPoints(*copied), corners);
    }

    board.editor.Undo();
    EXPECT_TRUE(board.square.TextureShapes->empty());
    board.editor.Redo();
    EXPECT_EQ(board.square.TextureShapes->size(), 1u);

    board.Press({300, 300});
    board.Move({340, 330});
    board.Release({340, 330});
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].request.text, "Please click inside a pattern.");
    board.Press({30, 30});
    board.Release({30, 30});
    EXPECT_EQ(board.square.TextureShapes->size(), 1u);
    EXPECT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(board.Records(), 1);
}
