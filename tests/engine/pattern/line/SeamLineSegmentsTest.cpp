// Seam lines finding the outline segments they cover and matching their boundary points.
#include "engine/pattern/line/SeamLine.h"
#include "engine/pattern/line/Segment.h"
#include "engine/pattern/line/SegmentSet.h"
#include "engine/pattern/line/SegmentSetList.h"
#include "engine/pattern/piece/Pattern.h"
#include "support/RecordingMessageBoxService.h"

#include "../piece/PieceTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

using namespace Velira;

namespace SeamLineSegmentsTestDetail {

// A closed regular polygon piece of n lines, one segment per line with boundary points about
// spacing apart; every line covers 1/n of the outline.
std::unique_ptr<Pattern> MakePolygonPiece(int n, float radius, float spacing)
{
    std::vector<vec2> corners;
    for (int i = 0; i < n; ++i) {
        const float a = 2.f * 3.14159265f * static_cast<float>(i) / static_cast<float>(n);
        corners.emplace_back(radius * std::cos(a), radius * std::sin(a));
    }
    auto piece = std::make_unique<Pattern>(corners);
    PieceTest::AddSegmentsPerLine(*piece, *piece, spacing);
    return piece;
}

int IndexOf(const Shape2D& shape, const Segment* segment)
{
    for (std::size_t i = 0; i < shape.m_SegmentList.size(); ++i) {
        if (shape.m_SegmentList[i] == segment)
            return static_cast<int>(i);
    }
    return -1;
}

std::vector<int> Indexes(const Shape2D& shape, const std::vector<Segment*>& segments)
{
    std::vector<int> indexes;
    for (const Segment* segment : segments)
        indexes.push_back(IndexOf(shape, segment));
    return indexes;
}

// The matched fractions of a line's point entries in seam order, closing entries included.
std::vector<float> Fractions(const SeamLine& line)
{
    std::vector<float> fractions;
    for (const Segment* segment : line.segments) {
        const std::size_t n = segment->points.size();
        for (std::size_t i = 0; i < n; ++i)
            fractions.push_back(segment->points[line.isForward ? i : n - 1 - i]->matchPosition);
    }
    return fractions;
}

// A seam line placed and matched to its segments as the seam rebuild does.
std::unique_ptr<SeamLine> PlacedLine(Shape2D& shape, int from, float s, int to, float e, bool forward)
{
    auto line = std::make_unique<SeamLine>();
    line->Set(&shape, vec3(), shape.m_LineList[static_cast<std::size_t>(from)],
              shape.m_LineList[static_cast<std::size_t>(to)], s, e, forward);
    line->UpdateSegments(false);
    line->SnapToSegments();
    return line;
}

void ExpectFloats(const std::vector<float>& actual, const std::vector<float>& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(actual[i], expected[i], 1e-5f);
    }
}

} // namespace SeamLineSegmentsTestDetail

using namespace SeamLineSegmentsTestDetail;

TEST(SeamLineSegments, CoveredSegmentsFollowTheSeamDirectionAroundTheRing)
{
    VeliraTest::RecordingMessageBoxService boxes;
    auto piece = MakePolygonPiece(5, 100.f, 20.f);
    // From the start of line 3 over the 1/0 point to the end of line 0, both ways round.
    auto forward = PlacedLine(*piece, 3, 0.f, 0, 1.f, true);
    EXPECT_EQ(Indexes(*piece, forward->segments), (std::vector<int>{3, 4, 0}));
    auto backward = PlacedLine(*piece, 0, 1.f, 3, 0.f, false);
    EXPECT_EQ(Indexes(*piece, backward->segments), (std::vector<int>{0, 4, 3}));

    // The snapped cached positions find the same segments again, and the start's segment.
    for (SeamLine* line : {forward.get(), backward.get()}) {
        SCOPED_TRACE(line->isForward);
        const std::vector<Segment*> computed = line->segments;
        EXPECT_TRUE(line->HasSegmentAtCachedStart());
        line->UpdateSegments(true);
        EXPECT_EQ(line->segments, computed);
    }
    EXPECT_NEAR(forward->m_SegmentOutlineStart, 0.6f, 1e-6f);
    EXPECT_NEAR(forward->m_SegmentOutlineEnd, 0.2f, 1e-6f);
    EXPECT_NEAR(backward->m_SegmentOutlineStart, 0.2f, 1e-6f);
    EXPECT_NEAR(backward->m_SegmentOutlineEnd, 0.6f, 1e-6f);
    EXPECT_TRUE(boxes.shown.empty());
}

