#include "engine/core/ElementType.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/Shape2D.h"
#include "engine/scene/camera/Camera.h"

#include "../PatternTestSupport.h"

#include <gtest/gtest.h>

#include <cfloat>

using namespace Velira;
using PatternTest::BuildStraightOutline;

namespace ShapePickTestDetail {

const std::vector<vec2> kPickSquare = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};

// A registered editor whose camera makes one screen unit 0.5 world units: the near-bounds margin
// is then 26 world units, 56 towards +y.
struct PickView : PatternTest::RegisteredEditor
{
    PickView() : RegisteredEditor(0.5f) {}
};

// A pattern with an internal shape under it; the child leaves the tree before either dies.
struct PickPiece
{
    PickPiece()
    {
        BuildStraightOutline(pattern, kPickSquare, true);
        BuildStraightOutline(inner, {{2, 2}, {4, 2}, {4, 4}, {2, 4}}, true);
        pattern.AddChild(&inner);
    }
    ~PickPiece() { inner.DetachFromParent(); }

    Shape2D inner;
    Pattern pattern;
};

class PipingPattern : public Pattern
{
public:
    bool IsSpecialPattern() const override { return true; }
};

} // namespace ShapePickTestDetail

using ShapePickTestDetail::kPickSquare;
using ShapePickTestDetail::PickPiece;
using ShapePickTestDetail::PickView;

TEST(ShapePick, NearBoundsIsInclusiveAndTallerAbove)
{
    PickView view;
    Shape2D shape;
    BuildStraightOutline(shape, kPickSquare, true);
    shape.UpdateBounds(true);
    EXPECT_TRUE(shape.IsNearBounds({-26, -26}, &view.camera));
    EXPECT_TRUE(shape.IsNearBounds({36, 66}, &view.camera));
    EXPECT_FALSE(shape.IsNearBounds({-26.01f, 5}, &view.camera));
    EXPECT_FALSE(shape.IsNearBounds({5, 66.01f}, &view.camera));
    EXPECT_FALSE(shape.IsNearBounds({5, -26.01f}, &view.camera));
}

TEST(ShapePick, PointsAndLinesWithinTheToleranceStrictly)
{
    PickView view;
    Shape2D shape;
    BuildStraightOutline(shape, kPickSquare, true);
    shape.UpdateBounds(true);
    const Matrix3 global = shape.GetGlobalMatrix();
    EXPECT_TRUE(shape.PickPoint(global, {10.5f, 0}, {10.5f, 0}, 1.f, false));
    EXPECT_EQ(shape.m_PickedPoint, shape.m_PointList[1]);
    EXPECT_EQ(shape.m_PickedPosition, vec2(10, 0));
    // Exactly at the tolerance is a miss.
    EXPECT_FALSE(shape.PickPoint(global, {11, 0}, {11, 0}, 1.f, false));
    EXPECT_EQ(shape.m_PickedPoint, nullptr);

    EXPECT_TRUE(shape.PickLine({5, 0.5f}, 1.f, false, &view.camera));
    EXPECT_EQ(shape.m_PickedLine, shape.m_LineList[0]);
    EXPECT_FLOAT_EQ(shape.m_PickDistance, 0.5f);
    EXPECT_FLOAT_EQ(shape.m_PickedParameter, 0.5f);
    EXPECT_FALSE(shape.PickLine({5, 1}, 1.f, false, &view.camera));
    EXPECT_EQ(shape.m_PickDistance, FLT_MAX);
    EXPECT_FALSE(shape.PickLine({5, 100}, 200.f, false, &view.camera)); // beyond the bounds
    EXPECT_TRUE(shape.PickLine({5, 100}, 200.f, true, &view.camera));

    // Lines only with flag 4; points first.
    EXPECT_TRUE(shape.PickPointOrLine({10, 0.2f}, 1.f, 5, &view.camera));
    EXPECT_EQ(shape.m_PickedPoint, shape.m_PointList[1]);
    EXPECT_EQ(shape.m_PickedLine, nullptr);
    EXPECT_FALSE(shape.PickPointOrLine({5, 0.2f}, 1.f, 1, &view.camera));
}

