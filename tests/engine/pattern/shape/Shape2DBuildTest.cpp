/*
 * Checks what a Shape2D build leaves behind and what later operations make of it: corners and
 * curves from coordinates and point kinds, copies, selection and deletion, crossing outlines, and
 * the segments given to the mesher. Shapes are built with BuildOutline or the piece helpers, and
 * the point, line and segment lists are then read directly. The table-driven tests build a fresh
 * shape for each row, so no row sees another's state. The mesh test is the one where order
 * matters: points are numbered, segments emitted, and only then are the lines given their strips.
 */
#include "engine/pattern/line/UBPOnSegment.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/Shape2D.h"

#include "../piece/PieceTestSupport.h"

#include <gtest/gtest.h>

#include <string>

using namespace Velira;

namespace Shape2DBuildTestDetail {

// The outline as "a-b" per line (point indices), "~" for a curve with its control point count.
std::string Describe(const Shape2D& shape)
{
    // Ends are found by pointer, so a line end missing from m_PointList prints as the list's size,
    // one past the last valid index.
    std::string text;
    for (const Line* line : shape.m_LineList) {
        const auto index = [&shape](const Point* p) {
            const auto it = std::find(shape.m_PointList.begin(), shape.m_PointList.end(), p);
            return std::to_string(it - shape.m_PointList.begin());
        };
        // No separator stands between the control point count and the end index: "1~22" is a curve
        // from point 1 with two control points to point 2.
        text += index(line->m_StartPoint) +
                (line->IsCurved() ? "~" + std::to_string(line->m_ControlPoints.size()) : "-") +
                index(line->m_EndPoint) + " ";
    }
    return text;
}

// A shape whose buttonholes stay above the others.
struct ButtonHoleShape : Shape2D
{
    // This override is all that sets the shape apart from a plain Shape2D; the whole-selection
    // test places one among a piece's children.
    bool StaysAboveGraphics() const override { return true; }
};

} // namespace Shape2DBuildTestDetail

using namespace Shape2DBuildTestDetail;

