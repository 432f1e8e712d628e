#include "engine/scene/shape/ObjModel.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Velira;

namespace ObjModelTestDetail {

using ModelIndices = std::vector<std::int32_t>;

// Five positions, a quad and a triangle in one mesh, with normals and texture coordinates.
ObjModel QuadAndTriangle()
{
    ObjModel model;
    model.positions = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {2, 0, 0}};
    model.normals = {{0, 0, 1}, {0, 0, -1}};
    model.texCoords = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    ObjMesh mesh;
    mesh.role = SimMesh;
    mesh.faceSizes = {4, 3};
    mesh.positionIndices = {0, 1, 2, 3, 1, 4, 2};
    mesh.normalIndices = {0, 0, 0, 0, 1, 1, 1};
    mesh.texCoordIndices = {0, 1, 2, 3, 0, 1, 2};
    model.meshes.push_back(mesh);
    return model;
}

} // namespace ObjModelTestDetail

using namespace ObjModelTestDetail;

TEST(ObjModel, FacesAreFannedIntoTrianglesWithTheirIndicesFollowing)
{
    ObjModel model = QuadAndTriangle();
    ASSERT_TRUE(model.Triangulate());
    const ObjMesh& mesh = model.meshes[0];
    EXPECT_EQ(mesh.role, SimMesh);
    EXPECT_EQ(mesh.faceSizes, (ModelIndices{3, 3, 3}));
    EXPECT_EQ(mesh.positionIndices, (ModelIndices{0, 1, 2, 0, 2, 3, 1, 4, 2}));
    EXPECT_EQ(mesh.normalIndices, (ModelIndices{0, 0, 0, 0, 0, 0, 1, 1, 1}));
    EXPECT_EQ(mesh.texCoordIndices, (ModelIndices{0, 1, 2, 0, 2, 3, 0, 1, 2}));
    EXPECT_EQ(model.CountFaces(true), 3u);
    EXPECT_TRUE(model.HasValidIndices());
}

// Faces of fewer than three corners go, and so does every fan triangle that repeats a position.
TEST(ObjModel, DegenerateFacesAndTrianglesAreDropped)
{
    ObjMesh mesh;
    mesh.faceSizes = {4, 2, 1, 4};
    mesh.positionIndices = {0, 1, 1, 2, 5, 6, 7, 0, 1, 2, 3};
    mesh.texCoordIndices = {9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 1};
    ASSERT_TRUE(mesh.Triangulate());
    EXPECT_EQ(mesh.faceSizes, (ModelIndices{3, 3, 3}));
    EXPECT_EQ(mesh.positionIndices, (ModelIndices{0, 1, 2, 0, 1, 2, 0, 2, 3}));
    EXPECT_EQ(mesh.texCoordIndices, (ModelIndices{9, 7, 6, 2, 1, 0, 2, 0, 1}));
    EXPECT_TRUE(mesh.normalIndices.empty());

    // A model stops at the first mesh without position indices and leaves the later ones alone.
    ObjModel model = QuadAndTriangle();
    model.meshes.insert(model.meshes.begin(), ObjMesh());
    EXPECT_FALSE(model.Triangulate());
    EXPECT_EQ(model.meshes[1].faceSizes, (ModelIndices{4, 3}));
    EXPECT_EQ(model.CountFaces(false), 2u);
    EXPECT_EQ(model.CountFaces(true), 2u);
}

// A model laid out by hand is checked before a builder follows its indices.
TEST(ObjModel, IndicesThatDoNotFitTheArraysAreFound)
{
    using Edit = void (*)(ObjModel&);
    struct Case
    {
        const char* name;
        Edit edit;
    };
    const Case cases[] = {
        {"a mesh without corners", [](ObjModel& m) { m.meshes.emplace_back(); }},
        {"face sizes short of the corners", [](ObjModel& m) { m.meshes.back().faceSizes = {4}; }},
        {"face sizes past the corners",
         [](ObjModel& m) {
             m.meshes.back().faceSizes = {4, 4};
         }},
        {"a negative face size",
         [](ObjModel& m) {
             m.meshes.back().faceSizes = {8, -1};
         }},
        {"a position index past the positions", [](ObjModel& m) { m.meshes.back().positionIndices[5] = 5; }},
        {"a negative position index", [](ObjModel& m) { m.meshes.back().positionIndices[0] = -1; }},
        {"a normal index past the normals", [](ObjModel& m) { m.meshes.back().normalIndices[6] = 2; }},
        {"a texture index past the coordinates", [](ObjModel& m) { m.meshes.back().texCoordIndices[0] = 4; }},
        {"fewer normal indices than corners", [](ObjModel& m) { m.meshes.back().normalIndices.pop_back(); }},
        {"fewer texture indices than corners", [](ObjModel& m) { m.meshes.back().texCoordIndices.resize(3); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ObjModel model = QuadAndTriangle();
        c.edit(model);
        EXPECT_FALSE(model.HasValidIndices());
    }
}
