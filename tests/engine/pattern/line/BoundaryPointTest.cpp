/*
 * Checks how boundary points of an outline and of an internal line are merged, searched and
 * inserted into segments. A merge links points through their parents, and GetRoot follows the
 * links to the one point that answers for the group. Searches and segment edges work with that
 * root, so after a merge they report its position and not that of the point they were given. The
 * tests share a fixture with two parallel chains of three points each, already linked as
 * neighbours, because merging depends on those links.
 */
#include "engine/pattern/line/SegmentEdge.h"
#include "engine/pattern/line/UBPList.h"
#include "engine/pattern/line/UBPOnSegmentList.h"
#include "engine/pattern/piece/Pattern.h"

#include "support/RecordingMessageBoxService.h"

#include <gtest/gtest.h>

using namespace Velira;

namespace BoundaryPointTestDetail {

// A pattern outline and an internal line of it, each with a few boundary points.
struct Fixture
{
    // The outline points lie at y = 0 and take indexes 0 to 2 in the list, the line points at y =
    // 5 take 3 to 5. The owner passed to AddPoint decides the boundary flag: the pattern sets it,
    // the internal shape does not.
    Fixture()
    {
        internal.m_Pattern = &pattern;
        for (int i = 0; i < 3; ++i)
            outlinePoints.push_back(points.AddPoint(vec2(10.f * i, 0), &pattern));
        for (int i = 0; i < 3; ++i)
            linePoints.push_back(points.AddPoint(vec2(10.f * i, 5), &internal));
        // Neighbours along each outline.
        for (auto* chain : {&outlinePoints, &linePoints}) {
            // Comparing i + 1 with the size keeps the last point from being linked past the end.
            // The chains stay open: the first point gets no prev and the last no next.
            for (std::size_t i = 0; i + 1 < chain->size(); ++i) {
                (*chain)[i]->next = (*chain)[i + 1];
                (*chain)[i + 1]->prev = (*chain)[i];
            }
        }
    }
    Pattern pattern;
    Shape2D internal;
    UBPList points{true};
    std::vector<UBP*> outlinePoints;
    std::vector<UBP*> linePoints;
};

} // namespace BoundaryPointTestDetail

using BoundaryPointTestDetail::Fixture;

TEST(BoundaryPoint, RootsAndBoundaryFlags)
{
    Fixture f;
    EXPECT_TRUE(f.outlinePoints[0]->isBoundary);
    EXPECT_FALSE(f.linePoints[0]->isBoundary);
    EXPECT_EQ(f.points[4]->index, 4);

    UBP* a = f.linePoints[0];
    EXPECT_EQ(a->GetRoot(), a);
    // A missing parent counts as being one's own root, so GetRoot must not follow it.
    a->parent = nullptr;
    EXPECT_EQ(a->GetRoot(), a);
    // A chain of links resolves to its last point.
    f.linePoints[0]->parent = f.linePoints[1];
    f.linePoints[1]->parent = f.linePoints[2];
    EXPECT_EQ(f.linePoints[0]->GetRoot(), f.linePoints[2]);
}

TEST(BoundaryPoint, MergeKeepsTheOutlinePointAsRoot)
{
    // Merging from either side must give the same root: the boundary point wins, whichever point
    // makes the call.
    for (bool fromOutline : {true, false}) {
        SCOPED_TRACE(fromOutline);
        Fixture f;
        UBP* outline = f.outlinePoints[1];
        UBP* line = f.linePoints[1];
        EXPECT_TRUE(fromOutline ? outline->Merge(line) : line->Merge(outline));
        EXPECT_EQ(line->GetRoot(), outline);
        EXPECT_EQ(outline->GetRoot(), outline);
        EXPECT_TRUE(outline->isMerged && line->isMerged);
        EXPECT_TRUE(outline->isShared && line->isShared);
        EXPECT_TRUE(line->isBoundary); // spread to the merged point
        EXPECT_EQ(outline->members, (std::set<UBP*>{outline, line}));
    }
}

TEST(BoundaryPoint, MergeIsRefusedForTwoBoundaryPointsAndForNeighbours)
{
    Fixture f;
    // Points 0 and 2 are not neighbours, so this refusal comes from both being on the boundary.
    // The next one comes from being neighbours, as neither line point is on the boundary.
    EXPECT_FALSE(f.outlinePoints[0]->Merge(f.outlinePoints[2]));
    EXPECT_FALSE(f.linePoints[0]->Merge(f.linePoints[1]));
    // A refused merge leaves flags and root untouched, while merging a point with itself counts as
    // success.
    EXPECT_FALSE(f.linePoints[0]->isMerged);
    EXPECT_EQ(f.linePoints[0]->GetRoot(), f.linePoints[0]);
    EXPECT_TRUE(f.linePoints[0]->Merge(f.linePoints[0]));
    // Between two internal points the caller's point gives way.
    EXPECT_TRUE(f.linePoints[0]->Merge(f.linePoints[2]));
    EXPECT_EQ(f.linePoints[0]->GetRoot(), f.linePoints[2]);
    // Groups that became neighbours through a merge are neighbours.
    EXPECT_TRUE(f.linePoints[1]->IsNeighbourOf(f.linePoints[0]));
}