TEST(Shape2DBuild, OutlinesJoinCornersAndCurveRuns)
{
    struct Case
    {
        const char* name;
        std::vector<vec2> coordinates;
        // Runs parallel to coordinates. A 0 is a corner; the nonzero kinds used here become
        // control points of the curve between the corners around them and leave the point list.
        std::vector<qint32> kinds;
        bool closed;
        std::string outline; // over the corners that remain
    };
    const std::vector<vec2> four = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    // Expected indices count corners only. In the quadratic row coordinate 1 is a control point,
    // so coordinates 0, 2 and 3 become points 0, 1 and 2. In the last row the run has no corner
    // after it, so the curve returns to point 0: "1~20".
    const Case cases[] = {
        {"four corners, closed", four, {0, 0, 0, 0}, true, "0-1 1-2 2-3 3-0 "},
        {"four corners, open", four, {0, 0, 0, 0}, false, "0-1 1-2 2-3 "},
        {"a run of two curve points",
         {{0, 0}, {10, 0}, {12, 4}, {12, 8}, {10, 10}},
         {0, 0, 2, 2, 0},
         true,
         "0-1 1~22 2-0 "},
        {"one quadratic point", four, {0, 1, 0, 0}, true, "0~11 1-2 2-0 "},
        {"a closed outline ending in a run", four, {0, 0, 3, 3}, true, "0-1 1~20 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Shape2D shape;
        shape.BuildOutline(c.coordinates, c.kinds, nullptr, c.closed, false, false);
        EXPECT_EQ(Describe(shape), c.outline);
        for (std::size_t i = 0; i < shape.m_PointList.size(); ++i)
            EXPECT_EQ(shape.m_PointList[i]->m_Index, static_cast<qint32>(i));
        // Every line is expected in both lists: one gives the outline's order, the other holds the
        // lines the shape owns.
        EXPECT_EQ(shape.m_OwnedLineList.size(), shape.m_LineList.size());
        EXPECT_EQ(shape.m_LineList.IsClosed(), c.closed);
    }
}

TEST(Shape2DBuild, CentringKeepsGlobalPositions)
{
    Shape2D shape;
    // The box spans x 10 to 30 and y 20 to 60, so its centre (20, 40) becomes the translation,
    // held in matrix elements 6 and 7. The first corner turns into (10 - 20, 20 - 40) = (-10,
    // -20).
    shape.BuildOutline({{10, 20}, {30, 20}, {30, 60}}, nullptr, true);
    EXPECT_EQ(vec2(shape.m_Matrix[6], shape.m_Matrix[7]), vec2(20, 40));
    EXPECT_EQ(shape.m_PointList[0]->position, vec2(-10, -20));
    EXPECT_EQ(shape.GetGlobalMatrix().TransformPoint(shape.m_PointList[2]->position), vec2(30, 60));
}

TEST(Shape2DBuild, CopiesOwnTheirPointsLinesAndPins)
{
    Shape2D source;
    source.BuildOutline({{0, 0}, {10, 0}, {10, 10}}, nullptr, true);
    auto* pin = new Pin(0.5f, vec2(), 3, 8, source.id);
    // The pin is entered in both the line's list and its owned list, and the test does not delete
    // it itself.
    source.m_LineList[0]->m_Pins.push_back(pin);
    source.m_LineList[0]->m_OwnedPins.push_back(pin);
    source.m_PickedLine = source.m_LineList[2];

    Shape2D copy;
    copy.CopyFrom(source, true, {0, 5}, {20, 0}, nullptr, true, false);
    ASSERT_EQ(copy.m_LineList.size(), 3u);
    // The copied lines must end on the copy's own points; sharing the source's would tie the two
    // shapes' lifetimes together.
    EXPECT_EQ(copy.m_LineList[1]->m_StartPoint, copy.m_PointList[1]);
    EXPECT_NE(copy.m_PointList[1], source.m_PointList[1]);
    ASSERT_EQ(copy.m_LineList[0]->m_Pins.size(), 1u);
    EXPECT_NE(copy.m_LineList[0]->m_Pins[0], pin);
    EXPECT_EQ(copy.m_LineList[0]->m_Pins[0]->pinNumber, 8u);
    // The pick is carried over by position in the line list, not as the source's pointer.
    EXPECT_EQ(copy.m_PickedLine, copy.m_LineList[2]);
    EXPECT_EQ(copy.m_SourceId, source.id);
    // Mirrored about x = 20 and moved up by 5, in global coordinates.
    const vec2 p = copy.GetGlobalMatrix().TransformPoint(copy.m_PointList[1]->position);
    // Corner 1 lies at (10, 0): mirrored, x is 2 * 20 - 10 = 30, and the offset lifts y from 0 to
    // 5.
    EXPECT_NEAR(p.x, 30.f, 1e-4f);
    EXPECT_NEAR(p.y, 5.f, 1e-4f);
}

TEST(Shape2DBuild, PointDeletionLeavingTooFewPointsIsDegenerate)
{
    struct Case
    {
        const char* name;
        std::vector<vec2> coordinates;
        bool closed;
        std::vector<int> selected;
        bool degenerate;
    };
    // A closed outline needs three points left: the triangle falls to two, the square keeps three.
    // The open line falls to a single point, which makes no line.
    const Case cases[] = {
        {"closed triangle, one point", {{0, 0}, {10, 0}, {0, 10}}, true, {0}, true},
        {"closed square, one point", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true, {2}, false},
        {"open line of three, two points", {{0, 0}, {10, 0}, {20, 0}}, false, {0, 2}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Shape2D shape;
        shape.BuildOutline(c.coordinates, std::vector<qint32>(c.coordinates.size(), 0), nullptr, c.closed, false,
                           false);
        for (int i : c.selected)
            shape.m_PointList[static_cast<std::size_t>(i)]->Select();
        EXPECT_EQ(shape.IsDegenerateAfterDelete(), c.degenerate);
        // The points a delete removes carry the point count as their index.
        const auto n = static_cast<qint32>(shape.m_PointList.size());
        // The selected point no longer has its build index: point 2 of the square now reads 4, a
        // value no remaining point can have.
        EXPECT_EQ(shape.m_PointList[static_cast<std::size_t>(c.selected[0])]->m_Index, n);
    }
}

TEST(Shape2DBuild, WholeSelectionLooksAtUnlockedChildrenBeforeAButtonHole)
{
    Pattern piece({{0, 0}, {40, 0}, {40, 40}, {0, 40}});
    Shape2D* inner = PieceTest::AddInternalShape(piece, {{5, 5}, {10, 5}}, false, false);
    // This selects the piece's own points and lines but not the inner shape, so the answer depends
    // on whether children are asked for (the argument true).
    piece.SelectPointsAndLines();
    EXPECT_TRUE(piece.IsWhollySelected(false));
    EXPECT_FALSE(piece.IsWhollySelected(true));
    // A locked child is left out of the question, so the piece counts as wholly selected although
    // the child is not.
    inner->m_IsLocked = true;
    EXPECT_TRUE(piece.IsWhollySelected(true));
    inner->m_IsLocked = false;

    // Children after the first buttonhole do not count.
    Shape2D& after = *PieceTest::AddInternalShape(piece, {{5, 9}, {10, 9}}, false, false);
    ButtonHoleShape buttonHole;
    buttonHole.BuildOutline({{1, 1}, {2, 1}}, nullptr, false);
    buttonHole.SelectPointsAndLines();
    inner->SelectPointsAndLines();
    // The children are now inner, buttonHole, after. The last stays unselected, yet the piece
    // passes because the search ends at the buttonhole.
    piece.children.insert(piece.children.begin() + 1, &buttonHole);
    EXPECT_FALSE(after.IsWhollySelected(false));
    EXPECT_TRUE(piece.IsWhollySelected(true));
    // The buttonhole lives on the stack and is destroyed before the piece, which must not keep a
    // pointer to it.
    piece.RemoveChild(&buttonHole);
}

TEST(Shape2DBuild, OutlinesIntersectWhenTheirLinesCrossOrTouch)
{
    struct Case
    {
        const char* name;
        vec2 offset;
        float size;
        bool intersect;
    };
    // Only the lines count, not the areas: the square from 5 to 10 lies wholly within the base and
    // still does not intersect it. An offset of 20 puts both squares' edges on x = 20, and
    // touching is enough.
    const Case cases[] = {
        {"overlapping", {10, 10}, 20.f, true},
        {"apart", {50, 0}, 20.f, false},
        {"one inside the other", {5, 5}, 5.f, false},
        {"sharing an edge", {20, 0}, 20.f, true},
    };
    Shape2D base;
    base.BuildOutline({{0, 0}, {20, 0}, {20, 20}, {0, 20}}, nullptr, true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Shape2D other;
        const vec2 o = c.offset;
        other.BuildOutline({o, o + vec2(c.size, 0), o + vec2(c.size, c.size), o + vec2(0, c.size)}, nullptr, true);
        EXPECT_EQ(base.OutlinesIntersect(other), c.intersect);
        // Asked both ways round, since the answer must not depend on which shape is the receiver.
        EXPECT_EQ(other.OutlinesIntersect(base), c.intersect);
    }
}

TEST(Shape2DBuild, MeshSegmentsAndTheirLineStrips)
{
    Pattern piece({{0, 0}, {60, 0}, {60, 60}, {0, 60}});
    PieceTest::AddSegmentsPerLine(piece, piece, 20.f); // 4 segments of 4 points, 12 distinct points
    Shape2D* hole = PieceTest::AddInternalShape(piece, {{20, 20}, {40, 20}, {40, 40}, {20, 40}}, true, true);
    PieceTest::AddSegmentsPerLine(piece, *hole, 20.f);
    for (std::size_t i = 0; i < piece.boundaryPoints.size(); ++i)
        piece.boundaryPoints[i]->index = static_cast<qint32>(i);

    qint32 count = 0;
    // Four points along a side make three mesh segments, so four sides give 12, and 9 once one
    // side is marked outside.
    piece.CountMeshSegments(count);
    EXPECT_EQ(count, 12);
    piece.m_SegmentList[1]->isOutside = true;
    count = 0;
    piece.CountMeshSegments(count);
    EXPECT_EQ(count, 9);

    std::vector<std::int32_t> segments, markers;
    qint32 written = 0, marker = 1;
    // The count and the marker run on from one shape to the next: the piece writes 9 and the hole,
    // with two points a side, 4 more, 13 in all. Each shape takes one marker, and the hole's is
    // written negative, hence 1 at the front, -2 at the back and 3 as the next free one.
    piece.EmitMeshSegments(written, segments, markers, marker, true);
    hole->EmitMeshSegments(written, segments, markers, marker, true);
    EXPECT_EQ(written, 13);
    EXPECT_EQ(marker, 3);
    EXPECT_EQ(markers.front(), 1);
    EXPECT_EQ(markers.back(), -2);
    EXPECT_TRUE(piece.m_SegmentList[1]->meshIndexes.empty());
    // Neighbouring sides share their corner, so side k starts at point 3k: side 2 holds 6 to 9.
    EXPECT_EQ(piece.m_SegmentList[2]->meshIndexes, (std::vector<qint32>{6, 7, 8, 9}));

    // Line 2 follows the outside segment: its strip starts afresh, with no connection to it.
    piece.AssignSegmentMeshIndicesToLines(true);
    EXPECT_EQ(piece.m_LineList[0]->m_MeshPointIndexes, (std::vector<quint32>{0, 1, 2, 3}));
    EXPECT_TRUE(piece.m_LineList[1]->m_MeshPointIndexes.empty());
    EXPECT_EQ(piece.m_LineList[2]->m_MeshPointIndexes, (std::vector<quint32>{6, 7, 8, 9}));
    EXPECT_EQ(piece.m_LineList[2]->m_MeshPointFlags, (std::vector<bool>{false, true, true, true}));
    // The last side closes the outline, so its strip ends on point 0 again.
    EXPECT_EQ(piece.m_LineList[3]->m_MeshPointIndexes, (std::vector<quint32>{9, 10, 11, 0}));

    // A point inside the hole, from the hole's own segments.
    for (UBP* point : piece.boundaryPoints)
        point->isMeshVertex = true;
    // Starts outside the hole, so the bounds below hold only if a point was really written.
    vec2 inside(-1, -1);
    hole->FindPointInsideHole(inside);
    EXPECT_GT(inside.x, 20.f);
    EXPECT_LT(inside.x, 40.f);
    EXPECT_GT(inside.y, 20.f);
    EXPECT_LT(inside.y, 40.f);
}
