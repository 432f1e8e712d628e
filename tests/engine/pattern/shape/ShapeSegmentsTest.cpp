/*
 * Builds small outlines with known coordinates and checks how a shape is cut into segments, filled
 * with boundary points and turned into input for triangulation and meshing. The usual path is
 * breaks, then segments, then a point count per segment, then boundary points; lengths, positions
 * and mesh records are read from that result. Some tests enter halfway with hand-made segments, so
 * that a split or a cleanup can be traced point by point. Counting and filling are separate passes
 * over caller-owned buffers, and the running counters passed by reference carry on from one shape
 * to the next. Expected numbers follow from the coordinates, mostly a square of side 10.
 */
#include "engine/pattern/line/SegmentSetList.h"
#include "engine/pattern/line/UBPList.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/Shape2D.h"

#include "../PatternTestSupport.h"
#include "../piece/PieceTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Velira;
using PatternTest::BuildStraightOutline;

namespace ShapeSegmentsTestDetail {

// Closed, this outline has four lines and a length of 40. Open, the edge from (0, 10) back to (0,
// 0) is left out, so three lines remain and the outline ends at (0, 10).
const std::vector<vec2> kSegmentSquare = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};

// Segments between the shape's breaks, each with pointCount interior points, and their boundary
// points in points.
void Segmentate(Shape2D& shape, UBPList& points, SegmentSetList& sets, int pointCount)
{
    // The order matters: BuildSegments builds nothing while no breaks have been collected, and
    // pointCount has to be on the segments before BuildBoundaryPoints reads it.
    shape.CollectSegmentBreaks();
    shape.BuildSegments(sets);
    for (Segment* segment : shape.m_SegmentList)
        segment->pointCount = pointCount;
    shape.BuildBoundaryPoints(points);
}

// A segment of shape from start to end over the given points, in order.
Segment* SegmentOver(Shape2D& shape, float start, float end, const std::vector<UBP*>& points)
{
    // The extent and the points are independent here: start and end are fractions of the outline,
    // and nothing ties the points' coordinates to them. The segment always lies on the shape's
    // first line.
    auto* segment = new Segment(start, end, shape.m_LineList[0], true, nullptr, &shape);
    for (UBP* point : points)
        segment->points.Append(point);
    // New segments go to the back of the list, so a test has to add them in outline order.
    shape.m_SegmentList.push_back(segment);
    return segment;
}

// The roots of a segment's entries.
std::vector<UBP*> Roots(const Segment& segment)
{
    // Once a point is merged into another, two entries may lead to the same root. Comparing roots
    // instead of the entries' own points shows which points are still distinct.
    std::vector<UBP*> roots;
    for (const UBPOnSegment* entry : segment.points)
        roots.push_back(entry->GetRoot());
    return roots;
}

// A pattern with a hole and an internal shape that is no hole, hung under it.
struct PieceWithHoles
{
    // The counts used by the tests come from here: four lines in the outline, three in the closed
    // hole and one in the open fold. Both inner shapes are listed as internal shapes and also
    // added as children, but only the hole has m_IsHole set.
    PieceWithHoles()
    {
        BuildStraightOutline(pattern, kSegmentSquare, true);
        BuildStraightOutline(hole, {{2, 2}, {4, 2}, {4, 4}}, true);
        BuildStraightOutline(fold, {{6, 6}, {8, 6}}, false);
        hole.m_IsHole = true;
        for (Shape2D* inner : {&hole, &fold}) {
            pattern.InternalShapes.push_back(inner);
            pattern.AddChild(inner);
        }
    }
    // The body runs before the members are destroyed. The pattern is declared last and therefore
    // destroyed first, and by then neither inner shape may still be its child, as both are members
    // here and not objects of the pattern.
    ~PieceWithHoles()
    {
        hole.DetachFromParent();
        fold.DetachFromParent();
    }

    Shape2D hole;
    Shape2D fold;
    Pattern pattern;
};

} // namespace ShapeSegmentsTestDetail

using ShapeSegmentsTestDetail::kSegmentSquare;
using ShapeSegmentsTestDetail::PieceWithHoles;
using ShapeSegmentsTestDetail::Roots;
using ShapeSegmentsTestDetail::Segmentate;
using ShapeSegmentsTestDetail::SegmentOver;

