/*
 * Exercises the geometry that shapes share with others: the pairing with a twin, the boxes of
 * parent and child, the refresh after an edit and the moving of points or whole shapes. Most tests
 * start from a square of side 10, change it directly through its public lists, positions or
 * matrix, and then call the method that brings the derived values up to date. Until that call,
 * lengths and boxes are stale, which some tests rely on. Shapes that are linked on the stack are
 * taken apart before the other side is destroyed.
 */
#include "engine/core/ElementIdMap.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/Shape2D.h"

#include "../PatternTestSupport.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <tuple>

using namespace Velira;
using PatternTest::BuildStraightOutline;

namespace ShapeGeometryTestDetail {

// Closed, the outline is 40 long; the length checks below count on that.
const std::vector<vec2> kGeometrySquare = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};

// A pattern with one internal shape hung under it; the child leaves the tree before either dies.
struct PieceWithInner
{
    PieceWithInner()
    {
        BuildStraightOutline(pattern, kGeometrySquare, true);
        BuildStraightOutline(inner, {{2, 2}, {4, 2}, {4, 4}}, true);
        // The inner shape is hung in the tree only and not entered in InternalShapes; the bounds
        // tests need no more than the child link.
        pattern.AddChild(&inner);
    }
    ~PieceWithInner() { inner.DetachFromParent(); }

    Shape2D inner;
    Pattern pattern;
};

void ExpectNear(const vec2& actual, const vec2& expected)
{
    // Matrix products in float are rarely exact, so each coordinate gets a small tolerance of its
    // own.
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

// An open shape of one curve through two control points on the x axis: the control points sit at
// the parameters 1/3 and 2/3.
void BuildStraightCurve(Shape2D& shape)
{
    shape.BuildOutline({{0, 0}, {10, 0}, {20, 0}, {30, 0}}, {0, 2, 2, 0}, nullptr, false, false, false);
}

} // namespace ShapeGeometryTestDetail

using ShapeGeometryTestDetail::ExpectNear;
using ShapeGeometryTestDetail::kGeometrySquare;
using ShapeGeometryTestDetail::PieceWithInner;

TEST(ShapeTwins, LinesAndPointsArePairedByPositionWhenCountsAgree)
{
    Shape2D a, b, c;
    BuildStraightOutline(a, kGeometrySquare, true);
    BuildStraightOutline(b, kGeometrySquare, true);
    // As many lines as a, one point more.
    BuildStraightOutline(c, {{0, 0}, {10, 0}, {10, 10}, {5, 12}, {0, 10}}, false);
    // One call links both directions and also pairs the lines and points index by index.
    a.SetTwin(&b);
    EXPECT_EQ(a.GetTwin(), &b);
    EXPECT_EQ(b.GetTwin(), &a);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(a.m_LineList[i]->GetTwin(), b.m_LineList[i]);
        EXPECT_EQ(a.m_PointList[i]->GetTwin(), b.m_PointList[i]);
    }

    // Detaching hands back the former twin and clears both sides, including the pairs of lines and
    // points.
    EXPECT_EQ(a.DetachTwin(), &b);
    EXPECT_EQ(b.GetTwin(), nullptr);
    EXPECT_EQ(a.m_LineList[0]->GetTwin(), nullptr);
    EXPECT_EQ(b.m_PointList[0]->GetTwin(), nullptr);

    a.SetTwin(&c);
    // Lines and points are counted separately. Five open points give four lines, as many as the
    // closed square has, so the lines are paired while the points, four against five, are not.
    EXPECT_EQ(a.m_LineList[3]->GetTwin(), c.m_LineList[3]);
    EXPECT_EQ(a.m_PointList[0]->GetTwin(), nullptr);

    // A twin that is no shape links the two elements alone; detaching it changes nothing.
    Shape2D d;
    BuildStraightOutline(d, kGeometrySquare, true);
    Point plain;
    // This link is made beforehand so that it can be seen to survive both the pairing with a plain
    // point and the attempt to detach it.
    d.m_LineList[0]->SetTwin(a.m_LineList[0]);
    d.SetTwin(&plain);
    EXPECT_EQ(plain.GetTwin(), &d);
    EXPECT_EQ(d.DetachTwin(), nullptr);
    EXPECT_EQ(d.GetTwin(), &plain);
    EXPECT_EQ(d.m_LineList[0]->GetTwin(), a.m_LineList[0]);
    // The shape's own DetachTwin leaves a twin that is no shape in place, so the base version cuts
    // the link before the point is destroyed.
    d.SymmetricElement::DetachTwin();
}

