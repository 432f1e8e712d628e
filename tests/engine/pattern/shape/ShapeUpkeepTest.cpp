/*
 * Checks the bookkeeping around an outline: whether a deletion would leave too little of it,
 * whether it is wholly selected, what a snapshot records, and how thick lines, graded sizes and
 * indices are kept in step. Most tests build a zigzag outline with a chosen number of corners,
 * select or reorder parts of it, and then compare counts, flags or pointers. The deletion check
 * and the snapshot belong together, as a shape that would become degenerate gets no snapshot.
 * Several cases also follow an effect across to a twin or down to child shapes.
 */
#include "engine/pattern/line/DummyShape2D.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/Shape2D.h"
#include "engine/pattern/shape/UndoShapePointLine.h"

#include "../PatternTestSupport.h"

#include <gtest/gtest.h>

using namespace Velira;
using PatternTest::BuildStraightOutline;

namespace ShapeUpkeepTestDetail {

// A child shape standing in for a buttonhole hung under a piece.
class ButtonHoleShape : public Shape2D
{
public:
    // This override is what marks the shape as a buttonhole for IsWhollySelected, which ends its
    // walk over the children when it meets one.
    bool StaysAboveGraphics() const override { return true; }
};

// Zigzags between y = 0 and y = 10 in steps of 10 along x, so Polygon(3) is (0, 0), (10, 10), (20,
// 0). Neighbouring points never coincide and no three in a row are collinear.
std::vector<vec2> Polygon(int corners)
{
    std::vector<vec2> points;
    for (int i = 0; i < corners; ++i)
        points.emplace_back(static_cast<float>(10 * i), static_cast<float>(i % 2 == 0 ? 0 : 10));
    return points;
}

} // namespace ShapeUpkeepTestDetail

using ShapeUpkeepTestDetail::Polygon;

