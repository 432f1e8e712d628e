// The move, turn, mirror and scale commands on the selection: where the points go, the one undo
// step each pushes (undo, redo, undo give the exact coordinates back), and the refusals that leave
// the garment and the undo stack as they were.
#include "engine/editor/EditMode.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/pattern/line/Point.h"

#include "../pattern/PatternTestSupport.h"
#include "PatternEditorTestSupport.h"
#include "support/RecordingMessageBoxService.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

using namespace Velira;

namespace pattern_editor_command_transforms_test {

// A 100 x 100 piece with an internal line from (20, 50) to (80, 50) and a 10 x 10 hole at (70, 70),
// in the editor's tree.
struct CommandBoard
{
    CommandBoard()
    {
        PatternTest::BuildStraightOutline(square, {{0, 0}, {100, 0}, {100, 100}, {0, 100}}, true);
        inner = AddInternal({{20, 50}, {80, 50}}, false);
        hole = AddInternal({{70, 70}, {80, 70}, {80, 80}, {70, 80}}, true);
        square.SetFabric(Library::GetCurrentFabric());
        square.UpdateBounds();
        Library::GetEditorRoot().AddChild(&square);
        editor.patterns = {&square};
    }
    // The tree and editor.patterns hold plain pointers to the member square, so they let go of it
    // here, before the members are destroyed. The undo records, selection and previews go first,
    // while the piece is still in place.
    ~CommandBoard()
    {
        editor.RemoveGarmentUndoRecords();
        Library::DeselectAll();
        editor.ClearPreviews();
        editor.patterns.clear();
        Library::GetEditorRoot().RemoveChild(&square);
    }
    // In a copy, the editor's list and the tree would still point at the first board's square.
    CommandBoard(const CommandBoard&) = delete;
    CommandBoard& operator=(const CommandBoard&) = delete;

    Shape2D* AddInternal(const std::vector<vec2>& points, bool closed)
    {
        Shape2D* shape = PatternEditorTest::AddInternalShape(square, points, closed, closed);
        shape->m_IsHole = closed;
        shape->UpdateBounds();
        return shape;
    }

    // The whole piece with its internal shapes, the pivot and the scale anchor at its centre.
    void SelectAll()
    {
        square.SelectPointsAndLines();
        inner->SelectPointsAndLines();
        hole->SelectPointsAndLines();
        editor.SetEditMode(EditMode::TransformShape);
        // Centring reads the selection, so it follows the three selects. The outline spans 0 to
        // 100 both ways, which puts the centre at (50, 50).
        editor.CenterPivotOnSelection();
    }

    // Every point of the piece, the internal line and the hole in window coordinates.
    std::vector<vec2> Positions() const
    {
        std::vector<vec2> out;
        for (const Shape2D* shape : {static_cast<const Shape2D*>(&square), static_cast<const Shape2D*>(inner),
                                     static_cast<const Shape2D*>(hole)}) {
            // The stored positions are local to their shape, so the global matrix brings the
            // points of all three into one frame.
            const Matrix3 global = shape->GetGlobalMatrix();
            for (const Point* point : shape->m_PointList)
                out.push_back(global.TransformPoint(point->position));
        }
        return out;
    }

    // Declared first because the constructor body asks the library for the current fabric. Members
    // are destroyed in reverse order, so the editor goes before the square and the fabric after
    // it.
    PatternEditorTest::CurrentFabric currentFabric;
    Pattern square;
    Shape2D* inner = nullptr;
    Shape2D* hole = nullptr;
    PatternEditor editor;
};

// The order is that of Positions(): the outline at indices 0 to 3, the internal line at 4 and 5,
// the hole at 6 to 9. The expected lists rely on it.
const std::vector<vec2> kCommandStart{{0, 0},   {100, 0}, {100, 100}, {0, 100}, {20, 50},
                                      {80, 50}, {70, 70}, {80, 70},   {80, 80}, {70, 80}};

// points mapped by f, only those from index first to last (inclusive) moved.
std::vector<vec2> CommandMapped(const std::function<vec2(const vec2&)>& f, std::size_t first = 0, std::size_t last = 99)
{
    std::vector<vec2> out = kCommandStart;
    // The default last of 99 lies past the ten points, so the size ends the loop. With first 4 and
    // last 5 just the internal line is mapped and the other eight points keep their start.
    for (std::size_t i = first; i < out.size() && i <= last; ++i)
        out[i] = f(out[i]);
    return out;
}

} // namespace pattern_editor_command_transforms_test

