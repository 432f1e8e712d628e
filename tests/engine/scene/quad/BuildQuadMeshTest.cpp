#include "engine/scene/quad/BuildQuadMesh.h"

#include "engine/quad/MeshQuad.h"
#include "engine/scene/Mesh2D.h"
#include "support/QuadMeshFixture.h"
#include "support/RecordingMessageBoxService.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace Velira;

namespace quad_test {

std::vector<quint32> Slice(const std::vector<quint32>& list, std::size_t first, std::size_t count)
{
    return {list.begin() + static_cast<std::ptrdiff_t>(first),
            list.begin() + static_cast<std::ptrdiff_t>(first + count)};
}

} // namespace quad_test

using quad_test::MakeMesh;
using quad_test::Slice;

TEST(BuildQuadMesh, QuadIsSplitAcrossItsLargerCornerPair)
{
    const float rad80 = 80.f * 3.1415927f / 180.f;
    const vec2 slant(std::cos(rad80), std::sin(rad80));
    // Parallelogram with corner angles 80, 100, 80, 100 (vertices 0-3) and a unit square (4-7).
    MeshQuad remesher = MakeMesh({vec2(0.f, 0.f), vec2(2.f, 0.f), vec2(2.f, 0.f) + slant, slant, vec2(5.f, 0.f),
                                  vec2(6.f, 0.f), vec2(6.f, 1.f), vec2(5.f, 1.f)},
                                 {{0, 1, 2, 3}, {4, 5, 6, 7}});
    Mesh2D mesh;
    WriteQuadMeshResult(remesher, mesh);

    ASSERT_EQ(mesh.triangleCount, 4u);
    EXPECT_EQ(Slice(mesh.triangles, 0, 6), (std::vector<quint32>{1, 2, 3, 3, 0, 1}));
    EXPECT_EQ(Slice(mesh.triangles, 6, 6), (std::vector<quint32>{4, 5, 6, 6, 7, 4})) << "a tie keeps corners 0 and 2";
    ASSERT_EQ(mesh.quadCount, 2u);
    EXPECT_EQ(Slice(mesh.quads, 0, 4), (std::vector<quint32>{3, 0, 1, 2}));
    EXPECT_EQ(Slice(mesh.quads, 4, 4), (std::vector<quint32>{4, 5, 6, 7}));
    EXPECT_EQ(mesh.quadEdges.size(), 16u);
}

TEST(BuildQuadMesh, StraightOrReflexCornerIsMovedOntoTheStoredDiagonal)
{
    // Quad 0: a reflex corner (about 233 degrees) at corner 0, the sharp opposite corner 2.
    // Quad 1: a straight corner at corner 1.
    MeshQuad remesher = MakeMesh({vec2(0.f, 0.f), vec2(-1.f, -2.f), vec2(4.f, 0.f), vec2(-1.f, 2.f), vec2(10.f, 0.f),
                                  vec2(11.f, 0.f), vec2(12.f, 0.f), vec2(11.f, 1.f)},
                                 {{0, 1, 2, 3}, {4, 5, 6, 7}});
    ASSERT_GT(remesher.CornerAngle(0, 0), 3.1415927f);
    ASSERT_NEAR(remesher.CornerAngle(1, 1), 3.1415927f, 1e-6f);
    Mesh2D mesh;
    WriteQuadMeshResult(remesher, mesh);

    // Quad 0 keeps its split (corner 0 + corner 2 is the larger pair), then the reflex corner
    // moves from position 0 to position 2.
    EXPECT_EQ(Slice(mesh.triangles, 0, 6), (std::vector<quint32>{0, 1, 2, 2, 3, 0}));
    EXPECT_EQ(Slice(mesh.quads, 0, 4), (std::vector<quint32>{2, 3, 0, 1}));
    // Quad 1 is split through the straight corner and rotated so that it sits at position 2.
    EXPECT_EQ(Slice(mesh.triangles, 6, 6), (std::vector<quint32>{5, 6, 7, 7, 4, 5}));
    EXPECT_EQ(Slice(mesh.quads, 4, 4), (std::vector<quint32>{7, 4, 5, 6}));
}