TEST(ShapeUpkeep, DegenerateAfterDeleteCountsWhatRemains)
{
    // One selection and the expected verdict. The indices refer to positions in the shape's point
    // and line lists, so they must be below the corner count.
    struct Case
    {
        const char* name;
        int corners;
        bool closed;
        std::vector<int> points; // selected points
        std::vector<int> lines;  // selected lines
        bool degenerate;
    };
    // A closed outline needs three remaining points and an open one two. A selected line takes
    // both of its ends along: the triangle keeps 3 - 2 = 1 point and is degenerate, the pentagon
    // keeps 5 - 2 = 3 and is not. The last case is degenerate with nothing selected, since two
    // points are too few for a closed outline.
    const std::vector<Case> cases = {
        {"closed triangle, one point", 3, true, {1}, {}, true},
        {"closed quadrilateral, one point", 4, true, {1}, {}, false},
        {"open polyline, two points", 3, false, {0, 2}, {}, true},
        {"open polyline, one point", 3, false, {1}, {}, false},
        {"closed triangle, one line", 3, true, {}, {0}, true},
        {"closed pentagon, one line", 5, true, {}, {1}, false},
        {"closed outline of two points, nothing", 2, true, {}, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Shape2D shape;
        BuildStraightOutline(shape, Polygon(c.corners), c.closed);
        for (int i : c.points)
            shape.m_PointList[static_cast<std::size_t>(i)]->Select();
        for (int i : c.lines)
            shape.m_LineList[static_cast<std::size_t>(i)]->Select();
        EXPECT_EQ(shape.IsDegenerateAfterDelete(), c.degenerate);
    }

    // The points to delete carry the point count as their index; a selected twin counts.
    Shape2D shape, twin;
    BuildStraightOutline(shape, Polygon(6), true);
    BuildStraightOutline(twin, Polygon(6), true);
    shape.SetTwin(&twin);
    twin.m_PointList[3]->Select();
    shape.m_LineList[0]->Select();
    EXPECT_FALSE(shape.IsDegenerateAfterDelete());
    const std::vector<qint32> marks = {6, 6, 2, 6, 4, 5};
    for (std::size_t i = 0; i < marks.size(); ++i)
        EXPECT_EQ(shape.m_PointList[i]->m_Index, marks[i]) << i;

    // A placeholder outline of two lines counts as open: a selected control point leaves it.
    Shape2D marker;
    marker.m_IsDummy = true;
    marker.BuildOutline({{0, 0}, {5, 5}, {10, 0}, {5, -5}}, {0, 1, 0, 1}, nullptr, true, false, false);
    ASSERT_EQ(marker.m_LineList.size(), 2u);
    marker.m_LineList[0]->m_ControlPoints[0]->Select();
    EXPECT_FALSE(marker.IsDegenerateAfterDelete());
    // The same geometry and selection now fall under the closed rule, where two end points are one
    // short of the minimum.
    marker.m_IsDummy = false;
    EXPECT_TRUE(marker.IsDegenerateAfterDelete());
}

TEST(ShapeUpkeep, WholeSelectionStopsAtTheFirstButtonhole)
{
    Pattern piece;
    BuildStraightOutline(piece, Polygon(4), true);
    Shape2D locked, open, after;
    ShapeUpkeepTestDetail::ButtonHoleShape hole;
    // The cast gives the braced list a single element type; without it, Shape2D* and
    // ButtonHoleShape* would conflict and the loop would not compile.
    for (Shape2D* child : {&locked, &open, &after, static_cast<Shape2D*>(&hole)})
        BuildStraightOutline(*child, {{1, 1}, {2, 1}, {2, 2}}, true);
    locked.m_IsLocked = true;
    piece.children.push_back(&locked);
    piece.children.push_back(&hole);
    piece.children.push_back(&after);

    // The argument decides whether children are examined as well: false looks at the piece's own
    // points and lines, true goes on to its child shapes.
    EXPECT_FALSE(piece.IsWhollySelected(false));
    piece.SelectPointsAndLines();
    EXPECT_TRUE(piece.IsWhollySelected(false));
    // The locked child and the one after the buttonhole are not looked at.
    EXPECT_TRUE(piece.IsWhollySelected(true));
    // Inserted at index 1, the unlocked child stands ahead of the buttonhole and is therefore
    // examined. Its missing selection is enough to turn the answer to false.
    piece.children.insert(piece.children.begin() + 1, &open);
    EXPECT_FALSE(piece.IsWhollySelected(true));
    open.SelectPointsAndLines();
    EXPECT_TRUE(piece.IsWhollySelected(true));
    // One deselected line is enough, even though the child's points were selected along with it.
    open.m_LineList[0]->Deselect();
    EXPECT_FALSE(piece.IsWhollySelected(true));
    // The children are locals declared after the piece and so are destroyed before it. Emptying
    // the list first keeps the piece from holding pointers to dead shapes.
    piece.children.clear();

    Shape2D empty;
    // An outline with no points or lines does not count as wholly selected, although nothing in it
    // is unselected.
    EXPECT_FALSE(empty.IsWhollySelected(true));
}

TEST(ShapeUpkeep, SnapshotBeforeDeletingPoints)
{
    Shape2D triangle, quad;
    BuildStraightOutline(triangle, Polygon(3), true);
    BuildStraightOutline(quad, Polygon(5), true);
    std::vector<UndoShapePointLine> snapshots;
    // Nothing is selected yet, so there is no deletion to prepare for and the vector stays empty.
    quad.SnapshotBeforePointDelete(snapshots);
    EXPECT_TRUE(snapshots.empty());

    triangle.m_PointList[0]->Select();
    triangle.SnapshotBeforePointDelete(snapshots);
    EXPECT_TRUE(snapshots.empty()); // the whole triangle goes instead

    auto* thick = new ThickParametricLine;
    // The same pointer goes into both lists: m_ThickLineList is what the outline currently shows
    // and what the snapshot is compared with below, while m_OwnedThickLineList keeps lines that
    // have left it.
    quad.m_ThickLineList.push_back(thick);
    quad.m_OwnedThickLineList.push_back(thick);
    quad.m_LineList[2]->Select();
    quad.SnapshotBeforePointDelete(snapshots);
    ASSERT_EQ(snapshots.size(), 1u);
    const UndoShapePointLine& snapshot = snapshots[0];
    EXPECT_EQ(snapshot.m_Shape, &quad);
    EXPECT_EQ(std::vector<Point*>(snapshot.m_Points.begin(), snapshot.m_Points.end()),
              std::vector<Point*>(quad.m_PointList.begin(), quad.m_PointList.end()));
    // The snapshot's lines link to the shape's live point list, not to the copy of it held in the
    // snapshot.
    EXPECT_EQ(snapshot.m_Lines.pointLink, &quad.m_PointList);
    EXPECT_EQ(snapshot.m_Lines.outlineLength, quad.m_LineList.outlineLength);
    EXPECT_EQ(snapshot.m_ThickLines.size(), 1u);
    // The lists hold the shape's own points and lines by pointer. If the snapshot owned them as
    // well, two owners would release the same objects.
    EXPECT_FALSE(snapshot.m_Points.owning || snapshot.m_Lines.owning);
    EXPECT_EQ(snapshot.m_CreatedPoints, nullptr);
}

TEST(ShapeUpkeep, ThickLinesOffTheOutlineAreDroppedButKept)
{
    Shape2D shape;
    BuildStraightOutline(shape, Polygon(4), true);
    auto* kept = new ThickParametricLine;
    kept->Set(&shape, shape.m_LineList[0], shape.m_LineList[1], 0.f, 1.f, true);
    auto* detached = new ThickParametricLine;
    detached->Set(&shape, shape.m_LineList[1], shape.m_LineList[3], 0.f, 1.f, true);
    for (ThickParametricLine* line : {kept, detached}) {
        shape.m_ThickLineList.push_back(line);
        shape.m_OwnedThickLineList.push_back(line);
    }
    shape.m_LineList.pop_back(); // the last line leaves the outline (still owned)
    shape.RemoveDetachedThickLines();
    EXPECT_EQ(std::vector<ThickParametricLine*>(shape.m_ThickLineList.begin(), shape.m_ThickLineList.end()),
              std::vector<ThickParametricLine*>{kept});
    EXPECT_EQ(shape.m_OwnedThickLineList.size(), 2u);
}

TEST(ShapeUpkeep, GradedSizesReachControlPointsAndTheTwin)
{
    Shape2D shape, twin;
    shape.BuildOutline({{0, 0}, {5, 5}, {10, 0}}, {0, 1, 0}, nullptr, false, false, false);
    twin.BuildOutline({{0, 0}, {5, 5}, {10, 0}}, {0, 1, 0}, nullptr, false, false, false);
    shape.SetTwin(&twin);
    // Three sizes here but two on each control point, so size index 2 exists for the end point and
    // lies past the end for the controls.
    shape.m_PointList[1]->sizePositions = {{10, 0}, {12, 0}, {14, 0}};
    Point* control = shape.m_LineList[0]->m_ControlPoints[0];
    control->sizePositions = {{5, 5}, {5, 8}};
    Point* twinControl = twin.m_LineList[0]->m_ControlPoints[0];
    twinControl->sizePositions = {{5, 5}, {5, 9}};

    shape.SelectGradedSize(2);
    EXPECT_EQ(shape.m_PointList[1]->position, vec2(14, 0));
    EXPECT_EQ(control->position, vec2(5, 8)); // past its sizes: the last one
    EXPECT_EQ(twinControl->position, vec2(5, 9));
    // The box is refreshed after the move: its right edge was near 10 and must now reach the end
    // point at x = 14.
    EXPECT_GT(shape.m_BoundingRectangle.m_Max.x, 13.f);
    EXPECT_EQ(shape.m_LineList[0]->GetTwin(), twin.m_LineList[0]);
    // The twin's end points lie at y = 0, so a top edge of 9 can come only from its control point.
    // The box thus covers control points, and the twin's box is refreshed too.
    EXPECT_EQ(twin.m_BoundingRectangle.m_Max.y, 9.f);
}

TEST(ShapeUpkeep, RenumberingReachesPointsLinesChildrenAndPlaceholders)
{
    Pattern piece;
    BuildStraightOutline(piece, Polygon(4), true);
    Shape2D inner;
    DummyShape2D marker;
    piece.children.push_back(&inner);
    piece.DummyShapes.push_back(&marker);
    marker.orderIndex = 7;
    // Swapping list entries changes their order but not the m_Index stored in each object.
    // Renumbering has to write the index from the current position, not sort the list back.
    std::swap(piece.m_PointList[0], piece.m_PointList[3]);
    std::swap(piece.m_LineList[0], piece.m_LineList[2]);
    piece.RenumberChildren();
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(piece.m_PointList[i]->m_Index, static_cast<qint32>(i));
        EXPECT_EQ(piece.m_LineList[i]->m_Index, static_cast<qint32>(i));
    }
    // The placeholder is the first entry in its own list, so its 7 is replaced by 0; it is not
    // counted on from the piece's ordinary children.
    EXPECT_EQ(marker.orderIndex, 0);
    piece.children.clear();
}
