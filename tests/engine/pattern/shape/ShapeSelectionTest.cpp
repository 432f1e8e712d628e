/*
 * Builds small shapes and pieces by hand and checks what selecting does to them: how marks on
 * points, lines and control points turn into bit lists and selection entries, and how bands are
 * picked by kind. It goes on to which picked point may be deleted and what a dragged rectangle
 * collects. The tests write the selection flags and the picked point straight into the shape's
 * fields and then call the method that reads them, so the order of those writes is part of each
 * case. The rectangle tests share a fixture with one shape, one camera and two output lists that
 * the tests clear between calls where the counts matter.
 */
#include "engine/core/ElementType.h"
#include "engine/core/selection/SelectedElement.h"
#include "engine/pattern/line/ThickParametricLine.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/Shape2D.h"

#include "../PatternTestSupport.h"
#include "../piece/PieceTestSupport.h"

#include <gtest/gtest.h>

using namespace Velira;
using PatternTest::BuildStraightOutline;

namespace ShapeSelectionTestDetail {

// Enters the new band in both thick-line lists of the shape. Nothing here deletes it, so its
// release is left to the shape.
ThickParametricLine* AddBand(Shape2D& shape, qint32 kind)
{
    auto* band = new ThickParametricLine;
    band->m_Kind = kind;
    shape.m_OwnedThickLineList.push_back(band);
    shape.m_ThickLineList.push_back(band);
    return band;
}

} // namespace ShapeSelectionTestDetail

TEST(ShapeSelection, BitsOfPointsLinesAndCurveControlPoints)
{
    // Two straight lines and a quadratic curve: one control-point bit set, with one bit.
    Shape2D shape;
    BuildStraightOutline(shape, {{0, 0}, {10, 0}, {10, 10}}, true);
    Line* curve = shape.m_LineList[2];
    // The closing line from (10, 10) to (0, 0) is rebuilt between its own two end points, so the
    // outline stays joined while the line gains one control point.
    curve->InitWithControlPoints(curve->m_StartPoint, curve->m_EndPoint, {{2, 8}}, 1, ElementGID(), ElementGID());
    std::vector<bool> points;
    std::vector<bool> lines;
    std::vector<std::vector<bool>> controls;
    EXPECT_FALSE(shape.CollectSelectionBits(points, lines, controls));
    EXPECT_EQ(points, (std::vector<bool>{false, false, false}));
    EXPECT_EQ(lines, (std::vector<bool>{false, false, false}));
    EXPECT_EQ(controls, (std::vector<std::vector<bool>>{{false}}));
    std::vector<SelectedElement> selection;
    shape.GetSelection(selection);
    EXPECT_TRUE(selection.empty());

    // A single control point counts as a selection.
    curve->m_ControlPoints[0]->selected = true;
    // The lists still hold the result of the first call. The single entry expected next shows that
    // they are refilled, not appended to.
    EXPECT_TRUE(shape.CollectSelectionBits(points, lines, controls));
    EXPECT_EQ(controls, (std::vector<std::vector<bool>>{{true}}));
    shape.m_LineList[1]->selected = true;
    shape.m_PointList[0]->selected = true;
    shape.GetSelection(selection);
    ASSERT_EQ(selection.size(), 1u);
    EXPECT_EQ(selection[0].GetElement(), &shape);
    EXPECT_EQ(selection[0].pointBits, (std::vector<bool>{true, false, false}));
    EXPECT_EQ(selection[0].lineBits, (std::vector<bool>{false, true, false}));
    EXPECT_TRUE(selection[0].vertexIds.empty());
    EXPECT_EQ(shape.CountSelectedLines(), 1);
}

TEST(ShapeSelection, APieceKeepsItsMeshVerticesAndIsAnEntryWhenItselfSelected)
{
    Pattern piece;
    BuildStraightOutline(piece, {{0, 0}, {10, 0}, {10, 10}}, true);
    std::vector<SelectedElement> selection;
    piece.GetSelection(selection);
    EXPECT_TRUE(selection.empty());

    // The ids 4 and 9 lie beyond the three outline points: they are passed on as they are, and
    // they alone are enough for an entry whose point bits are all false.
    piece.selectedVertices = {4, 9};
    piece.GetSelection(selection);
    ASSERT_EQ(selection.size(), 1u);
    EXPECT_EQ(selection[0].vertexIds, (std::set<qint32>{4, 9}));
    EXPECT_EQ(selection[0].pointBits, (std::vector<bool>{false, false, false}));
}

