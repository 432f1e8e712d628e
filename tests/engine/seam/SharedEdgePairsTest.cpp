// Seam-line pairs made where two shapes of one piece share a straight edge.
#include "engine/core/SeamLinePairList.h"
#include "engine/core/Services.h"
#include "engine/pattern/line/Segment.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/seam/SeamLinePair.h"
#include "engine/seam/SeamLinePairServices.h"
#include "support/RecordingMessageBoxService.h"

#include "../pattern/piece/PieceTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Velira;

namespace SharedEdgePairsTestDetail {

// The pair list never owns its pairs; the test does.
struct Pairs
{
    ~Pairs()
    {
        for (SeamLinePair* pair : list)
            delete pair;
    }
    SeamLinePairList list;
    // The seam module's pair services, through which the pattern code makes and reads pairs.
    SeamLinePairServices pairServices;
    ScopedService<ISeamLinePairMaker> maker{&pairServices};
    ScopedService<ISeamLinePairSides> sides{&pairServices};
};

// Joins every boundary point of the piece with the earlier points at its position, as the seam
// preparation merges touching outlines, then measures every shape's boundary.
void MergeAndMeasure(Pattern& piece)
{
    std::vector<UBP*> points(piece.boundaryPoints.begin(), piece.boundaryPoints.end());
    for (std::size_t i = 0; i < points.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            if (Length(points[i]->position - points[j]->position) < 1e-3f &&
                points[i]->GetRoot() != points[j]->GetRoot()) {
                ASSERT_TRUE(points[i]->GetRoot()->Merge(points[j]->GetRoot()));
            }
        }
    }
    piece.UpdateBoundaryLength();
    piece.UpdateBoundaryPositions();
    for (Shape2D* shape : piece.InternalShapes)
        shape->UpdateBoundaryPositions();
}

// The seam preparation's pass over the piece: both indexes over the outline and the internal
// shapes, then the search on the one shape.
void PairOn(Pattern& piece, const Shape2D& shape, SeamLinePairList& pairs)
{
    Shape2D::SegmentPointsByRoot byRoot;
    Shape2D::SegmentOfPoint owners;
    piece.IndexSegmentPoints(byRoot, owners);
    for (const Shape2D* inner : piece.InternalShapes)
        inner->IndexSegmentPoints(byRoot, owners);
    shape.PairSharedEdges(byRoot, owners, pairs);
}

// A closed outline of the given boundary length, for the direction rule.
std::unique_ptr<Shape2D> OutlineOfLength(float boundaryLength, bool closed)
{
    auto shape = std::make_unique<Shape2D>();
    PatternTest::BuildStraightOutline(*shape, {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, closed);
    shape->m_LineList.boundaryLength = boundaryLength;
    return shape;
}

} // namespace SharedEdgePairsTestDetail

using namespace SharedEdgePairsTestDetail;

