#include "engine/scene/mesh/Mesh.h"

#include "SurfaceMeshes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

using namespace Velira;
using namespace SurfaceMeshes;

namespace MeshCutTestDetail {

using Pieces = std::vector<std::unique_ptr<Mesh>>;

float Area(const Mesh& mesh)
{
    float area = 0.0f;
    for (std::uint32_t t = 0; t < mesh.triangleCount; ++t) {
        const std::uint32_t* c = &mesh.triangleIndices[3 * t];
        area += 0.5f * Length(TriangleCross(mesh.positions[c[0]], mesh.positions[c[1]], mesh.positions[c[2]]));
    }
    return area;
}

// Every triangle of a piece uses vertices of the piece and faces +z (the flat test meshes do).
void ExpectWellFormedFlatPiece(const Mesh& piece)
{
    EXPECT_EQ(piece.positions.size(), piece.vertexCount);
    for (const std::uint32_t v : piece.triangleIndices)
        EXPECT_LT(v, piece.vertexCount);
    for (const vec3& n : piece.faceNormals)
        EXPECT_GT(n.z, 0.99f);
}

// Cut points and one line from a traced path, appended to the lists.
void AppendTrace(const Mesh& mesh, const vec3& from, const vec3& to, std::vector<MeshPointOnTriangle>& points,
                 std::vector<int>& line)
{
    std::vector<MeshPointOnTriangle> traced;
    ASSERT_TRUE(mesh.TracePath(PointAt(mesh, from), PointAt(mesh, to), traced));
    for (const MeshPointOnTriangle& p : traced) {
        line.push_back(static_cast<int>(points.size()));
        points.push_back(p);
    }
}

// The smallest and largest x of a piece.
std::pair<float, float> RangeX(const Mesh& piece)
{
    const auto [low, high] = std::minmax_element(piece.positions.begin(), piece.positions.end(),
                                                 [](const vec3& a, const vec3& b) { return a.x < b.x; });
    return {low->x, high->x};
}

} // namespace MeshCutTestDetail

using namespace MeshCutTestDetail;

TEST(MeshCut, WithoutCutPointsEveryConnectedPartIsAPiece)
{
    // Triangles 0 and 1 are joined only through triangle 2; triangle 3 stands apart. The pieces
    // list their triangles breadth first from the lowest index.
    const Mesh mesh = Build({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}, {2, 1, 0}, {5, 5, 0}, {6, 5, 0}, {5, 6, 0}},
                            {0, 1, 2, 3, 4, 1, 1, 3, 2, 5, 6, 7});
    const Pieces pieces = mesh.CutAlongLines({}, {});
    ASSERT_EQ(pieces.size(), 2u);
    ASSERT_EQ(pieces[0]->triangleCount, 3u);
    ASSERT_EQ(pieces[1]->triangleCount, 1u);
    const auto corner = [](const Mesh& m, std::uint32_t t, int k) { return m.positions[m.triangleIndices[3 * t + k]]; };
    const std::uint32_t order[] = {0, 2, 1};
    for (std::uint32_t t = 0; t < 3; ++t) {
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(corner(*pieces[0], t, k), corner(mesh, order[t], k)) << t << " " << k;
    }
    EXPECT_EQ(pieces[0]->vertexCount, 5u);
    EXPECT_EQ(pieces[1]->vertexCount, 3u);
    EXPECT_TRUE(pieces[0]->edgeTriangles.empty()); // pieces come without adjacency
}

TEST(MeshCut, LineAcrossTheStripGivesTwoPieces)
{
    const Mesh mesh = Grid(4, 2);
    std::vector<MeshPointOnTriangle> points;
    std::vector<int> line;
    AppendTrace(mesh, {1.5f, 0, 0}, {1.7f, 2, 0}, points, line);
    const std::size_t newVertices =
        std::count_if(points.begin(), points.end(), [](const MeshPointOnTriangle& p) { return !p.IsOnVertex(); });

    const Pieces pieces = mesh.CutAlongLines(points, {line});
    ASSERT_EQ(pieces.size(), 2u);
    // The line's vertices belong to both pieces.
    EXPECT_EQ(pieces[0]->vertexCount + pieces[1]->vertexCount, mesh.vertexCount + newVertices + line.size());
    EXPECT_NEAR(Area(*pieces[0]) + Area(*pieces[1]), 8.0f, 1e-4f);
    const auto [low0, high0] = RangeX(*pieces[0]);
    const auto [low1, high1] = RangeX(*pieces[1]);
    EXPECT_EQ(low0, 0.0f);
    EXPECT_LE(high0, 1.7f + 1e-5f);
    EXPECT_GE(low1, 1.5f - 1e-5f);
    EXPECT_EQ(high1, 4.0f);
    for (const auto& piece : pieces)
        ExpectWellFormedFlatPiece(*piece);
}

TEST(MeshCut, LineEndingInsideCutsNothingOff)
{
    const Mesh mesh = Grid(4, 2);
    std::vector<MeshPointOnTriangle> points;
    std::vector<int> line;
    AppendTrace(mesh, {1.5f, 0, 0}, {1.6f, 1.3f, 0}, points, line);

    const Pieces pieces = mesh.CutAlongLines(points, {line});
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(pieces[0]->vertexCount, mesh.vertexCount + points.size());
    EXPECT_NEAR(Area(*pieces[0]), 8.0f, 1e-4f);
    ExpectWellFormedFlatPiece(*pieces[0]);
}