TEST(ShapeSelection, BandsAreSelectedByKindDownThroughAPiecesShapes)
{
    using ShapeSelectionTestDetail::AddBand;
    Pattern piece;
    BuildStraightOutline(piece, {{0, 0}, {100, 0}, {100, 100}}, true);
    Shape2D* inner = PieceTest::AddInternalShape(piece, {{10, 10}, {20, 10}}, false, false);
    // The kind number decides which call selects a band: 1 answers to SelectHemBands and 3 to
    // SelectStitchBands, while 4 is left alone by the hem call.
    ThickParametricLine* pieceHem = AddBand(piece, 1);
    ThickParametricLine* pieceStitch = AddBand(piece, 3);
    ThickParametricLine* innerHem = AddBand(*inner, 1);
    ThickParametricLine* allowance = AddBand(*inner, 4);

    // The inner shape goes first, while the piece's own hem band is still unselected; after the
    // piece's call one could no longer tell that the inner call does not reach upwards.
    inner->SelectHemBands();
    EXPECT_TRUE(innerHem->IsSelected());
    EXPECT_FALSE(pieceHem->IsSelected()); // an internal shape selects only its own

    piece.SelectHemBands();
    EXPECT_TRUE(pieceHem->IsSelected());
    // Has to be checked before the stitch call below, which selects this band.
    EXPECT_FALSE(pieceStitch->IsSelected());
    EXPECT_FALSE(allowance->IsSelected());
    piece.SelectStitchBands();
    EXPECT_TRUE(pieceStitch->IsSelected());
}

TEST(ShapeSelection, WhichPickedPointsMayBeDeleted)
{
    Shape2D open;
    BuildStraightOutline(open, {{0, 0}, {10, 0}, {20, 0}, {30, 0}}, false);
    Shape2D closed;
    BuildStraightOutline(closed, {{0, 0}, {10, 0}, {10, 10}}, true);
    // This point belongs to no line of the closed shape. It is refused although that outline lets
    // its corners go.
    Point control({5, 5}, false, 2);
    struct Case
    {
        const char* name;
        Shape2D* shape;
        Point* picked;
        bool deletable;
    };
    const std::vector<Case> cases = {
        {"nothing picked", &open, nullptr, false},
        {"first point of an open internal line", &open, open.m_PointList[0], false},
        {"last point of an open internal line", &open, open.m_PointList[3], false},
        {"middle point of an open internal line", &open, open.m_PointList[1], true},
        {"any point of a closed outline", &closed, closed.m_PointList[0], true},
        {"a curve control point", &closed, &control, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share two shapes, so each one overwrites the pick left by the case before it.
        c.shape->m_PickedPoint = c.picked;
        EXPECT_EQ(c.shape->CanDeletePickedPoint(), c.deletable);
    }
    // The ends of an open pattern outline (no internal shape) may go.
    open.type = ElementType::PatternOutline;
    // The same point was refused in the second case above; only the shape's type has changed
    // since.
    open.m_PickedPoint = open.m_PointList[0];
    EXPECT_TRUE(open.CanDeletePickedPoint());
    // The last case left closed pointing at control, which is declared later and therefore
    // destroyed first. Clearing both picks leaves no pointer to a dead point when the shapes go.
    open.m_PickedPoint = nullptr;
    closed.m_PickedPoint = nullptr;
}

// A 100 x 50 rectangle and a camera of 0.5 units per half pixel: 8 pixels are 8 units.
class ShapeRectangleSelection : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The view is 2 x 50 = 100 units wide over 100 pixels, which is 1 unit per pixel. The
        // shape's box of 0..100 by 0..50, shrunk by 8 on each side, is then 8..92 by 8..42.
        view.halfWidth = 50.f;
        view.viewportWidth = 100;
        BuildStraightOutline(shape, {{0, 0}, {100, 0}, {100, 50}, {0, 50}}, true);
        shape.UpdateBounds(true);
    }

    Camera view;
    Shape2D shape;
    std::vector<Point*> points;
    std::vector<Line*> lines;
};