TEST(SharedEdgePairs, DirectionFollowsTheCloserLength)
{
    const auto here = OutlineOfLength(100.f, true);
    const auto closed = OutlineOfLength(100.f, true);
    const auto open = OutlineOfLength(100.f, false);
    struct Case
    {
        const char* name;
        float a, b;
        const Shape2D* other;
        float c, d;
        bool forward;
    };
    const std::vector<Case> cases = {
        {"forward 10 against backward 90", 0.2f, 0.3f, closed.get(), 0.6f, 0.7f, true},
        {"forward 90 against backward 10", 0.2f, 0.3f, closed.get(), 0.7f, 0.6f, false},
        {"forward wraps over the end", 0.9f, 0.1f, closed.get(), 0.95f, 0.15f, true},
        {"from 0 to 0 on a closed outline is all of it", 0.f, 0.f, closed.get(), 0.5f, 0.4f, true},
        {"open other outline cannot run forward from d below c", 0.2f, 0.3f, open.get(), 0.7f, 0.6f, false},
        {"open other outline, forward only", 0.2f, 0.3f, open.get(), 0.6f, 0.7f, true},
        {"equal differences go backward", 0.f, 0.5f, closed.get(), 0.25f, 0.75f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(here->PrefersForwardMatch(c.a, c.b, *c.other, c.c, c.d), c.forward);
    }
}

TEST(SharedEdgePairs, SideBySideShapesPairTheirCommonSideFromEachSide)
{
    VeliraTest::RecordingMessageBoxService boxes;
    // Two rectangles side by side in a square piece; the common side x = 50 is line 1 of the left
    // shape, running up, and the right shape's side is its line 3 (running down) or, with bend,
    // two lines through a point pushed that far to the left of the side.
    const auto run = [](float bend, int expectedPairs, int expectedFromRight) {
        SCOPED_TRACE(bend);
        Pattern piece({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
        PieceTest::AddSegmentsPerLine(piece, piece, 200.f);
        Shape2D* left = PieceTest::AddInternalShape(piece, {{20, 20}, {50, 20}, {50, 60}, {20, 60}}, true, false);
        std::vector<vec2> rightCorners = {{50, 20}, {80, 20}, {80, 60}, {50, 60}};
        if (bend != 0.f)
            rightCorners.emplace_back(50.f - bend, 40.f);
        Shape2D* right = PieceTest::AddInternalShape(piece, rightCorners, true, false);
        PieceTest::AddSegmentsPerLine(piece, *left, 200.f);
        PieceTest::AddSegmentsPerLine(piece, *right, 200.f);
        MergeAndMeasure(piece);

        Pairs fromLeft;
        PairOn(piece, *left, fromLeft.list);
        ASSERT_EQ(fromLeft.list.size(), static_cast<std::size_t>(expectedPairs));
        if (expectedPairs == 0)
            return;
        const SeamLinePair& pair = *fromLeft.list[0];
        EXPECT_EQ(pair.sewingKind, 0);
        EXPECT_EQ(pair.first.shape, left);
        EXPECT_EQ(pair.first.startLine, left->m_LineList[1]);
        EXPECT_EQ(pair.first.endLine, left->m_LineList[1]);
        EXPECT_TRUE(pair.first.isForward);
        EXPECT_TRUE(pair.first.isVirtualPair);
        EXPECT_EQ(pair.first.m_Color, vec3(0, 0, 0));
        EXPECT_FLOAT_EQ(pair.first.m_SegmentOutlineStart, left->m_SegmentList[1]->GetFirstPosition());
        EXPECT_FLOAT_EQ(pair.first.m_SegmentOutlineEnd, left->m_SegmentList[1]->GetLastPosition());
        // The right shape's side runs down where the left one runs up: the match goes backward over
        // the right shape's segments that lie on the side.
        EXPECT_EQ(pair.second.shape, right);
        EXPECT_FALSE(pair.second.isForward);
        EXPECT_TRUE(pair.second.isVirtualPair);
        const std::size_t sideSegments = bend == 0.f ? 1 : 2;
        ASSERT_EQ(pair.second.segments.size(), sideSegments);
        for (std::size_t i = 0; i < sideSegments; ++i)
            EXPECT_EQ(pair.second.segments[i], right->m_SegmentList[right->m_SegmentList.size() - 1 - i]);

        // The same edge from the other side: nothing looks at the pairs already made. A bent side
        // has a point of the right shape alone in its middle: no segment of it ends on the left one.
        Pairs fromRight;
        PairOn(piece, *right, fromRight.list);
        ASSERT_EQ(fromRight.list.size(), static_cast<std::size_t>(expectedFromRight));
        if (expectedFromRight == 0)
            return;
        EXPECT_EQ(fromRight.list[0]->first.shape, right);
        EXPECT_EQ(fromRight.list[0]->second.shape, left);
        EXPECT_EQ(fromRight.list[0]->second.segments, std::vector<Segment*>{left->m_SegmentList[1]});
    };
    run(0.f, 1, 1);
    // A bend within the touching tolerance still counts as straight ...
    run(0.05f, 1, 0);
    // ... one beyond it does not, and no other path of the right shape is straight either.
    run(0.5f, 0, 0);
    EXPECT_TRUE(boxes.shown.empty());
}

TEST(SharedEdgePairs, OutlinePathsMayNotPassAnotherBoundaryPoint)
{
    VeliraTest::RecordingMessageBoxService boxes;
    // The inner rectangle lies on the piece's bottom edge; its bottom side holds a middle point.
    // With a hole touching the bottom edge there, the middle point joins the hole's point and the
    // path along the inner shape passes a third piece boundary point: no pair.
    for (const bool withHole : {false, true}) {
        SCOPED_TRACE(withHole);
        Pattern piece({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
        PieceTest::AddSegmentsPerLine(piece, piece, 200.f);
        Shape2D* hole = nullptr;
        if (withHole) {
            hole = PieceTest::AddInternalShape(piece, {{50, 0}, {60, 10}, {40, 10}}, true, true);
            PieceTest::AddSegmentsPerLine(piece, *hole, 200.f);
        }
        Shape2D* inner = PieceTest::AddInternalShape(piece, {{0, 0}, {100, 0}, {100, 50}, {0, 50}}, true, false);
        PieceTest::AddSegmentsPerLine(piece, *inner, 50.f);
        ASSERT_EQ(inner->m_SegmentList[0]->points.size(), 3u);
        MergeAndMeasure(piece);
        ASSERT_EQ(inner->m_SegmentList[0]->points[1]->GetRoot()->shape, withHole ? hole : inner);

        Pairs fromPiece;
        PairOn(piece, piece, fromPiece.list);
        ASSERT_EQ(fromPiece.list.size(), withHole ? 0u : 1u);
        if (!withHole) {
            EXPECT_EQ(fromPiece.list[0]->first.startLine, piece.m_LineList[0]);
            EXPECT_EQ(fromPiece.list[0]->second.shape, inner);
            EXPECT_TRUE(fromPiece.list[0]->second.isForward);
            EXPECT_EQ(fromPiece.list[0]->second.segments, std::vector<Segment*>{inner->m_SegmentList[0]});
        }

        // The inner shape's shared side has a point between its ends: it is never examined, and
        // no other side of it lies on another shape.
        Pairs fromInner;
        PairOn(piece, *inner, fromInner.list);
        EXPECT_TRUE(fromInner.list.empty());
    }
    EXPECT_TRUE(boxes.shown.empty());
}
