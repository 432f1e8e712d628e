#include "engine/pattern/line/CutGraph.h"
#include "engine/pattern/line/Segment.h"
#include "engine/pattern/line/UBPList.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

using namespace Velira;

namespace CutGraphTestDetail {

// Named boundary points and segments through them, as the seam preparation leaves them once the
// ends of the cutting lines are merged into the outline.
struct Layout
{
    UBP* Point(const std::string& name, const vec2& position)
    {
        UBP* point = points.AddPoint(position, nullptr);
        named[name] = point;
        return point;
    }
    Segment* Through(const std::vector<std::string>& names)
    {
        auto* segment = new Segment(0.f, 1.f, nullptr, true, nullptr, nullptr);
        for (const std::string& name : names)
            segment->points.Append(named.at(name));
        segments.push_back(segment);
        return segment;
    }
    // The region as the names of its segments' first points in walk order (the last point when the
    // segment is walked backwards).
    std::vector<std::string> Starts(const SegmentList& region, const std::vector<bool>& senses) const
    {
        std::vector<std::string> starts;
        for (std::size_t i = 0; i < region.size(); ++i) {
            const UBP* start = senses[i] ? region[i]->points.front()->GetRoot() : region[i]->points.back()->GetRoot();
            for (const auto& [name, point] : named) {
                if (point == start)
                    starts.push_back(name);
            }
        }
        return starts;
    }

    UBPList points{true};
    SegmentList segments{true};
    std::map<std::string, UBP*> named;
};

// The square A(0,0) B(10,0) C(10,10) D(0,10), its sides split at the middles of the right (R) and
// left (L) sides, counter-clockwise.
void AddSplitSquare(Layout& layout)
{
    layout.Point("A", {0, 0});
    layout.Point("B", {10, 0});
    layout.Point("R", {10, 5});
    layout.Point("C", {10, 10});
    layout.Point("D", {0, 10});
    layout.Point("L", {0, 5});
    for (const auto& [from, to] : std::vector<std::pair<std::string, std::string>>{
             {"A", "B"}, {"B", "R"}, {"R", "C"}, {"C", "D"}, {"D", "L"}, {"L", "A"}})
        layout.Through({from, to});
}

} // namespace CutGraphTestDetail

using CutGraphTestDetail::Layout;

TEST(CutGraph, ACutAcrossASquareGivesItsTwoHalves)
{
    Layout layout;
    CutGraphTestDetail::AddSplitSquare(layout);
    layout.Point("M", {5, 5});
    Segment* cut = layout.Through({"L", "M", "R"});
    const CutGraph graph(layout.segments);
    EXPECT_EQ(graph.nodes.size(), 6u);
    ASSERT_EQ(graph.edges.size(), 7u);
    EXPECT_EQ(graph.EdgeIndexOf(cut), 6);
    EXPECT_EQ(graph.NodeIndexOf(layout.named["M"]), -1); // an interior point is no node
    // The cut leaves its start towards +x and its end towards -x.
    EXPECT_FLOAT_EQ(graph.edges[6].startAngle, 0.f);
    EXPECT_FLOAT_EQ(graph.edges[6].endAngle, 180.f);
    EXPECT_TRUE(graph.HasNoDuplicateEdges());

    SegmentList starting;
    starting.push_back(cut);
    std::vector<SegmentList> regions;
    std::vector<std::vector<bool>> senses;
    ASSERT_TRUE(graph.FindRegions(starting, regions, senses));
    ASSERT_EQ(regions.size(), 2u); // the outer face is never walked
    EXPECT_EQ(layout.Starts(regions[0], senses[0]), (std::vector<std::string>{"L", "R", "C", "D"}));
    EXPECT_EQ(senses[0], (std::vector<bool>{true, true, true, true}));
    EXPECT_EQ(layout.Starts(regions[1], senses[1]), (std::vector<std::string>{"R", "L", "A", "B"}));
    EXPECT_EQ(senses[1], (std::vector<bool>{false, true, true, true}));
}

