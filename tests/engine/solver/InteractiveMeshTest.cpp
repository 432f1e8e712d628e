/*
 * Builds meshes of one or two triangles by hand and checks the records InteractiveMesh derives
 * from them: numbering, adjacency, ownership, search boxes, thickness, normals and the vertex
 * frame. Each test makes its own mesh and fills it through BuildMesh before calling anything else,
 * so no state passes between tests. Expected values follow from the order of the index list, since
 * edges are numbered and owners chosen by first appearance; reordering a triangle's corners
 * changes them.
 */
#include "engine/solver/InteractiveMesh.h"

#include "SolverTestGeometry.h"

#include <gtest/gtest.h>

#include <set>

using namespace Velira;

namespace InteractiveMeshTestDetail {

// Three indices make one triangle, so six give two; the integer division drops an incomplete last
// triple.
void BuildMesh(InteractiveMesh& mesh, const std::vector<vec3>& positions, const std::vector<uint32_t>& indices)
{
    mesh.Build(static_cast<uint32_t>(positions.size()), positions.data(), static_cast<uint32_t>(indices.size() / 3),
               indices.data(), 2);
}

} // namespace InteractiveMeshTestDetail

using namespace InteractiveMeshTestDetail;

TEST(InteractiveMeshTest, EdgesAdjacencyAndOwnersFollowFirstAppearance)
{
    InteractiveMesh mesh;
    BuildMesh(mesh, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}}, {0, 1, 2, 2, 1, 3});

    // Six edge slots minus the one shared edge leave five. The assertion stops the test here
    // because the loop below indexes all five.
    ASSERT_EQ(mesh.edgeCount, 5u);
    // Triangle 0 = (0, 1, 2) numbers its slots 0, 1, 2, and {2, 0} is stored with the lower vertex
    // first. Triangle 1 finds {2, 1} already there as edge 1 and adds only edges 3 and 4.
    const uint32_t expected[5][2] = {{0, 1}, {1, 2}, {0, 2}, {1, 3}, {2, 3}};
    for (uint32_t e = 0; e < 5; ++e) {
        EXPECT_EQ(mesh.edgeInfo[e].vertices[0], expected[e][0]) << e;
        EXPECT_EQ(mesh.edgeInfo[e].vertices[1], expected[e][1]) << e;
    }
    // Triangle 1 = (2, 1, 3): slots {2,1}, {1,3}, {3,2}.
    EXPECT_EQ(mesh.triangleInfo[1].edges[0], 1u);
    EXPECT_EQ(mesh.triangleInfo[1].edges[1], 3u);
    EXPECT_EQ(mesh.triangleInfo[1].edges[2], 4u);
    EXPECT_EQ(mesh.edgeInfo[1].triangles, (std::vector<uint32_t>{0, 1}));
    // The shared edge 1 appears once here, although both triangles contain it.
    EXPECT_EQ(mesh.vertexInfo[1].edges, (std::vector<uint32_t>{0, 1, 3}));
    EXPECT_EQ(mesh.vertexInfo[2].triangles, (std::vector<uint32_t>{0, 1}));

    const InteractiveTriangle& t0 = mesh.triangleInfo[0];
    const InteractiveTriangle& t1 = mesh.triangleInfo[1];
    // The first triangle to name a vertex or edge owns it, so each has exactly one owner. Triangle
    // 1 is left with its corner 2 (vertex 3) and its slots 1 and 2.
    EXPECT_EQ(std::vector<int>(t0.ownsVertex, t0.ownsVertex + 3), (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(std::vector<int>(t0.ownsEdge, t0.ownsEdge + 3), (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(std::vector<int>(t1.ownsVertex, t1.ownsVertex + 3), (std::vector<int>{0, 0, 1}));
    EXPECT_EQ(std::vector<int>(t1.ownsEdge, t1.ownsEdge + 3), (std::vector<int>{0, 1, 1}));

    EXPECT_EQ(t0.intersectionAge, 1u);
    EXPECT_EQ(mesh.activeVertexCount, 4);
    EXPECT_EQ(mesh.activeTriangleCount, 2);
    // Equal positions mean that a fresh mesh starts without motion.
    EXPECT_EQ(mesh.previousPositions, mesh.positions);
    EXPECT_EQ(mesh.velocities.size(), 4u);
    EXPECT_GT(mesh.threadStampCount, 0);
    EXPECT_EQ(mesh.threadStamps.size(), static_cast<size_t>(mesh.threadStampCount));
}

TEST(InteractiveMeshTest, DegenerateTriangleIsOwnedButInNoTriangleList)
{
    InteractiveMesh mesh;
    // Vertex 6 belongs to no triangle at all.
    BuildMesh(mesh, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}, {2, 0, 0}, {2, 1, 0}, {9, 9, 9}}, {0, 1, 2, 4, 4, 5});
    const InteractiveTriangle& bad = mesh.triangleInfo[1];
    EXPECT_EQ(bad.degenerate, 1);
    // Slot 0 of triangle (4, 4, 5) joins corners 0 and 1, both vertex 4, which makes a loop.
    const InteractiveEdge& loop = mesh.edgeInfo[bad.edges[0]];
    EXPECT_EQ(loop.vertices[0], 4u);
    EXPECT_EQ(loop.vertices[1], 4u);
    EXPECT_TRUE(loop.triangles.empty());
    EXPECT_TRUE(mesh.vertexInfo[4].triangles.empty());
    // The loop edge is listed twice by its one vertex.
    EXPECT_EQ(std::count(mesh.vertexInfo[4].edges.begin(), mesh.vertexInfo[4].edges.end(), bad.edges[0]), 2);
    // Ownership goes by vertex, not by corner: the repeated vertex 4 is owned at corner 0 only,
    // while vertex 5 is new at corner 2.
    EXPECT_EQ(bad.ownsVertex[0], 1);
    EXPECT_EQ(bad.ownsVertex[1], 0);
    EXPECT_EQ(bad.ownsVertex[2], 1);
    EXPECT_TRUE(mesh.vertexInfo[6].edges.empty());
    EXPECT_TRUE(mesh.vertexInfo[6].triangles.empty());
}

TEST(InteractiveMeshTest, BodySearchBoxesFollowTheTrianglesTheyAreMadeFor)
{
    // Vertex 3 moves 2 mm up over the step. The records are made again over the same vertices
    // with the triangles swapped, so that triangle 1 owns another corner: the boxes of the next
    // body search must name the new owners.
    InteractiveMesh mesh;
    BuildMesh(mesh, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}}, {0, 1, 2, 2, 1, 3});
    struct Build
    {
        std::vector<uint32_t> indices;
        uint8_t owned[2];   // corners owned by triangles 0 and 1, bit k for corner k
        uint32_t withMoved; // the triangle of vertex 3
    };
    // Whichever triangle comes first owns all its corners, 1 + 2 + 4 = 7. Second in line, (2, 1,
    // 3) owns only corner 2, bit value 4, whereas (0, 1, 2) owns only corner 0, bit value 1.
    for (const Build& build : {Build{{0, 1, 2, 2, 1, 3}, {7, 4}, 1}, Build{{2, 1, 3, 0, 1, 2}, {7, 1}, 0}}) {
        std::copy(build.indices.begin(), build.indices.end(), mesh.triangleIndices.begin());
        // Ownership comes from triangleIndices, so the records must be rebuilt after the copy and
        // before the boxes are made.
        mesh.BuildCollisionRecords(2);
        // Only the current position moves; the previous one stays at z = 0, which gives the sweep
        // its length.
        mesh.positions[3].z = 2.0f;
        mesh.UpdateThickSweptVertexBoxes(mesh.vertexCount, 0.25f);
        mesh.UpdateThickSweptTriangleBoxes(mesh.triangleCount, 0.25f);
        ASSERT_EQ(mesh.bodyTriangleBoxes.size(), 2u);
        for (uint32_t t = 0; t < 2; ++t)
            EXPECT_EQ(mesh.bodyTriangleBoxes[t].ownedCorners, build.owned[t]) << t;
        // Swept from z = 0 to 2 and grown by the margin and the default thickness, 1.5.
        const BodySearchBox& moved = mesh.bodyVertexBoxes[3];
        EXPECT_FLOAT_EQ(moved.thickness, 1.5f);
        // The growth is 0.25 + 1.5 = 1.75 on each side: z runs from 0 - 1.75 to 2 + 1.75, and x
        // starts at 1 - 1.75.
        EXPECT_FLOAT_EQ(moved.lo.z, -1.75f);
        EXPECT_FLOAT_EQ(moved.hi.z, 3.75f);
        EXPECT_FLOAT_EQ(moved.lo.x, -0.75f);
        EXPECT_FLOAT_EQ(mesh.bodyTriangleBoxes[build.withMoved].hi.z, 3.75f);
        // The other triangle lacks vertex 3 and stays in z = 0, so its top is the growth alone.
        EXPECT_FLOAT_EQ(mesh.bodyTriangleBoxes[1 - build.withMoved].hi.z, 1.75f);
        mesh.positions[3].z = 0.0f; // the next build starts from rest
    }
}