TEST(MeshCut, CornerPointsAddNoVertex)
{
    // Vertex 4 (1, 1) as a corner of two different triangles, and a line between the two.
    const Mesh mesh = Grid(2, 2);
    const Pieces pieces =
        mesh.CutAlongLines({OnTriangle(0, 0, 0, 1), OnTriangle(1, 0, 1, 0), OnTriangle(2, 1, 0, 0)}, {{0, 1, 2}});
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(pieces[0]->vertexCount, mesh.vertexCount);
    EXPECT_EQ(pieces[0]->triangleCount, mesh.triangleCount);
}

TEST(MeshCut, ClosedLineCutsOutTheRegionItSurrounds)
{
    // Four traced legs around the square (1.5, 1.5)-(2.5, 2.5). Each leg starts with its own copy
    // of the previous leg's last point, so the loop has pairs of cut points at one place; they
    // must end up as one vertex.
    const Mesh mesh = Grid(4, 4);
    const vec3 corners[] = {{1.5f, 1.5f, 0}, {2.5f, 1.5f, 0}, {2.5f, 2.5f, 0}, {1.5f, 2.5f, 0}};
    std::vector<MeshPointOnTriangle> points;
    std::vector<int> line;
    for (int k = 0; k < 4; ++k)
        AppendTrace(mesh, corners[k], corners[(k + 1) % 4], points, line);

    const Pieces pieces = mesh.CutAlongLines(points, {line});
    ASSERT_EQ(pieces.size(), 2u);
    const Mesh& inner = Area(*pieces[0]) < Area(*pieces[1]) ? *pieces[0] : *pieces[1];
    const Mesh& outer = Area(*pieces[0]) < Area(*pieces[1]) ? *pieces[1] : *pieces[0];
    EXPECT_NEAR(Area(inner), 1.0f, 1e-4f);
    EXPECT_NEAR(Area(outer), 15.0f, 1e-4f);
    for (const vec3& p : inner.positions) {
        EXPECT_GE(p.x, 1.5f - 1e-5f);
        EXPECT_LE(p.x, 2.5f + 1e-5f);
    }
    // No vertex twice at one place within a piece.
    for (const Mesh* piece : {&inner, &outer}) {
        ExpectWellFormedFlatPiece(*piece);
        for (std::size_t i = 0; i < piece->positions.size(); ++i)
            for (std::size_t j = i + 1; j < piece->positions.size(); ++j)
                EXPECT_GT(Length(piece->positions[i] - piece->positions[j]), 1e-5f) << i << " " << j;
    }
}

TEST(MeshCut, CrossingLinesCutAtTheirCrossing)
{
    // Two lines that cross inside a triangle, neither with a point at the crossing: the
    // triangulation puts a vertex there, and all four quarters come apart.
    const Mesh mesh = Grid(2, 2);
    std::vector<MeshPointOnTriangle> points;
    std::vector<int> across, up;
    // Ends just inside the boundary: the trace snaps them onto it.
    AppendTrace(mesh, {0.01f, 0.3f, 0}, {1.99f, 0.35f, 0}, points, across);
    AppendTrace(mesh, {0.7f, 0.01f, 0}, {0.75f, 1.99f, 0}, points, up);

    const Pieces pieces = mesh.CutAlongLines(points, {across, up});
    ASSERT_EQ(pieces.size(), 4u);
    float area = 0.0f;
    for (const auto& piece : pieces) {
        ExpectWellFormedFlatPiece(*piece);
        area += Area(*piece);
    }
    EXPECT_NEAR(area, 4.0f, 1e-4f);
}

TEST(MeshCut, MissingAdjacencyOrBadIndicesGiveNothing)
{
    Mesh bare;
    bare.InitFromVectors({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {0, 1, 2});
    EXPECT_TRUE(bare.CutAlongLines({}, {}).empty());
    EXPECT_TRUE(bare.SplitAtCutEdges({}).empty());

    const Mesh mesh = Grid(1, 1);
    EXPECT_TRUE(mesh.CutAlongLines({OnTriangle(5, 0.2f, 0.3f, 0.5f)}, {}).empty());
    EXPECT_TRUE(mesh.CutAlongLines({OnTriangle(0, 0.2f, 0.3f, 0.5f)}, {{0, 1}}).empty());
}

TEST(MeshCut, SplitMarksOnlyPairsThatAreEdges)
{
    // Grid(2, 1): cutting the middle column's edges (1, 4) separates the two squares; the pair
    // (0, 5) is no edge and cuts nothing.
    const Mesh mesh = Grid(2, 1);
    EXPECT_EQ(mesh.SplitAtCutEdges({{0, 5}}).size(), 1u);
    const Pieces pieces = mesh.SplitAtCutEdges({{1, 4}});
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[0]->vertexCount, 4u);
    EXPECT_EQ(pieces[1]->vertexCount, 4u);
}
