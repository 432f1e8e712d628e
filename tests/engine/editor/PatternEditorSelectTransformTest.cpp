// Selecting and transforming with the mouse, driven as the 2D window drives it: a press, moves with
// the left button held, a release; then undo and redo give back the exact coordinates.
#include "engine/core/CurrentInputState.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/core/View2DBase.h"
#include "engine/editor/EditMode.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/Point.h"
#include "engine/pattern/shape/ShapePointLine.h"
#include "engine/scene/camera/Camera.h"
#include "engine/undo/UnReTranslation.h"

#include "../pattern/PatternTestSupport.h"
#include "PatternEditorTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace Velira;

namespace pattern_editor_select_transform_test {

// A 100 x 100 piece with an internal line from (20, 50) to (80, 50), in the editor's tree, seen
// by a camera where half a pixel is 0.5 mm (so the pick reach is 6 mm and the transform box's
// handles stand 20 mm out from the piece).
struct SelectBoard
{
    // The board drives a real editor on a piece that is a member of the board itself. The piece
    // therefore has to be linked into the shared editor root and into the editor's list here, and
    // unlinked from both in the destructor.
    SelectBoard()
    {
        PatternTest::BuildStraightOutline(square, {{0, 0}, {100, 0}, {100, 100}, {0, 100}}, true);
        inner = PatternEditorTest::AddInternalShape(square, {{20, 50}, {80, 50}});
        square.SetFabric(Library::GetCurrentFabric());
        inner->UpdateBounds();
        square.UpdateBounds();
        Library::GetEditorRoot().AddChild(&square);
        editor.patterns = {&square};
        // A view 2 * 500 mm wide on 1000 pixels makes one pixel 1 mm, so the coordinates in the
        // cases read as millimetres and as pixels alike.
        camera.halfWidth = 500.f;
        camera.viewportWidth = 1000;
        editor.camera = &camera;
        // The shared input state is copied before it is overwritten, so that the destructor can
        // put it back. The left button then counts as held for every call of the test unless a
        // test clears it.
        input = CurrentInputState::Get();
        CurrentInputState::Get().buttons = CurrentInputState::LeftButton;
        CurrentInputState::Get().modifiers = 0;
    }
    // The undo records, the selection, the previews and the lists go while the piece and the
    // camera still exist. The members are destroyed only after this body, the editor first and
    // then the camera and the piece, so nothing in the shared root may still point at the piece by
    // then.
    ~SelectBoard()
    {
        editor.RemoveGarmentUndoRecords();
        Library::DeselectAll();
        editor.ClearPreviews();
        editor.m_WorkingCopies.clear();
        editor.patterns.clear();
        Library::GetEditorRoot().RemoveChild(&square);
        editor.camera = nullptr;
        CurrentInputState::Get() = input;
    }
    // The editor and the shared root hold the address of this board's own piece and camera. A copy
    // would carry pointers into the board it was copied from.
    SelectBoard(const SelectBoard&) = delete;
    SelectBoard& operator=(const SelectBoard&) = delete;

    // Selects the piece with its internal line and puts the pivot at their centre, as entering the
    // transform mode does.
    void SelectAllForTransform()
    {
        square.SelectPointsAndLines();
        inner->SelectPointsAndLines();
        editor.SetEditMode(EditMode::TransformShape);
        // The pivot is taken from the selection, so both shapes must be selected first. The
        // internal line lies within the outline, which leaves the box at 0 to 100 on both axes and
        // the pivot at (50, 50).
        editor.CenterPivotOnSelection();
    }

    // A press at from, two moves with the button held (the first rebuilding the previews) and the
    // release at to; the value applied comes back.
    vec2 Drag(int mode, const vec2& from, const vec2& to, bool shift = false, bool ctrl = false, int pointKind = 0)
    {
        int cursor = 0;
        editor.SelectPress(mode, from, nullptr, cursor, shift, false);
        editor.SelectDragMove(mode, (from + to) * 0.5f, cursor, pointKind, shift, ctrl, false, true);
        editor.SelectDragMove(mode, to, cursor, pointKind, shift, ctrl, false, false);
        // The offset goes in as the plain mouse travel, and the release may rewrite it through the
        // reference. With Shift a travel of (30, 3) comes back as (30, 0), and a turn by the ring
        // handle comes back with its degrees in x.
        vec2 offset = to - from;
        editor.SelectRelease(mode, to, offset, pointKind, cursor, false, shift, ctrl);
        return offset;
    }