TEST(InteractiveMeshTest, ThicknessAndLayerReachCornersAndEdges)
{
    InteractiveMesh mesh;
    BuildMesh(mesh, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}}, {0, 1, 2, 2, 1, 3});
    const uint32_t first[] = {0};
    // Half the given thickness is stored: 3 becomes 1.5, which equals the default.
    mesh.SetTrianglesThickness(1, first, 3.0f);
    EXPECT_FLOAT_EQ(mesh.triangleThickness[0], 1.5f);
    EXPECT_FLOAT_EQ(mesh.triangleThickness[1], 1.5f); // default, untouched
    const uint32_t second[] = {1};
    mesh.SetTrianglesThickness(1, second, 1.0f);
    EXPECT_FLOAT_EQ(mesh.vertexThickness[0], 1.5f);
    // Keeping the larger value of the two triangles would give 1.5 here.
    EXPECT_FLOAT_EQ(mesh.vertexThickness[1], 0.5f); // shared: the last value written
    EXPECT_FLOAT_EQ(mesh.edgeThickness[1], 0.5f);
    EXPECT_FLOAT_EQ(mesh.edgeThickness[0], 1.5f);

    mesh.SetTriangleLayer(1, 3);
    EXPECT_EQ(mesh.triangleInfo[1].layer, 3);
    EXPECT_EQ(mesh.vertexInfo[3].layer, 3);
    // Edge 4 = {2, 3} and vertex 3 belong to triangle 1 alone; vertex 0 is not one of its corners
    // and keeps layer 0.
    EXPECT_EQ(mesh.edgeInfo[4].layer, 3);
    EXPECT_EQ(mesh.vertexInfo[0].layer, 0);
}