TEST(BuildQuadMesh, TriangleFacesAreStoredAsQuadsWithARepeatedCorner)
{
    // Two triangle faces and three unit-square quads: 2 x 5 - 2 = 8 triangles, 5 quads.
    std::vector<vec2> points;
    std::vector<std::vector<std::uint32_t>> faces;
    for (std::uint32_t q = 0; q < 3; ++q) {
        const float x = 2.f * static_cast<float>(q);
        points.insert(points.end(), {vec2(x, 0.f), vec2(x + 1.f, 0.f), vec2(x + 1.f, 1.f), vec2(x, 1.f)});
        faces.push_back({4 * q, 4 * q + 1, 4 * q + 2, 4 * q + 3});
    }
    faces.insert(faces.begin() + 1, {0, 1, 4});
    faces.push_back({9, 8, 5});
    MeshQuad remesher = MakeMesh(points, faces);
    Mesh2D mesh;
    WriteQuadMeshResult(remesher, mesh);

    EXPECT_EQ(mesh.vertexCount, 12u);
    EXPECT_EQ(mesh.triangleCount, 8u);
    EXPECT_EQ(mesh.triangles.size(), 24u);
    ASSERT_EQ(mesh.quadCount, 5u);
    EXPECT_EQ(Slice(mesh.triangles, 6, 3), (std::vector<quint32>{0, 1, 4}));
    EXPECT_EQ(Slice(mesh.quads, 4, 4), (std::vector<quint32>{0, 1, 4, 4}));
    EXPECT_EQ(Slice(mesh.quads, 16, 4), (std::vector<quint32>{9, 8, 5, 5}));
    EXPECT_EQ(mesh.triangleFaceCount, 2u);
    EXPECT_EQ(mesh.triangleFaces, (std::vector<quint32>{0, 1, 4, 9, 8, 5}));
}

TEST(BuildQuadMesh, TriangulationPassesThroughTheRemesher)
{
    // A square of two triangles with its outline as constraint segments, given in double
    // precision.
    const double points[] = {0.1, 0.0, 1.0, 0.0, 1.0, 1.0, 0.0, 1.0 / 3.0};
    const std::uint32_t triangles[] = {0, 1, 2, 0, 2, 3};
    const std::uint32_t segments[] = {0, 1, 1, 2, 2, 3, 3, 0};
    const std::int32_t markers[] = {1, 1, 1, 1};
    Mesh2D mesh;
    mesh.quadMode = true;
    BuildQuadMesh(mesh, 4, points, 2, triangles, 4, segments, markers);

    ASSERT_EQ(mesh.vertexCount, 4u);
    ASSERT_EQ(mesh.positions.size(), 4u);
    EXPECT_EQ(mesh.positions[0].x, 0.1f);
    EXPECT_EQ(mesh.positions[3].y, static_cast<float>(1.0 / 3.0));
    // The two triangles of the convex quadrilateral become one quad, drawn as two triangles split
    // along the diagonal whose corners have the larger angle sum (1-3: 197 against 163 degrees),
    // and listed from a corner of that diagonal.
    EXPECT_EQ(mesh.triangleCount, 2u);
    EXPECT_EQ(mesh.triangles, (std::vector<quint32>{1, 2, 3, 3, 0, 1}));
    EXPECT_EQ(mesh.quadCount, 1u);
    EXPECT_EQ(mesh.quads, (std::vector<quint32>{3, 0, 1, 2}));
    EXPECT_TRUE(mesh.quadMode) << "the mode is the caller's";

    // A single triangle closes its front loop of three and stays a triangle.
    const double corners[] = {0.0, 0.0, 2.0, 0.0, 0.5, 1.5};
    const std::uint32_t one[] = {0, 1, 2};
    const std::uint32_t sides[] = {0, 1, 1, 2, 2, 0};
    Mesh2D single;
    BuildQuadMesh(single, 3, corners, 1, one, 3, sides, markers);
    EXPECT_EQ(single.triangleCount, 1u);
    EXPECT_EQ(single.triangles, (std::vector<quint32>{0, 1, 2}));
    EXPECT_EQ(single.quads, (std::vector<quint32>{0, 1, 2, 2}));

    Mesh2D empty;
    BuildQuadMesh(empty, 0, nullptr, 0, nullptr, 0, nullptr, nullptr);
    EXPECT_EQ(empty.vertexCount, 0u);
    EXPECT_EQ(empty.triangleCount, 0u);
    EXPECT_EQ(empty.quadCount, 0u);
}