    // Every point of the piece and of the internal line in window coordinates.
    std::vector<vec2> Positions() const
    {
        // The order is fixed and the tests index by it: the four outline corners first, then the
        // two ends of the internal line. Index 2 is the corner at (100, 100), and the last entry
        // is the line's end at (80, 50).
        std::vector<vec2> out;
        for (const Shape2D* shape : {static_cast<const Shape2D*>(&square), static_cast<const Shape2D*>(inner)}) {
            // Going through the global matrix makes the result the same kind of value whether an
            // edit changed a shape's matrix or the points themselves, so one list of expected
            // places serves both.
            const Matrix3 global = shape->GetGlobalMatrix();
            for (const Point* point : shape->m_PointList)
                out.push_back(global.TransformPoint(point->position));
        }
        return out;
    }

    // Declared first, so it is constructed before the piece and the editor and destroyed after
    // them; the constructor's body already asks the library for the current fabric.
    PatternEditorTest::CurrentFabric currentFabric;
    CurrentInputState input;
    Pattern square;
    Shape2D* inner = nullptr;
    Camera camera;
    PatternEditor editor;
};

const std::vector<vec2> kBoardStart{{0, 0}, {100, 0}, {100, 100}, {0, 100}, {20, 50}, {80, 50}};

// The edit is undone to the exact coordinates before it and redone to the exact ones after it.
void ExpectBoardUndoRedo(SelectBoard& board, const std::vector<vec2>& before)
{
    // The state after the edit is read before anything is undone. The function takes back exactly
    // one record and leaves it redone, so a caller that wants to see what lies below must first
    // undo the edit again.
    const std::vector<vec2> after = board.Positions();
    board.editor.Undo();
    EXPECT_EQ(board.Positions(), before);
    board.editor.Redo();
    EXPECT_EQ(board.Positions(), after);
}

std::vector<vec2> TurnedAbout(const std::vector<vec2>& points, const vec2& centre, float degrees)
{
    std::vector<vec2> out;
    for (const vec2& p : points)
        out.push_back(PatternEditorTest::TurnedAbout(p, centre, degrees));
    return out;
}

class PanView : public View2DBase
{
public:
    void Redraw() override {}
    // The timer never really runs. The calls are only noted, so a test can tell whether a pan was
    // started and whether the last call stopped it.
    void RunTimer(bool run) override { runs.push_back(run); }
    // Every start (true) and stop (false) of the view's timer, in order.
    std::vector<bool> runs;
};

// A 2D view of 1000 x 800 pixels at the screen's corner.
class PanFrame : public MainFrameBase
{
public:
    View2DBase* GetView2D() override { return &view; }
    // A QRect built from two points includes both corners, so (999, 799) gives a width of 1000 and
    // a height of 800.
    QRect GetView2DScreenRect() override { return QRect(QPoint(0, 0), QPoint(999, 799)); }
    PanView view;
};

} // namespace pattern_editor_select_transform_test

using namespace pattern_editor_select_transform_test;

