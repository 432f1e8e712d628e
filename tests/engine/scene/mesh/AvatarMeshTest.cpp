// The mesh, edge table and grid on a real body mesh of about 28,000 triangles.

#include "engine/scene/mesh/Mesh.h"
#include "engine/scene/mesh/Voxel.h"

#include "support/ObjReader.h"
#include "support/TestData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace Velira;

namespace AvatarMeshTestDetail {

// Passed to the grid as an array with one box per triangle, in triangle order, so the numbers
// stored in the buckets are triangle numbers.
struct TriangleBox
{
    vec3 boxMin;
    vec3 boxMax;
};

} // namespace AvatarMeshTestDetail

using namespace AvatarMeshTestDetail;

TEST(AvatarMesh, AdjacencyAndTriangleGridOnTheBodyMesh)
{
    VELIRA_REQUIRE_SHARED_DATA(path, "avatar/female_generic.obj");
    VeliraTest::TriangleSoup obj;
    ASSERT_TRUE(VeliraTest::ReadObj(path.toStdString(), obj));
    Mesh mesh;
    mesh.InitFromVectors(obj.positions, obj.indices);
    // Stops here if the mesh was not read in full, and keeps face 100 below in range.
    ASSERT_GT(mesh.triangleCount, 20000u);

    mesh.BuildAdjacency();
    // Built straight from the triangles as an independent count of the edges.
    HashTable plain;
    plain.BuildFromTriangles(mesh.triangleCount, mesh.triangleIndices.data());
    EXPECT_EQ(mesh.edgeTable.GetCount(), plain.GetCount()); // no collapsed sides in this mesh
    size_t sideCount = 0;
    for (const auto& triangles : mesh.edgeTriangles) {
        EXPECT_FALSE(triangles.empty());
        EXPECT_TRUE(std::is_sorted(triangles.begin(), triangles.end()));
        sideCount += triangles.size();
    }
    // A triangle is listed once at each of its three sides, so the lists add up to three entries
    // per triangle.
    EXPECT_EQ(sideCount, 3u * mesh.triangleCount);
    for (float n : {mesh.vertexNormals[100].x, mesh.faceNormals[100].y})
        EXPECT_FALSE(std::isnan(n));

    // Grid as the collision code sizes it; every triangle must be found from its own centroid.
    std::vector<TriangleBox> boxes(mesh.triangleCount);
    // Averages the x, y and z extents of the boxes over the whole mesh.
    float meanSize = 0.0f;
    for (std::uint32_t t = 0; t < mesh.triangleCount; ++t) {
        const vec3& a = mesh.positions[mesh.triangleIndices[3 * t]];
        const vec3& b = mesh.positions[mesh.triangleIndices[3 * t + 1]];
        const vec3& c = mesh.positions[mesh.triangleIndices[3 * t + 2]];
        boxes[t].boxMin = vec3(std::min({a.x, b.x, c.x}), std::min({a.y, b.y, c.y}), std::min({a.z, b.z, c.z}));
        boxes[t].boxMax = vec3(std::max({a.x, b.x, c.x}), std::max({a.y, b.y, c.y}), std::max({a.z, b.z, c.z}));
        const vec3 size = boxes[t].boxMax - boxes[t].boxMin;
        meanSize += (size.x + size.y + size.z) / 3.0f;
    }
    meanSize /= static_cast<float>(mesh.triangleCount);

    Voxel grid;
    grid.Initialize(static_cast<std::int32_t>(2 * mesh.triangleCount), 20);
    // The cell size has to be set before the build, which sorts the boxes into cells.
    grid.cellSize = 2.0f * meanSize;
    grid.BuildFromTriangles(mesh.triangleCount, boxes.data());
    // Misses are counted and checked once at the end, so a broken grid gives one message and not
    // thousands.
    std::uint32_t missing = 0;
    for (std::uint32_t t = 0; t < mesh.triangleCount; ++t) {
        const vec3 centre = mesh.GetPointOnTriangle(static_cast<int>(t), 1 / 3.0f, 1 / 3.0f, 1 / 3.0f);
        const std::uint32_t bucket = grid.BucketOfPoint3D(centre);
        const std::uint32_t* items = grid.buckets[bucket].data();
        // Only the first counts[bucket] entries are searched, as that count and not the size of
        // the bucket's array says how many are in use.
        if (std::find(items, items + grid.counts[bucket], t) == items + grid.counts[bucket])
            ++missing;
    }
    EXPECT_EQ(missing, 0u);

    // A ray from far in front of the body hits it, and the hit lies on the picked triangle.
    vec3 hit;
    const int picked = mesh.RayPick(vec3(0, 2, 100), vec3(0, 0, -1), hit);
    // A negative number means the ray hit nothing and must not be used as a triangle index.
    ASSERT_GE(picked, 0);
    // The x and y of hit are the weights of the second and third corners, not a position in space,
    // and the first corner gets the rest up to 1.
    const vec3 point = mesh.GetPointOnTriangle(picked, 1 - hit.x - hit.y, hit.x, hit.y);
    float s, u;
    // The point was built from the triangle's own corners, so the result must be zero apart from
    // rounding.
    EXPECT_NEAR(mesh.ClosestPointOnTriangle(picked, point, s, u), 0.0f, 1e-3f);
}
