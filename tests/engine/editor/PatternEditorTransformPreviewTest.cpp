// Transforms of the drag previews and the arrow keys: the previews always start again from the
// real shapes, the real shapes stay until the move is committed.
#include "engine/editor/EditMode.h"
#include "engine/editor/PatternEditor.h"
#include "engine/material/Fabric.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/Point.h"
#include "engine/pattern/shape/ShapePointLine.h"

#include "../pattern/PatternTestSupport.h"
#include "PatternEditorTestSupport.h"

#include <QtCore/Qt>

#include <gtest/gtest.h>

using namespace Velira;

namespace pattern_editor_transform_preview_test {

// A square panel (0..100) with an internal triangle, and a second panel apart.
struct MovedPanels
{
    // The editor gets pointers to the two member panels and does not own them. The fabric member
    // is declared before the panels, so a current fabric exists by the time they ask for it.
    MovedPanels()
    {
        PatternTest::BuildStraightOutline(front, {{0, 0}, {100, 0}, {100, 100}, {0, 100}}, true);
        PatternTest::BuildStraightOutline(other, {{200, 0}, {300, 0}, {300, 100}, {200, 100}}, true);
        inner = PatternEditorTest::AddInternalShape(front, {{10, 10}, {30, 10}, {10, 30}}, true);
        front.SetFabric(Library::GetCurrentFabric());
        other.SetFabric(Library::GetCurrentFabric());
        editor.patterns = {&front, &other};
    }
    // Selection and previews are cleared while the panels still exist, and the list is emptied so
    // that the editor, which is destroyed before the panels, has no pointers to them left.
    ~MovedPanels()
    {
        Library::DeselectAll();
        editor.ClearPreviews();
        editor.patterns.clear();
    }
    PatternEditorTest::CurrentFabric currentFabric;
    // Selects the shape and its direct child shapes. Children that are not shapes are skipped, and
    // the children of children are not reached.
    void SelectWhole(Shape2D& shape)
    {
        shape.SelectPointsAndLines();
        for (Transformer* child : shape.children) {
            if (auto* sub = dynamic_cast<Shape2D*>(child))
                sub->SelectPointsAndLines();
        }
    }
    // Previews and real shapes are compared in global coordinates, so it does not matter whether a
    // move changed the points or the matrix.
    static vec2 Global(const Shape2D& shape, int point)
    {
        return shape.GetGlobalMatrix().TransformPoint(shape.m_PointList[point]->position);
    }
    Pattern front, other;
    Shape2D* inner;
    PatternEditor editor;
};

void ExpectPointNear(const vec2& actual, const vec2& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

} // namespace pattern_editor_transform_preview_test

using namespace pattern_editor_transform_preview_test;

// The codes follow no simple sequence, so all ten handles are listed. A handle outside 0 to 9
// gives 0, a code that none of the real handles has.
TEST(PatternEditorTransformPreview, HandlesGiveTheirAnchorCodes)
{
    const int expected[] = {2, 8, 3, 7, 5, 9, 4, 6, 1, 11};
    for (int handle = 0; handle < 10; ++handle)
        EXPECT_EQ(PatternEditor::GetScaleAnchorCode(handle), expected[handle]) << handle;
    EXPECT_EQ(PatternEditor::GetScaleAnchorCode(-1), 0);
    EXPECT_EQ(PatternEditor::GetScaleAnchorCode(10), 0);
}

// Each arrow press adds one step; the previews show the whole distance, the real shape stays.
TEST(PatternEditorTransformPreview, ArrowKeysMoveTheWholeDistanceOnThePreviews)
{
    // A press moves by 10 units, so three presses to the right make 30, and Up raises y. The moves
    // add up: the second press must not start from zero again.
    struct Case
    {
        int key;
        int presses;
        vec2 offset;
        bool whole;
    };
    const Case cases[] = {
        {Qt::Key_Right, 3, {30, 0}, true}, {Qt::Key_Left, 2, {-20, 0}, true},  {Qt::Key_Up, 1, {0, 10}, true},
        {Qt::Key_Down, 2, {0, -20}, true}, {Qt::Key_Right, 3, {30, 0}, false}, {Qt::Key_Up, 2, {0, 20}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "key " << c.key << " whole " << c.whole);
        MovedPanels p;
        if (c.whole) {
            p.SelectWhole(p.front);
        } else {
            // With only this corner selected the panel changes its form instead of moving, so
            // corner 0 must stay where it is.
            p.front.m_PointList[2]->Select();
        }
        for (int i = 0; i < c.presses; ++i)
            EXPECT_TRUE(p.editor.KeyPress(c.key, false));
        EXPECT_TRUE(p.editor.m_IsNudging);
        // Only the front panel has anything selected, so there is one preview.
        ASSERT_EQ(p.editor.m_PreviewShapes.size(), 1u);
        const Shape2D& preview = *p.editor.m_PreviewShapes[0];
        ExpectPointNear(MovedPanels::Global(preview, 2), vec2{100 + c.offset.x, 100 + c.offset.y});
        // The unselected corner follows only a whole move.
        ExpectPointNear(MovedPanels::Global(preview, 0), c.whole ? c.offset : vec2{0, 0});
        ExpectPointNear(MovedPanels::Global(p.front, 2), vec2{100, 100});
        // Drops the previews without committing the move, which ends the nudging.
        p.editor.ResetInteraction();
        EXPECT_FALSE(p.editor.m_IsNudging);
        EXPECT_TRUE(p.editor.m_PreviewShapes.empty());
    }
}

// A key press reports false when it had nothing to do. A fully selected but locked panel counts
// like an empty selection: no nudging starts and no preview is left behind.
TEST(PatternEditorTransformPreview, ArrowKeysIgnoreAnEmptyOrLockedSelection)
{
    MovedPanels p;
    EXPECT_FALSE(p.editor.KeyPress(Qt::Key_Right, false));
    p.SelectWhole(p.other);
    p.other.m_IsLocked = true;
    EXPECT_FALSE(p.editor.KeyPress(Qt::Key_Right, false));
    EXPECT_FALSE(p.editor.m_IsNudging);
    EXPECT_TRUE(p.editor.m_PreviewShapes.empty());
    EXPECT_FALSE(p.editor.KeyPress(Qt::Key_A, false));
}

// Control makes curve input only while a line is drawn.
TEST(PatternEditorTransformPreview, ControlTogglesCurveInputWhileDrawing)
{
    const std::pair<int, bool> modes[] = {{EditMode::CreatePattern, true},
                                          {EditMode::CreateInnerPolygon, true},
                                          {EditMode::SketchPolyline, true},
                                          {EditMode::PatternEdit, false}};
    for (const auto& [mode, curve] : modes) {
        MovedPanels p;
        p.editor.editMode = mode;
        // The return value is not checked, since only the flag matters here. In PatternEdit mode
        // the same key must leave it off.
        p.editor.KeyPress(Qt::Key_Control, false);
        EXPECT_EQ(p.editor.m_CurveInput, curve) << mode;
        p.editor.KeyRelease(Qt::Key_Control);
        EXPECT_FALSE(p.editor.m_CurveInput) << mode;
    }
}

// Repeating a rotation or scaling with the same parameters gives the same previews: every call
// starts from the real shapes.
TEST(PatternEditorTransformPreview, TransformsStartAgainFromTheRealShapes)
{
    struct Case
    {
        int kind;
        vec2 parameters;
        vec2 corner2;
    };
    // Pivot at the panel's centre (50, 50); corner 2 is (100, 100).
    const Case cases[] = {{1, {90, 0}, {0, 100}}, {2, {2, 0.5f}, {150, 75}}, {11, {5, 5}, {100, 100}}};
    // A turn by 90 degrees about (50, 50) takes corner 2 from (50, 50) off the pivot to (-50, 50),
    // that is to (0, 100). Scaling by 2 and 0.5 takes it to (100, 25) off the pivot, that is to
    // (150, 75).
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        MovedPanels p;
        p.SelectWhole(p.front);
        p.editor.CreateDragPreview();
        p.editor.m_ScaleAnchor = vec2{50, 50};
        // If the calls built on each other, three turns would add up to 270 degrees and put the
        // corner at (100, 0) instead of (0, 100).
        for (int i = 0; i < 3; ++i)
            p.editor.TransformPreviews(c.kind, 0, c.parameters);
        ASSERT_EQ(p.editor.m_PreviewShapes.size(), 1u);
        ExpectPointNear(MovedPanels::Global(*p.editor.m_PreviewShapes[0], 2), c.corner2);
        ExpectPointNear(MovedPanels::Global(p.front, 2), vec2{100, 100});
    }
}