TEST(ShapePick, OnlyTheCurveWithTheNearestControlPointIsTried)
{
    Shape2D shape;
    // Two quadratic curves: control points (5, 4) and (15, 6).
    shape.BuildOutline({{0, 0}, {5, 4}, {10, 0}, {15, 6}, {20, 0}}, {0, 1, 0, 1, 0}, nullptr, false, false, false);
    const Matrix3 global = shape.GetGlobalMatrix();
    ASSERT_EQ(shape.m_LineList.size(), 2u);
    ASSERT_EQ(shape.m_PointList.size(), 3u);
    Point* first = shape.m_LineList[0]->m_ControlPoints[0];
    EXPECT_TRUE(shape.PickPoint(global, {5, 4.5f}, {5, 4.5f}, 1.f, true));
    EXPECT_EQ(shape.m_PickedPoint, first);
    EXPECT_EQ(shape.m_PickedLine, shape.m_LineList[0]);
    EXPECT_EQ(shape.m_PickedPosition, vec2(5, 4));
    // Squeezed along x, (9, 5.6) lies within the tolerance of the second control point only, but
    // the first is the nearer in the shape's own frame: its curve alone is tried.
    shape.m_Matrix = MakeScale2D(0.1f, 1.f);
    EXPECT_FALSE(shape.PickPoint(shape.GetGlobalMatrix(), {0.9f, 5.6f}, {9, 5.6f}, 1.f, true));
    EXPECT_EQ(shape.m_PickedPoint, nullptr);
    EXPECT_EQ(shape.m_PickedLine, nullptr);
    EXPECT_TRUE(shape.PickPoint(shape.GetGlobalMatrix(), {1.3f, 5.6f}, {13, 5.6f}, 1.f, true));
    EXPECT_EQ(shape.m_PickedPoint, shape.m_LineList[1]->m_ControlPoints[0]);
}

TEST(ShapePick, FirstHitThroughTheTree)
{
    PickView view;
    PickPiece piece;
    const int points = 1, lines = 4, inside = 16;
    EXPECT_EQ(piece.pattern.PickFirst({2, 2.1f}, 0.5f, false, points | lines, &view.camera), &piece.inner);
    EXPECT_EQ(piece.pattern.PickFirst({10, 5}, 0.5f, false, points | lines, &view.camera), &piece.pattern);
    EXPECT_EQ(piece.pattern.m_PickedLine, piece.pattern.m_LineList[1]);
    // Clearing the item pick keeps the shape but forgets the item.
    EXPECT_EQ(piece.pattern.PickFirst({10, 5}, 0.5f, true, points | lines, &view.camera), &piece.pattern);
    EXPECT_EQ(piece.pattern.m_PickedLine, nullptr);
    EXPECT_EQ(piece.pattern.PickFirst({7, 7}, 0.5f, false, points | lines, &view.camera), nullptr);
    EXPECT_EQ(piece.pattern.PickFirst({7, 7}, 0.5f, false, inside, &view.camera), &piece.pattern);
    EXPECT_EQ(piece.pattern.PickFirst({3, 3}, 0.5f, false, inside, &view.camera), &piece.inner);

    // With the split tool a child's point hit gives way to the piece itself.
    view.editor.editMode = 10;
    EXPECT_EQ(piece.pattern.PickFirst({2, 2.1f}, 0.5f, false, points | lines, &view.camera), nullptr);
    view.editor.editMode = 0;

    // A locked internal shape is never picked; a locked piece passes its children's hits on, and
    // is picked as a whole only in some edit modes.
    piece.inner.m_IsLocked = true;
    EXPECT_EQ(piece.pattern.PickFirst({2, 2.1f}, 0.5f, false, points | lines, &view.camera), nullptr);
    piece.inner.m_IsLocked = false;
    piece.pattern.m_IsLocked = true;
    EXPECT_EQ(piece.pattern.PickFirst({2, 2.1f}, 0.5f, false, points | lines, &view.camera), &piece.inner);
    EXPECT_EQ(piece.pattern.PickFirst({10, 5}, 0.5f, false, points | lines, &view.camera), nullptr);
    EXPECT_EQ(piece.pattern.m_PickedLine, nullptr);
    EXPECT_EQ(piece.pattern.PickFirst({7, 7}, 0.5f, false, inside, &view.camera), nullptr);
    view.editor.editMode = 18;
    EXPECT_EQ(piece.pattern.PickFirst({7, 7}, 0.5f, false, inside, &view.camera), &piece.pattern);

    ShapePickTestDetail::PipingPattern piping;
    BuildStraightOutline(piping, kPickSquare, true);
    piping.UpdateBounds(true);
    EXPECT_EQ(piping.PickFirst({10, 5}, 0.5f, false, lines | inside, &view.camera), nullptr);
    EXPECT_FALSE(piping.IsOutlineShape());
    EXPECT_TRUE(piece.inner.IsOutlineShape());

    // Graphics on a piece are picked by their inside only.
    Shape2D graphic;
    graphic.type = ElementType::PrintTexture;
    BuildStraightOutline(graphic, kPickSquare, true);
    graphic.UpdateBounds(true);
    EXPECT_EQ(graphic.PickFirst({10, 5}, 0.5f, false, lines, &view.camera), nullptr);
    EXPECT_EQ(graphic.PickFirst({5, 5}, 0.5f, false, inside, &view.camera), &graphic);
    EXPECT_FALSE(graphic.IsOutlineShape());
}

