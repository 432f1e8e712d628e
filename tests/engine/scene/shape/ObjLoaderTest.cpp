/*
 * Checks how BuildIndexedMeshes turns polygon groups into triangle groups and when it refuses to.
 * Both tests start from one fixture, a quad and a triangle in a single group. The first compares
 * each index list after the conversion. The second damages one thing per case and expects false,
 * with face sizes and position indices still as they were.
 */
#include "engine/scene/shape/ObjLoader.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Velira;

namespace ObjLoaderTestDetail {

// Five positions, a quad and a triangle in one group, with normals and texture coordinates.
ObjLoader QuadAndTriangle()
{
    ObjLoader loader;
    loader.positions = {0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0, 2, 0, 0};
    loader.normals = {0, 0, 1, 0, 0, -1};
    loader.texCoords = {0, 0, 1, 0, 1, 1, 0, 1};
    ObjMesh group;
    group.kind = ObjMesh::SimulationMesh;
    group.faceSizes = {4, 3};
    // faceSizes cuts this list into faces: the first 4 corners are the quad, the next 3 the
    // triangle. The normal and texture lists run parallel to it, so they need 7 entries too.
    group.positionIndices = {0, 1, 2, 3, 1, 4, 2};
    group.normalIndices = {0, 0, 0, 0, 1, 1, 1};
    group.texCoordIndices = {0, 1, 2, 3, 0, 1, 2};
    loader.groups.push_back(group);
    return loader;
}

} // namespace ObjLoaderTestDetail

TEST(ObjLoader, FacesAreFannedIntoTrianglesWithTheirIndicesFollowing)
{
    ObjLoader loader = ObjLoaderTestDetail::QuadAndTriangle();
    ASSERT_TRUE(loader.BuildIndexedMeshes());
    ASSERT_EQ(loader.groups.size(), 1u);
    const ObjMesh& group = loader.groups[0];
    EXPECT_EQ(group.kind, ObjMesh::SimulationMesh);
    EXPECT_EQ(group.faceSizes, (std::vector<unsigned int>{3, 3, 3}));
    // The quad 0 1 2 3 fans out from its first corner into 0 1 2 and 0 2 3; the triangle passes
    // through as it is.
    EXPECT_EQ(group.positionIndices, (std::vector<unsigned int>{0, 1, 2, 0, 2, 3, 1, 4, 2}));
    EXPECT_EQ(group.normalIndices, (std::vector<unsigned int>{0, 0, 0, 0, 0, 0, 1, 1, 1}));
    EXPECT_EQ(group.texCoordIndices, (std::vector<unsigned int>{0, 1, 2, 0, 2, 3, 0, 1, 2}));
    EXPECT_EQ(loader.CountFaces(true), 3u);
}

TEST(ObjLoader, AModelWhoseIndicesDoNotFitIsRefusedUnchanged)
{
    using Edit = void (*)(ObjLoader&);
    struct Case
    {
        const char* name;
        Edit edit;
    };
    const Case cases[] = {
        {"no positions", [](ObjLoader& l) { l.positions.clear(); }},
        {"a face of two corners",
         [](ObjLoader& l) {
             // 4 + 2 + 1 still adds up to the 7 corners, so only the faces of fewer than three
             // corners can cause the refusal.
             l.groups.back().faceSizes = {4, 2, 1};
         }},
        {"face sizes short of the corners", [](ObjLoader& l) { l.groups.back().faceSizes = {4}; }},
        {"face sizes past the corners",
         [](ObjLoader& l) {
             l.groups.back().faceSizes = {4, 4};
         }},
        {"a position index past the positions", [](ObjLoader& l) { l.groups.back().positionIndices[5] = 5; }},
        {"a normal index past the normals", [](ObjLoader& l) { l.groups.back().normalIndices[6] = 2; }},
        {"a texture index past the coordinates", [](ObjLoader& l) { l.groups.back().texCoordIndices[0] = 4; }},
        {"fewer normal indices than corners", [](ObjLoader& l) { l.groups.back().normalIndices.pop_back(); }},
        {"fewer texture indices than corners", [](ObjLoader& l) { l.groups.back().texCoordIndices.resize(3); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ObjLoader loader = ObjLoaderTestDetail::QuadAndTriangle();
        // A sound group ahead of the damaged one must not be converted either.
        loader.groups.insert(loader.groups.begin(), loader.groups[0]);
        c.edit(loader);
        // Copied after the edit, so the comparison is with the damaged model and not with the
        // fixture.
        const std::vector<ObjMesh> before = loader.groups;
        EXPECT_FALSE(loader.BuildIndexedMeshes());
        ASSERT_EQ(loader.groups.size(), before.size());
        for (std::size_t g = 0; g < before.size(); ++g) {
            EXPECT_EQ(loader.groups[g].faceSizes, before[g].faceSizes);
            EXPECT_EQ(loader.groups[g].positionIndices, before[g].positionIndices);
        }
    }
}
