// The release of an arrow key ends an arrow-key move: the moved previews are checked, then the
// selection moves with one undo step and the pivot goes along; a move that would spoil an outline
// leaves everything as before the first press.
#include "engine/editor/EditMode.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/pattern/line/Point.h"

#include "../pattern/PatternTestSupport.h"
#include "support/RecordingMessageBoxService.h"

#include <QtCore/Qt>

#include <gtest/gtest.h>

#include <vector>

using namespace Velira;

namespace pattern_editor_key_release_test {

// A 100 x 100 piece with a 10 x 10 hole at (70, 70), in the editor's tree.
struct NudgeBoard
{
    // The piece is put together by hand, not through the editor's own undoable calls, so the
    // record counts in the tests start from zero.
    NudgeBoard()
    {
        // SetFabric below takes the Library's current fabric, so one has to exist before the piece
        // is finished.
        if (Library::GetCurrentFabric() == nullptr) {
            Library::CreateDefaultFabric();
            madeFabric = true;
        }
        PatternTest::BuildStraightOutline(square, {{0, 0}, {100, 0}, {100, 100}, {0, 100}}, true);
        hole = new Shape2D;
        hole->BuildOutline({{70, 70}, {80, 70}, {80, 80}, {70, 80}}, {0, 0, 0, 0}, &square, true, true, false);
        hole->m_IsHole = true;
        // The hole is entered in the shape list, in the list marked as owning, and as a child in
        // the tree; the destructor below has no delete for it.
        square.InternalShapes.push_back(hole);
        square.OwnedInternalShapes.push_back(hole);
        square.OwnedInternalShapes.owning = true;
        square.AddChild(hole);
        hole->UpdateBounds();
        square.SetFabric(Library::GetCurrentFabric());
        square.UpdateBounds();
        // The root gets the address of a member of this board, so the destructor has to take it
        // out again before the member dies.
        Library::GetEditorRoot().AddChild(&square);
        editor.patterns = {&square};
        editor.SetEditMode(EditMode::PatternEdit);
    }
    // Undo records, selection and interaction are dropped while the piece is still alive and
    // listed; only then does it leave the editor and the root.
    ~NudgeBoard()
    {
        editor.RemoveGarmentUndoRecords();
        Library::DeselectAll();
        editor.ResetInteraction();
        editor.patterns.clear();
        Library::GetEditorRoot().RemoveChild(&square);
    }
    NudgeBoard(const NudgeBoard&) = delete;
    NudgeBoard& operator=(const NudgeBoard&) = delete;

    // Global corners of both shapes, the piece's at indices 0 to 3 and the hole's at 4 to 7. Going
    // through the global matrix makes a move count whether it changed the points or the matrix.
    std::vector<vec2> Positions() const
    {
        std::vector<vec2> out;
        for (const Shape2D* shape : {static_cast<const Shape2D*>(&square), static_cast<const Shape2D*>(hole)}) {
            const Matrix3 global = shape->GetGlobalMatrix();
            for (const Point* point : shape->m_PointList)
                out.push_back(global.TransformPoint(point->position));
        }
        return out;
    }

    bool madeFabric = false;
    Pattern square;
    Shape2D* hole = nullptr;
    // Declared after the piece, so it is destroyed first and the piece outlives it.
    PatternEditor editor;
};

// Must keep the order of Positions(), since the tests compare the two element by element.
const std::vector<vec2> kNudgeStart{{0, 0}, {100, 0}, {100, 100}, {0, 100}, {70, 70}, {80, 70}, {80, 80}, {70, 80}};

// Both ends are included and not range-checked, so last may be at most 7. NudgedBy({0, 10}, 4, 7)
// leaves the piece's corners alone and takes the hole's first corner from (70, 70) to (70, 80).
std::vector<vec2> NudgedBy(const vec2& by, std::size_t first, std::size_t last)
{
    std::vector<vec2> out = kNudgeStart;
    for (std::size_t i = first; i <= last; ++i)
        out[i] = out[i] + by;
    return out;
}

} // namespace pattern_editor_key_release_test

using namespace pattern_editor_key_release_test;