TEST(ShapePick, NearestHitComparesDistances)
{
    PickView view;
    PickPiece piece;
    float distance = 0.f;
    // Nothing under the point: the piece itself, at the largest distance.
    EXPECT_EQ(piece.pattern.PickNearest({7, 7}, 0.5f, distance, false, &view.camera), &piece.pattern);
    EXPECT_EQ(distance, FLT_MAX);
    EXPECT_EQ(piece.pattern.PickNearest({4.2f, 3}, 0.5f, distance, false, &view.camera), &piece.inner);
    EXPECT_NEAR(distance, 0.2f, 1e-5f);
    // The nearer child wins also when the piece's own line is within the tolerance.
    EXPECT_EQ(piece.pattern.PickNearest({4.2f, 3}, 10.f, distance, false, &view.camera), &piece.inner);
    // A child as near as the piece loses to it.
    piece.inner.m_Matrix = MakeTranslation2D({6, 0}); // its right line now lies on the piece's
    piece.inner.UpdateBounds(false);
    EXPECT_EQ(piece.pattern.PickNearest({10.3f, 3}, 0.5f, distance, false, &view.camera), &piece.pattern);

    piece.pattern.m_IsLocked = true;
    EXPECT_EQ(piece.pattern.PickNearest({10.3f, 3}, 0.5f, distance, false, &view.camera), &piece.inner);
    piece.inner.m_IsLocked = true;
    EXPECT_EQ(piece.pattern.PickNearest({10.3f, 3}, 0.5f, distance, false, &view.camera), nullptr);
    EXPECT_EQ(piece.inner.PickNearest({10.3f, 3}, 0.5f, distance, false, &view.camera), nullptr);
}