TEST(CutGraph, ADeadEndIsWalkedOutAndBack)
{
    Layout layout;
    CutGraphTestDetail::AddSplitSquare(layout);
    layout.Point("P", {4, 5});
    Segment* slit = layout.Through({"L", "P"});
    const CutGraph graph(layout.segments);
    SegmentList starting;
    starting.push_back(slit);
    std::vector<SegmentList> regions;
    std::vector<std::vector<bool>> senses;
    ASSERT_TRUE(graph.FindRegions(starting, regions, senses));
    // Both senses of the slit lie on the one face round the square.
    ASSERT_EQ(regions.size(), 1u);
    EXPECT_EQ(layout.Starts(regions[0], senses[0]), (std::vector<std::string>{"L", "P", "L", "A", "B", "R", "C", "D"}));
    EXPECT_EQ(regions[0][0], slit);
    EXPECT_EQ(regions[0][1], slit);
}

TEST(CutGraph, DuplicateEdgesNeedTheSamePointsNotJustTheSameEnds)
{
    Layout layout;
    layout.Point("A", {0, 0});
    layout.Point("B", {10, 0});
    layout.Point("M", {5, 0});
    layout.Point("N", {5, 2});
    layout.Through({"A", "M", "B"});
    layout.Through({"B", "N", "A"});
    EXPECT_TRUE(CutGraph(layout.segments).HasNoDuplicateEdges());
    layout.Through({"B", "M", "A"});
    EXPECT_FALSE(CutGraph(layout.segments).HasNoDuplicateEdges());
}

TEST(CutGraph, AWalkTurnsOntoTheLargestCounterClockwiseAngle)
{
    // Three edges leave O: towards +x (e0), +y (e1) and -x (e2). Arriving along e0 the walk looks back
    // towards +x: e1 is 90 degrees counter-clockwise from there, e2 180.
    Layout layout;
    layout.Point("O", {0, 0});
    layout.Point("X", {10, 0});
    layout.Point("Y", {0, 10});
    layout.Point("W", {-10, 0});
    layout.Through({"O", "X"});
    layout.Through({"O", "Y"});
    layout.Through({"O", "W"});
    const CutGraph graph(layout.segments);
    qint32 next = -1;
    bool forward = false;
    ASSERT_TRUE(graph.NextEdge(0, false, next, forward));
    EXPECT_EQ(next, 2);
    EXPECT_TRUE(forward);
    ASSERT_TRUE(graph.NextEdge(2, false, next, forward));
    EXPECT_EQ(next, 1);
    // At a node of one edge the walk turns back.
    ASSERT_TRUE(graph.NextEdge(1, true, next, forward));
    EXPECT_EQ(next, 1);
    EXPECT_FALSE(forward);
}

TEST(CutGraph, AWalkThatNeverClosesFailsInsteadOfLooping)
{
    // Two nodes joined by three edges whose recorded angles do not match a planar layout: from the
    // start the walk falls into a loop over the other two edges and would never come back.
    Layout layout;
    layout.Point("P", {0, 0});
    layout.Point("Q", {10, 0});
    for (int i = 0; i < 3; ++i)
        layout.Through({"P", "Q"});
    CutGraph graph(layout.segments);
    const float startAngles[3] = {0.f, 100.f, 50.f};
    const float endAngles[3] = {90.f, 180.f, 90.f};
    for (std::size_t i = 0; i < 3; ++i) {
        graph.edges[i].startAngle = startAngles[i];
        graph.edges[i].endAngle = endAngles[i];
    }
    SegmentList starting;
    starting.push_back(layout.segments[0]);
    std::vector<SegmentList> regions;
    std::vector<std::vector<bool>> senses;
    EXPECT_FALSE(graph.FindRegions(starting, regions, senses));
}