TEST(PatternEditorKeyRelease, ReleasingAnArrowKeyCommitsTheMoveWithOneUndoStep)
{
    struct Case
    {
        const char* name;
        bool wholePiece;
        // Each press is expected to move 10 units, with up as positive y: Right twice gives (20,
        // 0), Down then Left gives (-10, -10).
        std::vector<int> keys;
        std::vector<vec2> expected;
    };
    const Case cases[] = {
        {"the piece right twice", true, {Qt::Key_Right, Qt::Key_Right}, NudgedBy({20, 0}, 0, 7)},
        {"the piece down and left", true, {Qt::Key_Down, Qt::Key_Left}, NudgedBy({-10, -10}, 0, 7)},
        {"the hole up", false, {Qt::Key_Up}, NudgedBy({0, 10}, 4, 7)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VeliraTest::RecordingMessageBoxService boxes;
        NudgeBoard board;
        if (c.wholePiece) {
            board.square.SelectPointsAndLines();
            board.hole->SelectPointsAndLines();
        } else {
            board.hole->SelectPointsAndLines();
        }
        board.editor.m_TransformBox.m_Pivot = vec2(50, 50);
        for (int key : c.keys)
            ASSERT_TRUE(board.editor.KeyPress(key, false));
        // The keys move only the previews.
        EXPECT_EQ(board.Positions(), kNudgeStart);
        // Only the last key is released, even where two different keys were pressed; that one
        // release has to commit the sum of all presses.
        EXPECT_TRUE(board.editor.KeyRelease(c.keys.back()));

        EXPECT_TRUE(boxes.shown.empty());
        const std::vector<vec2> after = board.Positions();
        EXPECT_EQ(after, c.expected);
        // Corner 4 belongs to the hole, which moves in all three cases, while the piece's corners
        // stay put in the last. There it gives (70, 80) - (70, 70) = (0, 10), so the pivot should
        // end at (50, 60).
        const vec2 moved = c.expected[4] - kNudgeStart[4];
        EXPECT_EQ(board.editor.m_TransformBox.m_Pivot, vec2(50, 50) + moved);
        EXPECT_FALSE(board.editor.m_IsNudging);
        // Two presses still make one record. The assertion stops the test here otherwise, as the
        // undo and redo below rely on a single step covering the whole move.
        ASSERT_EQ(board.editor.GetUndoRecordCount(), 1);
        board.editor.Undo();
        EXPECT_EQ(board.Positions(), kNudgeStart);
        board.editor.Redo();
        EXPECT_EQ(board.Positions(), after);
        board.editor.Undo();
        EXPECT_EQ(board.Positions(), kNudgeStart);
    }
}

// The hole spans x from 70 to 80, so 30 units put it at 100 to 110, past the piece's edge at x =
// 100. The release still counts as handled, but shows one message and leaves no record and no
// previews.
TEST(PatternEditorKeyRelease, AnArrowKeyMoveThatSpoilsAnOutlineIsDropped)
{
    VeliraTest::RecordingMessageBoxService boxes;
    NudgeBoard board;
    board.hole->SelectPointsAndLines();
    // Three steps right take the hole out of its piece.
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(board.editor.KeyPress(Qt::Key_Right, false));
    EXPECT_TRUE(board.editor.KeyRelease(Qt::Key_Right));
    EXPECT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(board.Positions(), kNudgeStart);
    EXPECT_EQ(board.editor.GetUndoRecordCount(), 0);
    EXPECT_FALSE(board.editor.m_IsNudging);
    EXPECT_TRUE(board.editor.m_PreviewPatterns.empty());
}

// The drawing state is set directly, without a Control press, so the test covers the release
// alone: the two points entered so far must survive it.
TEST(PatternEditorKeyRelease, ReleasingControlWhileDrawingOnlyEndsCurveInput)
{
    NudgeBoard board;
    board.editor.SetEditMode(EditMode::CreateInnerPolygon);
    board.editor.m_InputPoints = {{10, 10}, {20, 10}};
    board.editor.m_CurveInput = true;
    EXPECT_TRUE(board.editor.KeyRelease(Qt::Key_Control));
    EXPECT_FALSE(board.editor.m_CurveInput);
    EXPECT_EQ(board.editor.m_InputPoints.size(), 2u);
}

TEST(PatternEditorKeyRelease, ReleasingShiftWithoutADragClearsTheGuidesOnlyInThePointModes)
{
    struct Case
    {
        int mode;
        // Serves as both the expected return value and the expected emptiness of the guides: a
        // release that clears nothing also reports false.
        bool cleared;
    };
    const Case cases[] = {{EditMode::PatternEdit, true},         {EditMode::EditCurvePoint, true},
                          {EditMode::TransformShape, true},      {EditMode::EditUVGuide, true},
                          {EditMode::CreateInnerPolygon, false}, {EditMode::SeamModify, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        NudgeBoard board;
        board.editor.SetEditMode(c.mode);
        // Filled after the mode switch, so the Shift release is the only step left that could
        // empty it.
        board.editor.m_GuideLines = {{0, 0}, {10, 0}};
        EXPECT_EQ(board.editor.KeyRelease(Qt::Key_Shift), c.cleared);
        EXPECT_EQ(board.editor.m_GuideLines.empty(), c.cleared);
    }
}

// The whole piece is selected, so a commit would show in the positions. What the key calls return
// is left open; only the unchanged corners and the empty undo history count.
TEST(PatternEditorKeyRelease, InTheTraceModeAnArrowKeyReleaseCommitsNothing)
{
    NudgeBoard board;
    board.editor.SetEditMode(EditMode::TraceShape);
    board.square.SelectPointsAndLines();
    board.hole->SelectPointsAndLines();
    board.editor.KeyPress(Qt::Key_Right, false);
    board.editor.KeyRelease(Qt::Key_Right);
    board.editor.KeyRelease(Qt::Key_Shift);
    EXPECT_EQ(board.Positions(), kNudgeStart);
    EXPECT_EQ(board.editor.GetUndoRecordCount(), 0);
}