TEST(BuildQuadMesh, RemesherFaceOperationsItReliesOn)
{
    MeshQuad remesher = MakeMesh({vec2(0.f, 0.f), vec2(1.f, 0.f), vec2(1.f, 1.f), vec2(0.f, 1.f), vec2(9.f, 9.f)},
                                 {{0, 1, 2, 3}, {0, 1, 2}, {1, 2, 4}});
    EXPECT_NEAR(remesher.CornerAngle(0, 3), 1.5707964f, 1e-6f);
    EXPECT_NEAR(remesher.CornerAngle(1, 1), 1.5707964f, 1e-6f);

    // Corner and side i move to (i + shift) mod n.
    remesher.faces[0].e[0] = 10;
    remesher.RotateFace(0, 1);
    EXPECT_EQ(remesher.faces[0].v[0], 3u);
    EXPECT_EQ(remesher.faces[0].v[1], 0u);
    EXPECT_EQ(remesher.faces[0].e[1], 10u);
    remesher.RotateFace(1, 3);
    EXPECT_EQ(remesher.faces[1].v[0], 0u) << "a triangle rotated by three is unchanged";
    EXPECT_EQ(remesher.faces[1].v[3], kQuadNone);

    // A dead face has no corner angles; the compaction that drops it is tested with the remesher.
    remesher.faces[0].alive = false;
    EXPECT_EQ(remesher.CornerAngle(0, 0), 10000000.f);
}

TEST(BuildQuadMesh, RemesherEdgesMarkTheConstraintSegments)
{
    MeshQuad remesher =
        MakeMesh({vec2(0.f, 0.f), vec2(2.f, 0.f), vec2(2.f, 2.f), vec2(0.f, 2.f)}, {{0, 1, 2}, {0, 2, 3}});
    const std::uint32_t segments[] = {1, 0, 1, 2, 2, 3, 3, 0};
    remesher.BuildEdges(4, segments);
    ASSERT_EQ(remesher.edges.size(), 5u);
    int boundary = 0;
    for (const QuadEdge& edge : remesher.edges)
        boundary += edge.boundary ? 1 : 0;
    EXPECT_EQ(boundary, 4) << "the diagonal is interior";
    EXPECT_FLOAT_EQ(remesher.referenceLength, 2.f);
    const QuadEdge& diagonal = remesher.edges[remesher.faces[0].e[2]]; // side 2 joins corners 2 and 0
    EXPECT_EQ(diagonal.v[0], 0u);
    EXPECT_EQ(diagonal.v[1], 2u);
    EXPECT_EQ(diagonal.f[0], 0u);
    EXPECT_EQ(diagonal.f[1], 1u);
}

TEST(BuildQuadMesh, CornerBeyondThePointsFailsTheCheckWithoutLeavingTheLists)
{
    VeliraTest::RecordingMessageBoxService boxes;
    boxes.ExpectFatalErrors();
    const double points[] = {0.0, 0.0, 1.0, 0.0, 0.0, 1.0};
    const std::uint32_t triangles[] = {0, 1, 7};
    Mesh2D mesh;
    BuildQuadMesh(mesh, 3, points, 1, triangles, 0, nullptr, nullptr);
    EXPECT_FALSE(boxes.shown.empty()) << "the index check reports the fault";
    EXPECT_GE(boxes.programEndRequests, 1);
}