TEST(ShapeTwins, RepairingAfterAnEditUnpairsWhatNoLongerMatches)
{
    Shape2D a, b;
    BuildStraightOutline(a, kGeometrySquare, true);
    BuildStraightOutline(b, kGeometrySquare, true);
    a.SetTwin(&b);
    // a gains a point and a line: the square's last line is split.
    auto* extra = new Point({0, 5}, false);
    a.m_OwnedPointList.push_back(extra);
    a.m_PointList.push_back(extra);
    auto* second = new Line(extra, a.m_PointList[0]);
    a.m_OwnedLineList.push_back(second);
    // Must happen before the new line is appended, because back() would then be the new line
    // itself. Afterwards the old line ends at (0, 5), where the new one starts.
    a.m_LineList.back()->m_EndPoint = extra;
    a.m_LineList.push_back(second);

    EXPECT_EQ(a.RefreshGeometry(true), &a);
    // The shapes themselves stay twins although five lines now face four; only their elements lose
    // their partners, on both sides.
    EXPECT_EQ(a.GetTwin(), &b);
    for (const Line* line : a.m_LineList)
        EXPECT_EQ(line->GetTwin(), nullptr);
    for (const Point* point : b.m_PointList)
        EXPECT_EQ(point->GetTwin(), nullptr);
    // Three sides of 10 and two halves of 5 still make 40.
    EXPECT_FLOAT_EQ(a.m_LineList.outlineLength, 40.f);
}

TEST(ShapeBounds, OwnBoxAndTheBoxesOfInternalShapes)
{
    PieceWithInner piece;
    Pattern& pattern = piece.pattern;
    pattern.UpdateBounds(true);
    EXPECT_EQ(pattern.m_BoundingRectangle.m_Min, vec2(0, 0));
    EXPECT_EQ(pattern.m_BoundingRectangle.m_Max, vec2(10, 10));

    // Moving the internal shape past the outline widens the pattern's box, not its own box.
    piece.inner.m_Matrix[6] = 15.f;
    // The update is called on the child, yet the parent's box must change too. The child's right
    // edge at 4 plus the shift of 15 gives 19.
    piece.inner.UpdateBounds(false);
    EXPECT_EQ(pattern.m_BoundingRectangle.m_Max, vec2(19, 10));
    EXPECT_EQ(pattern.m_BoundingRectangle.m_OwnMax, vec2(10, 10));
    // The centre is that of the widened box, (0 + 19) / 2 = 9.5, not of the outline alone.
    ExpectNear(pattern.GetBoundsCentre(), vec2(9.5f, 5.f));

    // A shape without points keeps the inverted box and widens nothing.
    Shape2D empty;
    pattern.AddChild(&empty);
    empty.UpdateBounds(false);
    // With the minimum at the largest value and the maximum at the lowest, merging this box into
    // another by minimum and maximum changes nothing.
    EXPECT_EQ(empty.m_BoundingRectangle.m_Max, vec2(-FLT_MAX, -FLT_MAX));
    EXPECT_EQ(empty.m_BoundingRectangle.m_Min, vec2(FLT_MAX, FLT_MAX));
    EXPECT_EQ(pattern.m_BoundingRectangle.m_Min, vec2(0, 0));
    EXPECT_EQ(pattern.m_BoundingRectangle.m_Max, vec2(19, 10));
    // The empty shape is destroyed before the piece, so it has to leave the tree first.
    empty.DetachFromParent();
}

TEST(ShapeBounds, QuadraticCurveReachesItsControlPoint)
{
    Shape2D shape;
    // Halfway along, a quadratic weighs its three points 1/4, 1/2 and 1/4, so y is 10 / 2 = 5
    // there.
    shape.BuildOutline({{0, 0}, {5, 10}, {10, 0}}, {0, 1, 0}, nullptr, true, false, false);
    shape.UpdateBounds(true);
    // The curve itself rises to 5 only; its control point is at 10.
    EXPECT_EQ(shape.m_BoundingRectangle.m_Max, vec2(10, 10));
}