// Compares the same four corners as a ring and as an open chain, since only the ring links its
// last point to its first.
TEST(ShapeBoundaryPoints, ClosedOutlinesRingOpenOnesEnd)
{
    for (const bool closed : {true, false}) {
        SCOPED_TRACE(closed);
        Shape2D shape;
        BuildStraightOutline(shape, kSegmentSquare, closed);
        UBPList points(true);
        SegmentSetList sets;
        Segmentate(shape, points, sets, 3);
        const std::size_t segments = closed ? 4 : 3;
        ASSERT_EQ(shape.m_SegmentList.size(), segments);
        EXPECT_EQ(sets.size(), segments);
        // Closed: 4 segments with 3 interior points each make 12, plus 4 corners gives 16. Open: 3
        // times 3 is 9, plus 4 corners gives 13. A corner between two segments is counted once,
        // although each segment lists both of its ends and so has 5 entries.
        EXPECT_EQ(points.size(), closed ? 16u : 13u);
        for (const Segment* segment : shape.m_SegmentList)
            EXPECT_EQ(segment->points.size(), 5u);
        // Neighbouring segments share their end points.
        for (std::size_t i = 0; i + 1 < segments; ++i)
            EXPECT_EQ(shape.m_SegmentList[i]->points.back()->point, shape.m_SegmentList[i + 1]->points.front()->point);
        UBP* first = points.front();
        UBP* last = points.back();
        if (closed) {
            // The last segment ends on the very point the first one starts with; no second point
            // is made at the same place.
            EXPECT_EQ(shape.m_SegmentList.back()->points.back()->point, first);
            EXPECT_EQ(first->prev, last);
            EXPECT_EQ(last->next, first);
        } else {
            EXPECT_EQ(first->prev, nullptr);
            EXPECT_EQ(last->next, nullptr);
            EXPECT_EQ(last->position, vec2(0, 10));
        }
        // In outline order: (2.5, 0) is the first interior point.
        EXPECT_EQ(points[1]->position, vec2(2.5f, 0));
        EXPECT_EQ(points[1]->prev, first);
        EXPECT_EQ(points[1]->shape, &shape);
    }
}

TEST(ShapeBoundaryPoints, InteriorPointsAreSpreadEvenlyInGlobalCoordinates)
{
    Shape2D shape;
    BuildStraightOutline(shape, {{0, 0}, {50, 0}}, false);
    shape.m_Matrix = MakeTranslation2D({0, 100});
    // The matrix is set after the outline was built, so the lines' parameters have to be brought
    // up to date with it before points are derived from them.
    shape.m_LineList.UpdateParameters(shape.GetGlobalMatrix());
    auto* segment = new Segment(0.2f, 0.4f, shape.m_LineList[0], true, nullptr, &shape);
    segment->pointCount = 1;
    shape.m_SegmentList.push_back(segment);
    UBPList points(true);
    shape.BuildBoundaryPoints(points);
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(points[0]->position, vec2(10, 100));
    EXPECT_NEAR(points[1]->position.x, 15.f, 1e-4f);
    EXPECT_EQ(points[2]->position, vec2(20, 100));
    EXPECT_FALSE(points[1]->isShared);

    // A shape without segments adds nothing and leaves the points already in the list alone.
    Shape2D none;
    none.BuildBoundaryPoints(points);
    EXPECT_EQ(points.size(), 3u);
}

// Seven points with shared ones at 2 and 5 give three pieces. The extent is divided by the number
// of pieces and not by the place of the cuts: 0 to 0.3 becomes three steps of 0.1, although the
// pieces hold 3, 4 and 2 points.
TEST(ShapeBoundaryPoints, SegmentsSplitEvenlyAtSharedPoints)
{
    Shape2D shape;
    BuildStraightOutline(shape, {{0, 0}, {30, 0}}, false);
    UBPList points(true);
    std::vector<UBP*> row;
    for (int i = 0; i < 7; ++i)
        row.push_back(points.AddPoint(vec2(static_cast<float>(5 * i), 0), &shape));
    Segment* untouched = SegmentOver(shape, 0.f, 0.3f, row);
    // Without a shared interior point the list stays exactly as it was.
    shape.SplitSegmentsAtSharedPoints(true);
    ASSERT_EQ(shape.m_SegmentList.size(), 1u);
    EXPECT_EQ(shape.m_SegmentList[0], untouched);

    row[2]->isShared = true;
    row[5]->isShared = true;
    shape.SplitSegmentsAtSharedPoints(true);
    ASSERT_EQ(shape.m_SegmentList.size(), 3u);
    const std::vector<std::pair<float, float>> extents = {{0.f, 0.1f}, {0.1f, 0.2f}, {0.2f, 0.3f}};
    // A cut point closes one piece and opens the next, so row[2] and row[5] appear twice and 7
    // entries become 9.
    const std::vector<std::vector<UBP*>> pieces = {
        {row[0], row[1], row[2]}, {row[2], row[3], row[4], row[5]}, {row[5], row[6]}};
    for (std::size_t p = 0; p < 3; ++p) {
        SCOPED_TRACE(p);
        const Segment& piece = *shape.m_SegmentList[p];
        EXPECT_NEAR(piece.start, extents[p].first, 1e-6f);
        EXPECT_NEAR(piece.end, extents[p].second, 1e-6f);
        EXPECT_EQ(Roots(piece), pieces[p]);
        EXPECT_EQ(piece.line, shape.m_LineList[0]);
        EXPECT_EQ(piece.shape, &shape);
    }
    // The comparison is exact on purpose: the inner cuts may carry rounding, but the last piece
    // must keep the original end so that no gap opens to whatever follows.
    EXPECT_EQ(shape.m_SegmentList.back()->end, 0.3f);
}

