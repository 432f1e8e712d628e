/*
 * Exercises the index lists of a mesh that belongs to a Shape: conversion to triangles, primitive
 * counts and names, OBJ face records, ray picking and construction from an OBJ group. Position,
 * normal and texture coordinate lists run in parallel, one entry per corner. A list is either the
 * mesh's own or the position list under another pointer, and much of the checking is about keeping
 * the two kinds apart when the positions are replaced. MakeMesh builds the usual starting point,
 * with normals sharing the position list.
 */
#include "ShapeTestSupport.h"

#include "engine/scene/shape/IndexedMesh.h"
#include "engine/scene/shape/ObjMesh.h"
#include "engine/scene/shape/Shape.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

using namespace Velira;
using ShapeTestSupport::List;

namespace {

// Reads back everything written to a temporary file.
std::string WrittenFaces(const IndexedMesh& mesh, int positionOffset = 0, int normalOffset = 0, int texOffset = 0)
{
    // tmpfile opens the stream for writing and reading in binary mode, so line ends come back
    // exactly as written, and the file disappears when it is closed.
    FILE* file = std::tmpfile();
    mesh.WriteObjFaces(file, positionOffset, normalOffset, texOffset);
    // C requires a reposition between writing and reading on one stream; without it the read would
    // also start at the end of the text.
    std::rewind(file);
    std::string text;
    char buffer[256];
    // A line longer than the buffer arrives in several pieces, which the appending joins again.
    while (std::fgets(buffer, sizeof buffer, file) != nullptr)
        text += buffer;
    std::fclose(file);
    return text;
}

// Puts a new mesh on the shape's list and returns it for further setup. The tests do not delete it
// themselves. The sizes matter only for polygons, where they give the number of corners of each
// one.
IndexedMesh* MakeMesh(Shape& shape, unsigned int kind, std::vector<unsigned int> indices,
                      std::vector<unsigned int> sizes = {})
{
    auto* mesh = new IndexedMesh(&shape, kind);
    shape.meshes.push_back(mesh);
    // Has to come before the lists are set: the setters receive a bare pointer, so the mesh itself
    // must know how many entries to take.
    mesh->indexCount = static_cast<unsigned int>(indices.size());
    mesh->primitiveSizes = sizes;
    if (!indices.empty()) {
        mesh->SetPositionIndexes(0, indices.data());
        // Normals get no list of their own here but point at the position list, with source 1 for
        // their data.
        mesh->ShareNormalIndexes(1);
    }
    return mesh;
}

} // namespace

TEST(IndexedMeshTest, TriangulatesPolygonsStripsAndFans)
{
    struct Case
    {
        unsigned int kind;
        std::vector<unsigned int> sizes;
        unsigned int n;
        // Positions within the index list, not index values; the loop below turns them into values
        // by adding 10.
        std::vector<unsigned int> triangles;
    };
    const std::vector<Case> cases = {
        // The 2-corner polygon yields nothing but still moves the offset.
        {PrimitiveKind::Polygon, {4, 2, 3}, 9, {0, 1, 2, 0, 2, 3, 6, 7, 8}},
        {PrimitiveKind::TriangleStrip, {}, 5, {0, 1, 2, 1, 2, 3, 2, 3, 4}},
        {PrimitiveKind::TriangleFan, {}, 5, {0, 1, 2, 0, 2, 3, 0, 3, 4}},
        {PrimitiveKind::TriangleFan, {}, 2, {}},
    };
    for (const Case& c : cases) {
        Shape shape;
        std::vector<unsigned int> identity(c.n);
        for (unsigned int i = 0; i < c.n; ++i)
            identity[i] = 10 + i; // distinct from positions so that a copied position shows
        IndexedMesh* mesh = MakeMesh(shape, c.kind, identity, c.sizes);
        // A fan of two corners also counts as converted: the call succeeds, the kind changes and
        // the list ends up empty.
        ASSERT_TRUE(mesh->Triangulate()) << c.kind;
        std::vector<unsigned int> expected;
        for (unsigned int p : c.triangles)
            expected.push_back(10 + p);
        EXPECT_EQ(mesh->kind, PrimitiveKind::Triangles);
        EXPECT_EQ(mesh->indexCount, expected.size());
        EXPECT_EQ(List(mesh->positionIndices, mesh->indexCount), expected) << c.kind;
        // Normals that shared the position list share the new one.
        EXPECT_TRUE(mesh->normalsShared);
        // Compared as pointers. A fan of 5 corners becomes 9 indices, so normals still using the
        // old list would be read past its end.
        EXPECT_EQ(mesh->normalIndices, mesh->positionIndices);
    }
}