// With nothing selected the answer is true, so callers have to test for an empty selection
// themselves. An internal shape counts only together with its pattern, and a single selected point
// on another panel makes the answer false for the whole selection.
TEST(PatternEditorTransformPreview, WhollySelectedNeedsThePatternOfAnInternalShape)
{
    MovedPanels p;
    EXPECT_TRUE(p.editor.IsSelectionWhollySelected());
    p.inner->SelectPointsAndLines();
    EXPECT_FALSE(p.editor.IsSelectionWhollySelected());
    p.SelectWhole(p.front);
    EXPECT_TRUE(p.editor.IsSelectionWhollySelected());
    p.other.m_PointList[0]->Select();
    EXPECT_FALSE(p.editor.IsSelectionWhollySelected());
}

// Corner 2 (100, 100) of the square is dragged: its lines run down and to the left.
TEST(PatternEditorTransformPreview, ModifiersConstrainAPointDrag)
{
    // The drag goes from (100, 100) to (90, 140), 10 sideways and 40 up. Control keeps the corner
    // on the line it is nearer to, the vertical one at x = 100, which gives (100, 140). With
    // snapping, the 40 becomes 45, the nearest multiple of 15.
    struct Case
    {
        int key;
        bool snap;
        vec2 corner2;
        std::size_t guidePoints;
    };
    const Case cases[] = {
        {Qt::Key_Control, false, {100, 140}, 4u}, // nearer the vertical line than the horizontal
        {Qt::Key_Control, true, {100, 145}, 4u},  // 40 mm on a 15 mm grid
        {Qt::Key_Shift, false, {100, 140}, 8u},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "key " << c.key << " snap " << c.snap);
        MovedPanels p;
        p.editor.editMode = EditMode::PatternEdit;
        // A point drag needs all of this in place: the edit mode, a partial selection, the picked
        // shape and a preview. The check before the key press makes sure the setup is complete.
        p.front.m_PointList[2]->Select();
        p.front.m_PickedPoint = p.front.m_PointList[2];
        p.front.m_PickedPosition = vec2{100, 100};
        p.editor.m_PickedShape = &p.front;
        p.editor.CreateDragPreview();
        p.editor.m_SnapToGrid = c.snap;
        p.editor.m_GridDistance = 15.f;
        p.editor.m_PressPoint = vec2{100, 100};
        p.editor.m_CurrentPoint = vec2{90, 140};
        ASSERT_TRUE(p.editor.IsDraggingPoints());
        EXPECT_TRUE(p.editor.KeyPress(c.key, false));
        // This reference is used again after the key is released, so the key handling has to
        // reshape the same preview and not replace it.
        const Shape2D& preview = *p.editor.m_PreviewShapes[0];
        ExpectPointNear(MovedPanels::Global(preview, 2), c.corner2);
        ExpectPointNear(MovedPanels::Global(preview, 0), vec2{0, 0});
        EXPECT_EQ(p.editor.m_GuideLines.size(), c.guidePoints);
        // Letting go gives the free drag back and removes the guide lines.
        EXPECT_TRUE(p.editor.KeyRelease(c.key));
        ExpectPointNear(MovedPanels::Global(preview, 2), vec2{90, 140});
        EXPECT_TRUE(p.editor.m_GuideLines.empty());
        ExpectPointNear(MovedPanels::Global(p.front, 2), vec2{100, 100});
    }
}

