/*
 * Checks Mesh against small hand-made geometry whose normals, distances and edge numbers can be
 * worked out on paper. A mesh is filled either from vectors or by the old block reader, which
 * takes a C stream, so byte strings are first written to a temporary file. Both ways of filling
 * leave counts, positions and normals ready and put settings back to their defaults, while the
 * adjacency tables stay empty until BuildAdjacency is called. Code that writes positions directly
 * has to call ComputeNormals again.
 */
#include "engine/scene/mesh/Mesh.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

using namespace Velira;

namespace MeshTestDetail {

struct FileCloser
{
    // unique_ptr does not call its deleter on a null pointer, so a failed tmpfile never reaches
    // fclose.
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

// A temporary stream holding the bytes, rewound for reading.
FilePtr StreamOf(const void* data, size_t size)
{
    // tmpfile opens in binary update mode, so the bytes are stored without newline translation,
    // and the file vanishes when closed. On failure the result is an empty pointer.
    FilePtr file(std::tmpfile());
    if (file) {
        std::fwrite(data, 1, size, file.get());
        // An update stream needs a repositioning call between writing and reading; without it the
        // read would be undefined, besides starting at the end.
        std::rewind(file.get());
    }
    return file;
}

FilePtr StreamOf(const std::string& text)
{
    // The length comes from the string, not from a terminator, so binary data with zero bytes
    // inside arrives whole.
    return StreamOf(text.data(), text.size());
}

// With legs along x and y, the weights of corners 1 and 2 equal x and y, and the normal is (0, 0,
// 1).
Mesh UnitRightTriangle()
{
    Mesh mesh;
    mesh.InitFromVectors({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {0, 1, 2});
    return mesh;
}

void ExpectVec3Near(const vec3& a, const vec3& b, float tol = 1e-5f)
{
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

} // namespace MeshTestDetail

using namespace MeshTestDetail;

TEST(Mesh, ConstructionAndInitDefaults)
{
    Mesh mesh;
    EXPECT_EQ(mesh.vertexCount, 0u);
    EXPECT_FLOAT_EQ(mesh.staticFriction, 0.8f);
    EXPECT_FLOAT_EQ(mesh.kineticFriction, 0.05f);
    EXPECT_TRUE(mesh.collisionEnabled);

    // Spoil the settings first, so that the checks below show Init resetting them and not merely a
    // fresh object's values.
    mesh.collisionEnabled = false;
    mesh.staticFriction = 0.1f;
    mesh.broadPhaseBuilt = true;
    mesh.InitFromVectors({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {0, 1, 2, 0}); // a trailing index is ignored
    EXPECT_EQ(mesh.triangleCount, 1u);
    EXPECT_EQ(mesh.faceNormals.size(), 1u);
    EXPECT_TRUE(mesh.collisionEnabled);
    EXPECT_FLOAT_EQ(mesh.staticFriction, 0.8f);
    EXPECT_FALSE(mesh.broadPhaseBuilt);
    EXPECT_TRUE(mesh.edgeTriangles.empty()); // adjacency only on request
}

TEST(Mesh, NormalsAreAreaWeightedAndSkipCollapsedTriangles)
{
    Mesh mesh;
    // Triangle 0 lies in z = 0 (area 2), triangle 1 in x = 0 (area 0.5), triangle 2 repeats an
    // index, triangle 3 is collinear, vertex 6 is used by no triangle.
    mesh.InitFromVectors({{0, 0, 0}, {2, 0, 0}, {0, 2, 0}, {0, 0, 1}, {5, 5, 5}, {6, 6, 6}, {9, 9, 9}, {7, 7, 7}},
                         {0, 1, 2, 0, 2, 3, 4, 4, 5, 0, 1, 7});
    // Collinear: corners distinct, cross product zero -> the (1, 0, 0) fallback.
    mesh.positions[7] = vec3(1, 0, 0);
    // Writing a position does not refresh the normals. Two fallbacks follow: a repeated index
    // gives (0, 0, 1), distinct but collinear corners give (1, 0, 0).
    mesh.ComputeNormals();
    ExpectVec3Near(mesh.faceNormals[0], vec3(0, 0, 1));
    ExpectVec3Near(mesh.faceNormals[1], vec3(1, 0, 0));
    EXPECT_EQ(mesh.faceNormals[2], vec3(0, 0, 1));
    EXPECT_EQ(mesh.faceNormals[3], vec3(1, 0, 0));
    // Vertex 0: (0, 0, 4) + (2, 0, 0), normalised.
    ExpectVec3Near(mesh.vertexNormals[0], Normalized3(vec3(2, 0, 4)));
    // Vertex 1 is also a corner of collinear triangle 3, whose fallback normal must stay out of
    // the sum; otherwise the result would lean towards (1, 0, 4).
    ExpectVec3Near(mesh.vertexNormals[1], vec3(0, 0, 1));
    EXPECT_EQ(mesh.vertexNormals[4], vec3(1, 0, 0)); // only in the collapsed triangle
    EXPECT_EQ(mesh.vertexNormals[6], vec3(1, 0, 0)); // unused

    // The cross product is not normalised: its length 4 is twice the area of 2, and this length is
    // what weights the vertex sums.
    EXPECT_EQ(TriangleCross(vec3(0, 0, 0), vec3(2, 0, 0), vec3(0, 2, 0)), vec3(0, 0, 4));
}

TEST(Mesh, ClosestPointOnTriangleRegions)
{
    const Mesh mesh = UnitRightTriangle();
    struct Case
    {
        // s and u are the weights of P1 and P2, P0 having 1 - s - u. For (2, 2, 0) the nearest
        // point is (0.5, 0.5, 0), 1.5 away in both x and y, hence sqrt(4.5).
        vec3 x;
        float s, u, distance;
    } cases[] = {
        {{0.25f, 0.25f, 2}, 0.25f, 0.25f, 2.0f},       // inside
        {{2, 2, 0}, 0.5f, 0.5f, std::sqrt(4.5f)},      // side P1-P2
        {{-1, 0.5f, 0}, 0.0f, 0.5f, 1.0f},             // side P0-P2
        {{0.5f, -3, 0}, 0.5f, 0.0f, 3.0f},             // side P0-P1
        {{-1, -1, 0}, 0.0f, 0.0f, std::sqrt(2.0f)},    // corner P0
        {{3, -1, 0}, 1.0f, 0.0f, std::sqrt(5.0f)},     // corner P1
        {{-0.5f, 3, 0}, 0.0f, 1.0f, std::sqrt(4.25f)}, // corner P2
    };
    for (const Case& c : cases) {
        float s = -1, u = -1;
        EXPECT_NEAR(mesh.ClosestPointOnTriangle(0, c.x, s, u), c.distance, 1e-5f) << c.x.x << "," << c.x.y;
        EXPECT_NEAR(s, c.s, 1e-6f) << c.x.x << "," << c.x.y;
        EXPECT_NEAR(u, c.u, 1e-6f) << c.x.x << "," << c.x.y;
    }

    // A triangle too thin to solve for reports FLT_MAX, which loses any search for the smallest
    // distance.
    Mesh sliver;
    sliver.InitFromVectors({{0, 0, 0}, {1e-7f, 0, 0}, {0, 1, 0}}, {0, 1, 2});
    float s = -1, u = -1;
    EXPECT_EQ(sliver.ClosestPointOnTriangle(0, vec3(1, 1, 1), s, u), FLT_MAX);
    EXPECT_EQ(s, -1.0f); // outputs untouched
}

TEST(Mesh, AdjacencyOfTwoTrianglesAndACollapsedOne)
{
    Mesh mesh;
    // Edges are numbered as they are first met, taking sides (c0,c1), (c1,c2), (c2,c0) of one
    // triangle after another. Side (2,1) of triangle 1 therefore finds edge 1 again, whatever its
    // direction.
    mesh.InitFromVectors({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}}, {0, 1, 2, 2, 1, 3, 3, 3, 0});
    mesh.BuildAdjacency();
    // Edges: (0,1)=0 (1,2)=1 (0,2)=2 (1,3)=3 (2,3)=4 (0,3)=5; the collapsed side (3,3) gets none.
    ASSERT_EQ(mesh.edgeTriangles.size(), 6u);
    EXPECT_EQ(mesh.edgeTriangles[1], (std::vector<std::int32_t>{0, 1}));
    for (size_t e : {0u, 2u, 3u, 4u})
        EXPECT_EQ(mesh.edgeTriangles[e].size(), 1u) << e;
    EXPECT_EQ(mesh.edgeTriangles[5], (std::vector<std::int32_t>{2, 2})); // sides (3,0) and (0,3)
    EXPECT_EQ(mesh.triangleEdges[0], (std::array<std::int32_t, 3>{0, 1, 2}));
    EXPECT_EQ(mesh.triangleEdges[1], (std::array<std::int32_t, 3>{1, 3, 4}));
    // The 0 in the collapsed slot does not make triangle 2 a neighbour of edge 0, whose list holds
    // one triangle.
    EXPECT_EQ(mesh.triangleEdges[2], (std::array<std::int32_t, 3>{0, 5, 5})); // slot 0 collapsed: left 0
    // One entry per corner, so a triangle that repeats a vertex is listed twice.
    EXPECT_EQ(mesh.vertexTriangles[3], (std::vector<std::int32_t>{1, 2, 2}));
    EXPECT_EQ(mesh.vertexTriangles[0], (std::vector<std::int32_t>{0, 2}));

    mesh.BuildAdjacency(); // rebuilding gives the same, not a doubled table
    EXPECT_EQ(mesh.edgeTable.GetCount(), 6u);
}

TEST(Mesh, RayPickFindsTheNearestTriangle)
{
    Mesh mesh;
    // Two parallel squares' worth of triangles at z = 0 and z = 5.
    mesh.InitFromVectors({{0, 0, 0}, {4, 0, 0}, {0, 4, 0}, {0, 0, 5}, {4, 0, 5}, {0, 4, 5}}, {0, 1, 2, 3, 4, 5});
    vec3 out(-7, -7, -7);
    EXPECT_EQ(mesh.RayPick(vec3(1, 1, 10), vec3(0, 0, -1), out), 1);
    // out.z is the distance along the ray, 10 - 5, and out.x a barycentric weight, 1 / 4, not a
    // position.
    EXPECT_FLOAT_EQ(out.z, 5.0f);
    EXPECT_FLOAT_EQ(out.x, 0.25f);
    // This ray runs along the normals and meets triangle 0 from behind: back faces count as hits.
    EXPECT_EQ(mesh.RayPick(vec3(1, 1, -10), vec3(0, 0, 1), out), 0);
    EXPECT_FLOAT_EQ(out.z, 10.0f);

    out = vec3(-7, -7, -7);
    EXPECT_EQ(mesh.RayPick(vec3(10, 10, 10), vec3(0, 0, -1), out), -1);
    // A miss still overwrites z, so callers must test the returned index.
    EXPECT_EQ(out, vec3(-7, -7, FLT_MAX));
}

TEST(Mesh, SurfaceOperationsOfAPlainMesh)
{
    Mesh mesh = UnitRightTriangle();
    const float w[3] = {0.5f, 0.25f, 0.25f};
    vec3 p;
    // The weights give (0.25, 0.25, 0); the last argument then moves the point 2 along the normal.
    mesh.PointOnSurface(p, 0, w, 2.0f);
    EXPECT_EQ(p, vec3(0.25f, 0.25f, 2.0f));
    vec3 v(1, 2, 3);
    mesh.RemoveFaceNormalComponent(v, 0, w);
    EXPECT_EQ(v, vec3(1, 2, 0));
    v = vec3(1, 2, 3);
    mesh.RemoveVertexNormalComponent(v, 2);
    EXPECT_EQ(v, vec3(1, 2, 0));
    mesh.GetDisplacement(1, v);
    EXPECT_EQ(v, vec3());
    EXPECT_EQ(mesh.GetThickness(), 0.0f);
}

TEST(Mesh, ReadsOldTextAndBinaryBlocks)
{
    Mesh mesh;
    mesh.staticFriction = 0.3f;
    auto text = StreamOf("VertexCount: 3\n0 0 0 \n1 0 0 \n0 1 0 \n\nTriangleCount: 1\n0 1 2 \n\nNext");
    ASSERT_TRUE(text);
    // Version 49 is read as text, version 50 below as binary.
    ASSERT_TRUE(mesh.ReadLegacyBlock(text.get(), 49));
    EXPECT_EQ(mesh.vertexCount, 3u);
    EXPECT_EQ(mesh.triangleCount, 1u);
    EXPECT_EQ(mesh.positions[1], vec3(1, 0, 0));
    ExpectVec3Near(mesh.faceNormals[0], vec3(0, 0, 1));
    EXPECT_FLOAT_EQ(mesh.staticFriction, 0.8f);
    EXPECT_TRUE(mesh.edgeTriangles.empty());
    char rest[8] = {};
    ASSERT_TRUE(std::fgets(rest, sizeof rest, text.get()));
    // The blank line after the block must be consumed too, or fgets would return that newline
    // first.
    EXPECT_STREQ(rest, "Next"); // the block is consumed, nothing more

    std::string bytes;
    const auto put = [&bytes](const void* p, size_t n) { bytes.append(static_cast<const char*>(p), n); };
    const std::uint32_t three = 3, one = 1;
    const float coords[9] = {0, 0, 0, 0, 0, 2, 0, 2, 0};
    const std::uint32_t corners[3] = {0, 1, 2};
    // Binary layout without separators: vertex count, three floats per vertex, triangle count,
    // three indices per triangle; here 4 + 36 + 4 + 12 = 56 bytes.
    put(&three, 4);
    put(coords, sizeof coords);
    put(&one, 4);
    put(corners, sizeof corners);
    auto binary = StreamOf(bytes);
    ASSERT_TRUE(mesh.ReadLegacyBlock(binary.get(), 50));
    EXPECT_EQ(mesh.positions[2], vec3(0, 2, 0));
    // (0, 0, 2) x (0, 2, 0) = (-4, 0, 0). The second read replaces the first block's data.
    ExpectVec3Near(mesh.faceNormals[0], vec3(-1, 0, 0));
    ExpectVec3Near(mesh.vertexNormals[0], vec3(-1, 0, 0));
}

TEST(Mesh, RejectsCorruptOldBlocks)
{
    // 2^30 vertices of 12 bytes make 3 * 2^32 bytes, which wraps to 0 in 32 bits, so the count
    // must be held against the file size in wider arithmetic.
    const std::uint32_t huge = 0x40000000u, three = 3, one = 1;
    const float coords[9] = {};
    const std::uint32_t badCorners[3] = {0, 1, 3};
    std::string hugeCount(reinterpret_cast<const char*>(&huge), 4);
    std::string badIndex;
    badIndex.append(reinterpret_cast<const char*>(&three), 4);
    badIndex.append(reinterpret_cast<const char*>(coords), sizeof coords);
    badIndex.append(reinterpret_cast<const char*>(&one), 4);
    badIndex.append(reinterpret_cast<const char*>(badCorners), sizeof badCorners);
    // Cutting four bytes removes the bad corner itself, leaving missing data as the sole reason to
    // refuse.
    std::string truncated = badIndex.substr(0, badIndex.size() - 4);
    // A coordinate that is not a finite number would send the collision grids into endless walks.
    auto withCoordinate = [&](float value) {
        std::string bytes = badIndex;
        const std::uint32_t goodCorners[3] = {0, 1, 2};
        // Offset 20, past the count and four floats, is the y of vertex 1. The corners are made
        // valid as well, so the coordinate alone decides.
        std::memcpy(bytes.data() + 4 + 4 * sizeof(float), &value, sizeof value);
        std::memcpy(bytes.data() + 4 + sizeof coords + 4, goodCorners, sizeof goodCorners);
        return bytes;
    };

    struct Case
    {
        const char* name;
        std::string bytes;
        int version;
    } cases[] = {
        {"count beyond the file", hugeCount, 60},
        {"corner out of range", badIndex, 60},
        {"truncated corners", truncated, 60},
        {"text count beyond the file", "VertexCount: 2000000000\n0 0 0\n", 30},
        {"text negative count", "VertexCount: -3\n", 30},
        {"text corner out of range", "VertexCount: 1\n0 0 0\nTriangleCount: 1\n0 0 1\n", 30},
        {"text missing numbers", "VertexCount: 2\n0 0 0\n", 30},
        {"minus infinity", withCoordinate(-INFINITY), 60},
        {"not a number", withCoordinate(NAN), 60},
        {"text infinity", "VertexCount: 1\n0 inf 0\nTriangleCount: 0\n", 30},
        {"text not a number", "VertexCount: 1\nnan 0 0\nTriangleCount: 0\n", 30},
        {"empty", "", 60},
    };
    for (const Case& c : cases) {
        Mesh mesh;
        auto file = StreamOf(c.bytes);
        ASSERT_TRUE(file);
        EXPECT_FALSE(mesh.ReadLegacyBlock(file.get(), c.version)) << c.name;
        // Failure leaves an empty mesh even when it shows up late, as with a bad corner found
        // after the positions were read.
        EXPECT_EQ(mesh.vertexCount, 0u) << c.name;
        EXPECT_EQ(mesh.triangleCount, 0u) << c.name;
        EXPECT_TRUE(mesh.positions.empty()) << c.name;
    }
}