TEST(IndexedMeshTest, TriangulateConvertsOwnListsAndRefusesLines)
{
    Shape shape;
    IndexedMesh* polygon = MakeMesh(shape, PrimitiveKind::Polygon, {0, 1, 2, 3}, {4});
    const std::vector<unsigned int> normals = {5, 6, 7, 8};
    polygon->SetNormalIndexes(1, normals.data());
    // Returns the new list for the caller to fill, one entry per index of the mesh, which has to
    // happen before Triangulate reads it.
    unsigned int* tex = polygon->AddTexCoordIndexes(2, 0);
    for (unsigned int i = 0; i < 4; ++i)
        tex[i] = 20 + i;
    ASSERT_TRUE(polygon->Triangulate());
    // The corner pattern 0 1 2, 0 2 3 is applied to each own list separately, so 5 6 7 8 becomes 5
    // 6 7, 5 7 8.
    EXPECT_EQ(List(polygon->normalIndices, 6), (std::vector<unsigned int>{5, 6, 7, 5, 7, 8}));
    EXPECT_EQ(List(polygon->texCoordIndices[0], 6), (std::vector<unsigned int>{20, 21, 22, 20, 22, 23}));

    // Lines have no triangles to offer. The refusal must leave kind and count as they were, so the
    // mesh can still be used as lines.
    for (unsigned int kind : {PrimitiveKind::Lines, PrimitiveKind::LineStrip}) {
        IndexedMesh* lines = MakeMesh(shape, kind, {0, 1, 2, 3});
        EXPECT_FALSE(lines->Triangulate());
        EXPECT_EQ(lines->kind, kind);
        EXPECT_EQ(lines->indexCount, 4u);
    }
}

TEST(IndexedMeshTest, SharedAndOwnTexCoordListsAreEachConvertedAndTheOwnOnesFreed)
{
    // Either order of adding: the own list must be remapped by the triangulation (not replaced by
    // the position list) and freed with the mesh (a leak check run catches a kept one).
    for (bool sharedFirst : {true, false}) {
        SCOPED_TRACE(sharedFirst ? "shared list first" : "own list first");
        Shape shape;
        IndexedMesh* fan = MakeMesh(shape, PrimitiveKind::TriangleFan, {0, 1, 2, 3});
        if (sharedFirst)
            fan->AddSharedTexCoordIndexes(2, 0);
        unsigned int* own = fan->AddTexCoordIndexes(3, 0);
        for (unsigned int i = 0; i < 4; ++i)
            own[i] = 40 + i;
        if (!sharedFirst)
            fan->AddSharedTexCoordIndexes(2, 0);
        // Sets are numbered in the order they were added, so the own list is set 1 when the shared
        // one came first.
        const size_t ownSet = sharedFirst ? 1 : 0;

        ASSERT_TRUE(fan->Triangulate());
        // These are the list's own values in the new corner order. A list wrongly treated as
        // shared would show 0 1 2, 0 2 3 instead.
        EXPECT_EQ(List(fan->texCoordIndices[ownSet], 6), (std::vector<unsigned int>{40, 41, 42, 40, 42, 43}));
        EXPECT_EQ(fan->texCoordIndices[1 - ownSet], fan->positionIndices);

        // Rebinding drops the own list for the position list.
        fan->RebindToSources();
        EXPECT_EQ(fan->texCoordIndices[0], fan->positionIndices);
        EXPECT_EQ(fan->texCoordIndices[1], fan->positionIndices);
    }
}