using namespace pattern_editor_command_transforms_test;

// Each case gets its own board, runs one command, then walks the undo stack back, forward and back
// again, comparing all ten points at each stop.
TEST(PatternEditorCommandTransforms, EachCommandMovesTheSelectionAsOneUndoableStep)
{
    struct Case
    {
        const char* name;
        bool onlyInner; // only the internal line selected
        // In the turn cases this differs from the pivot at (50, 50), so a turn about the wrong
        // point would miss its expected positions.
        vec2 scaleAnchor;
        std::function<bool(PatternEditor&)> command;
        std::vector<vec2> expected;
    };
    const vec2 centre(50, 50);
    // A factor of -1 about anchor x 30 gives 30 - (x - 30) = 60 - x, so the corner (100, 0) lands
    // on (-40, 0); anchor y 70 gives 140 - y likewise. The scaling about the origin takes (100,
    // 100) to (150, 50). The internal line moved by 20 runs from (20, 70) to (80, 70), along an
    // edge of the hole, and is still accepted.
    const Case cases[] = {
        {"a turn left by 90 about the pivot, not the scale anchor", false, vec2(0, 0),
         [](PatternEditor& e) { return e.RotateSelection(90.f); },
         CommandMapped([&](const vec2& p) { return PatternEditorTest::TurnedAbout(p, centre, 90.f); })},
        {"a turn right by 45 about the pivot", false, vec2(0, 0),
         [](PatternEditor& e) { return e.RotateSelection(-45.f); },
         CommandMapped([&](const vec2& p) { return PatternEditorTest::TurnedAbout(p, centre, -45.f); })},
        {"a reflection left-right about the scale anchor", false, vec2(30, 70),
         [](PatternEditor& e) { return e.ScaleSelection(10, vec2(-1, 1)); },
         CommandMapped([](const vec2& p) { return vec2(60 - p.x, p.y); })},
        {"a reflection up-down keeps every x", false, vec2(30, 70),
         [](PatternEditor& e) { return e.ScaleSelection(10, vec2(1, -1)); },
         CommandMapped([](const vec2& p) { return vec2(p.x, 140 - p.y); })},
        {"a scaling by 150 % and 50 % about the scale anchor", false, vec2(0, 0),
         [](PatternEditor& e) { return e.ScaleSelection(4, vec2(1.5f, 0.5f)); },
         CommandMapped([](const vec2& p) { return vec2(1.5f * p.x, 0.5f * p.y); })},
        {"a scaling by 100 % still records a step", false, centre,
         [](PatternEditor& e) { return e.ScaleSelection(4, vec2(1, 1)); }, kCommandStart},
        {"an arrow-key move", false, centre, [](PatternEditor& e) { return e.TranslateSelection(vec2(10, -5)); },
         CommandMapped([](const vec2& p) { return vec2(p.x + 10, p.y - 5); })},
        {"a turn of the internal line alone", true, vec2(0, 0),
         [](PatternEditor& e) { return e.RotateSelection(90.f); },
         CommandMapped([&](const vec2& p) { return PatternEditorTest::TurnedAbout(p, centre, 90.f); }, 4, 5)},
        {"a move of the internal line alone", true, centre,
         [](PatternEditor& e) { return e.TranslateSelection(vec2(0, 20)); },
         CommandMapped([](const vec2& p) { return vec2(p.x, p.y + 20); }, 4, 5)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VeliraTest::RecordingMessageBoxService boxes;
        CommandBoard board;
        if (c.onlyInner) {
            board.inner->SelectPointsAndLines();
            board.editor.SetEditMode(EditMode::TransformShape);
        } else {
            board.SelectAll();
        }
        // Set after the selection, because SelectAll() centres both points and would overwrite
        // these values.
        board.editor.m_TransformBox.m_Pivot = centre;
        board.editor.m_ScaleAnchor = c.scaleAnchor;
        const int records = board.editor.GetUndoRecordCount();

        ASSERT_TRUE(c.command(board.editor));
        EXPECT_TRUE(boxes.shown.empty());
        EXPECT_EQ(board.editor.GetUndoRecordCount(), records + 1);
        EXPECT_TRUE(board.editor.m_PreviewPatterns.empty());
        const std::vector<vec2> after = board.Positions();
        PatternEditorTest::ExpectNearEach(after, c.expected, 1e-3f);

        board.editor.Undo();
        PatternEditorTest::ExpectNearEach(board.Positions(), kCommandStart, 1e-3f);
        board.editor.Redo();
        // The redo is compared exactly, so it has to bring back the very coordinates the command
        // produced; the tolerance elsewhere allows for float rounding.
        EXPECT_EQ(board.Positions(), after);
        board.editor.Undo();
        PatternEditorTest::ExpectNearEach(board.Positions(), kCommandStart, 1e-3f);
        EXPECT_FALSE(board.editor.CanUndo());
    }
}

TEST(PatternEditorCommandTransforms, UndoingATurnPutsThePivotBackWhereTheTurnFoundIt)
{
    CommandBoard board;
    board.SelectAll();
    board.editor.m_TransformBox.m_Pivot = vec2(50, 50);
    ASSERT_TRUE(board.editor.RotateSelection(90.f));
    // Moved away before the undo, so that an undo which ignored the pivot would leave it at (5, 5)
    // and fail the check.
    board.editor.m_TransformBox.m_Pivot = vec2(5, 5);
    board.editor.Undo();
    EXPECT_EQ(board.editor.m_TransformBox.m_Pivot, vec2(50, 50));
}

TEST(PatternEditorCommandTransforms, RefusedCommandsLeaveTheGarmentAndTheUndoStackAlone)
{
    struct Case
    {
        const char* name;
        bool select;     // the whole piece, else only the hole
        bool selectNone; // nothing selected at all
        std::function<bool(PatternEditor&)> command;
        bool message;
    };
    // Scaling by 0.001 about (50, 50) shrinks the 100-unit sides to 0.1, with corners at 49.95 and
    // 50.05. The half turn about (200, 50) maps x to 400 - x, so the hole's 70 to 80 becomes 320
    // to 330, far beyond the piece's edge at 100.
    const Case cases[] = {
        {"a scaling that crowds the outline", true, false,
         [](PatternEditor& e) { return e.ScaleSelection(4, vec2(0.001f, 0.001f)); }, true},
        {"a turn that takes the hole out of its piece", false, false,
         [](PatternEditor& e) { return e.RotateSelection(180.f); }, true},
        {"a turn with nothing selected", false, true, [](PatternEditor& e) { return e.RotateSelection(90.f); }, false},
        {"a reflection with nothing selected", false, true,
         [](PatternEditor& e) { return e.ScaleSelection(10, vec2(-1, 1)); }, false},
        {"a move with nothing selected", false, true,
         [](PatternEditor& e) { return e.TranslateSelection(vec2(10, 0)); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VeliraTest::RecordingMessageBoxService boxes;
        CommandBoard board;
        if (c.select)
            board.SelectAll();
        else if (!c.selectNone)
            board.hole->SelectPointsAndLines();
        // Turns go about a point far right of the piece.
        board.editor.m_TransformBox.m_Pivot = vec2(200, 50);
        board.editor.m_ScaleAnchor = vec2(50, 50);

        EXPECT_FALSE(c.command(board.editor));
        // Exact equality: a refused command may not leave even a rounding error, such as one from
        // scaling down and back up.
        EXPECT_EQ(board.Positions(), kCommandStart);
        EXPECT_EQ(board.editor.GetUndoRecordCount(), 0);
        EXPECT_TRUE(board.editor.m_PreviewPatterns.empty());
        // A command refused for its result shows one message; one with nothing to act on returns
        // false silently.
        EXPECT_EQ(boxes.shown.size(), c.message ? 1u : 0u);
    }
}