TEST(InteractiveMeshTest, NormalsAroundVertexWeighEveryTriangleAlike)
{
    InteractiveMesh mesh;
    // A large flat triangle and a small one folded up by 90 degrees along the shared edge.
    BuildMesh(mesh, {{0, 0, 0}, {10, 0, 0}, {0, 10, 0}, {0, 0, 1}}, {0, 1, 2, 0, 3, 1});
    // Vertex 0 is a corner of both triangles, so the checks below cover both faces and the normals
    // of its neighbours too.
    mesh.UpdateNormalsAroundVertex(0);
    EXPECT_NEAR(mesh.faceNormals[0].z, 1.0f, 1e-6f);
    EXPECT_NEAR(mesh.faceNormals[1].y, 1.0f, 1e-6f);
    // The unit normals +z and +y sum to (0, 1, 1), hence sqrt(0.5) for each part. Weighting by
    // area, 50 against 5, would tilt the result strongly toward z.
    const float s = std::sqrt(0.5f);
    EXPECT_NEAR(mesh.vertexNormals[1].y, s, 1e-6f);
    EXPECT_NEAR(mesh.vertexNormals[1].z, s, 1e-6f);
    EXPECT_NEAR(mesh.vertexNormals[2].z, 1.0f, 1e-6f);

    // Held by value, so that the comparison sees the state before the call.
    const vec3 before = mesh.vertexNormals[0];
    mesh.UpdateNormalsAroundVertex(99); // out of range: nothing happens
    EXPECT_EQ(mesh.vertexNormals[0], before);
}

TEST(InteractiveMeshTest, ClearingWithGridsReleasesThemWithoutGridsKeepsThem)
{
    InteractiveMesh mesh;
    BuildMesh(mesh, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {0, 1, 2});
    // Gives the grid buckets without running a search, so that there is something to keep or
    // release.
    mesh.intersectionGrid.Initialize(10, 20);
    mesh.ClearCollisionData(false);
    EXPECT_TRUE(mesh.vertexInfo.empty());
    EXPECT_TRUE(mesh.previousPositions.empty());
    EXPECT_GT(mesh.intersectionGrid.bucketCount, 0u);
    // The records are already gone by now; a second clear must still release the grid.
    mesh.ClearCollisionData(true);
    EXPECT_EQ(mesh.intersectionGrid.bucketCount, 0u);
}

TEST(InteractiveMeshTest, VertexFrameIsOrthonormal)
{
    InteractiveMesh mesh;
    // The only face at vertex 0 has a normal along (-1, 0, 2), perpendicular to the first edge (2,
    // 0, 1). That edge therefore lies in the tangent plane already, and projecting it there keeps
    // its direction.
    BuildMesh(mesh, {{0, 0, 0}, {2, 0, 1}, {0, 1, 0}}, {0, 1, 2});
    vec3 t, n, b;
    mesh.GetVertexFrame(0, t, n, b);
    EXPECT_NEAR(Dot(t, n), 0.0f, 1e-6f);
    EXPECT_NEAR(Length(t), 1.0f, 1e-6f);
    EXPECT_NEAR(Length(b), 1.0f, 1e-6f);
    EXPECT_NEAR(Dot(b, t), 0.0f, 1e-6f);
    // The tangent follows the first edge (toward vertex 1) within the tangent plane.
    EXPECT_GT(Dot(t, vec3(2, 0, 1)), 0.0f);
}