TEST(IndexedMeshTest, PrimitiveCountsAndModeNames)
{
    struct Case
    {
        unsigned int kind;
        unsigned int n;
        unsigned int primitives;
        const char* name;
    };
    // Lines count n / 2, line strips n - 1, triangles n / 3, strips and fans n - 2. Leftover
    // indices are dropped, so 7 make 2 triangles. The numbers are unsigned, so the short rows make
    // sure that 0 - 1 and 1 - 2 give 0 and do not wrap to a huge count.
    const Case cases[] = {
        {PrimitiveKind::Lines, 6, 3, "LINE"},
        {PrimitiveKind::LineStrip, 6, 5, "LINE STRIP"},
        {PrimitiveKind::LineStrip, 0, 0, "LINE STRIP"},
        {PrimitiveKind::Triangles, 7, 2, "TRIANGLE"},
        {PrimitiveKind::TriangleStrip, 6, 4, "TRIANGLE STRIP"},
        {PrimitiveKind::TriangleFan, 1, 0, "TRIANGLE FAN"},
        {2, 5, 3, "TRIANGLE STRIP"},
    };
    Shape shape;
    for (const Case& c : cases) {
        IndexedMesh mesh(&shape, c.kind);
        // The count alone is enough here, as no index list is read for the number or the name.
        mesh.indexCount = c.n;
        EXPECT_EQ(mesh.GetPrimitiveCount(), c.primitives) << c.kind << " " << c.n;
        EXPECT_EQ(mesh.GetModeName(), QString(c.name));
    }
    IndexedMesh polygons(&shape, PrimitiveKind::Polygon);
    // Polygons are counted by their sizes, one primitive per entry, while indexCount is left
    // unset.
    polygons.primitiveSizes = {3, 4};
    EXPECT_EQ(polygons.GetPrimitiveCount(), 2u);
    EXPECT_EQ(polygons.GetModeName(), QString("POLYGON"));
}

TEST(IndexedMeshTest, MeshNamesCountUpFromOnePrefix)
{
    Shape shape;
    IndexedMesh first(&shape, PrimitiveKind::Triangles);
    IndexedMesh second(&shape, PrimitiveKind::Triangles);
    ASSERT_TRUE(first.GetName().startsWith("IndexedMesh"));
    // Skips the 11 letters of the prefix. The counter is shared by all meshes of the run, so the
    // first number depends on the tests that ran before and only the step of one can be checked.
    const int number = first.GetName().mid(11).toInt();
    EXPECT_EQ(second.GetName(), QByteArray("IndexedMesh") + QByteArray::number(number + 1));
}

TEST(IndexedMeshTest, WritesObjFaceRecords)
{
    Shape shape;
    // Strips alternate their winding in the file, unlike their triangulation.
    IndexedMesh* strip = MakeMesh(shape, PrimitiveKind::TriangleStrip, {0, 1, 2, 3, 4});
    // OBJ counts from 1, so index 0 is written as 1. The second triangle swaps its last two
    // corners, 2 4 3 for 2 3 4, so that it faces the same way as the first. The empty field
    // between the slashes means no texture coordinate.
    EXPECT_EQ(WrittenFaces(*strip), "f 1//1 2//2 3//3\nf 2//2 4//4 3//3\nf 3//3 4//4 5//5\n");

    IndexedMesh* polygon = MakeMesh(shape, PrimitiveKind::Polygon, {0, 1, 2, 3, 4, 5, 6}, {4, 3});
    unsigned int* tex = polygon->AddTexCoordIndexes(2, 0);
    for (unsigned int i = 0; i < 7; ++i)
        tex[i] = 6 - i;
    // The offsets are passed as position, normal, texture, but a record reads
    // position/texture/normal. The first corner is 0 + 10 + 1 = 11, then 6 + 30 + 1 = 37, then 0 +
    // 20 + 1 = 21.
    EXPECT_EQ(WrittenFaces(*polygon, 10, 20, 30),
              "f 11/37/21 12/36/22 13/35/23 14/34/24\nf 15/33/25 16/32/26 17/31/27\n");

    IndexedMesh* fan = MakeMesh(shape, PrimitiveKind::TriangleFan, {0, 1, 2, 3});
    EXPECT_EQ(WrittenFaces(*fan), "f 1//1 2//2 3//3\nf 1//1 3//3 4//4\n");

    // Too short to make a primitive: nothing is written.
    EXPECT_EQ(WrittenFaces(*MakeMesh(shape, PrimitiveKind::LineStrip, {0})), "");
    EXPECT_EQ(WrittenFaces(*MakeMesh(shape, PrimitiveKind::TriangleStrip, {0, 1})), "");
    // A line strip is written as one two-corner record per segment.
    EXPECT_EQ(WrittenFaces(*MakeMesh(shape, PrimitiveKind::LineStrip, {0, 1, 2})), "f 1//1 2//2\nf 2//2 3//3\n");

    // Quad meshes write their quads, one index for every attribute.
    const unsigned int triangles[] = {0, 1, 2, 0, 2, 3};
    const unsigned int quads[] = {0, 1, 2, 3};
    IndexedMesh quadMesh(&shape, PrimitiveKind::Triangles, 6, triangles, false, 4, quads, true);
    // Index 0 becomes 0 + 1 + 1 = 2 for the position and 0 + 2 + 1 = 3 for the normal. The six
    // triangle indices do not appear.
    EXPECT_EQ(WrittenFaces(quadMesh, 1, 2), "f 2//3 3//4 4//5 5//6\n");
}