// The first segment has the roots 0, 1, 1, 3 after the merge; the repeat collapses to 0, 1, 3 and
// the segment is then cut at root 1. The second has 4, 4 and collapses to a single entry, and the
// third had only one from the start, so both are dropped.
TEST(ShapeBoundaryPoints, CleanupMergesRepeatedRootsAndDropsDegenerateSegments)
{
    Shape2D shape;
    BuildStraightOutline(shape, {{0, 0}, {30, 0}}, false);
    UBPList points(true);
    std::vector<UBP*> row;
    for (int i = 0; i < 6; ++i)
        row.push_back(points.AddPoint(vec2(static_cast<float>(5 * i), 0), &shape));
    SegmentOver(shape, 0.f, 0.2f, {row[0], row[1], row[2], row[3]});
    SegmentOver(shape, 0.2f, 0.3f, {row[4], row[5]});
    SegmentOver(shape, 0.3f, 0.4f, {row[5]});
    // Entries 1 and 2 now share a root; only the later one was inserted.
    row[2]->MergeInto(row[1]);
    shape.m_SegmentList[0]->points[2]->isInserted = true;
    // This merge reaches two segments, as row[5] is listed in the second and in the third.
    row[5]->MergeInto(row[4]);

    shape.SplitSegmentsAtSharedPoints(false);
    ASSERT_EQ(shape.m_SegmentList.size(), 2u);
    // The merged root is an interior shared point: the first segment splits there.
    EXPECT_EQ(Roots(*shape.m_SegmentList[0]), (std::vector<UBP*>{row[0], row[1]}));
    EXPECT_EQ(Roots(*shape.m_SegmentList[1]), (std::vector<UBP*>{row[1], row[3]}));
    // Of the two merged entries one was inserted and one was not; the entry that remains counts as
    // not inserted.
    EXPECT_FALSE(shape.m_SegmentList[0]->points[1]->isInserted);
}

// Eight segments of length 5 on an outline of 40 each cover 0.125 of it. Positions are these
// fractions, running from 0 at the first entry to 1 at the last.
TEST(ShapeBoundaryPoints, BoundaryPositionsAndLengths)
{
    Shape2D shape;
    BuildStraightOutline(shape, kSegmentSquare, true);
    // A seam end in the middle of every line: two segments per line.
    for (Line* line : shape.m_LineList)
        line->m_MarkerParameters = {0.5f};
    UBPList points(true);
    SegmentSetList sets;
    Segmentate(shape, points, sets, 1);
    ASSERT_EQ(shape.m_SegmentList.size(), 8u);
    shape.RebuildLineSegmentLists();
    EXPECT_EQ(shape.m_LineList[1]->m_Segments, (std::vector<Segment*>{shape.m_SegmentList[2], shape.m_SegmentList[3]}));
    shape.UpdateBoundaryLength();
    EXPECT_NEAR(shape.m_LineList.boundaryLength, 40.f, 1e-4f);
    shape.UpdateBoundaryPositions();
    // A position belongs to the entry and not to the point: the closing entry reads 1 and the
    // opening entry 0, although both refer to the same corner.
    EXPECT_EQ(shape.m_SegmentList.back()->points.back()->position, 1.f);
    EXPECT_EQ(shape.m_SegmentList[0]->points.front()->position, 0.f);
    EXPECT_EQ(shape.m_SegmentList[3]->points.front()->position, shape.m_SegmentList[2]->points.back()->position);
    EXPECT_NEAR(shape.m_SegmentList[1]->GetLastPosition(), 0.25f, 1e-6f);
    EXPECT_EQ(shape.m_LineList[1]->m_BoundaryStart, shape.m_SegmentList[1]->GetLastPosition());
    EXPECT_EQ(shape.m_LineList[1]->m_BoundaryEnd, shape.m_SegmentList[3]->GetLastPosition());
    EXPECT_EQ(shape.m_LineList[0]->m_BoundaryStart, 0.f);
    EXPECT_TRUE(shape.HasValidSegments());

    Segment* thin = shape.m_SegmentList[5];
    // The list holds pointers, so the entry is deleted while it can still be reached through
    // back() and only then taken out.
    while (thin->points.size() > 1) {
        delete thin->points.back();
        thin->points.pop_back();
    }
    // One entry spans no length, which is enough to make the whole shape invalid. Removing that
    // segment leaves seven and makes the shape valid again.
    EXPECT_FALSE(shape.HasValidSegments());
    shape.RemoveDegenerateSegments();
    EXPECT_EQ(shape.m_SegmentList.size(), 7u);
    EXPECT_TRUE(shape.HasValidSegments());
}