TEST(BoundaryPoint, NearestRootPrefersTheSegmentsOwnPoints)
{
    // The line point (0, 5) is 4 away from (0, 1), inside the radius of 10, and the outline point
    // only 1 away.
    Fixture f;
    UBPOnSegmentList segment(true);
    segment.Append(f.linePoints[0]);
    segment.Append(f.linePoints[1]);
    UBP* entry = nullptr;
    // (0, 1) is nearer to the outline point (0, 0) but a segment point within the radius wins.
    EXPECT_EQ(f.points.FindNearestRoot(segment, entry, vec2(0, 1), 10.f), f.linePoints[0]);
    EXPECT_EQ(entry, f.linePoints[0]);
    // Beyond the segment's radius the pattern's roots are searched.
    EXPECT_EQ(f.points.FindNearestRoot(segment, entry, vec2(20, -1), 2.f), f.outlinePoints[2]);
    EXPECT_EQ(entry, f.outlinePoints[2]);
    // Set beforehand so that the check shows a failed search clearing the entry and not just
    // leaving it alone.
    entry = f.outlinePoints[0];
    EXPECT_EQ(f.points.FindNearestRoot(segment, entry, vec2(100, 100), 2.f), nullptr);
    EXPECT_EQ(entry, nullptr);
}

TEST(BoundaryPoint, NearestSpanAndInsertion)
{
    Fixture f;
    Pattern& owner = f.pattern;
    UBPOnSegmentList list(true);
    for (int i = 0; i < 5; ++i)
        list.Append(f.points.AddPoint(vec2(10.f * i, 20), &owner));
    UBP* between = f.points.AddPoint(vec2(25, 21), &owner);
    // The point at x = 25 lies beside the span from entry 2 (x = 20) to entry 3 (x = 30). A span
    // is named by its first entry, and an empty range returns its start.
    EXPECT_EQ(list.FindNearestSpan(between, 0, 4), 2);
    EXPECT_EQ(list.FindNearestSpan(between, 3, 3), 3);
    // Returns the index of the new entry, one past the start of span 2. The former entry 3 moves
    // up to 4.
    EXPECT_EQ(list.InsertNearest(between, 0, 4), 3);
    EXPECT_EQ(list[3]->point, between);
    EXPECT_TRUE(list[3]->isInserted);
    EXPECT_TRUE(between->isShared);
    EXPECT_EQ(list.size(), 6u);

    // A span of no length measures to its first point with the direction (1, 0).
    UBPOnSegmentList collapsed(true);
    UBP* p = f.points.AddPoint(vec2(0, 0), &owner);
    UBP* q = f.points.AddPoint(vec2(0, 0), &owner);
    collapsed.Append(p);
    collapsed.Append(q);
    UBP* probe = f.points.AddPoint(vec2(3, 4), &owner);
    EXPECT_EQ(collapsed.FindNearestSpan(probe, 0, 1), 0);
    // Takes the two ends of the nearest span as neighbours, which also has to work when both ends
    // coincide.
    probe->SetNeighbours(collapsed);
    EXPECT_EQ(probe->prev, p);
    EXPECT_EQ(probe->next, q);
}

TEST(BoundaryPoint, SpanRangeBeyondTheListIsAFailedCheckNotARead)
{
    VeliraTest::RecordingMessageBoxService boxes;
    // Announced before the call, since the failed check is reported through the message box
    // service.
    boxes.ExpectFatalErrors();
    Fixture f;
    UBPOnSegmentList list(true);
    list.Append(f.linePoints[0]);
    list.Append(f.linePoints[1]);
    // Span 1 would need an entry 2.
    EXPECT_EQ(list.FindNearestSpan(f.linePoints[2], 0, 2), 2);
    EXPECT_FALSE(boxes.shown.empty());
}

TEST(BoundaryPoint, SegmentEdgeEndsFollowTheMergedRoots)
{
    Fixture f;
    ASSERT_TRUE(f.outlinePoints[1]->Merge(f.linePoints[1]));
    SegmentEdge edge;
    edge.start = vec2(-1.f, -1.f);
    edge.end = vec2(-2.f, -2.f);
    // Without end points the stored ends answer.
    vec2 out;
    edge.GetStart(out);
    EXPECT_EQ(out, vec2(-1.f, -1.f));
    edge.GetEnd(out);
    EXPECT_EQ(out, vec2(-2.f, -2.f));
    EXPECT_EQ(edge.GetStartRoot(), nullptr);

    // This point itself lies at (10, 5), so the start read below can be (10, 0) only if the edge
    // goes through the root.
    edge.startPoint = f.linePoints[1]; // merged into the outline point at (10, 0)
    edge.endPoint = f.linePoints[2];
    EXPECT_EQ(edge.GetStartRoot(), f.outlinePoints[1]);
    EXPECT_EQ(edge.GetEndRoot(), f.linePoints[2]);
    // Calls through the base class must reach the same root lookup, not the stored ends.
    const Edge& asEdge = edge;
    asEdge.GetStart(out);
    EXPECT_EQ(out, f.outlinePoints[1]->position);
    asEdge.GetEnd(out);
    EXPECT_EQ(out, f.linePoints[2]->position);
}