TEST(IndexedMeshTest, PickTriangleTakesTheNearestHit)
{
    Shape shape;
    ShapeTestSupport::AddPositionAndNormalSources(shape, {0, 0, 0, 10, 0, 0, 0, 10, 0,   // z = 0
                                                          0, 0, 5, 10, 0, 5, 0, 10, 5}); // z = 5
    IndexedMesh* mesh = MakeMesh(shape, PrimitiveKind::Triangles, {0, 1, 2, 3, 4, 5});
    float hit[3] = {};
    // The return value is the number of the triangle. Both lie under the ray, 0 at distance 20 and
    // 1 at distance 15, so the order in the list must not decide.
    EXPECT_EQ(mesh->PickTriangle(vec3(2, 3, 20), vec3(0, 0, -1), Matrix4::Identity(), hit, nullptr), 1);
    // The first two values are the weights of the second and third corner: with legs of length 10
    // the point (2, 3) gives 0.2 and 0.3. The third is the distance along the ray.
    EXPECT_NEAR(hit[0], 0.2f, 1e-5f);
    EXPECT_NEAR(hit[1], 0.3f, 1e-5f);
    EXPECT_NEAR(hit[2], 15.f, 1e-4f);
    // The node's matrix moves the triangles: lifted by 10 the far one is still hit at distance 15.
    EXPECT_EQ(mesh->PickTriangle(vec3(2, 3, 30), vec3(0, 0, -1), Matrix4::Translation(vec3(0, 0, 10)), hit, nullptr),
              1);
    // The triangle at z = 5 now lies at 15, and 30 - 15 = 15.
    EXPECT_NEAR(hit[2], 15.f, 1e-4f);
    // A ray parallel to the triangles misses them all.
    EXPECT_EQ(mesh->PickTriangle(vec3(-5, 3, 2), vec3(1, 0, 0), Matrix4::Identity(), hit, nullptr), -1);
}

TEST(IndexedMeshTest, ObjGroupBecomesPolygonListWithOwnTexCoordIndices)
{
    Shape shape;
    ShapeTestSupport::AddPositionAndNormalSources(shape, {0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0});
    // Becomes source 2, after the positions and normals, and is the one the mesh takes its texture
    // coordinates from.
    shape.sources.push_back(new Source(3, 4, new float[12]())); // three components until used
    ObjMesh group;
    group.faceSizes = {4};
    group.positionIndices = {0, 1, 2, 3};
    group.texCoordIndices = {3, 2, 1, 0};
    // The group brings no normal indices, so normals fall back to the position list, while its
    // texture indices become an own list.
    IndexedMesh mesh(&shape, group);
    EXPECT_EQ(mesh.kind, PrimitiveKind::Polygon);
    EXPECT_EQ(mesh.indexCount, 4u);
    EXPECT_EQ(mesh.colorSource, -1);
    EXPECT_TRUE(mesh.normalsShared);
    EXPECT_FALSE(mesh.texCoordsShared);
    EXPECT_FALSE(mesh.bound);
    ASSERT_EQ(mesh.texCoordIndices.size(), 1u);
    EXPECT_EQ(List(mesh.texCoordIndices[0], 4), (std::vector<unsigned int>{3, 2, 1, 0}));
    EXPECT_EQ(shape.sources[2]->GetComponentCount(), 2);
    // The mesh points straight at the source's array and holds no copy, so the source has to
    // outlive this use.
    EXPECT_EQ(mesh.texCoordData[0], shape.sources[2]->GetData());
}

TEST(IndexedMeshTest, FailedChecksOnEmptySourcesAndSetters)
{
    ShapeTestSupport::FailedChecks checks;
    Source empty(3, 0, nullptr);
    EXPECT_EQ(checks.boxes, 1);
    Shape shape;
    IndexedMesh mesh(&shape, PrimitiveKind::Triangles);
    // With an index count of zero there is nothing to make a list for, so the setter reports a
    // failed check and returns null. The number of boxes is a running total, hence 2.
    EXPECT_EQ(mesh.SetNormalIndexes(1), nullptr);
    EXPECT_EQ(checks.boxes, 2);
    EXPECT_EQ(mesh.normalIndices, nullptr);
}