TEST(ShapePick, ThickLinesByTheirStitchBands)
{
    Shape2D shape;
    BuildStraightOutline(shape, kPickSquare, true);
    auto* stitch = new ThickParametricLine;
    stitch->Set(&shape, shape.m_LineList[0], shape.m_LineList[1], 0.2f, 0.5f, true);
    shape.m_ThickLineList.push_back(stitch);
    shape.m_OwnedThickLineList.push_back(stitch);
    auto* allowance = new PatternTest::TestBandRegion(2);
    allowance->pickCode = 3;
    auto* row = new PatternTest::TestBandRegion(0);
    row->pickCode = 3;
    row->pickLine = shape.m_LineList[0];
    row->pickParameter = 0.4f;
    row->start = vec2(2, 1);
    row->end = vec2(11, 5);
    stitch->m_Regions.push_back(allowance);
    stitch->m_Regions.push_back(row);

    EXPECT_TRUE(shape.PickThickLine({4, 0}, 0.5f));
    EXPECT_EQ(shape.m_PickedThickLine, stitch);
    EXPECT_EQ(shape.m_PickedThickLinePart, 3);
    EXPECT_EQ(shape.m_PickedLine, shape.m_LineList[0]);
    EXPECT_EQ(shape.m_PickedParameter, 0.4f);

    // During a drag: the ends of the picked line, or of its stitch rows.
    const std::vector<std::pair<vec2, int>> drags = {{{2, 0.1f}, 1}, {{2, 1.1f}, 1}, {{10, 5.2f}, 2}, {{6, 0}, 3}};
    for (const auto& [point, part] : drags) {
        SCOPED_TRACE(part);
        EXPECT_TRUE(shape.PickThickLine(point, 0.5f));
        EXPECT_EQ(shape.m_PickedThickLinePart, part);
    }

    shape.m_PickedThickLine = nullptr;
    row->pickCode = 0;
    EXPECT_FALSE(shape.PickThickLine({4, 0}, 0.5f));
}

TEST(ShapePick, SelectingWhatWasPicked)
{
    Shape2D shape;
    BuildStraightOutline(shape, kPickSquare, true);
    Point* a = shape.m_PointList[0];
    Point* b = shape.m_PointList[1];
    Point other({50, 50}, true);

    // A click on an unselected point clears the selection first; on a selected one it keeps it.
    shape.m_PickedPoint = a;
    shape.SelectPicked(false, false);
    EXPECT_TRUE(a->IsSelected());
    EXPECT_FALSE(other.IsSelected());
    other.Select();
    shape.SelectPicked(false, false);
    EXPECT_TRUE(other.IsSelected());
    // Toggling.
    shape.m_PickedPoint = b;
    shape.SelectPicked(true, false);
    EXPECT_TRUE(a->IsSelected() && b->IsSelected());
    shape.SelectPicked(true, false);
    EXPECT_FALSE(b->IsSelected());
    // The whole outline.
    shape.SelectPicked(false, true);
    EXPECT_TRUE(shape.IsWhollySelected(false));
    EXPECT_FALSE(other.IsSelected());

    // At the end of a drag the picked point is selected and the picked line left.
    shape.Deselect();
    shape.m_PickedLine = shape.m_LineList[0];
    shape.m_LineList[0]->Select();
    shape.FinishPick();
    EXPECT_TRUE(b->IsSelected());
    EXPECT_FALSE(shape.m_LineList[0]->IsSelected());
    EXPECT_EQ(shape.m_PickedLine, nullptr);
}

