/*
 * Checks how a merged graph is built from a garment's patterns and seams. Vertices sewn together,
 * directly or through others, become one node, other line vertices get nodes of their own, and
 * neighbours along a line are joined by an edge. Node numbers follow from the order of building,
 * seam groups first, so the tests can state them outright and use NodeOf to get from a pattern's
 * vertex to its node. The graph reads the garment in its constructor, so patterns, seams and gaps
 * have to be in place before that.
 */
#include "engine/scene/graph/MergedGraph.h"

#include "FakeGarment.h"
#include "support/RecordingMessageBoxService.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace Velira;
using namespace FakeGarmentDetail;

namespace MergedGraphTestDetail {

// A vertex without a node fails the test but returns 0 instead of reading the end iterator. As 0
// is also a real node number, the failure message is what tells the two apart.
std::uint32_t NodeOf(const MergedGraph& graph, std::int32_t pattern, std::int32_t vertex)
{
    const auto found = graph.nodeMap.find(PLIndex{pattern, vertex});
    EXPECT_NE(found, graph.nodeMap.end()) << pattern << "/" << vertex;
    return found == graph.nodeMap.end() ? 0u : found->second;
}

// One pattern with the vertices 0 .. count - 1 on one outline line in order.
FakePattern& AddLinePattern(FakeGarment& g, int count)
{
    std::vector<vec2> flat;
    std::vector<std::uint32_t> vertices;
    for (int k = 0; k < count; ++k) {
        flat.push_back(vec2(static_cast<float>(k), 0.0f));
        vertices.push_back(static_cast<std::uint32_t>(k));
    }
    FakePattern& p = g.AddPattern(flat);
    p.AddLine(vertices);
    return p;
}

// Both sides must have the same number of vertices, otherwise the graph's constructor reports a
// failed check.
void Sew(FakeGarment& g, std::vector<std::uint32_t> side0, std::vector<std::uint32_t> side1)
{
    GarmentSeam seam;
    seam.vertices[0] = std::move(side0);
    seam.vertices[1] = std::move(side1);
    g.seams.push_back(seam);
}

} // namespace MergedGraphTestDetail

using namespace MergedGraphTestDetail;

TEST(MergedGraph, SeamJoinsTheTwoPanels)
{
    FakeGarment garment;
    MakeTwoPanels(garment);
    const MergedGraph graph(&garment);
    EXPECT_EQ(garment.indexUpdates, 1);

    // Seam groups first, then the remaining line vertices pattern by pattern.
    struct Expected
    {
        std::int32_t pattern, vertex;
        std::uint32_t node;
    } const expected[] = {{0, 2, 0}, {1, 0, 0}, {0, 3, 1}, {1, 3, 1}, {0, 0, 2},
                          {0, 1, 3}, {0, 4, 4}, {0, 5, 5}, {1, 1, 6}, {1, 2, 7}};
    for (const Expected& e : expected)
        EXPECT_EQ(NodeOf(graph, e.pattern, e.vertex), e.node) << e.pattern << "/" << e.vertex;
    // Six line vertices of pattern 0 and four of pattern 1 make ten, and the two sewn pairs each
    // save one node.
    ASSERT_EQ(graph.nodes.size(), 8u);
    for (std::size_t n = 0; n < graph.nodes.size(); ++n)
        EXPECT_EQ(graph.nodes[n]->number, static_cast<std::int32_t>(n));
    EXPECT_EQ(graph.nodes[0]->members, (std::set<PLIndex>{{0, 2}, {1, 0}}));

    // Nine edges: the sewn sides are one, seen from both panels.
    EXPECT_EQ(graph.edges.size(), 9u);
    // The order of the two numbers does not matter for the lookup, and the edge still starts at
    // node 0.
    const MergedGraphEdge* seam = graph.FindEdge(1, 0);
    ASSERT_NE(seam, nullptr);
    EXPECT_EQ(seam, graph.FindEdge(0, 1));
    EXPECT_EQ(seam->firstNode, 0u);
    ASSERT_EQ(seam->parts.size(), 2u);
    // Each panel adds its own mesh edge, turned where necessary so that both run from node 0 to
    // node 1.
    for (const MeshEdge& part : seam->parts) {
        EXPECT_TRUE(graph.nodes[0]->members.count(part.ends.first)) << "parts start at the first node";
        EXPECT_TRUE(graph.nodes[1]->members.count(part.ends.second));
    }
    // The sides measure 10 and 10.198, and the edge takes their mean of 10.099.
    EXPECT_NEAR(seam->length, (10.0f + std::sqrt(104.0f)) / 2.0f, 1e-4f);
    EXPECT_NEAR(graph.FindEdge(2, 4)->length, 10.0f, 1e-5f);
    // These nodes lie on different patterns and neither is sewn.
    EXPECT_EQ(graph.FindEdge(2, 7), nullptr);

    // Neighbours in the order the edges were made: bottom of pattern 0, the seam, bottom of 1.
    const auto& around = graph.nodes[0]->neighbours;
    ASSERT_EQ(around.size(), 3u);
    EXPECT_EQ(around[0]->number, 3);
    EXPECT_EQ(around[1]->number, 1);
    EXPECT_EQ(around[2]->number, 6);
}

