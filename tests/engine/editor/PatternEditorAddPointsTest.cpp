// Points added on lines, lines bent into curves and curve points added, through the mouse handlers
// and the insertion step, each one undo step.
#include "engine/cloth/trim/Piping.h"
#include "engine/editor/EditMode.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/ParametricLine.h"
#include "engine/pattern/line/Point.h"
#include "engine/pattern/piece/PipingPattern.h"
#include "engine/undo/UnReLineEdits.h"
#include "engine/undo/UnReMultipleOperations.h"
#include "engine/undo/editing/UnReChangePatternAndRelatedToPattern.h"
#include "engine/undo/editing/UnReSelection.h"

#include "PatternEditorMouseBoard.h"
#include "support/RecordingMessageBoxService.h"

#include <gtest/gtest.h>

#include <QtCore/QScopeGuard>

#include <string>
#include <vector>

using namespace Velira;
using namespace pattern_editor_mouse_board;

using PatternEditorTest::PointPositions;

// A click in PointAdd on a line adds the point there as one step that undo takes back and redo
// brings again; a click on a corner adds nothing and says nothing; a line too short for a point
// gets the message.
TEST(PatternEditorAddPoints, ClickOnALineAddsOnePointWithUndo)
{
    MouseBoard board;
    VeliraTest::RecordingMessageBoxService boxes;
    board.editor.editMode = EditMode::PointAdd;
    EXPECT_EQ(board.Press({40, 2}), 18);
    board.Release({40, 2});
    const std::vector<vec2> split{{0, 0}, {40, 0}, {100, 0}, {100, 100}, {0, 100}};
    EXPECT_EQ(PointPositions(board.square), split);
    EXPECT_EQ(board.square.m_LineList.size(), 5u);
    ASSERT_EQ(board.Records(), 1);
    EXPECT_NE(dynamic_cast<UnReChangePatternAndRelatedToPattern*>(board.editor.undoStack.back().get()), nullptr);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(board.editor.m_PickedShape, nullptr);

    board.editor.Undo();
    const std::vector<vec2> start{{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    EXPECT_EQ(PointPositions(board.square), start);
    EXPECT_EQ(board.square.m_LineList.size(), 4u);
    board.editor.Redo();
    EXPECT_EQ(PointPositions(board.square), split);

    board.Press({100, 1});
    board.Release({100, 1});
    EXPECT_EQ(PointPositions(board.square), split);
    EXPECT_EQ(board.Records(), 1);
    EXPECT_TRUE(boxes.shown.empty());
}

// A piping along the split line stays where it ran: its ends move onto the two new lines at the
// same places, and undo puts them back on the old line.
TEST(PatternEditorAddPoints, APipingAlongTheSplitLineKeepsItsPlace)
{
    MouseBoard board;
    Line* old = board.square.m_LineList[0];
    // The strip lies in the editor's pieces, as a generated piping's does.
    auto* strip = new PipingPattern(100.f, 5.f, 0);
    ++strip->referCount;
    Library::AddFabricShape(strip);
    board.editor.patterns.push_back(strip);
    Library::GetEditorRoot().AddChild(strip);
    Piping piping;
    piping.SetStrip(strip);
    auto* path = new ParametricLine;
    path->Set(&board.square, old, old, 0.2f, 0.8f, true);
    piping.lines.push_back(path);
    board.editor.pipings = {&piping};
    const auto unlist = qScopeGuard([&] { board.editor.pipings.clear(); });
    board.editor.editMode = EditMode::PointAdd;
    board.Press({40, 2});
    board.Release({40, 2});
    ASSERT_EQ(board.square.m_LineList.size(), 5u);
    EXPECT_EQ(path->startLine, board.square.m_LineList[0]);
    EXPECT_NEAR(path->startPosition, 0.5f, 1e-4f) << "x 20 of the line from 0 to 40";
    EXPECT_EQ(path->endLine, board.square.m_LineList[1]);
    EXPECT_NEAR(path->endPosition, 40.f / 60.f, 1e-4f) << "x 80 of the line from 40 to 100";
    board.editor.Undo();
    EXPECT_EQ(path->startLine, old);
    EXPECT_EQ(path->endLine, old);
    EXPECT_FLOAT_EQ(path->startPosition, 0.2f);
    EXPECT_FLOAT_EQ(path->endPosition, 0.8f);
}

// The point and the two pieces a split made belong to the piece while the split is done and to the
// record while it is undone: dropping the records in either state leaves the piece whole (the
// sanitizer build sees a freed point or a leak otherwise).
TEST(PatternEditorAddPoints, DroppedRecordsLeaveThePieceWhole)
{
    const std::vector<vec2> split{{0, 0}, {40, 0}, {100, 0}, {100, 100}, {0, 100}};
    const std::vector<vec2> start{{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    for (const bool undone : {false, true}) {
        SCOPED_TRACE(undone);
        MouseBoard board;
        board.editor.editMode = EditMode::PointAdd;
        board.Press({40, 2});
        board.Release({40, 2});
        ASSERT_EQ(board.Records(), 1);
        if (undone)
            board.editor.Undo();
        board.editor.RemoveGarmentUndoRecords();
        EXPECT_EQ(PointPositions(board.square), undone ? start : split);
        float length = 0.f;
        for (const Line* line : board.square.m_LineList)
            length += Length(line->m_EndPoint->position - line->m_StartPoint->position);
        EXPECT_NEAR(length, 400.f, 1e-3f);
    }
}

// The spacing rule of the insertion: 0.5 mm from a corner is refused, 0.6 mm is taken; a cubic
// Bezier line takes none.
TEST(PatternEditorAddPoints, NewPointsKeepTheirDistanceFromExistingOnes)
{
    struct Case
    {
        const char* name;
        int line;
        vec2 at;
        bool added;
    };
    const Case cases[] = {
        {"0.5 from the start", 0, {0.5f, 0}, false},
        {"0.6 from the start", 0, {0.6f, 0}, true},
        {"0.5 from the end", 1, {100, 99.5f}, false},
        {"0.6 from the end", 1, {100, 99.4f}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MouseBoard board;
        Line* line = board.square.m_LineList[static_cast<std::size_t>(c.line)];
        board.editor.m_PickedShape = &board.square;
        board.square.m_PickedLine = line;
        board.square.m_PickedPosition = c.at;
        EXPECT_EQ(board.editor.AddPointOnPickedLine(), c.added);
        EXPECT_EQ(board.square.m_PointList.size(), c.added ? 5u : 4u);
        EXPECT_EQ(board.Records(), c.added ? 1 : 0);
    }

    // A cubic Bezier line takes no point at all.
    MouseBoard board;
    Line* line = board.square.m_LineList[0];
    line->m_Kind = static_cast<qint32>(LineKind::CubicBezier);
    board.editor.m_PickedShape = &board.square;
    board.square.m_PickedLine = line;
    board.square.m_PickedPosition = {50, 0};
    EXPECT_FALSE(board.editor.AddPointOnPickedLine());
    EXPECT_EQ(board.square.m_PointList.size(), 4u);
    EXPECT_EQ(board.Records(), 0);
}

// With an undo group the step waits in the group: nothing reaches the stack until the group does.
TEST(PatternEditorAddPoints, InsertionWithAGroupPushesNothing)
{
    MouseBoard board;
    board.square.m_PickedLine = board.square.m_LineList[2];
    board.square.m_PickedPosition = {70, 100};
    board.square.m_SplitPositions = {{70, 100}, {30, 100}};
    auto group = std::make_unique<UnReMultipleOperations>(&board.editor);
    EXPECT_TRUE(board.editor.InsertPointsWithUndo(&board.square, group.get()));
    EXPECT_EQ(board.square.m_PointList.size(), 6u);
    EXPECT_EQ(board.Records(), 0);
    EXPECT_EQ(group->m_Operations.size(), 1u);
    board.editor.PushBackUndoStack(std::move(group));
    board.editor.Undo();
    EXPECT_EQ(board.square.m_PointList.size(), 4u);
}

// Hovering in PointAdd lights the line only where a point could go.
TEST(PatternEditorAddPoints, HoverLightsTheLineAwayFromItsEnds)
{
    struct Case
    {
        vec2 at;
        bool lit;
    };
    const Case cases[] = {{{50, 3}, true}, {{0.3f, 3}, false}, {{300, 300}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at.x);
        MouseBoard board;
        board.editor.editMode = EditMode::PointAdd;
        board.SetInput(0, 0);
        int cursor = -1;
        EXPECT_TRUE(board.Move(c.at, &cursor));
        EXPECT_EQ(cursor, 18);
        EXPECT_EQ(board.square.m_LineList[0]->highlighted, c.lit);
        EXPECT_EQ(board.editor.m_HoverShape != nullptr, c.lit);
    }
}

// A click in ChangeToCurve bends a straight line through a control point where it was clicked, one
// step of its own; a click on a curved line only selects.
TEST(PatternEditorAddPoints, ChangeToCurveBendsStraightLinesOnly)
{
    MouseBoard board;
    board.editor.editMode = EditMode::ChangeToCurve;
    EXPECT_EQ(board.Press({100, 30}), 19);
    Line* line = board.square.m_LineList[1];
    ASSERT_TRUE(line->IsCurved());
    ASSERT_EQ(line->m_ControlPoints.size(), 1u);
    EXPECT_EQ(line->m_ControlPoints[0]->position, vec2(100.f, 30.f));
    EXPECT_TRUE(line->IsSelected());
    ASSERT_EQ(board.Records(), 1);
    EXPECT_NE(dynamic_cast<UnReChangeToCurve*>(board.editor.undoStack.back().get()), nullptr);
    board.Release({100, 30});

    board.Press({100, 30});
    board.Release({100, 30});
    EXPECT_EQ(line->m_ControlPoints.size(), 1u);
    EXPECT_EQ(board.Records(), 1);

    board.editor.Undo();
    EXPECT_FALSE(line->IsCurved());
}

// A click in EditCurvePoint beside every point adds a curve point on the line as one step; on a
// cubic Bezier line nothing happens and nothing is recorded.
TEST(PatternEditorAddPoints, EditCurvePointAddsCurvePoints)
{
    {
        MouseBoard board;
        board.editor.editMode = EditMode::EditCurvePoint;
        EXPECT_EQ(board.Press({50, 100}), 25);
        board.Release({50, 100});
        Line* line = board.square.m_LineList[2];
        EXPECT_EQ(line->GetKind(), LineKind::CubicCurve);
        ASSERT_EQ(line->m_ControlPoints.size(), 1u);
        EXPECT_TRUE(line->m_ControlPoints[0]->IsSelected());
        ASSERT_EQ(board.Records(), 1);
        EXPECT_NE(dynamic_cast<UnReAddCubicControlPoint*>(board.editor.undoStack.back().get()), nullptr);
        board.editor.Undo();
        EXPECT_EQ(line->GetKind(), LineKind::Straight);
        EXPECT_TRUE(line->m_ControlPoints.empty());
    }
    {
        MouseBoard board;
        board.editor.editMode = EditMode::EditCurvePoint;
        Line* line = board.square.m_LineList[2];
        line->m_Kind = static_cast<qint32>(LineKind::CubicBezier);
        board.Press({50, 100});
        board.Release({50, 100});
        EXPECT_TRUE(line->m_ControlPoints.empty());
        EXPECT_EQ(board.Records(), 0);
    }
}

// A point added on a piece with a mirror twin goes onto the twin's line too, in the same step; one
// undo takes both back.
TEST(PatternEditorAddPoints, TheTwinTakesThePointInTheSameStep)
{
    Pattern twin;
    PatternTest::BuildStraightOutline(twin, {{0, 0}, {100, 0}, {100, 100}, {0, 100}}, true);
    twin.m_Matrix[0] = -1.f;
    twin.UpdateBounds();
    MouseBoard board;
    board.square.SetTwin(&twin);
    board.editor.patterns.push_back(&twin);
    board.editor.editMode = EditMode::PointAdd;
    board.Press({40, 1});
    board.Release({40, 1});
    const std::vector<vec2> split{{0, 0}, {40, 0}, {100, 0}, {100, 100}, {0, 100}};
    EXPECT_EQ(PointPositions(board.square), split);
    EXPECT_EQ(PointPositions(twin), split);
    EXPECT_EQ(board.Records(), 1);
    board.editor.Undo();
    EXPECT_EQ(twin.m_PointList.size(), 4u);
    EXPECT_EQ(board.square.m_PointList.size(), 4u);
    board.editor.patterns.pop_back();
    board.square.DetachTwin();
}

// An internal line takes a point too, tried on the copy of its own pattern.
TEST(PatternEditorAddPoints, AnInternalLineTakesAPoint)
{
    MouseBoard board;
    auto* inner = new Shape2D;
    inner->BuildOutline({{20, 50}, {80, 50}}, {0, 0}, &board.square, false, false, false);
    board.square.InternalShapes.push_back(inner);
    board.square.OwnedInternalShapes.push_back(inner);
    board.square.OwnedInternalShapes.owning = true;
    board.square.AddChild(inner);
    inner->UpdateBounds();
    board.editor.editMode = EditMode::PointAdd;
    board.Press({35, 51});
    board.Release({35, 51});
    const std::vector<vec2> split{{20, 50}, {35, 50}, {80, 50}};
    EXPECT_EQ(PointPositions(*inner), split);
    EXPECT_EQ(PointPositions(board.square).size(), 4u);
    EXPECT_EQ(board.Records(), 1);
}

// In EditCurvePoint a press on a corner picks it and a drag moves it alone.
TEST(PatternEditorAddPoints, EditCurvePointDragsThePickedPoint)
{
    MouseBoard board;
    board.editor.editMode = EditMode::EditCurvePoint;
    board.Drag({100, 100}, {110, 120});
    const std::vector<vec2> moved{{0, 0}, {100, 0}, {110, 120}, {0, 100}};
    EXPECT_EQ(PointPositions(board.square), moved);
    board.editor.Undo();
    const std::vector<vec2> start{{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    EXPECT_EQ(PointPositions(board.square), start);
}

// With snapping on, a press on a corner in EditCurvePoint readies the piece's own outline as snap
// targets and leaves out its internal line, so the dragged point is not caught by it.
TEST(PatternEditorAddPoints, EditCurvePointSnapsOntoTheOutlineOnly)
{
    MouseBoard board;
    auto* inner = new Shape2D;
    inner->BuildOutline({{20, 90}, {98, 90}}, {0, 0}, &board.square, false, false, false);
    board.square.InternalShapes.push_back(inner);
    board.square.OwnedInternalShapes.push_back(inner);
    board.square.OwnedInternalShapes.owning = true;
    board.square.AddChild(inner);
    inner->UpdateBounds();
    board.editor.editMode = EditMode::EditCurvePoint;
    board.editor.SetSnappingActive(true);
    board.Press({100, 100});
    ASSERT_NE(board.editor.m_PickedShape, nullptr);
    std::vector<const Shape2D*> owners;
    for (const LineEdge& edge : board.editor.m_SnapTargets)
        owners.push_back(edge.shape);
    EXPECT_EQ(owners, std::vector<const Shape2D*>(4, &board.square));
    board.Release({100, 100});
}