TEST(SeamLineSegments, SnappingAnEmptyLineChangesNothing)
{
    VeliraTest::RecordingMessageBoxService boxes;
    boxes.ExpectFatalErrors();
    auto piece = MakePolygonPiece(4, 10.f, 5.f);
    SeamLine line;
    line.Set(piece.get(), vec3(), piece->m_LineList[0], piece->m_LineList[1], 0.f, 1.f, true);
    line.m_SegmentOutlineStart = 0.3f;
    line.m_SegmentOutlineEnd = 0.4f;
    line.SnapToSegments();
    EXPECT_EQ(boxes.shown.size(), 1u);
    EXPECT_FLOAT_EQ(line.m_SegmentOutlineStart, 0.3f);
    EXPECT_FLOAT_EQ(line.m_SegmentOutlineEnd, 0.4f);
}

TEST(SeamLineSegments, MeshPointIndexesRunInTheSeamDirectionWithJunctionsOnce)
{
    VeliraTest::RecordingMessageBoxService boxes;
    Segment first(0.f, 0.5f, nullptr, true, nullptr, nullptr);
    Segment second(0.5f, 1.f, nullptr, true, nullptr, nullptr);
    first.meshIndexes = {10, 11, 12};
    second.meshIndexes = {12, 13};
    SeamLine line;
    line.segments = {&first, &second};
    line.BuildMeshPointIndexes();
    EXPECT_EQ(line.meshPointIndexes, (std::vector<qint32>{10, 11, 12, 13}));
    // A backward line lists its segments in its own direction and reads each one backwards.
    line.isForward = false;
    line.segments = {&second, &first};
    EXPECT_EQ(line.GetMeshIndex(0, 0), 13);
    line.BuildMeshPointIndexes();
    EXPECT_EQ(line.meshPointIndexes, (std::vector<qint32>{13, 12, 11, 10}));
    EXPECT_TRUE(boxes.shown.empty());
}

TEST(SeamLineSegments, SegmentStartsFromGeometryWrapOverTheOutlineStart)
{
    VeliraTest::RecordingMessageBoxService boxes;
    auto piece = MakePolygonPiece(10, 100.f, 10.f);
    // Line 9 covers 0.9..1 and line 0 covers 0..0.1: a span of 0.2 over the 1/0 point.
    auto forward = PlacedLine(*piece, 9, 0.f, 0, 1.f, true);
    std::vector<float> starts;
    forward->CollectSegmentStartPositions(starts, false);
    ExpectFloats(starts, {0.f, 0.5f});
    auto backward = PlacedLine(*piece, 0, 1.f, 9, 0.f, false);
    backward->CollectSegmentStartPositions(starts, false);
    ExpectFloats(starts, {0.f, 0.5f});

    // The same from the points once they are matched.
    forward->AssignPointPositions();
    forward->CollectSegmentStartPositions(starts, true);
    ExpectFloats(starts, {0.f, 0.5f});
    EXPECT_TRUE(boxes.shown.empty());
}

TEST(SeamLineSegments, SetsAndFlagsOfTheCoveredSegments)
{
    VeliraTest::RecordingMessageBoxService boxes;
    auto piece = MakePolygonPiece(4, 50.f, 10.f);
    std::vector<std::unique_ptr<SegmentSet>> sets;
    for (Segment* segment : piece->m_SegmentList) {
        sets.push_back(std::make_unique<SegmentSet>());
        segment->set = sets.back().get();
    }
    // Segment 2's first point was inserted and is shared.
    piece->m_SegmentList[2]->points.front()->isInserted = true;
    piece->m_SegmentList[2]->points.front()->GetRoot()->isShared = true;

    auto forward = PlacedLine(*piece, 1, 0.f, 2, 1.f, true);
    SegmentSetList list;
    forward->CollectSegmentSets(list, true);
    EXPECT_EQ(std::vector<SegmentSet*>(list.begin(), list.end()),
              (std::vector<SegmentSet*>{sets[1].get(), sets[2].get()}));
    std::vector<bool> shared;
    std::vector<bool> inserted;
    forward->CollectSegmentFlags(shared, inserted, true);
    EXPECT_EQ(shared, (std::vector<bool>{false, true}));
    EXPECT_EQ(inserted, (std::vector<bool>{false, true}));
    // A backward line takes each segment's last entry: segment 1's last holds the shared point
    // that segment 2's inserted entry starts with.
    auto backward = PlacedLine(*piece, 2, 1.f, 1, 0.f, false);
    backward->CollectSegmentFlags(shared, inserted, true);
    EXPECT_EQ(shared, (std::vector<bool>{false, true}));
    EXPECT_EQ(inserted, (std::vector<bool>{false, false}));
    EXPECT_TRUE(boxes.shown.empty());
}