TEST(MergedGraph, SewnVerticesGroupIntoOneNode)
{
    struct Case
    {
        std::string name;
        std::vector<std::vector<std::uint32_t>> seams; // pairs of one-vertex sides, in order
        std::set<PLIndex> firstNode;
        std::size_t nodeCount;
    };
    // Six vertices give six nodes, less one for each sewing that joins two separate groups. Sewing
    // the same pair again joins nothing new, so five remain. In the fourth case 0-1 and 2-3 are
    // groups already when 1-3 unites them, so 6 - 3 = 3 nodes remain, and all four vertices have
    // to lead to the same one.
    const Case cases[] = {
        {"one pair", {{0, 3}}, {{0, 0}, {0, 3}}, 5},
        {"the same pair twice", {{0, 3}, {3, 0}}, {{0, 0}, {0, 3}}, 5},
        {"a chain a-b, b-c", {{1, 3}, {3, 5}}, {{0, 1}, {0, 3}, {0, 5}}, 4},
        {"two groups joined later", {{0, 1}, {2, 3}, {1, 3}}, {{0, 0}, {0, 1}, {0, 2}, {0, 3}}, 3},
        {"a larger pair joins a group", {{2, 4}, {5, 2}}, {{0, 2}, {0, 4}, {0, 5}}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeGarment garment;
        AddLinePattern(garment, 6);
        for (const auto& pair : c.seams)
            Sew(garment, {pair[0]}, {pair[1]});
        const MergedGraph graph(&garment);
        ASSERT_EQ(graph.nodes.size(), c.nodeCount);
        EXPECT_EQ(graph.nodes[0]->members, c.firstNode);
        for (const PLIndex& member : c.firstNode)
            EXPECT_EQ(NodeOf(graph, member.pattern, member.vertex), 0u);
    }
}

TEST(MergedGraph, GapsAndSewnNeighboursMakeNoEdge)
{
    FakeGarment garment;
    FakePattern& p = AddLinePattern(garment, 5);
    // The flag belongs to the later vertex of the pair, so index 2 breaks the step from 1 to 2.
    p.lines[0].continuous[2] = false; // the line's mesh points jump from 1 to 2
    Sew(garment, {3}, {4});           // 3 and 4 become one node
    const MergedGraph graph(&garment);

    const std::uint32_t n1 = NodeOf(graph, 0, 1), n2 = NodeOf(graph, 0, 2), n3 = NodeOf(graph, 0, 3);
    EXPECT_EQ(NodeOf(graph, 0, 4), n3);
    EXPECT_EQ(graph.FindEdge(n1, n2), nullptr);
    EXPECT_NE(graph.FindEdge(n2, n3), nullptr);
    // Of the four steps along the line, 1-2 is a gap and 3-4 would join a node to itself.
    EXPECT_EQ(graph.edges.size(), 2u); // 0-1 and 2-3
}

// A null garment is allowed and gives an empty graph.
TEST(MergedGraph, NoGarmentNoGraph)
{
    const MergedGraph graph(nullptr);
    EXPECT_TRUE(graph.nodes.empty());
    EXPECT_TRUE(graph.edges.empty());
}

TEST(MergedGraph, SeamWithSidesOfDifferentLengthIsAFailedCheck)
{
    // Set up before the graph, because the check fails inside its constructor.
    VeliraTest::RecordingMessageBoxService boxes;
    boxes.ExpectFatalErrors();
    FakeGarment garment;
    AddLinePattern(garment, 4);
    Sew(garment, {0, 1}, {3});
    const MergedGraph graph(&garment);
    // The end of the program is requested once, but the constructor still finishes. Had vertices 0
    // and 3 been sewn, three nodes would remain instead of four.
    EXPECT_EQ(boxes.programEndRequests, 1);
    EXPECT_EQ(graph.nodes.size(), 4u); // the seam is left out
}
