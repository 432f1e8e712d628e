/*
 * Checks routes over a garment's merged graph: searching for the cheapest one, rebuilding a path
 * from its waypoints, comparing points, appending and joining paths, and turning a path into
 * stretches of pattern lines. A route is a list of parts, and a part is a start and an end point,
 * both given as an edge and a position t on it, so expected results are written as such lists and
 * compared by ExpectParts. Edges are compared by pointer, so the tests look them up in the graph
 * they search. The edges also carry a usable flag that steers the search: one test clears it by
 * hand, and Rebuild leaves it changed.
 */
#include "engine/scene/graph/MergedGraphPath.h"
#include "engine/scene/graph/MergedGraph.h"

#include "FakeGarment.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Velira;
using namespace FakeGarmentDetail;

namespace MergedGraphPathTestDetail {

using Part = MergedGraphEdgePart;

// A part along one edge. From may be larger than to, which means the edge is travelled from its
// second node towards its first.
Part P(MergedGraphEdge* edge, float from, float to)
{
    return Part(MergedGraphPoint(edge, from), MergedGraphPoint(edge, to));
}

// The waypoints stay empty, so a test that needs them has to set them afterwards.
MergedGraphPath PathOf(std::vector<Part> parts)
{
    MergedGraphPath path;
    path.parts = std::move(parts);
    return path;
}

// A size mismatch ends this helper, because the loop would otherwise read past the shorter list,
// but the calling test goes on. Edges must be identical, while positions may differ by rounding.
void ExpectParts(const std::vector<Part>& actual, const std::vector<Part>& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(actual[i].start.edge, expected[i].start.edge);
        EXPECT_EQ(actual[i].end.edge, expected[i].end.edge);
        EXPECT_NEAR(actual[i].start.t, expected[i].start.t, 1e-6f);
        EXPECT_NEAR(actual[i].end.t, expected[i].end.t, 1e-6f);
    }
}

// The square ring's graph with its four edges by name.
class MergedGraphOnSquare : public ::testing::Test
{
protected:
    // Fills the garment and hands back its address, so that the garment is complete before the
    // graph's constructor reads it.
    static FakeGarment* Made(FakeGarment& g)
    {
        MakeSquareRing(g);
        return &g;
    }

    // The order of these members matters: the garment is built first, then filled and read while
    // the graph is initialized, and the edges are looked up last.
    FakeGarment garment;
    MergedGraph graph{Made(garment)};
    // The names give the nodes in order of t, so e30 has t = 0 at node 3 and t = 1 at node 0. Each
    // side is 10 long.
    MergedGraphEdge* e01 = graph.FindEdge(0, 1);
    MergedGraphEdge* e12 = graph.FindEdge(1, 2);
    MergedGraphEdge* e23 = graph.FindEdge(2, 3);
    MergedGraphEdge* e30 = graph.FindEdge(3, 0);
};

} // namespace MergedGraphPathTestDetail

using namespace MergedGraphPathTestDetail;

TEST(MergedGraphPath, ShortestPathTakesTheShorterWayRound)
{
    FakeGarment garment;
    MakeTwoPanels(garment);
    MergedGraph graph(&garment);
    // From (0,0) to the top of the seam: 30 over the left and top sides, 30.1 along the bottom.
    std::vector<MergedGraphEdge*> route;
    // The seam edge counts with the mean length of its two sides, (10 + 10.198) / 2 = 10.099, so
    // the way along the bottom costs 10 + 10 + 10.099 and loses narrowly.
    EXPECT_NEAR(graph.ShortestPath(2, 1, route), 30.0f, 1e-4f);
    EXPECT_EQ(route, (std::vector<MergedGraphEdge*>{graph.FindEdge(2, 4), graph.FindEdge(4, 1)}));

    // From a node to itself the cost is 0, and the two edges left in route by the search above
    // must be gone.
    EXPECT_EQ(graph.ShortestPath(3, 3, route), 0.0f);
    EXPECT_TRUE(route.empty());
}