// Calls on the pattern are expected to reach the hole and the fold as well: 4, 3 and 1 segments,
// each with its own set, make 8 sets.
TEST(ShapeBoundaryPoints, PatternsReachTheirInternalShapes)
{
    PieceWithHoles piece;
    UBPList points(true);
    SegmentSetList sets;
    piece.pattern.CollectSegmentBreaks();
    piece.pattern.BuildSegments(sets);
    EXPECT_EQ(piece.pattern.m_SegmentList.size(), 4u);
    EXPECT_EQ(piece.hole.m_SegmentList.size(), 3u);
    EXPECT_EQ(piece.fold.m_SegmentList.size(), 1u);
    EXPECT_EQ(piece.hole.m_SegmentList[0]->pattern, &piece.pattern);
    EXPECT_EQ(sets.size(), 8u);
    for (Shape2D* shape : {static_cast<Shape2D*>(&piece.pattern), &piece.hole, &piece.fold})
        shape->BuildBoundaryPoints(points);
    piece.pattern.UpdateBoundaryLength();
    // Each shape is measured on its own: the fold has its own length of 2 and its own positions
    // from 0 to 1.
    EXPECT_NEAR(piece.fold.m_LineList.boundaryLength, 2.f, 1e-5f);
    piece.pattern.UpdateBoundaryPositions();
    EXPECT_EQ(piece.fold.m_SegmentList[0]->points.back()->position, 1.f);
    EXPECT_TRUE(piece.pattern.HasValidSegments());
    piece.fold.EmptySegmentPoints();
    EXPECT_TRUE(piece.fold.m_SegmentList[0]->points.empty());
    // A segment with no entries makes the pattern invalid even though it sits in an internal
    // shape. It is not degenerate, though, so the removal below must leave it; only a later
    // rebuild or clear deals with it.
    EXPECT_FALSE(piece.pattern.HasValidSegments());
    piece.pattern.RemoveAllDegenerateSegments();
    EXPECT_EQ(piece.fold.m_SegmentList.size(), 1u); // no point: not degenerate
    piece.pattern.ClearSegments();
    EXPECT_TRUE(piece.hole.m_SegmentList.empty());
}

TEST(ShapeSegments, BreaksAtLineStartsAndSeamEnds)
{
    Shape2D shape;
    BuildStraightOutline(shape, {{0, 0}, {10, 0}, {10, 30}}, false);
    SegmentSetList sets;
    // Breaks never collected: nothing is built, old segments stay.
    auto* old = new Segment(0.f, 1.f, shape.m_LineList[0], true, nullptr, &shape);
    shape.m_SegmentList.push_back(old);
    shape.BuildSegments(sets);
    EXPECT_EQ(shape.m_SegmentList[0], old);
    EXPECT_TRUE(sets.empty());

    shape.m_LineList[1]->m_MarkerParameters = {0.5f, 0.5f, 1.f};
    shape.CollectSegmentBreaks();
    EXPECT_EQ(shape.m_BreakPositions, (std::set<float>{0.f, 0.25f, 0.625f, 1.f}));
    shape.BuildSegments(sets);
    ASSERT_EQ(shape.m_SegmentList.size(), 3u);
    EXPECT_EQ(sets.size(), 3u);
    // The link goes both ways: the set lists its segment and the segment points back to its set.
    EXPECT_EQ(sets[1]->segments, std::set<Segment*>{shape.m_SegmentList[1]});
    EXPECT_EQ(shape.m_SegmentList[1]->set, sets[1]);
    for (Segment* segment : shape.m_SegmentList)
        segment->line = nullptr;
    // The lines are found again from the extents alone. Segment 1 starts exactly on the break at
    // 0.25 and has to go to the line that begins there, not to the one that ends there.
    shape.AssignSegmentLines(false);
    EXPECT_EQ(shape.m_SegmentList[0]->line, shape.m_LineList[0]);
    EXPECT_EQ(shape.m_SegmentList[1]->line, shape.m_LineList[1]);
    EXPECT_EQ(shape.m_SegmentList[2]->line, shape.m_LineList[1]);
}