TEST(SeamLineSegments, FractionsPassFromOneLineToTheOtherAndFillInsertedPoints)
{
    VeliraTest::RecordingMessageBoxService boxes;
    // Two 10 x 10 pieces with points 2.5 apart; the seams run over the lower and right edges.
    auto a = PieceTest::MakeRectanglePiece(10.f, 10.f, 2.5f);
    auto b = PieceTest::MakeRectanglePiece(10.f, 10.f, 2.5f);
    auto first = PlacedLine(*a, 0, 0.f, 1, 1.f, true);
    auto second = PlacedLine(*b, 0, 0.f, 1, 1.f, true);

    first->AssignPointPositions();
    const std::vector<float> expected{0.f, 0.125f, 0.25f, 0.375f, 0.5f, 0.5f, 0.625f, 0.75f, 0.875f, 1.f};
    ExpectFloats(Fractions(*first), expected);

    // The other line takes them point for point; its closing entries take their junctions'.
    for (const Segment* segment : second->segments) {
        for (UBPOnSegment* entry : segment->points)
            entry->matchPosition = -1.f;
    }
    first->TransferPointPositions(*second);
    ExpectFloats(Fractions(*second), expected);

    // A point inserted a quarter of the way into the second span gets its place by chord length.
    UBP* extra = b->boundaryPoints.AddPoint(vec2(3.125f, 0.f), b.get());
    const int at = b->m_SegmentList[0]->points.InsertNearest(extra, 0, 4);
    ASSERT_EQ(at, 2);
    second->InterpolateInsertedPositions();
    EXPECT_NEAR(b->m_SegmentList[0]->points[2]->matchPosition, 0.15625f, 1e-6f);
    EXPECT_TRUE(boxes.shown.empty());
}

TEST(SeamLineSegments, AssigningRequiresRisingFractionsAlongTheSeam)
{
    VeliraTest::RecordingMessageBoxService boxes;
    auto piece = PieceTest::MakeRectanglePiece(10.f, 10.f, 2.5f);
    auto backward = PlacedLine(*piece, 1, 1.f, 0, 0.f, false);
    backward->AssignPointPositions();
    ExpectFloats(Fractions(*backward), {0.f, 0.125f, 0.25f, 0.375f, 0.5f, 0.5f, 0.625f, 0.75f, 0.875f, 1.f});
    EXPECT_TRUE(boxes.shown.empty());
}

namespace SeamLineSegmentsTestDetail {

// A piece with two open internal lines over the same stretch, cut differently into segments, each
// with its own (internal, so merge-able) boundary points.
struct TwoInternalLines
{
    TwoInternalLines()
    {
        piece = PieceTest::MakeRectanglePiece(100.f, 100.f, 50.f);
        left = PieceTest::AddInternalShape(*piece, {{10, 10}, {10, 40}, {10, 70}}, false, false);
        right = PieceTest::AddInternalShape(*piece, {{10, 10}, {10, 25}, {10, 55}, {10, 70}}, false, false);
        PieceTest::AddSegmentsPerLine(*piece, *left, 15.f);
        PieceTest::AddSegmentsPerLine(*piece, *right, 15.f);
    }

    std::unique_ptr<Pattern> piece;
    Shape2D* left = nullptr;
    Shape2D* right = nullptr;
};

} // namespace SeamLineSegmentsTestDetail

TEST(SeamLineSegments, MergingReportsTheTwoEndsOnly)
{
    VeliraTest::RecordingMessageBoxService boxes;
    auto piece = PieceTest::MakeRectanglePiece(100.f, 100.f, 50.f);
    Shape2D* a = PieceTest::AddInternalShape(*piece, {{10, 10}, {10, 70}}, false, false);
    Shape2D* b = PieceTest::AddInternalShape(*piece, {{20, 10}, {20, 70}}, false, false);
    PieceTest::AddSegmentsPerLine(*piece, *a, 20.f);
    PieceTest::AddSegmentsPerLine(*piece, *b, 20.f);
    auto first = PlacedLine(*a, 0, 0.f, 0, 1.f, true);
    auto second = PlacedLine(*b, 0, 0.f, 0, 1.f, true);
    // The middle points already belong to two outline points: their merge is refused.
    UBP* x = piece->boundaryPoints.AddPoint(vec2(0, 30), piece.get());
    UBP* y = piece->boundaryPoints.AddPoint(vec2(100, 30), piece.get());
    const UBPOnSegmentList& pa = a->m_SegmentList[0]->points;
    const UBPOnSegmentList& pb = b->m_SegmentList[0]->points;
    ASSERT_EQ(pa.size(), 4u);
    ASSERT_TRUE(pa[1]->point->Merge(x));
    ASSERT_TRUE(pb[1]->point->Merge(y));

    EXPECT_TRUE(first->MergePointsWith(*second));
    EXPECT_EQ(pa[0]->GetRoot(), pb[0]->GetRoot());
    EXPECT_NE(pa[1]->GetRoot(), pb[1]->GetRoot());
    EXPECT_EQ(pa[2]->GetRoot(), pb[2]->GetRoot());
    EXPECT_EQ(pa[3]->GetRoot(), pb[3]->GetRoot());

    // Lines without segments have nothing to merge.
    SeamLine empty;
    SeamLine other;
    EXPECT_FALSE(empty.MergePointsWith(other));
    EXPECT_TRUE(boxes.shown.empty());
}