TEST(PatternEditorSelectTransform, DraggingMovesWhatThePressPickedWithOneUndoableRecord)
{
    struct Case
    {
        const char* name;
        int mode;
        vec2 from;
        vec2 to;
        bool shift;
        vec2 applied;
        std::vector<vec2> moved;
    };
    // The body cases press at (50, 30), which is 20 mm from the internal line and from the pivot
    // and so outside the 6 mm pick reach of either. The internal line travels with the piece
    // there, but stays put when a single corner is dragged.
    const Case cases[] = {
        {"the piece by its body",
         EditMode::PatternEdit,
         {50, 30},
         {80, 50},
         false,
         {30, 20},
         {{30, 20}, {130, 20}, {130, 120}, {30, 120}, {50, 70}, {110, 70}}},
        {"the piece by its body in the transform mode",
         EditMode::TransformShape,
         {50, 30},
         {40, 10},
         false,
         {-10, -20},
         {{-10, -20}, {90, -20}, {90, 80}, {-10, 80}, {10, 30}, {70, 30}}},
        {"the piece held to the horizontal with Shift",
         EditMode::PatternEdit,
         {50, 30},
         {80, 33},
         true,
         {30, 0},
         {{30, 0}, {130, 0}, {130, 100}, {30, 100}, {50, 50}, {110, 50}}},
        {"one corner of the piece",
         EditMode::PatternEdit,
         {100, 100},
         {120, 110},
         false,
         {20, 10},
         {{0, 0}, {100, 0}, {120, 110}, {0, 100}, {20, 50}, {80, 50}}},
        {"an end of the internal line",
         EditMode::PatternEdit,
         {80, 50},
         {70, 65},
         false,
         {-10, 15},
         {{0, 0}, {100, 0}, {100, 100}, {0, 100}, {20, 50}, {70, 65}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SelectBoard board;
        board.editor.SetEditMode(c.mode);
        if (c.mode == EditMode::TransformShape) {
            board.SelectAllForTransform();
            // The selection was needed only to place the pivot. It is dropped again so that the
            // press has to pick the piece by itself and records that selection, as it does in the
            // other mode.
            Library::DeselectAll();
        }
        const vec2 applied = board.Drag(c.mode, c.from, c.to, c.shift);
        EXPECT_EQ(board.Positions(), c.moved);
        EXPECT_EQ(applied, c.applied);
        ExpectBoardUndoRedo(board, kBoardStart);
        // Below the move lies the selection the press made.
        board.editor.Undo();
        board.editor.Undo();
        EXPECT_EQ(board.Positions(), kBoardStart);
        EXPECT_FALSE(board.square.IsSelected() || board.inner->IsSelected());
    }
}

TEST(PatternEditorSelectTransform, APressAndReleaseInPlaceRecordsOnlyTheSelection)
{
    SelectBoard board;
    board.editor.SetEditMode(EditMode::PatternEdit);
    int cursor = 0;
    board.editor.SelectPress(EditMode::PatternEdit, {50, 30}, nullptr, cursor, false, false);
    EXPECT_EQ(cursor, 12);
    vec2 offset(0, 0);
    // With no travel the release returns false and adds no record. The single undo below therefore
    // takes back the press's selection and empties the stack.
    EXPECT_FALSE(board.editor.SelectRelease(EditMode::PatternEdit, {50, 30}, offset, 0, cursor, false, false, false));
    EXPECT_TRUE(board.square.IsWhollySelected(true));
    board.editor.Undo();
    EXPECT_FALSE(board.square.IsSelected());
    EXPECT_FALSE(board.editor.CanUndo());
    EXPECT_EQ(board.Positions(), kBoardStart);
}

TEST(PatternEditorSelectTransform, TheRingHandleTurnsAboutThePivotAndShiftSnapsNearMultiplesOf45)
{
    struct Case
    {
        float degrees;
        bool shift;
        float applied;
    };
    // 40 is within 8 degrees of 45; 35 is 10 off and stays free.
    const Case cases[] = {{40.f, false, 40.f}, {40.f, true, 45.f}, {35.f, true, 35.f}, {-30.f, false, -30.f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.degrees << (c.shift ? " with Shift" : ""));
        SelectBoard board;
        board.SelectAllForTransform();
        // The ring handle stands 20 + 30 mm above the top edge's middle; the pivot is at (50, 50).
        const vec2 ring(50, 150);
        // The ring stands straight above the pivot, at 90 degrees and 100 mm away, so the target
        // is the point at 90 plus the turn on the same circle. A turn of 40 degrees ends at 130
        // degrees, about (-14.3, 126.6).
        const double a = (90.0 + c.degrees) * 3.14159265358979 / 180.0;
        const vec2 to(static_cast<float>(50 + 100 * std::cos(a)), static_cast<float>(50 + 100 * std::sin(a)));
        const vec2 applied = board.Drag(EditMode::TransformShape, ring, to, c.shift);
        // The release hands back the angle actually applied in x, so the snap shows here as 45 for
        // a mouse that turned by 40. The tolerance absorbs the rounding of the sine and cosine.
        EXPECT_NEAR(applied.x, c.applied, 1e-3f);
        PatternEditorTest::ExpectNearEach(board.Positions(), TurnedAbout(kBoardStart, {50, 50}, c.applied), 1e-3f);
        ExpectBoardUndoRedo(board, kBoardStart);
        // The pivot stays where it was.
        EXPECT_EQ(board.editor.m_TransformBox.m_Pivot, vec2(50, 50));
    }
}

TEST(PatternEditorSelectTransform, TheScaleHandlesScaleAboutTheOppositeSideOrTheCustomPivot)
{
    struct Case
    {
        const char* name;
        vec2 handle;
        vec2 drag;
        bool customPivot;
        std::vector<vec2> scaled;
        vec2 pivotAfter;
    };
    // The factor is the box's side plus the drag, over the side. A drag of (50, 20) gives 150 /
    // 100 = 1.5 across and 120 / 100 = 1.2 up, and a corner uses 1.5 for both. About the corner
    // (0, 0) the far corner goes to (150, 150); about (50, 50) the same factor spreads the box
    // from -25 to 125.
    const Case cases[] = {
        {"a corner keeps the proportions, by the larger factor",
         {120, 120},
         {50, 20},
         false,
         {{0, 0}, {150, 0}, {150, 150}, {0, 150}, {30, 75}, {120, 75}},
         {75, 75}},
        {"a side scales one axis",
         {120, 50},
         {50, 13},
         false,
         {{0, 0}, {150, 0}, {150, 100}, {0, 100}, {30, 50}, {120, 50}},
         {75, 50}},
        {"a corner about the custom pivot",
         {120, 120},
         {50, 20},
         true,
         {{-25, -25}, {125, -25}, {125, 125}, {-25, 125}, {5, 50}, {95, 50}},
         {50, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SelectBoard board;
        board.SelectAllForTransform();
        // This flag alone decides the fixed point of the scaling: the opposite side or corner when
        // false, the pivot when true. The pivot's place is (50, 50) in every case.
        board.editor.m_TransformBox.m_PivotMoved = c.customPivot;
        board.Drag(EditMode::TransformShape, c.handle, c.handle + c.drag);
        PatternEditorTest::ExpectNearEach(board.Positions(), c.scaled, 1e-3f);
        // The pivot sat at the centre: it goes to the centre of the scaled box.
        EXPECT_EQ(board.editor.m_TransformBox.m_Pivot, c.pivotAfter);
        ExpectBoardUndoRedo(board, kBoardStart);
        // The check above left the scaling redone, so it is undone once more to see that the pivot
        // and the scale anchor return together with the points.
        board.editor.Undo();
        EXPECT_EQ(board.editor.m_TransformBox.m_Pivot, vec2(50, 50));
        EXPECT_EQ(board.editor.m_ScaleAnchor, vec2(50, 50));
    }
}

TEST(PatternEditorSelectTransform, AfterAMoveThePivotKeepsItsPlaceInTheBox)
{
    SelectBoard board;
    board.SelectAllForTransform();
    // An off-centre pivot tells keeping its place apart from being centred again: the drag of (40,
    // -10) must take it from (25, 80) to (65, 70), while the box's new centre is (90, 40).
    board.editor.m_TransformBox.m_Pivot = vec2(25, 80);
    board.Drag(EditMode::TransformShape, {50, 30}, {90, 20});
    EXPECT_EQ(board.editor.m_TransformBox.m_Pivot, vec2(65, 70));
    EXPECT_EQ(board.editor.m_ScaleAnchor, vec2(65, 70));
    board.editor.Undo();
    EXPECT_EQ(board.editor.m_TransformBox.m_Pivot, vec2(25, 80));
    EXPECT_EQ(board.Positions(), kBoardStart);
}

TEST(PatternEditorSelectTransform, ThePivotIsDraggedWithUndoSnapsToTheCentreAndAClickSwitchesIt)
{
    struct Case
    {
        const char* name;
        vec2 from;
        vec2 to;
        vec2 pivot;
    };
    // The second drag ends at (52, 51), about 2.2 mm from the centre of the box, and lands on the
    // centre exactly. The first ends far from it and keeps the mouse's position.
    const Case cases[] = {
        {"away from the centre", {50, 50}, {81, 21}, {81, 21}},
        {"back near the centre", {80, 20}, {52, 51}, {50, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SelectBoard board;
        board.SelectAllForTransform();
        // The pivot is put where the press will come down, because the press has to hit it to drag
        // it. This is also the place the undo must restore, for the scale anchor too, although
        // only the pivot is set here.
        board.editor.m_TransformBox.m_Pivot = c.from;
        board.Drag(EditMode::TransformShape, c.from, c.to);
        EXPECT_EQ(board.editor.m_TransformBox.m_Pivot, c.pivot);
        EXPECT_EQ(board.Positions(), kBoardStart);
        board.editor.Undo();
        EXPECT_EQ(board.editor.m_TransformBox.m_Pivot, c.from);
        EXPECT_EQ(board.editor.m_ScaleAnchor, c.from);
        board.editor.Redo();
        EXPECT_EQ(board.editor.m_TransformBox.m_Pivot, c.pivot);
    }

    SelectBoard board;
    board.SelectAllForTransform();
    // Both clicks go to the same board, since each one flips what the one before left: the first
    // turns the custom pivot on, the second off. The pivot lies on the internal line here and
    // still takes the press.
    for (const bool custom : {true, false}) {
        int cursor = 0;
        board.editor.SelectPress(EditMode::TransformShape, {50, 50}, nullptr, cursor, false, false);
        EXPECT_EQ(cursor, 11);
        vec2 offset(0, 0);
        board.editor.SelectRelease(EditMode::TransformShape, {50, 50}, offset, 0, cursor, false, false, false);
        EXPECT_EQ(board.editor.m_TransformBox.m_PivotMoved, custom);
    }
    // Neither the clicks nor the selection made in the setup left anything to undo.
    EXPECT_FALSE(board.editor.CanUndo());
}

TEST(PatternEditorSelectTransform, ADraggedPointSnapsToAnOutlinePointWhenSnapping)
{
    for (const bool snapping : {true, false}) {
        SCOPED_TRACE(snapping ? "snapping" : "free");
        SelectBoard board;
        board.editor.m_Snapping = snapping;
        board.editor.SetEditMode(EditMode::PatternEdit);
        // 3.6 mm short of the piece's corner, within the 10 mm reach of a line end.
        const vec2 applied = board.Drag(EditMode::PatternEdit, {80, 50}, {98, 97});
        const vec2 end = snapping ? vec2(100, 100) : vec2(98, 97);
        // The offset handed back is the snapped one: (20, 50) when the end lands on the corner,
        // against the mouse's own (18, 47) when it moves freely.
        EXPECT_EQ(applied, end - vec2(80, 50));
        EXPECT_EQ(board.Positions().back(), end);
        ExpectBoardUndoRedo(board, kBoardStart);
    }
}

TEST(PatternEditorSelectTransform, ARubberBandSelectsThePointsAndLinesItEncloses)
{
    SelectBoard board;
    board.editor.SetEditMode(EditMode::PatternEdit);
    int cursor = 0;
    // The press is 10 mm to the left of the piece, beyond the pick reach, so it takes hold of
    // nothing and a rubber band starts.
    board.editor.SelectPress(EditMode::PatternEdit, {-10, 40}, nullptr, cursor, false, false);
    EXPECT_EQ(cursor, 13);
    board.editor.SelectDragMove(EditMode::PatternEdit, {50, 120}, cursor, 0, false, false, false, true);
    // The travel from (-10, 40) to (50, 120) is passed as it would be for a move, yet the
    // positions checked at the end must not change: a band only selects.
    vec2 offset(60, 80);
    board.editor.SelectRelease(EditMode::PatternEdit, {50, 120}, offset, 0, cursor, false, false, false);
    EXPECT_FALSE(board.square.m_PointList[0]->IsSelected());
    EXPECT_TRUE(board.square.m_PointList[3]->IsSelected());
    EXPECT_TRUE(board.inner->m_PointList[0]->IsSelected());
    EXPECT_FALSE(board.inner->m_PointList[1]->IsSelected());
    // The internal line runs from (20, 50) to (80, 50) and the band ends at x = 50. Its first end
    // is inside, but a line that is only partly enclosed is not selected.
    EXPECT_FALSE(board.inner->m_LineList[0]->IsSelected());
    EXPECT_FALSE(board.square.m_LineList[2]->IsSelected());
    EXPECT_EQ(board.Positions(), kBoardStart);
}

TEST(PatternEditorSelectTransform, TurningAWhollySelectedPieceByItsPointsIsUndoneByItsPoints)
{
    SelectBoard board;
    board.square.SelectPointsAndLines();
    board.inner->SelectPointsAndLines();
    // The elements are stored column by column: x becomes m[0] * x + m[3] * y and y becomes m[1] *
    // x + m[4] * y. With these values (100, 0) goes to (0, 100) and (0, 100) to (-100, 0), a
    // quarter turn about the origin.
    Matrix3 quarter;
    quarter[0] = 0.f;
    quarter[1] = 1.f;
    quarter[3] = -1.f;
    quarter[4] = 0.f;
    std::vector<ShapePointLine> snapshots;
    // The call fills the snapshots while it turns the points, and the record pushed below is built
    // from them. It has to be on the stack before the undo check can take the turn back.
    board.editor.TransformSelectedShapes(false, snapshots, quarter, 0, vec2(0, 0));
    // The outline's points turn; the piece's matrix, and so its internal line, stays.
    PatternEditorTest::ExpectNearEach(board.Positions(), {{0, 0}, {0, 100}, {-100, 100}, {-100, 0}, {20, 50}, {80, 50}},
                                      1e-4f);
    board.editor.PushBackUndoStack(std::make_unique<UnReTranslation>(&board.editor, snapshots));
    ExpectBoardUndoRedo(board, kBoardStart);
}

TEST(PatternEditorSelectTransform, AnOutlineThatWouldCrossItselfDropsTheEditUnrecorded)
{
    SelectBoard board;
    board.editor.SetEditMode(EditMode::PatternEdit);
    // The corner taken across the left side.
    board.Drag(EditMode::PatternEdit, {100, 100}, {-20, 50});
    EXPECT_EQ(board.Positions(), kBoardStart);
    // One undo removes the press's selection and leaves the stack empty, which shows that the
    // dropped move added no record.
    board.editor.Undo();
    EXPECT_FALSE(board.square.IsSelected());
    EXPECT_FALSE(board.editor.CanUndo());
}

TEST(PatternEditorSelectTransform, DraggingNearTheViewBorderPansUntilTheRelease)
{
    struct Case
    {
        vec2 to;
        bool panning;
    };
    // The view shows x from -500 to 500: 479 is 21 pixels inside its border, 490 only 10.
    const Case cases[] = {{{490, 30}, true}, {{479, 30}, false}, {{-490, 30}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to.x);
        PanFrame frame;
        // The slot is declared after the frame and before the board, so the frame is still
        // registered while the board is torn down and is taken out before the frame itself goes.
        ScopedService<MainFrameBase> frameSlot(&frame);
        SelectBoard board;
        // The board sets only the horizontal extent. These values give the view the frame's 1000 x
        // 800 pixels at 1 mm each, and the drags end at y = 30, far from the upper and lower
        // borders.
        board.camera.halfHeight = 400.f;
        board.camera.viewportHeight = 800;
        board.editor.SetEditMode(EditMode::PatternEdit);
        board.Drag(EditMode::PatternEdit, {50, 30}, c.to);
        const auto& runs = frame.view.runs;
        EXPECT_EQ(std::find(runs.begin(), runs.end(), true) != runs.end(), c.panning) << "panned during the drag";
        // The release ends the pan: the view stays where the drag left it.
        EXPECT_FALSE(board.editor.m_AutoPanActive);
        if (c.panning) {
            // Calling back() on an empty vector is undefined, so the test stops here if the timer
            // was never touched.
            ASSERT_FALSE(runs.empty());
            EXPECT_FALSE(runs.back());
        }
    }
}

TEST(PatternEditorSelectTransform, HoveringShowsThePivotAndThePointEditingCursor)
{
    SelectBoard board;
    board.SelectAllForTransform();
    // The board starts with the left button held, which would make these moves drags. Without it
    // they only hover.
    CurrentInputState::Get().buttons = 0;
    // A value set beforehand shows that hovering the pivot, 1 mm away at (51, 50), leaves the
    // hovered handle alone.
    board.editor.m_TransformBox.m_HoverHandle = 3;
    int cursor = 0;
    EXPECT_FALSE(
        board.editor.SelectDragMove(EditMode::TransformShape, {51, 50}, cursor, 0, false, false, false, false));
    EXPECT_EQ(cursor, 11);
    EXPECT_TRUE(board.editor.m_TransformBox.m_PivotHovered);
    EXPECT_EQ(board.editor.m_TransformBox.m_HoverHandle, 3);
    board.editor.SelectDragMove(EditMode::TransformShape, {50, 30}, cursor, 0, false, false, false, false);
    EXPECT_FALSE(board.editor.m_TransformBox.m_PivotHovered);
    EXPECT_EQ(cursor, 12);

    board.editor.SetEditMode(EditMode::EditCurvePoint);
    // The mouse is 1 mm above the internal line and also inside the piece; the line is the shape
    // that must count as hovered.
    board.editor.SelectDragMove(EditMode::EditCurvePoint, {50, 51}, cursor, 2, false, false, false, false);
    EXPECT_EQ(cursor, 25);
    EXPECT_EQ(board.editor.m_HoverShape, board.inner);
    EXPECT_EQ(board.Positions(), kBoardStart);
}

TEST(PatternEditorSelectTransform, TheUVGuideToolDragsOnlyAWhollySelectedSelectionInPatternEdit)
{
    struct Case
    {
        int mode;
        std::vector<vec2> after;
    };
    const Case cases[] = {
        {EditMode::PatternEdit, {{10, 5}, {110, 5}, {110, 105}, {10, 105}, {30, 55}, {90, 55}}},
        {EditMode::TransformShape, kBoardStart},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        SelectBoard board;
        board.editor.SetEditMode(c.mode);
        // Whatever was selected goes: the press picks on the guide shape alone.
        board.inner->m_PointList[0]->Select();
        int cursor = 0;
        board.editor.SelectPress(c.mode, {50, 30}, &board.square, cursor, false, false);
        EXPECT_TRUE(board.square.IsWhollySelected(true));
        // The flag that Drag leaves false is set here, and again in the release, for a drag with
        // the guide tool. In pattern editing the piece then moves by (10, 5) with its internal
        // line; in the transform mode the same calls move nothing.
        board.editor.SelectDragMove(c.mode, {60, 35}, cursor, 0, false, false, true, true);
        vec2 offset(10, 5);
        board.editor.SelectRelease(c.mode, {60, 35}, offset, 0, cursor, true, false, false);
        EXPECT_EQ(board.Positions(), c.after);
    }
}

TEST(PatternEditorSelectTransform, APointDragStartsOnTheGridPointAndControlKeepsItOnItsLines)
{
    struct Case
    {
        const char* name;
        bool grid;
        bool ctrl;
        vec2 from;
        vec2 to;
        vec2 corner;
    };
    // The press at (98, 99) is about 2.2 mm from the corner and picks it. Freely, the travel of
    // (22, 11) is added to (100, 100); with the grid it counts from the corner itself, so the
    // corner ends at (120, 110). With Control the target (90, 140) is 10 mm from the line of the
    // right side and 40 mm from that of the top, so it drops onto the right one at (100, 140).
    const Case cases[] = {
        {"free", false, false, {98, 99}, {120, 110}, {122, 111}},
        {"with the grid the drag starts at the point", true, false, {98, 99}, {120, 110}, {120, 110}},
        {"Control projects onto the nearer side", false, true, {100, 100}, {90, 140}, {100, 140}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SelectBoard board;
        board.editor.SetEditMode(EditMode::PatternEdit);
        board.editor.m_SnapToGrid = c.grid;
        board.Drag(EditMode::PatternEdit, c.from, c.to, false, c.ctrl);
        EXPECT_EQ(board.Positions()[2], c.corner);
        ExpectBoardUndoRedo(board, kBoardStart);
    }
}