// Any handle under the cursor, including number 0, means the transform box is being used, so only
// -1 allows a point drag.
TEST(PatternEditorTransformPreview, APointDragNeedsNoHandleAndAPartialSelection)
{
    const std::pair<int, bool> handles[] = {{-1, true}, {8, false}, {9, false}, {0, false}};
    for (const auto& [handle, dragging] : handles) {
        MovedPanels p;
        p.editor.editMode = EditMode::PatternEdit;
        p.front.m_PointList[2]->Select();
        p.editor.m_PickedShape = &p.front;
        p.editor.CreateDragPreview();
        p.editor.m_TransformBox.m_HoverHandle = handle;
        EXPECT_EQ(p.editor.IsDraggingPoints(), dragging) << handle;
    }
    MovedPanels p;
    p.editor.editMode = EditMode::PatternEdit;
    p.SelectWhole(p.front);
    p.editor.m_PickedShape = &p.front;
    p.editor.CreateDragPreview();
    EXPECT_FALSE(p.editor.IsDraggingPoints());
    p.editor.editMode = EditMode::CreatePattern;
    // Makes the selection partial again, so the false below comes from the mode alone and not from
    // a wholly selected panel.
    p.front.m_PointList[0]->Deselect();
    EXPECT_FALSE(p.editor.IsDraggingPoints());
}