TEST(SeamLineSegments, AligningLinesThatShareOnlyTheirEnds)
{
    VeliraTest::RecordingMessageBoxService boxes;
    TwoInternalLines lines;
    auto first = PlacedLine(*lines.left, 0, 0.f, 1, 1.f, true);
    auto second = PlacedLine(*lines.right, 0, 0.f, 2, 1.f, true);
    // Join the ends only (the seam preparation merged them).
    const UBPOnSegmentList& startA = lines.left->m_SegmentList.front()->points;
    const UBPOnSegmentList& endA = lines.left->m_SegmentList.back()->points;
    const UBPOnSegmentList& startB = lines.right->m_SegmentList.front()->points;
    const UBPOnSegmentList& endB = lines.right->m_SegmentList.back()->points;
    ASSERT_TRUE(startA.front()->point->Merge(startB.front()->point));
    ASSERT_TRUE(endA.back()->point->Merge(endB.back()->point));

    first->ResetSharedPositions();
    second->ResetSharedPositions();
    std::vector<bool> ownA;
    std::vector<bool> ownB;
    std::vector<float> positionsA;
    std::vector<float> positionsB;
    first->AlignPointsWith(*second, ownA, ownB, positionsA, positionsB);
    // Both run 60 with points 15 apart: the left over two lines of 30, the right over three lines of
    // 15, 30 and 15, so only the ends are common.
    ASSERT_EQ(ownA.size(), 4u);
    EXPECT_EQ(ownA, (std::vector<bool>{false, true, true, true}));
    ExpectFloats(positionsA, {0.f, 0.25f, 0.5f, 0.75f});
    ASSERT_EQ(ownB.size(), ownA.size());
    EXPECT_EQ(ownB, (std::vector<bool>{false, true, true, true}));
    ExpectFloats(positionsB, {0.f, 0.25f, 0.5f, 0.75f});
    EXPECT_TRUE(boxes.shown.empty());
}

TEST(SeamLineSegments, CachedPositionsKeepOffTheFarEndsOfAClosedOutline)
{
    auto closed = PieceTest::MakeRectanglePiece(10.f, 10.f, 5.f);
    Pattern open(std::vector<vec2>{{0, 0}, {10, 0}, {10, 10}});
    // The closing line leaves both lists and is deleted here.
    const std::unique_ptr<Line> closing(open.m_OwnedLineList.back());
    open.m_OwnedLineList.pop_back();
    open.m_LineList.pop_back();
    ASSERT_FALSE(open.m_LineList.IsClosed());
    struct Case
    {
        Pattern* shape;
        bool forward;
        float given;
        float start;
        float end;
    };
    const Case cases[] = {
        {closed.get(), true, 1.f, 0.f, 1.f},    {closed.get(), true, 0.f, 0.f, 1.f},
        {closed.get(), false, 0.f, 1.f, 0.f},   {closed.get(), false, 1.f, 1.f, 0.f},
        {closed.get(), true, 0.5f, 0.5f, 0.5f}, {&open, true, 1.f, 1.f, 1.f},
        {&open, true, 0.f, 0.f, 0.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.forward << " " << c.given);
        SeamLine line;
        line.Set(c.shape, vec3(), c.shape->m_LineList[0], c.shape->m_LineList[1], 0.f, 1.f, c.forward);
        line.SetStartOutlinePosition(c.given);
        line.SetEndOutlinePosition(c.given);
        EXPECT_EQ(line.m_SegmentOutlineStart, c.start);
        EXPECT_EQ(line.m_SegmentOutlineEnd, c.end);
    }
}