TEST(ShapeRefresh, TwinIsRefreshedOnlyWhenAsked)
{
    Shape2D a, b, lonely;
    BuildStraightOutline(a, kGeometrySquare, true);
    BuildStraightOutline(b, kGeometrySquare, true);
    BuildStraightOutline(lonely, kGeometrySquare, true);
    EXPECT_EQ(lonely.RefreshGeometry(true), nullptr);
    a.SetTwin(&b);
    b.m_PointList[1]->position = vec2(20, 0);
    // Without the flag the twin is returned but left as it was: its corner has already moved to
    // (20, 0), yet its length still reads 40. With the flag both are refreshed and the shape
    // itself is returned.
    EXPECT_EQ(a.RefreshGeometry(false), &b);
    EXPECT_FLOAT_EQ(b.m_LineList.outlineLength, 40.f);
    EXPECT_EQ(a.RefreshGeometry(true), &a);
    EXPECT_GT(b.m_LineList.outlineLength, 40.f);
    EXPECT_EQ(b.m_BoundingRectangle.m_Max.x, 20.f);
}

TEST(ShapeRefresh, PointFromTheTwinKeepsItsLocalCoordinates)
{
    Shape2D a, b;
    BuildStraightOutline(a, kGeometrySquare, true);
    BuildStraightOutline(b, kGeometrySquare, true);
    a.m_Matrix[6] = 100.f;
    // The scale acts first and the shift second: local (3, 4) is flipped to (-3, 4) and then moved
    // to (-53, 4).
    b.m_Matrix = MakeTranslation2D({-50, 0}) * MakeScale2D(-1, 1);
    a.SetTwin(&b);
    // (−53, 4) on b is the local point (3, 4), which a places at (103, 4).
    ExpectNear(a.MapPointFromTwin({-53, 4}), {103, 4});
}

TEST(ShapeMoves, SelectedPointsMoveWithTheirTwinsInTheLocalFrame)
{
    Shape2D a, b;
    BuildStraightOutline(a, kGeometrySquare, true);
    BuildStraightOutline(b, kGeometrySquare, true);
    a.SetTwin(&b);
    a.m_Matrix = MakeScale2D(2, 2);
    a.m_LineList[0]->Select(); // points 0 and 1
    // The offset is given in the global frame. The scale of 2 halves (4, 2) to (2, 1) locally, and
    // the twin's points take over the same local change although its own matrix is not scaled.
    a.MoveSelectedPointsBy({4, 2}, 0);
    ExpectNear(a.m_PointList[0]->position, {2, 1});
    ExpectNear(a.m_PointList[1]->position, {12, 1});
    ExpectNear(a.m_PointList[2]->position, {10, 10});
    ExpectNear(b.m_PointList[1]->position, {12, 1});
}

TEST(ShapeMoves, TranslationMovesATwinMirroredButNeverAPatternsTwin)
{
    // Where a shape's local origin lies globally. Comparing it before and after shows the movement
    // without assuming where the shape started.
    const auto origin = [](const Shape2D& shape) { return shape.GetGlobalMatrix().TransformPoint({0, 0}); };
    Shape2D a, b;
    BuildStraightOutline(a, kGeometrySquare, true);
    BuildStraightOutline(b, kGeometrySquare, true);
    a.SetTwin(&b);
    const vec2 a0 = origin(a), b0 = origin(b);
    a.Translate2D({5, 2}, true);
    ExpectNear(origin(a), a0 + vec2(5, 2));
    // Only x is reversed for the twin; y moves along unchanged.
    ExpectNear(origin(b), b0 + vec2(-5, 2));
    EXPECT_NEAR(a.m_BoundingRectangle.m_Min.x, a0.x + 5.f, 1e-4f); // the box follows
    a.Translate2D({1, 1}, false);
    ExpectNear(origin(b), b0 + vec2(-5, 2));

    Pattern p, q;
    BuildStraightOutline(p, kGeometrySquare, true);
    BuildStraightOutline(q, kGeometrySquare, true);
    p.SetTwin(&q);
    const vec2 q0 = origin(q);
    // The flag is set just as for the plain shapes above, but a pattern must leave its twin where
    // it is.
    p.Translate2D({5, 2}, true);
    ExpectNear(origin(q), q0);
}