// Each kind makes the snapshot's stored transform again on the real shape.
TEST(PatternEditorTransformPreview, SnapshotsAreTransformedAgainByKind)
{
    struct Case
    {
        int kind;
        vec2 stored;
        vec2 corner2;
    };
    const Case cases[] = {
        {0, {5, -5}, {105, 95}}, {1, {90, 0}, {0, 100}}, {7, {2, 0.5f}, {150, 75}}, {11, {2, 2}, {100, 100}}};
    // The stored pair is read according to the kind: for 0 it is an offset, taking (100, 100) to
    // (105, 95); for 1 its first value is an angle in degrees; for 7 it holds two scale factors
    // about the pivot (50, 50). Scaling is kind 7 here but kind 2 for the previews, so the numbers
    // cannot be exchanged.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        MovedPanels p;
        ShapePointLine snapshot(&p.front, PointList(), PointList(), LineList(), {}, c.stored, vec2{50, 50});
        // The snapshot's point and line lists are empty, so it is this flag that makes the
        // transform act on the whole panel.
        snapshot.m_IsWholeShape = true;
        p.editor.ApplySnapshotTransforms(c.kind, {&snapshot});
        ExpectPointNear(MovedPanels::Global(p.front, 2), c.corner2);
    }
}

// Both conditions are needed. In TransformShape mode an empty selection is refused, and the
// selection that is accepted there and in EditUVGuide is refused again in PatternEdit.
TEST(PatternEditorTransformPreview, TransformingNeedsItsModeAndAMovableSelection)
{
    MovedPanels p;
    p.editor.editMode = EditMode::TransformShape;
    EXPECT_FALSE(p.editor.CanTransformSelection());
    p.SelectWhole(p.other);
    EXPECT_TRUE(p.editor.CanTransformSelection());
    p.editor.editMode = EditMode::EditUVGuide;
    EXPECT_TRUE(p.editor.CanTransformSelection());
    p.editor.editMode = EditMode::PatternEdit;
    EXPECT_FALSE(p.editor.CanTransformSelection());
}