TEST_F(ShapeRectangleSelection, TheWholeShapeWithinItsShrunkBox)
{
    // Corners in either order, the shrunk box touching the rectangle.
    for (const auto& [a, b] : std::vector<std::pair<vec2, vec2>>{{{8, 8}, {92, 42}}, {{92, 8}, {8, 42}}}) {
        // Emptied on each pass so that the counts of the second corner order come from its own
        // call.
        points.clear();
        lines.clear();
        EXPECT_TRUE(shape.CollectInRect(a, b, points, lines, true, &view));
        EXPECT_EQ(points.size(), 4u);
        EXPECT_EQ(lines.size(), 4u);
    }
    // The left side at 9 cuts into the shrunk box, which starts at 8, so one unit is enough to
    // lose the whole shape.
    EXPECT_FALSE(shape.CollectInRect({9, 8}, {92, 42}, points, lines, true, &view));
    EXPECT_TRUE(shape.IsBoxInsideRect({8, 8}, {92, 42}, 8.f));
    // A margin of 7 leaves the larger box 7..93 by 7..43, which sticks out of the same rectangle.
    EXPECT_FALSE(shape.IsBoxInsideRect({8, 8}, {92, 42}, 7.f));
    // A box smaller than twice the margin turns into the box between the crossed corners.
    Shape2D tiny;
    BuildStraightOutline(tiny, {{0, 0}, {4, 0}, {4, 4}}, true);
    tiny.UpdateBounds(true);
    // The box 0..4 shrunk by 8 has its low corner at 0 + 8 = 8 and its high corner at 4 - 8 = -4,
    // so the rectangle must cover -4..8. Starting at -3, as below, it falls short.
    EXPECT_TRUE(tiny.IsBoxInsideRect({-4, -4}, {8, 8}, 8.f));
    EXPECT_FALSE(tiny.IsBoxInsideRect({-3, -3}, {8, 8}, 8.f));
}

TEST_F(ShapeRectangleSelection, ItemsStrictlyInsideAndLinesByTheirBoxes)
{
    // The rectangle holds the bottom edge; point (0, 0) lies exactly on its left side.
    EXPECT_TRUE(shape.CollectInRect({0, -10}, {110, 10}, points, lines, false, &view));
    EXPECT_EQ(points, (std::vector<Point*>{shape.m_PointList[1]}));
    EXPECT_EQ(lines, (std::vector<Line*>{shape.m_LineList[0]}));
    // In whole-shape mode the same rectangle fails, since the shrunk box reaches up to y = 42 and
    // the rectangle ends at 10.
    EXPECT_FALSE(shape.CollectInRect({0, -10}, {110, 10}, points, lines, true, &view));

    // A sketch keeps what it collected but reports nothing; a comment arrow takes all its points
    // and no lines.
    points.clear();
    lines.clear();
    shape.m_IsSketchShape = true;
    EXPECT_FALSE(shape.CollectInRect({50, -10}, {110, 10}, points, lines, false, &view));
    // The one point is (100, 0), so a false result does not mean that the lists were left
    // untouched.
    EXPECT_EQ(points.size(), 1u);
    shape.m_IsSketchShape = false;
    shape.m_IsCommentArrow = true;
    points.clear();
    lines.clear();
    // The same rectangle holds just one of the four points, and that one brings in the others.
    EXPECT_TRUE(shape.CollectInRect({50, -10}, {110, 10}, points, lines, false, &view));
    EXPECT_EQ(points.size(), 4u);
    EXPECT_TRUE(lines.empty());
    points.clear();
    // This rectangle lies in the middle of the shape and holds none of its points, and the arrow
    // is not taken.
    EXPECT_FALSE(shape.CollectInRect({20, 20}, {30, 30}, points, lines, false, &view));
}