TEST(ShapeMoves, ControlPointsOfADraggedCurveFollowByDistanceFromTheEnd)
{
    Shape2D shape;
    ShapeGeometryTestDetail::BuildStraightCurve(shape);
    Line& curve = *shape.m_LineList[0];
    curve.m_StartPoint->Select();
    std::vector<vec2> offsets;
    // The empty list means that the selection alone decides. The call only computes: the start
    // point is still in place afterwards, and the result has one entry per control point of the
    // curve, none for the start point itself.
    shape.ComputeMoveOffsets(PointList(), offsets, {0, 3}, 0);
    ASSERT_EQ(offsets.size(), 2u);
    const float c0 = curve.GetControlPointParameter(0);
    const float c1 = curve.GetControlPointParameter(1);
    EXPECT_NEAR(c0, 1.f / 3.f, 0.01f);
    // The pull fades from the dragged end to the other. At parameters of about 1/3 and 2/3 the
    // offsets come to roughly 2 and 1 of the full 3.
    EXPECT_NEAR(offsets[0].y, 3.f * (1.f - (c0 - 1e-5f) / 0.99999f), 1e-4f);
    EXPECT_NEAR(offsets[1].y, 3.f * (1.f - (c1 - 1e-5f) / 0.99999f), 1e-4f);

    shape.MoveSelectedPointsBy({0, 3}, 0);
    EXPECT_EQ(curve.m_StartPoint->position, vec2(0, 3));
    EXPECT_NEAR(curve.m_ControlPoints[0]->position.y, offsets[0].y, 1e-4f);
    EXPECT_EQ(curve.m_EndPoint->position, vec2(30, 0));
}

TEST(ShapeMoves, OffsetsByModeAndOnMirroredCopies)
{
    Shape2D shape;
    shape.BuildOutline({{0, 0}, {5, 5}, {10, 0}, {20, 0}}, {0, 1, 0, 0}, nullptr, false, false, false);
    Line& quadratic = *shape.m_LineList[0];
    Line& straight = *shape.m_LineList[1];
    const vec2 d(3, 4);
    std::vector<vec2> offsets;
    straight.Select();
    shape.ComputeMoveOffsets(PointList(), offsets, d, 1);
    // In this mode a selected straight line yields nothing, as it has no control points. The
    // quadratic selected next yields one entry, its single control point with the whole drag.
    EXPECT_TRUE(offsets.empty());
    quadratic.Select();
    shape.ComputeMoveOffsets(PointList(), offsets, d, 1);
    EXPECT_EQ(offsets, std::vector<vec2>{d});

    // A copy made as the mirror of its source moves the points selected only here mirrored.
    Shape2D source, copy;
    BuildStraightOutline(source, kGeometrySquare, true);
    BuildStraightOutline(copy, kGeometrySquare, true);
    // The copy finds its source by this id. Point 1 is selected there and so follows the drag as
    // it is; point 2 is not, and it is the one whose offset may be mirrored.
    copy.m_SourceId = source.id;
    source.m_PointList[1]->Select();
    PointList moved;
    moved.push_back(copy.m_PointList[1]);
    moved.push_back(copy.m_PointList[2]);
    // The first matrix has a negative determinant and reverses the orientation, so the x of point
    // 2 is negated. The second only turns the copy, and both points get the plain drag.
    for (const auto& [matrix, drag, mirrored] : std::vector<std::tuple<Matrix3, vec2, vec2>>{
             {MakeScale2D(2, -1), {3, 4}, {-3, 4}}, {MakeRotation2D(90), {1, 0}, {1, 0}}}) {
        copy.m_Matrix = matrix;
        offsets.clear();
        copy.ComputeMoveOffsets(moved, offsets, drag, 0);
        ASSERT_EQ(offsets.size(), 2u);
        ExpectNear(offsets[0], drag);
        ExpectNear(offsets[1], mirrored);
    }
}