TEST(ShapePick, SelectingAWholePieceAndItsTwin)
{
    PickView view;
    PickPiece piece, twin;
    piece.pattern.SetTwin(&twin.pattern);
    twin.pattern.SelectSelfOnly();
    ASSERT_TRUE(twin.pattern.IsWhollySelected(false));
    // Toggling with nothing picked on a piece whose twin is wholly selected: this piece is
    // selected beside its twin, internal shapes and all, and toggled off again as a whole.
    piece.pattern.SelectPicked(true, false);
    EXPECT_TRUE(piece.pattern.IsWhollySelected(true));
    EXPECT_TRUE(piece.inner.IsWhollySelected(false));
    EXPECT_TRUE(twin.pattern.IsWhollySelected(false));
    piece.pattern.SelectPicked(true, false);
    EXPECT_FALSE(piece.pattern.IsSelected() || piece.inner.IsSelected());
    EXPECT_TRUE(twin.pattern.IsWhollySelected(false));
    // A plain click selects this piece instead.
    piece.pattern.SelectPicked(false, false);
    EXPECT_TRUE(piece.pattern.IsWhollySelected(true));
    EXPECT_FALSE(twin.pattern.IsSelected());

    // Without a twin the internal shapes follow a click into the piece, unless shapes are held.
    PickPiece single;
    single.pattern.SelectPicked(false, false);
    EXPECT_TRUE(single.inner.IsWhollySelected(false));
    single.pattern.Deselect();
    EXPECT_FALSE(single.inner.IsSelected());
    view.editor.lockedInternalShape = true;
    single.pattern.SelectPicked(false, false);
    EXPECT_TRUE(single.pattern.IsWhollySelected(false));
    EXPECT_FALSE(single.inner.IsSelected());
    view.editor.editMode = 9;
    single.pattern.SelectPicked(false, false);
    EXPECT_TRUE(single.inner.IsWhollySelected(false));
}

TEST(ShapePick, SelectionQueriesAndHighlights)
{
    PickPiece piece;
    Shape2D& shape = piece.pattern;
    auto* stitch = new ThickParametricLine;
    shape.m_ThickLineList.push_back(stitch);
    shape.m_OwnedThickLineList.push_back(stitch);
    EXPECT_FALSE(shape.IsSelected());
    shape.Select();
    EXPECT_TRUE(shape.IsWhollySelected(true));
    EXPECT_FALSE(shape.selected); // a shape is selected through its items
    shape.Deselect();
    EXPECT_FALSE(shape.IsSelected() || piece.inner.IsSelected());

    Shape2D twin;
    BuildStraightOutline(twin, kPickSquare, true);
    shape.SetTwin(&twin);
    twin.m_LineList[2]->Select();
    EXPECT_TRUE(shape.HasSelectedTwinPointOrLine());
    EXPECT_FALSE(shape.HasSelectedPointOrLine());
    shape.SelectSelfOnly();
    EXPECT_TRUE(shape.m_LineList[2]->IsSelected());
    EXPECT_TRUE(shape.HasSelectedLine());
    twin.DeselectAll();
    shape.DetachTwin();

    stitch->Select();
    shape.m_BoundingRectangle.m_ActiveHandle = 3;
    std::vector<Element*> selected;
    shape.GetSelectedElements(selected);
    EXPECT_EQ(selected.front(), &shape);
    shape.DeselectAll();
    EXPECT_EQ(shape.m_BoundingRectangle.m_ActiveHandle, -1);
    EXPECT_FALSE(stitch->IsSelected() || shape.IsSelected() || piece.inner.IsSelected());
    stitch->Select();
    selected.clear();
    shape.GetSelectedElements(selected);
    EXPECT_EQ(selected, std::vector<Element*>{stitch});
    shape.Deselect();

    shape.SetHighlight();
    EXPECT_TRUE(shape.IsHighlighted() && shape.m_PointList[0]->IsHighlighted());
    EXPECT_TRUE(piece.inner.m_LineList[0]->IsHighlighted());
    shape.ClearHighlight();
    EXPECT_FALSE(shape.IsHighlighted() || piece.inner.m_PointList[0]->IsHighlighted());
    shape.m_LineList[1]->Select();
    shape.HighlightSelected();
    EXPECT_TRUE(shape.m_LineList[1]->IsHighlighted());
    EXPECT_FALSE(shape.m_LineList[0]->IsHighlighted());
    shape.ClearHighlight();
    shape.m_PickedLine = shape.m_LineList[3];
    shape.m_PickedPoint = shape.m_PointList[3];
    shape.HighlightPicked();
    EXPECT_TRUE(shape.m_LineList[3]->IsHighlighted());
    EXPECT_FALSE(shape.m_PointList[3]->IsHighlighted());
}
