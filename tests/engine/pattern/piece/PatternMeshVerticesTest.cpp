/*
 * Checks how a piece answers questions about its mesh: which vertices count as one after welding,
 * which triangles share an edge, which triangles have collapsed, and where vertices go when the
 * mesh is moved or mirrored. Most tests write a small mesh straight into the piece, so that vertex
 * and triangle numbers are known and results can be compared exactly; the last one meshes a
 * rectangle instead. Tables follow from one another: weld groups decide which corners coincide,
 * the edge table is built from raw or welded corners, and neighbour and opposite-vertex queries
 * are asked after that.
 */
#include "engine/pattern/piece/Pattern.h"

#include "PieceTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

using namespace Velira;
using PieceTest::DoubleArea;
using PieceTest::MakeRectanglePiece;
using PieceTest::Position3DOf;

namespace PatternMeshVerticesTestDetail {

// A piece whose 2D and 3D meshes are the given vertices and triangles (3D = 2D with z = 0).
std::unique_ptr<Pattern> MakeMeshPiece(const std::vector<vec2>& points, const std::vector<quint32>& corners)
{
    // The rectangle only supplies a constructed piece. Its mesh arrays are replaced below without
    // meshing, so weld groups and edge tables are left for each test to fill.
    auto piece = MakeRectanglePiece(10.f, 10.f, 10.f);
    piece->positions = points;
    piece->vertexCount = static_cast<quint32>(points.size());
    piece->triangles = corners;
    // Counts are stored apart from the arrays and must agree with them: six corners give two
    // triangles.
    piece->triangleCount = static_cast<quint32>(corners.size() / 3);
    piece->positions3D.clear();
    for (const vec2& p : points) {
        // 3D positions are a flat list of three floats per vertex, so vertex v starts at 3 * v.
        piece->positions3D.push_back(p.x);
        piece->positions3D.push_back(p.y);
        piece->positions3D.push_back(0.f);
    }
    return piece;
}

// The unit square as two triangles sharing the diagonal 0-2.
std::unique_ptr<Pattern> MakeWeldSquare()
{
    return MakeMeshPiece({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {0, 1, 2, 0, 2, 3});
}

} // namespace PatternMeshVerticesTestDetail

using namespace PatternMeshVerticesTestDetail;

TEST(PatternMeshVertices, WeldGroupsKeepTheLowestVertexAsRepresentative)
{
    auto piece = MakeMeshPiece(std::vector<vec2>(10, vec2()), {});
    for (qint32 v = 0; v < 10; ++v)
        EXPECT_EQ(piece->GetWeldRepresentative(v), v) << "nothing welded yet";
    // One set per vertex has to exist before vertices are welded, as the sets are indexed by
    // vertex number.
    piece->WeldGroups.assign(10, {});
    piece->WeldVertices(7, 3);
    piece->WeldVertices(3, 5);
    // Vertex 5 already belongs to 3, so welding 9 to it must put 9 into the group of 3 rather than
    // start a group at 5.
    piece->WeldVertices(9, 5);
    for (qint32 v : {3, 5, 7, 9})
        EXPECT_EQ(piece->GetWeldRepresentative(v), 3) << v;
    // The representative's set lists the whole group including itself, while any other member's
    // set names just the representative.
    EXPECT_EQ(piece->WeldGroups[3], (std::set<qint32>{3, 5, 7, 9}));
    EXPECT_EQ(piece->WeldGroups[9], (std::set<qint32>{3}));
    EXPECT_EQ(piece->GetWeldRepresentative(4), 4);
}

TEST(PatternMeshVertices, PairRepresentativeIsOnlyASmallerPair)
{
    auto piece = MakeWeldSquare();
    struct Case
    {
        std::set<std::pair<qint32, qint32>> group;
        std::pair<qint32, qint32> expected;
    };
    // Pairs are pattern index, then vertex, and compare in that order: {1, 10} is below {2, 4}
    // because 1 < 2, although 10 > 4. In the last case the set contains {2, 4} itself, which marks
    // it as the representative, so the smaller {1, 0} beside it is not taken.
    const Case cases[] = {
        {{{2, 10}}, {2, 4}},        // a larger pair does not replace the vertex
        {{{1, 10}}, {1, 10}},       // a lower pattern index does
        {{{2, 1}}, {2, 1}},         // the same pattern, a lower vertex
        {{{1, 0}, {2, 4}}, {2, 4}}, // a representative's own set
    };
    for (const Case& c : cases) {
        piece->SeamWeldGroups.assign(5, {});
        piece->SeamWeldGroups[4] = c.group;
        piece->SeamContactGroups = piece->SeamWeldGroups;
        EXPECT_EQ(piece->GetSeamWeldRepresentative({2, 4}), c.expected);
        EXPECT_EQ(piece->GetSeamContactRepresentative({2, 4}), c.expected);
    }
}

TEST(PatternMeshVertices, RawEdgeTableNeighboursAndTriangleQueries)
{
    auto piece = MakeWeldSquare();
    piece->BuildEdgeTable(piece->EdgeTable, piece->EdgeTriangles, false);
    // Four sides and the diagonal, which is counted once although both triangles have it.
    ASSERT_EQ(piece->EdgeTriangles.size(), 5u);
    ElementInfo diagonal;
    ASSERT_TRUE(piece->EdgeTable.Find(2, 0, diagonal));
    EXPECT_EQ(piece->EdgeTriangles[static_cast<std::size_t>(diagonal.value)], (std::vector<qint32>{0, 1}));
    piece->BuildTriangleNeighbours();
    EXPECT_EQ(piece->TriangleNeighbours[0], (std::vector<qint32>{1}));
    EXPECT_EQ(piece->FindNeighbourAcrossEdge(0, 2, 0), 1);
    // Edge 0-1 is on the outline, so there is no triangle beyond it and the result is -1.
    EXPECT_EQ(piece->FindNeighbourAcrossEdge(0, 0, 1), -1);
    EXPECT_EQ(piece->GetOppositeVertex2D(0, 2, 0), 1);
    EXPECT_EQ(piece->GetNextVertex2D(1, 3), 0);
    // Direction follows the corner order. Triangle 0 is 0, 1, 2 and runs 0-1, 1-2, 2-0, so 1-2 is
    // found, 2-1 is not, and 2-0 checks the wrap from the last corner to the first.
    EXPECT_TRUE(piece->HasDirectedEdge(0, 1, 2));
    EXPECT_FALSE(piece->HasDirectedEdge(0, 2, 1));
    EXPECT_TRUE(piece->HasDirectedEdge(0, 2, 0));
    qint32 first = -1, second = -1;
    piece->GetSharedTriangleVertices(0, 1, first, second);
    // Compared as a set, so the order in which the two shared vertices come back is left open.
    EXPECT_EQ(std::set<qint32>({first, second}), (std::set<qint32>{0, 2}));
    piece->BuildVertexTriangleLists();
    EXPECT_EQ(piece->FindTriangleWithVertices(3, 2), 1);

    float along = 0.f, across = 0.f;
    // Vertex 1 at (10, 0) is opposite the edge from (0, 0) to (10, 10). Its projection along the
    // edge and its distance from it are both 10 / sqrt(2), about 7.07.
    piece->GetOppositeVertexEdgeCoordinates(0, 0, 2, along, across);
    EXPECT_NEAR(along, 10.f / std::sqrt(2.f), 1e-4f);
    EXPECT_NEAR(across, 10.f / std::sqrt(2.f), 1e-4f);
    // Below the edge line the distance stays positive.
    piece->GetOppositeVertexEdgeCoordinates(1, 2, 0, along, across);
    EXPECT_NEAR(along, 10.f / std::sqrt(2.f), 1e-4f);
    EXPECT_NEAR(across, 10.f / std::sqrt(2.f), 1e-4f);
}

TEST(PatternMeshVertices, WeldedEdgeTableSkipsCollapsedTriangles)
{
    // Vertices 1 and 2 fall together: triangle 0 collapses, triangle 1 keeps three corners.
    auto piece = MakeWeldSquare();
    piece->WeldGroups.assign(4, {});
    piece->WeldVertices(2, 1);
    EXPECT_TRUE(piece->IsTriangleCollapsed(0));
    EXPECT_FALSE(piece->IsTriangleCollapsed(1));
    piece->BuildEdgeTable(piece->EdgeTable, piece->EdgeTriangles, true);
    // With 2 counted as 1, triangle 1 reads 0, 1, 3 and gives the edges 0-1, 1-3 and 3-0;
    // collapsed triangle 0 adds none.
    ASSERT_EQ(piece->EdgeTriangles.size(), 3u);
    ElementInfo edge;
    ASSERT_TRUE(piece->EdgeTable.Find(0, 1, edge));
    EXPECT_EQ(piece->EdgeTriangles[static_cast<std::size_t>(edge.value)], (std::vector<qint32>{1}));
    EXPECT_EQ(piece->GetOppositeWeldedVertex(1, 0, 1), 3);
    // The query takes the raw corner 2, which stands for 1 here, and steps on to 3.
    EXPECT_EQ(piece->GetNextWeldedVertex(1, 2), 3);

    // All of 0, 1 and 2 in one point: both triangles collapse; the one edge left (0-3) keeps its
    // number but leaves the table.
    piece->WeldVertices(0, 1);
    piece->BuildEdgeTable(piece->EdgeTable, piece->EdgeTriangles, true);
    // One entry, not four: building again replaces the earlier three edges.
    ASSERT_EQ(piece->EdgeTriangles.size(), 1u);
    EXPECT_TRUE(piece->EdgeTriangles[0].empty());
    EXPECT_FALSE(piece->EdgeTable.Find(0, 3, edge));
}

TEST(PatternMeshVertices, RebuildWeldsOnlyAlongMeshEdges)
{
    // 1-2 is a mesh edge, 1-3 (across the diagonal 0-2) is not.
    struct Case
    {
        qint32 partner;
        qint32 expectedRepresentative;
        bool firstTriangleCollapsed;
    };
    for (const Case& c : {Case{2, 1, true}, Case{3, 3, false}}) {
        SCOPED_TRACE(c.partner);
        auto piece = MakeWeldSquare();
        // The pairs below carry pattern index 2, so this makes them name the piece's own vertices.
        piece->patternIndex = 2;
        piece->SeamWeldGroups.assign(4, {});
        piece->SeamWeldGroups[1] = {{2, 1}, {2, c.partner}};
        piece->SeamWeldGroups[static_cast<std::size_t>(c.partner)] = {{2, 1}};
        piece->RebuildWeldGroups();
        EXPECT_EQ(piece->GetWeldRepresentative(c.partner), c.expectedRepresentative);
        EXPECT_EQ(piece->IsTriangleCollapsed(0), c.firstTriangleCollapsed);
        ElementInfo edge;
        // No table is built by the test itself; the rebuild has refreshed it. Once 1 and 2 are one
        // vertex, the edge between them is gone.
        EXPECT_EQ(piece->EdgeTable.Find(1, 2, edge), !c.firstTriangleCollapsed);
    }
}

TEST(PatternMeshVertices, CollapsedEdgesAreThoseOfNoSurvivingTriangle)
{
    // Two separate triangles; 3 and 4 of the second are sewn together.
    auto piece = MakeMeshPiece({{0, 0}, {10, 0}, {0, 10}, {20, 0}, {20, 10}}, {0, 1, 2, 1, 3, 4});
    piece->SeamWeldGroups.assign(5, {});
    piece->SeamWeldGroups[3] = {{0, 3}, {0, 4}};
    piece->SeamWeldGroups[4] = {{0, 3}};
    std::vector<qint32> firsts, seconds;
    // With 4 counted as 3, triangle 1 reads 1, 3, 3. Its side 3-3 has no length and is not
    // reported, and the edges of triangle 0 survive. The two lists run in parallel, one pair per
    // index.
    piece->CollectCollapsedEdges(firsts, seconds);
    // Edge 1-3 is reported from both of its sides in the collapsed triangle.
    EXPECT_EQ(firsts, (std::vector<qint32>{1, 3}));
    EXPECT_EQ(seconds, (std::vector<qint32>{3, 1}));
}

TEST(PatternMeshVertices, DegenerateAndShortEdgeTests)
{
    struct Case
    {
        const char* name;
        std::vector<vec2> points;
        bool degenerate;
        bool shortEdge;
        qint32 a, b;
    };
    // Being degenerate and having a short edge are separate answers. A 10 by 0.05 triangle has
    // area 0.25 and is not degenerate despite its short side, while a height of 0.0008 over a base
    // of 10 gives 0.004, under the bound, with no short side.
    const Case cases[] = {
        {"proper triangle", {{0, 0}, {10, 0}, {0, 10}}, false, false, -1, -1},
        {"AB and BC short: AB wins", {{0, 0}, {0.05f, 0}, {0.1f, 0.02f}}, true, true, 1, 0},
        {"BC short", {{0, 0}, {10, 0}, {10, 0.05f}}, false, true, 1, 2},
        {"CA short, on one line", {{0, 0}, {10, 0}, {0.05f, 0}}, true, true, 0, 2},
        {"B and C on one point, on a line with A", {{0, 0}, {5, 5}, {5, 5}}, true, true, 1, 2},
        {"corners on one line far apart", {{5, 0}, {0, 0}, {10, 0}}, true, false, -1, -1},
        {"long and thin, area below 0.005", {{0, 0}, {10, 0}, {5, 0.0008f}}, true, false, -1, -1},
        {"long and thin, area above 0.005", {{0, 0}, {10, 0}, {5, 0.0012f}}, false, false, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto piece = MakeMeshPiece(c.points, {0, 1, 2});
        EXPECT_EQ(piece->IsDegenerate2DTriangle(0), c.degenerate);
        // Both stay at -1 when no short edge is found, so the outputs must be left untouched in
        // that case.
        qint32 a = -1, b = -1;
        EXPECT_EQ(piece->FindShortTriangleEdge(0, a, b), c.shortEdge);
        EXPECT_EQ(a, c.a);
        EXPECT_EQ(b, c.b);
    }
}

TEST(PatternMeshVertices, MovingAndRollingUpVertices)
{
    auto piece = MakeWeldSquare();
    piece->TransformMeshVertices(Matrix4::Translation({1.f, 2.f, 3.f}));
    EXPECT_EQ(Position3DOf(*piece, 2), vec3(11.f, 12.f, 3.f));

    // Without a cloth controller only the mirroring across the plane happens.
    piece->selectedVertices = {1};
    Matrix4 turn; // a half turn about z would move the vertex if it were applied
    turn[0] = -1.f;
    turn[5] = -1.f;
    // The second argument is the plane's normal, of length 2 here, and the third a point on it.
    // Vertex 1 was moved to z = 3, and mirrored across z = 1 it lands at 2 * 1 - 3 = -1.
    piece->RollUpSelectedVertices(turn, {0.f, 0.f, 2.f}, {0.f, 0.f, 1.f});
    EXPECT_EQ(Position3DOf(*piece, 1), vec3(11.f, 2.f, -1.f));
    EXPECT_EQ(Position3DOf(*piece, 0), vec3(1.f, 2.f, 3.f));
}

TEST(PatternMeshVertices, FlipNormalMirrorsTheMeshAndTwiceRestoresIt)
{
    auto piece = MakeRectanglePiece(200.f, 100.f, 20.f);
    piece->GenerateMesh(false, false);
    ASSERT_GT(piece->triangleCount, 0u);
    // Copies, because flipping changes the piece's own arrays.
    const std::vector<quint32> triangles = piece->triangles;
    const std::vector<vec2> positions = piece->positions;

    piece->FlipNormal();
    for (std::size_t t = 0; t < piece->triangleCount; ++t) {
        // Mirroring alone would turn each triangle clockwise; exchanging the second and third
        // corners turns it back.
        EXPECT_EQ(piece->triangles[3 * t + 1], triangles[3 * t + 2]) << t;
        EXPECT_GT(DoubleArea(*piece, t), 0.f) << "mirrored positions and reversed corners stay counter-clockwise";
    }
    for (std::size_t v = 0; v < positions.size(); ++v) {
        // The mirror line is the middle of the 200 wide piece, so x = 30 goes to 170 and y stays.
        EXPECT_NEAR(piece->positions[v].x, 200.f - positions[v].x, 1e-3f) << v;
        EXPECT_NEAR(piece->positions[v].y, positions[v].y, 1e-3f) << v;
    }

    piece->FlipNormal();
    // Corner numbers return exactly, but positions go through float arithmetic twice and are
    // compared with a tolerance.
    EXPECT_EQ(piece->triangles, triangles);
    for (std::size_t v = 0; v < positions.size(); ++v)
        EXPECT_NEAR(Length(piece->positions[v] - positions[v]), 0.f, 1e-3f) << v;
}