TEST_F(MergedGraphOnSquare, NodeWithoutUsableEdgesHasNoPathEvenToItself)
{
    // Node 0 touches just these two edges, so switching both off cuts it out of the graph.
    e01->usable = false;
    e30->usable = false;
    // Starts with an edge in it to show that a failed search empties the route too.
    std::vector<MergedGraphEdge*> route{e12};
    // -1 stands for no path. It differs from the 0 a node gets to itself while it still has a
    // usable edge.
    EXPECT_EQ(graph.ShortestPath(0, 0, route), -1.0f);
    EXPECT_TRUE(route.empty());
    EXPECT_EQ(graph.ShortestPath(0, 2, route), -1.0f);
    EXPECT_TRUE(route.empty());
    // The way through node 0 is closed, which leaves 1-2-3 with 10 + 10.
    EXPECT_NEAR(graph.ShortestPath(1, 3, route), 20.0f, 1e-5f);
    EXPECT_EQ(route, (std::vector<MergedGraphEdge*>{e12, e23}));
}

// The laid parts are what the path already holds up to the start point, and they limit how the
// search may leave that point.
TEST_F(MergedGraphOnSquare, FindPathCases)
{
    struct Case
    {
        std::string name;
        MergedGraphPoint start, end;
        std::vector<Part> laid;
        std::vector<Part> expected;
    };
    // For equal costs, leaving e01 at node 0 and entering e23 at node 2 costs 5 + 20 + 5 = 30,
    // while entering at node 3 costs 5 + 10 + 5 = 20 and is met before the other route of 20.
    // Equal points still give one part of zero length, but a start on a node adds no such part on
    // its own edge. In the last case the direct way back would cost 4, yet it would run over the
    // laid part, so the route goes round the whole ring for 5 + 30 + 1 = 36.
    const Case cases[] = {
        {"same unused edge", {e01, 0.2f}, {e01, 0.7f}, {}, {P(e01, 0.2f, 0.7f)}},
        {"same place", {e01, 0.4f}, {e01, 0.4f}, {}, {P(e01, 0.4f, 0.4f)}},
        // Opposite sides: four choices, two of cost 20; the first of them in the order
        // (first, first), (first, second), (second, first), (second, second) wins.
        {"equal costs", {e01, 0.5f}, {e23, 0.5f}, {}, {P(e01, 0.5f, 0), P(e30, 1, 0), P(e23, 1, 0.5f)}},
        {"start on a node", {e01, 0.0f}, {e23, 0.5f}, {}, {P(e30, 1, 0), P(e23, 1, 0.5f)}},
        {"going on along the laid edge", {e01, 0.5f}, {e01, 0.8f}, {P(e01, 0.2f, 0.5f)}, {P(e01, 0.5f, 0.8f)}},
        {"no turning back on the laid edge",
         {e01, 0.5f},
         {e01, 0.1f},
         {P(e01, 0.2f, 0.5f)},
         {P(e01, 0.5f, 1), P(e12, 0, 1), P(e23, 0, 1), P(e30, 0, 1), P(e01, 0, 0.1f)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MergedGraphPath out;
        out.waypoints.push_back({e12, 0.3f}); // emptied by the search
        graph.FindPath(c.start, PathOf(c.laid), c.end, out);
        ExpectParts(out.parts, c.expected);
        EXPECT_TRUE(out.waypoints.empty());
    }
}

TEST_F(MergedGraphOnSquare, RebuildAvoidsWhatEarlierStretchesUse)
{
    // The first stretch goes round by the left side; the second must come back by the right.
    MergedGraphPath path;
    // By the left the first stretch costs 2 + 10 + 5 = 17, by the right 8 + 10 + 5 = 23.
    path.waypoints = {{e01, 0.2f}, {e23, 0.5f}, {e01, 0.8f}};
    path.parts.push_back(P(e12, 0, 1)); // stale parts go
    path.Rebuild(graph);
    // The two parts on e23 run the same way and touch at the middle waypoint, but Rebuild leaves
    // them separate, whereas Join would merge them.
    ExpectParts(path.parts,
                {P(e01, 0.2f, 0), P(e30, 1, 0), P(e23, 1, 0.5f), P(e23, 0.5f, 0), P(e12, 1, 0), P(e01, 1, 0.8f)});
    // Waypoints are the input of Rebuild and survive it, unlike those of the path FindPath writes
    // to.
    EXPECT_EQ(path.waypoints.size(), 3u);
    // The flags stay as the last search left them: the first stretch's edges off, the rest on.
    EXPECT_FALSE(e30->usable);
    EXPECT_TRUE(e12->usable);
}

TEST(MergedGraphPath, UnreachableWaypointGetsNoParts)
{
    FakeGarment garment;
    MakeSquareRing(garment);
    // Its nodes are numbered after those of the first ring, which makes 4-5 its first edge.
    MakeSquareRing(garment); // a second, separate piece
    MergedGraph graph(&garment);
    MergedGraphEdge* near01 = graph.FindEdge(0, 1);
    MergedGraphEdge* near23 = graph.FindEdge(2, 3);
    MergedGraphEdge* far01 = graph.FindEdge(4, 5);
    // Without this edge the searches below would get an unset point and prove nothing about
    // separate pieces.
    ASSERT_NE(far01, nullptr);

    MergedGraphPath out;
    graph.FindPath({near01, 0.5f}, MergedGraphPath(), {far01, 0.5f}, out);
    EXPECT_TRUE(out.parts.empty());

    MergedGraphPath path;
    path.waypoints = {{near01, 0.5f}, {near23, 0.5f}, {far01, 0.5f}};
    path.Rebuild(graph);
    MergedGraphPath first;
    graph.FindPath({near01, 0.5f}, MergedGraphPath(), {near23, 0.5f}, first);
    // The stretch to the unreachable last waypoint adds nothing, and the stretch laid before it
    // stays as a search of its own would give it.
    ExpectParts(path.parts, first.parts);
}

TEST(MergedGraphPath, SamePlace)
{
    // These edges belong to no graph, since the comparison needs just their node numbers and t.
    // The edge ba is ab read backwards, so t on one is 1 - t on the other, and de shares no node
    // with the rest.
    MergedGraphEdge ab(0, 1), ba(1, 0), bc(1, 2), de(3, 4);
    // A difference of 0.0005 in t still counts as the same place and 0.002 does not. Points on
    // different edges can match at a common node: 0.9995 on ab and 0.0005 on bc are both at node
    // 1.
    struct Case
    {
        std::string name;
        MergedGraphPoint p, q;
        bool same;
    } const cases[] = {
        {"close on one edge", {&ab, 0.3f}, {&ab, 0.3005f}, true},
        {"apart on one edge", {&ab, 0.3f}, {&ab, 0.302f}, false},
        {"one edge read both ways", {&ab, 0.3f}, {&ba, 0.7f}, true},
        {"both at the shared node", {&ab, 0.9995f}, {&bc, 0.0005f}, true},
        {"edges meet, points do not", {&ab, 0.5f}, {&bc, 0.5f}, false},
        {"edges apart", {&ab, 0.0f}, {&de, 0.0f}, false},
        {"unset point", {nullptr, 0.0f}, {&ab, 0.0f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.p.IsSamePlace(c.q), c.same);
        // The answer must not depend on which of the two points is asked.
        EXPECT_EQ(c.q.IsSamePlace(c.p), c.same);
    }
}

TEST(MergedGraphPath, AppendDropsDegenerateParts)
{
    MergedGraphEdge a(0, 1), b(1, 2);
    MergedGraphPath path;
    // The part is just 0.0005 long in t and is dropped. With no part left, the waypoint is not
    // taken over either.
    MergedGraphPath onlyDegenerate = PathOf({P(&a, 0.5f, 0.5005f)});
    onlyDegenerate.waypoints = {{&a, 0.5f}};
    path.Append(onlyDegenerate);
    EXPECT_TRUE(path.parts.empty());
    EXPECT_TRUE(path.waypoints.empty());

    // The first part has no length and goes. The last one also covers no distance, as both its
    // ends are at node 1, but it leads from one edge to another and is kept.
    MergedGraphPath mixed = PathOf({P(&a, 0.2f, 0.2f), P(&a, 0.2f, 1), Part({&a, 1}, {&b, 0})});
    mixed.waypoints = {{&a, 0.2f}, {&b, 0.0f}};
    path.Append(mixed);
    ExpectParts(path.parts, {P(&a, 0.2f, 1), Part({&a, 1}, {&b, 0})});
    EXPECT_EQ(path.waypoints.size(), 2u);
}

TEST(MergedGraphPath, PointOnASeamHasAPositionOnEachPanel)
{
    FakeGarment garment;
    MakeTwoPanels(garment);
    MergedGraph graph(&garment);
    const MergedGraphPoint middle(graph.FindEdge(0, 1), 0.5f);
    std::vector<vec3> placed;
    // A seam edge has one side on each panel. The sides lie apart in space and each panel has its
    // own flat coordinates, so a single point gives two positions, with pattern 0 first.
    middle.GetPositions3D(&garment, placed);
    ASSERT_EQ(placed.size(), 2u);
    EXPECT_EQ(placed[0], vec3(20, 5, 0));
    EXPECT_EQ(placed[1], vec3(20, 5, 1));
    std::vector<vec2> flat;
    middle.GetPositions2D(&garment, flat);
    EXPECT_EQ(flat, (std::vector<vec2>{{20, 5}, {0, 5}}));
}

TEST_F(MergedGraphOnSquare, JoinCases)
{
    struct Case
    {
        std::string name;
        std::vector<Part> mine, other;
        bool reverse;
        bool joined;
        std::vector<Part> expected;
    };
    // Where the two lists meet, a part that runs back over its neighbour is taken off it: 0.2 to
    // 0.8 followed by 0.8 to 0.5 leaves 0.2 to 0.5. A part that goes on in the same direction is
    // merged, so 0.2 to 0.5 and 0.5 to 0.9 become 0.2 to 0.9. Join reports false when nothing is
    // left, when the ends do not meet and when this path is empty, and the result then has no
    // parts.
    const Case cases[] = {
        {"concatenation",
         {P(e01, 0.2f, 1)},
         {P(e12, 0, 1), P(e23, 0, 0.5f)},
         false,
         true,
         {P(e01, 0.2f, 1), P(e12, 0, 1), P(e23, 0, 0.5f)}},
        // The other path starts where this one starts; listed first and reversed, the result runs
        // from its far end to this path's end (its first part fits only turned round).
        {"reversed in front",
         {P(e01, 0, 0.8f)},
         {P(e30, 1, 0), P(e23, 1, 0.5f)},
         true,
         true,
         {P(e23, 0.5f, 1), P(e30, 0, 1), P(e01, 0, 0.8f)}},
        {"running straight back cancels",
         {P(e01, 0.2f, 1), P(e12, 0, 1)},
         {P(e12, 1, 0)},
         false,
         true,
         {P(e01, 0.2f, 1)}},
        {"partly back leaves the rest", {P(e01, 0.2f, 0.8f)}, {P(e01, 0.8f, 0.5f)}, false, true, {P(e01, 0.2f, 0.5f)}},
        {"going on along one edge merges",
         {P(e01, 0.2f, 0.5f)},
         {P(e01, 0.5f, 0.9f)},
         false,
         true,
         {P(e01, 0.2f, 0.9f)}},
        {"everything cancels", {P(e12, 0, 1)}, {P(e12, 1, 0)}, false, false, {}},
        {"not meeting", {P(e01, 0.2f, 0.4f)}, {P(e23, 0.1f, 0.3f)}, false, false, {}},
        {"nothing to join", {}, {P(e23, 0.1f, 0.3f)}, false, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Filled beforehand, so the checks below also show that old contents go, even when joining
        // fails.
        MergedGraphPath out = PathOf({P(e30, 0, 1)});
        out.waypoints = {{e30, 0.0f}};
        EXPECT_EQ(PathOf(c.mine).Join(PathOf(c.other), c.reverse, out), c.joined);
        ExpectParts(out.parts, c.expected);
        EXPECT_TRUE(out.waypoints.empty());
    }
}

TEST(MergedGraphPath, ParametricLinesFollowShapesAndPatterns)
{
    FakeGarment garment;
    MakeTwoPanels(garment);
    MergedGraph graph(&garment);
    FakePattern& left = *garment.patterns[0];
    FakePattern& right = *garment.patterns[1];
    MergedGraphEdge* bottomA = graph.FindEdge(2, 3);     // (0,0)-(10,0) of pattern 0
    MergedGraphEdge* bottomB = graph.FindEdge(3, 0);     // (10,0)-(20,0) of pattern 0
    MergedGraphEdge* inner = graph.FindEdge(3, 5);       // the internal line
    MergedGraphEdge* rightBottom = graph.FindEdge(0, 6); // pattern 1's bottom

    struct Case
    {
        std::string name;
        std::vector<Part> parts;
        std::vector<PathLineStretch> expected;
    };
    // Shapes and lines are compared by address, so the expected stretches use the garment's own
    // objects.
    Line* b0 = left.lines[0].line.get();
    Line* i0 = left.lines[4].line.get();
    Line* b1 = right.lines[0].line.get();
    // Node 3 halves the bottom line of pattern 0, so bottomA covers positions 0 to 0.5 and bottomB
    // 0.5 to 1. Neighbouring parts on one line become one stretch, and a change of shape starts a
    // new one. The direction is true where positions rise along the path.
    const Case cases[] = {
        {"along one outline line", {P(bottomA, 0, 1), P(bottomB, 0, 1)}, {{left.outline.get(), b0, b0, 0, 1, true}}},
        {"backwards", {P(bottomB, 1, 0), P(bottomA, 1, 0)}, {{left.outline.get(), b0, b0, 1, 0, false}}},
        {"across the seam",
         {P(bottomA, 0, 1), P(bottomB, 0, 1), P(rightBottom, 0, 1)},
         {{left.outline.get(), b0, b0, 0, 1, true}, {right.outline.get(), b1, b1, 0, 1, true}}},
        {"onto an internal shape",
         {P(bottomA, 0, 1), P(inner, 0, 1)},
         {{left.outline.get(), b0, b0, 0, 0.5f, true}, {left.internalShapes[0].get(), i0, i0, 0, 1, true}}},
        {"no parts", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Three entries to begin with, so the case without parts shows that the output is replaced
        // and not appended to.
        std::vector<PathLineStretch> lines(3);
        PathOf(c.parts).ToParametricLines(&garment, lines);
        ASSERT_EQ(lines.size(), c.expected.size());
        for (std::size_t i = 0; i < lines.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(lines[i].shape, c.expected[i].shape);
            EXPECT_EQ(lines[i].startLine, c.expected[i].startLine);
            EXPECT_EQ(lines[i].endLine, c.expected[i].endLine);
            EXPECT_NEAR(lines[i].startPosition, c.expected[i].startPosition, 1e-5f);
            EXPECT_NEAR(lines[i].endPosition, c.expected[i].endPosition, 1e-5f);
            EXPECT_EQ(lines[i].direction, c.expected[i].direction);
        }
    }
}
