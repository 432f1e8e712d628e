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

// The picture's size on the surface: a rectangle of 500 x 250 whose coordinates run once over it
// lays the picture at 500 x 250, one whose u runs twice at 250 x 250; parts of other sizes
// count by their areas, and a model without coordinates that span an area gives none.
TEST(ObjModel, ThePicturesSizeOnTheSurfaceFollowsTheTextureCoordinates)
{
    const auto rectangle = [](float width, float height, float uRepeats, float shift) {
        ObjModel model;
        model.positions = {{shift, 0, 0}, {shift + width, 0, 0}, {shift + width, height, 0}, {shift, height, 0}};
        model.texCoords = {{0, 0}, {uRepeats, 0}, {uRepeats, 1}, {0, 1}};
        ObjMesh mesh;
        mesh.faceSizes = {4};
        mesh.positionIndices = {0, 1, 2, 3};
        mesh.texCoordIndices = {0, 1, 2, 3};
        model.meshes.push_back(mesh);
        return model;
    };
    ObjModel twoSizes = rectangle(500, 250, 1, 0);
    // A second rectangle, 300 x 300 with u thrice over it, lays its picture at 100 x 300.
    ObjModel small = rectangle(300, 300, 3, 1000);
    for (vec3& p : small.positions)
        twoSizes.positions.push_back(p);
    for (vec2& t : small.texCoords)
        twoSizes.texCoords.push_back(t);
    ObjMesh second = small.meshes[0];
    second.positionIndices = {4, 5, 6, 7};
    second.texCoordIndices = {4, 5, 6, 7};
    twoSizes.meshes.push_back(second);
    ObjModel flat = rectangle(500, 250, 1, 0);
    flat.texCoords = {{0, 0}, {1, 0}, {2, 0}, {3, 0}};
    ObjModel none = rectangle(500, 250, 1, 0);
    none.meshes[0].texCoordIndices.clear();
    const struct
    {
        const char* what;
        ObjModel model;
        bool found;
        vec2 size;
    } cases[] = {
        {"once over it", rectangle(500, 250, 1, 0), true, {500, 250}},
        {"u twice", rectangle(500, 250, 2, 0), true, {250, 250}},
        {"two sizes by their areas",
         twoSizes,
         true,
         {(500.f * 125000.f + 100.f * 90000.f) / 215000.f, (250.f * 125000.f + 300.f * 90000.f) / 215000.f}},
        {"coordinates on a line", flat, false, {}},
        {"no coordinates", none, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ObjModel model = c.model;
        ASSERT_TRUE(model.Triangulate());
        vec2 size;
        ASSERT_EQ(model.PictureSizeOnSurface(size), c.found);
        if (c.found) {
            EXPECT_NEAR(size.x, c.size.x, 1e-2f);
            EXPECT_NEAR(size.y, c.size.y, 1e-2f);
        }
    }
}