// Callers count first, size the buffers from the counts and then fill them. The fill pass writes
// through raw pointers, so both passes must be given the same last argument, or the sizes will not
// match.
TEST(ShapeSegments, TriangulationInputOfOutlinesAndHoles)
{
    struct Case
    {
        const char* name;
        bool closed;
        int vertices;
        std::vector<int> segments;
    };
    const std::vector<Case> cases = {
        {"closed square", true, 4, {0, 1, 1, 2, 2, 3, 3, 0}},
        {"open square", false, 4, {0, 1, 1, 2, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Shape2D shape;
        BuildStraightOutline(shape, kSegmentSquare, c.closed);
        int vertexCount = 0, segmentCount = 0;
        shape.CountOutlineVerticesAndSegments(vertexCount, segmentCount, true);
        EXPECT_EQ(vertexCount, c.vertices);
        EXPECT_EQ(segmentCount * 2, static_cast<int>(c.segments.size()));
        std::vector<double> coordinates(2 * static_cast<std::size_t>(vertexCount));
        std::vector<int> segments(2 * static_cast<std::size_t>(segmentCount));
        std::vector<OutlineVertexOrigin> origins;
        // The fill pass continues from these values. The counter starts at -1, which becomes the
        // outline's shape number, and stands at 0 after one shape.
        int v = 0, s = 0, counter = -1;
        shape.FillOutlineVerticesAndSegments(v, s, coordinates.data(), segments.data(), origins, counter, true);
        EXPECT_EQ(v, vertexCount);
        EXPECT_EQ(s, segmentCount);
        EXPECT_EQ(segments, c.segments);
        EXPECT_EQ(counter, 0);
        ASSERT_EQ(origins.size(), static_cast<std::size_t>(vertexCount));
        // A vertex that comes from a straight line has no sample behind it, which is recorded as
        // -1.
        EXPECT_EQ(origins.back().sampleIndex, -1);
        EXPECT_TRUE(origins.back().isLineEnd);
        EXPECT_EQ(origins.back().nextVertex, c.closed ? 0 : 4);
        EXPECT_EQ(origins.back().lineIndex, 3 - (c.closed ? 0 : 1));
        // Coordinates are stored as x, y pairs, so this is the y of vertex 3.
        EXPECT_EQ(coordinates[2 * 3 + 1], 10.0);
    }

    // A closed outline of one curve: one vertex and one segment per sample segment, closing on 0.
    Shape2D round;
    round.BuildOutline({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {0, 2, 2, 2}, nullptr, true, false, false);
    ASSERT_EQ(round.m_LineList.size(), 1u);
    const int samples = static_cast<int>(round.m_LineList[0]->m_Samples.size());
    int vertexCount = 0, segmentCount = 0;
    round.CountOutlineVerticesAndSegments(vertexCount, segmentCount, false);
    // The first and last samples of a closed curve are the same place, so n samples give n - 1
    // vertices.
    EXPECT_EQ(vertexCount, samples - 1);
    EXPECT_EQ(segmentCount, samples - 1);
    std::vector<double> coordinates(2 * static_cast<std::size_t>(vertexCount));
    std::vector<int> segments(2 * static_cast<std::size_t>(segmentCount));
    std::vector<OutlineVertexOrigin> origins;
    int v = 0, s = 0, counter = -1;
    round.FillOutlineVerticesAndSegments(v, s, coordinates.data(), segments.data(), origins, counter, false);
    EXPECT_EQ(segments.back(), 0);
    // The closing segment runs from the last vertex, samples - 2, back to 0.
    EXPECT_EQ(segments[segments.size() - 2], samples - 2);
    EXPECT_EQ(origins[3].sampleIndex, 3);
    EXPECT_FALSE(origins[0].isLineEnd);

    // An arc through three points on one line has no samples: it is handed over as its chord.
    Shape2D flatArc;
    flatArc.BuildOutline({{0, 0}, {5, 0}, {10, 0}, {5, 5}}, {0, 4, 0, 0}, nullptr, true, false, false);
    ASSERT_TRUE(flatArc.m_LineList[0]->m_Samples.empty());
    vertexCount = segmentCount = 0;
    flatArc.CountOutlineVerticesAndSegments(vertexCount, segmentCount, false);
    // The corners are (0, 0), (10, 0) and (5, 5). The arc's middle point (5, 0) does not become a
    // vertex.
    EXPECT_EQ(vertexCount, 3);
    EXPECT_EQ(segmentCount, 3);
}

// With true only the outline and the hole count: 4 + 3 = 7 vertices and as many segments. With
// false the fold joins in; being open it adds two vertices but one segment, giving 9 and 8.
TEST(ShapeSegments, HolesOnlyCountsTheOutlineAndItsHoles)
{
    PieceWithHoles piece;
    int vertexCount = 0, segmentCount = 0;
    piece.pattern.CountOutlineVerticesAndSegments(vertexCount, segmentCount, true);
    EXPECT_EQ(vertexCount, 7);
    EXPECT_EQ(segmentCount, 7);
    std::vector<double> coordinates(14);
    std::vector<int> segments(14);
    std::vector<OutlineVertexOrigin> origins;
    int v = 0, s = 0, counter = -1;
    piece.pattern.FillOutlineVerticesAndSegments(v, s, coordinates.data(), segments.data(), origins, counter, true);
    ASSERT_EQ(origins.size(), 7u);
    EXPECT_EQ(origins[0].shapeNumber, -1);
    // The hole's vertices follow the outline's four, so they are numbered 4 to 6 and carry the
    // next shape number, 0.
    EXPECT_EQ(origins[4].shapeNumber, 0);
    EXPECT_EQ(segments[13], 4); // the hole closes on its own first vertex
    // Index 8 is the x of vertex 4, the hole's first corner at (2, 2).
    EXPECT_EQ(coordinates[8], 2.0);

    vertexCount = segmentCount = 0;
    piece.pattern.CountOutlineVerticesAndSegments(vertexCount, segmentCount, false);
    EXPECT_EQ(vertexCount, 9);
    EXPECT_EQ(segmentCount, 8);
}

// A segment with n interior points yields n + 1 records: 4 * 4 = 16 for the outline and 2 for the
// fold. The hole would give 3 * 2 = 6, but its outside segment yields none, so 4 are added. The
// count accumulates to 16, 18 and 22.
TEST(ShapeMeshInput, SegmentRecordsWithMarkersAndMeshIndexes)
{
    PieceWithHoles piece;
    UBPList points(true);
    SegmentSetList sets;
    piece.pattern.CollectSegmentBreaks();
    piece.pattern.BuildSegments(sets);
    for (Shape2D* shape : {static_cast<Shape2D*>(&piece.pattern), &piece.hole, &piece.fold}) {
        for (Segment* segment : shape->m_SegmentList)
            segment->pointCount = shape == &piece.pattern ? 3 : 1;
        shape->BuildBoundaryPoints(points);
    }
    int count = 0;
    piece.pattern.CountMeshSegments(count);
    EXPECT_EQ(count, 16);
    piece.fold.CountMeshSegments(count);
    EXPECT_EQ(count, 18);
    piece.hole.m_SegmentList[1]->isOutside = true;
    piece.hole.CountMeshSegments(count);
    EXPECT_EQ(count, 22);

    std::vector<int> pairs(2 * 22), markers(22);
    int written = 0, marker = 1;
    // written and marker run on through the three calls, so the call order fixes the layout:
    // records 0 to 15 are the outline, 16 and 17 the fold, 18 to 21 the hole.
    piece.pattern.EmitMeshSegments(written, nullptr, pairs.data(), markers.data(), marker, true);
    piece.fold.EmitMeshSegments(written, nullptr, pairs.data(), markers.data(), marker, true);
    piece.hole.EmitMeshSegments(written, nullptr, pairs.data(), markers.data(), marker, true);
    EXPECT_EQ(written, 22);
    // Each shape uses one marker, 1, 2 and 3, and leaves the next free one behind. The hole's
    // marker is stored negated, as -3.
    EXPECT_EQ(marker, 4);
    EXPECT_EQ(markers[0], 1);
    EXPECT_EQ(markers[16], 2);
    EXPECT_EQ(markers[21], -3);
    EXPECT_EQ(pairs[0], points[0]->index);
    EXPECT_EQ(pairs[1], points[1]->index);
    // Record 15 is the outline's last one, and index 31 is its second end.
    EXPECT_EQ(pairs[31], points[0]->index); // the outline closes on its first point
    EXPECT_EQ(piece.pattern.m_SegmentList[0]->meshIndexes.size(), 5u);
    // An outside segment emits no records and so has no mesh indexes either.
    EXPECT_TRUE(piece.hole.m_SegmentList[1]->meshIndexes.empty());
}

// A straight run stays between the corners: from vertex 1 it takes in 2 but stops before 0 and 3,
// where the outline turns by 90 degrees. Started on a corner, it holds just that corner.
TEST(ShapeMeshInput, OutlineMeshVertices)
{
    Pattern pattern;
    BuildStraightOutline(pattern, kSegmentSquare, true);
    // Three vertices per side: the corners 0, 3, 6, 9 and two between each.
    const std::vector<std::vector<quint32>> strips = {{0, 1, 2, 3}, {3, 4, 5, 6}, {6, 7, 8, 9}, {9, 10, 11, 0}};
    for (std::size_t i = 0; i < 4; ++i)
        pattern.m_LineList[i]->m_MeshPointIndexes = strips[i];
    const vec2 corners[4] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    for (int i = 0; i < 12; ++i) {
        // i / 3 is the side and i % 3 the third along it: vertex 4 lies on side 1 at one third,
        // about (10, 3.33). The modulo in the next line brings side 3 back to corner 0.
        const vec2 a = corners[i / 3];
        const vec2 b = corners[(i / 3 + 1) % 4];
        pattern.positions.push_back(a + (b - a) * (static_cast<float>(i % 3) / 3.f));
    }
    pattern.vertexCount = 12;
    EXPECT_TRUE(pattern.IsOutlineMeshVertex(7));
    // The strips use 0 to 11, so 12 is the first index that is not on the outline.
    EXPECT_FALSE(pattern.IsOutlineMeshVertex(12));

    std::set<qint32> run;
    pattern.CollectStraightOutlineVertices(1, run, false);
    EXPECT_EQ(run, (std::set<qint32>{1, 2}));
    run.clear();
    pattern.CollectStraightOutlineVertices(3, run, false);
    EXPECT_EQ(run, std::set<qint32>{3});
    run.clear();
    // Vertex 0 is both the start of the first strip and the end of the last, so the neighbour
    // before it has to be found across the closing corner.
    pattern.CollectStraightOutlineVertices(0, run, false);
    EXPECT_EQ(run, std::set<qint32>{0});

    pattern.m_LineList[0]->m_MarkerParameters = {0.5f};
    pattern.ClearAllOutlineMeshData();
    EXPECT_TRUE(pattern.m_LineList[0]->m_MarkerParameters.empty());

    // A plain shape without mesh data leaves the run empty, without even the start vertex.
    Shape2D loose;
    BuildStraightOutline(loose, kSegmentSquare, true);
    run.clear();
    loose.CollectStraightOutlineVertices(1, run, false);
    EXPECT_TRUE(run.empty());
}

// The angle is cut down to whole degrees before it is compared with 160 to 200: 160.9 becomes 160
// and 200.9 becomes 200, both straight, while 159.5 becomes 159 and 201.3 becomes 201, both not.
// Rounding to the nearest degree would turn the results for 159.5 and 200.9 around.
TEST(ShapeMeshInput, StraightWithinTwentyWholeDegrees)
{
    // Vertex 1 lies on a straight line between 0 and 2; vertex 2 turns by the angle under test
    // towards vertex 3, so the run from 1 takes 2 in exactly when 2 counts as straight.
    const auto runFromOne = [](float degrees, bool use3D) {
        Pattern pattern;
        BuildStraightOutline(pattern, {{-1, 0}, {1, 0}}, false);
        pattern.m_LineList[0]->m_MeshPointIndexes = {0, 1, 2, 3};
        // Seen from vertex 2, vertex 1 lies in direction 180, so adding the tested angle gives the
        // direction of vertex 3. At 180 degrees that is 360, and vertex 3 lands on (2, 0),
        // straight ahead.
        const float r = (180.f + degrees) * 3.1415927f / 180.f;
        const vec2 fourth = vec2(1, 0) + vec2(std::cos(r), std::sin(r));
        pattern.positions = {{-1, 0}, {0, 0}, {1, 0}, fourth};
        // The 3D copy puts y into z and leaves the middle coordinate 0, which keeps all angles, so
        // 2D and 3D differ only in how the angle is measured.
        for (const vec2& p : pattern.positions)
            pattern.positions3D.insert(pattern.positions3D.end(), {p.x, 0.f, p.y});
        std::set<qint32> run;
        pattern.CollectStraightOutlineVertices(1, run, use3D);
        return run.count(2) == 1;
    };
    const std::vector<std::pair<float, bool>> cases = {
        {159.5f, false}, {160.9f, true}, {200.9f, true}, {201.3f, false}, {180.f, true}};
    for (const auto& [degrees, straight] : cases) {
        SCOPED_TRACE(degrees);
        EXPECT_EQ(runFromOne(degrees, false), straight);
    }
    // In 3D the angle is unsigned: 159.5 degrees reads as 200.5, which is straight.
    EXPECT_TRUE(runFromOne(159.5f, true));
    EXPECT_TRUE(runFromOne(200.5f, true));
    // 158.5 reads as 201.5, which is cut to 201 and so lies just outside the limit.
    EXPECT_FALSE(runFromOne(158.5f, true));
}

// Follows mesh indexes from emitted segments into the strips of their lines, with one line left
// out, and then looks for a point inside the hole.
TEST(ShapeMeshInput, LineStripsFromSegmentsAndAPointInsideAHole)
{
    Pattern piece({{0, 0}, {60, 0}, {60, 60}, {0, 60}});
    PieceTest::AddSegmentsPerLine(piece, piece, 20.f); // 4 segments of 4 points, 12 distinct points
    Shape2D* hole = PieceTest::AddInternalShape(piece, {{20, 20}, {40, 20}, {40, 40}, {20, 40}}, true, true);
    PieceTest::AddSegmentsPerLine(piece, *hole, 20.f);
    // The strips are made of these indexes, so numbering the points in list order is what makes
    // the expected values below readable as 0 to 11 around the outline.
    for (std::size_t i = 0; i < piece.boundaryPoints.size(); ++i)
        piece.boundaryPoints[i]->index = static_cast<qint32>(i);
    // The mark has to be set before counting and emitting, as both passes leave outside segments
    // out and must agree on the number of records.
    piece.m_SegmentList[1]->isOutside = true;
    int count = 0;
    piece.CountMeshSegments(count);
    hole->CountMeshSegments(count);
    std::vector<int> segments(2 * static_cast<std::size_t>(count)), markers(static_cast<std::size_t>(count));
    int written = 0, marker = 1;
    // Emitting also leaves the mesh indexes on the segments, so it has to come before they are
    // assigned to the lines.
    piece.EmitMeshSegments(written, nullptr, segments.data(), markers.data(), marker, true);
    hole->EmitMeshSegments(written, nullptr, segments.data(), markers.data(), marker, true);

    // Line 2 follows the outside segment: its strip starts afresh, with no connection to it.
    piece.AssignSegmentMeshIndicesToLines(true);
    EXPECT_EQ(piece.m_LineList[0]->m_MeshPointIndexes, (std::vector<quint32>{0, 1, 2, 3}));
    EXPECT_TRUE(piece.m_LineList[1]->m_MeshPointIndexes.empty());
    EXPECT_EQ(piece.m_LineList[2]->m_MeshPointIndexes, (std::vector<quint32>{6, 7, 8, 9}));
    EXPECT_EQ(piece.m_LineList[2]->m_MeshPointFlags, (std::vector<bool>{false, true, true, true}));
    EXPECT_EQ(piece.m_LineList[3]->m_MeshPointIndexes, (std::vector<quint32>{9, 10, 11, 0}));

    // A point inside the hole, from the hole's own segments.
    for (UBP* point : piece.boundaryPoints)
        point->isMeshVertex = true;
    // The start value lies outside the hole, so the checks fail if the call leaves it untouched.
    // They are strict, so a point on the hole's edge would fail too.
    vec2 inside(-1, -1);
    hole->FindPointInsideHole(inside);
    EXPECT_GT(inside.x, 20.f);
    EXPECT_LT(inside.x, 40.f);
    EXPECT_GT(inside.y, 20.f);
    EXPECT_LT(inside.y, 40.f);
}
