/*
 * Exercises a Shape from hand-made sources and meshes through to normals, collision triangles and
 * merged vertices, and its construction from OBJ and STL models. A shape built by hand gets its
 * sources first, then their roles by source number, then meshes whose index lists name those
 * sources. Results are read back from the raw arrays, so several tests compare pointers as well as
 * values to see whether data was replaced or shared.
 */
#include "ShapeTestSupport.h"

#include "engine/core/VLProgressManager.h"
#include "engine/scene/shape/ObjModel.h"
#include "engine/scene/shape/Shape.h"
#include "engine/scene/shape/StlMesh.h"

#include <gtest/gtest.h>

#include <utility>

using namespace Velira;
using ShapeTestSupport::List;

namespace {

// Reads the three floats of vertex i. The shape needs a normal source, since GetNormalData gives
// nullptr without one.
vec3 Normal(const Shape& shape, unsigned int i)
{
    const float* n = shape.GetNormalData() + 3 * i;
    return {n[0], n[1], n[2]};
}

vec3 Position(const Shape& shape, unsigned int i)
{
    const float* p = shape.GetPositionData() + 3 * i;
    return {p[0], p[1], p[2]};
}

// Records what geometry optimisation reports while installed.
struct ProgressLog
{
    ProgressLog()
    {
        // The handler captures this, so the log has to stay at one address while installed. The
        // handler it replaces is kept and put back by the destructor, which confines the recording
        // to the scope of the test.
        previous = VLProgressManager::InstallHandler(
            [this](const QString& text, int percentage) { reports.emplace_back(text, percentage); });
    }
    ~ProgressLog() { VLProgressManager::InstallHandler(previous); }
    std::vector<std::pair<QString, int>> reports;
    VLProgressManager::Handler previous;
};

} // namespace

TEST(ShapeTest, PolygonNormalsSkipShortPolygonsWithoutShiftingCorners)
{
    Shape shape;
    // Vertices 0, 1: a 2-corner polygon; 2..5: a quadrilateral in the xy plane; 6: unused.
    ShapeTestSupport::AddPositionAndNormalSources(shape,
                                                  {0, 0, 5, 1, 0, 5, 0, 0, 0, 2, 0, 0, 2, 2, 0, 0, 2, 0, 9, 9, 9});
    auto* mesh = new IndexedMesh(&shape, PrimitiveKind::Polygon);
    shape.meshes.push_back(mesh);
    const unsigned int indices[] = {0, 1, 2, 3, 4, 5};
    // The index list is passed as a bare pointer without a length; the meshes filled by hand in
    // these tests get their indexCount before it.
    mesh->indexCount = 6;
    // 2 + 4 covers the 6 indices. The skipped polygon must still use up its two corners, or the
    // quadrilateral would be read from vertices 0 to 3 instead of 2 to 5.
    mesh->primitiveSizes = {2, 4};
    mesh->SetPositionIndexes(0, indices);
    mesh->ShareNormalIndexes(1);
    shape.ComputeNormals(true, true);
    for (unsigned int v = 2; v <= 5; ++v)
        EXPECT_EQ(Normal(shape, v), vec3(0, 0, 1)) << v;
    // Corners outside the quadrilateral got nothing and normalise to the fallback direction.
    EXPECT_EQ(Normal(shape, 0), vec3(1, 0, 0));
    EXPECT_EQ(Normal(shape, 6), vec3(1, 0, 0));
}

TEST(ShapeTest, TriangleNormalsWeighByAreaAndShapesWithoutNormalsStayUnchanged)
{
    Shape shape;
    ShapeTestSupport::AddPositionAndNormalSources(shape, {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1});
    // Triangle 0 1 2 has the cross product (1,0,0) x (0,1,0) = (0,0,1), and triangle 0 3 1 has
    // (0,0,1) x (1,0,0) = (0,1,0). Vertex 0 lies in both and sums to (0,1,1); vertex 2 lies in the
    // first alone.
    const unsigned int indices[] = {0, 1, 2, 0, 3, 1};
    shape.meshes.push_back(new IndexedMesh(&shape, PrimitiveKind::Triangles, 6, indices, false));
    shape.ComputeNormals(true, false);
    EXPECT_EQ(Normal(shape, 0), vec3(0, 1, 1)); // both faces, not normalised
    EXPECT_EQ(Normal(shape, 2), vec3(0, 0, 1));

    Shape bare;
    bare.sources.push_back(new Source(3, 3, ShapeTestSupport::Floats({0, 0, 0, 1, 0, 0, 0, 1, 0})));
    bare.SetPositionSource(0);
    // With a position source but no normal source there is nowhere to write, so the call must
    // neither create normals nor touch the positions.
    bare.ComputeNormals(true, true);
    EXPECT_EQ(bare.GetNormalData(), nullptr);
    EXPECT_EQ(Position(bare, 1), vec3(1, 0, 0));
}

TEST(ShapeTest, RolesAndExtraSources)
{
    Shape shape;
    EXPECT_TRUE(shape.AreMeshesBound()); // no mesh at all
    EXPECT_EQ(shape.GetVertexCount(), 0u);
    EXPECT_EQ(shape.type, 21);
    ShapeTestSupport::AddPositionAndNormalSources(shape, {0, 0, 0, 1, 0, 0, 0, 1, 0});
    shape.sources.push_back(new Source(2, 5, new float[10]()));
    shape.sources.push_back(new Source(4, 3, new float[12]()));
    shape.SetColorSource(3);
    shape.sources.push_back(new Source(2, 7, new float[14]()));
    // Sources 0, 1 and 3 have roles as positions, normals and colours. That leaves 2 and 4 as
    // extras, so extra number 1 is source 4 with its 7 entries.
    EXPECT_EQ(shape.CountExtraSources(), 2);
    EXPECT_EQ(shape.GetExtraSourceCount(0), 5u);
    EXPECT_EQ(shape.GetExtraSourceCount(1), 7u);
    EXPECT_EQ(shape.GetExtraSourceData(1), shape.sources[4]->GetData());
    EXPECT_EQ(shape.GetColorComponents(), 4);

    // Has to be installed before the bad call below, so that the failed check is counted here.
    ShapeTestSupport::FailedChecks checks;
    shape.SetNormalSource(2); // two components cannot be normals
    EXPECT_EQ(checks.boxes, 1);
    // The refused call leaves the earlier role in place.
    EXPECT_EQ(shape.normalSource, 1);
}

TEST(ShapeTest, CollisionTrianglesFromPolygonsAndRefusalOfLines)
{
    Shape shape;
    ShapeTestSupport::AddPositionAndNormalSources(shape, {0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0});
    auto* quad = new IndexedMesh(&shape, PrimitiveKind::Polygon);
    shape.meshes.push_back(quad);
    const unsigned int corners[] = {0, 1, 2, 3};
    quad->indexCount = 4;
    quad->primitiveSizes = {4};
    quad->SetPositionIndexes(0, corners);
    Element owner;
    unsigned int vertexCount = 0, triangleCount = 0;
    float* positions = nullptr;
    unsigned int* triangles = nullptr;
    // Fills the four output arguments and also changes the shape: it records the owner and binds
    // the normals of the mesh to its position indices, as checked below.
    ASSERT_TRUE(shape.BuildCollisionTriangles(&owner, vertexCount, positions, triangleCount, triangles));
    EXPECT_EQ(vertexCount, 4u);
    EXPECT_EQ(triangleCount, 2u);
    EXPECT_EQ(List(triangles, 6), (std::vector<unsigned int>{0, 1, 2, 0, 2, 3}));
    // Element 6 is the x of vertex 2, since each vertex takes three floats.
    EXPECT_EQ(positions[6], 1.f);
    EXPECT_EQ(shape.owner, &owner);
    EXPECT_TRUE(quad->normalsShared);
    EXPECT_EQ(quad->normalSource, shape.normalSource);
    // Both arrays belong to the caller, who releases them with delete[].
    delete[] positions;
    delete[] triangles;

    Shape withLines;
    ShapeTestSupport::AddPositionAndNormalSources(withLines, {0, 0, 0, 1, 0, 0});
    const unsigned int line[] = {0, 1};
    auto* lines = new IndexedMesh(&withLines, PrimitiveKind::Lines);
    lines->indexCount = 2;
    lines->SetPositionIndexes(0, line);
    withLines.meshes.push_back(lines);
    // Lines have no surface to collide with. The refusal must come before the owner is stored.
    EXPECT_FALSE(withLines.BuildCollisionTriangles(&owner, vertexCount, positions, triangleCount, triangles));
    EXPECT_EQ(withLines.owner, nullptr);
}

TEST(ShapeTest, OptimizeGeometryMergesEqualCornersOnly)
{
    // Two triangles sharing an edge; texture-coordinate indices decide whether corners merge.
    struct Case
    {
        std::vector<unsigned int> texIndices;
        unsigned int vertices;
    };
    // A vertex is one distinct combination of position and texture index. The first case pairs
    // them as 0/0, 1/1, 2/2, 2/2, 1/1, 3/3, which makes four; in the second the fourth corner is
    // 2/4, which makes a fifth.
    const Case cases[] = {
        {{0, 1, 2, 2, 1, 3}, 4},
        {{0, 1, 2, 4, 1, 3}, 5}, // corner 2 has another texture coordinate in the second triangle
    };
    for (const Case& c : cases) {
        Shape shape;
        ShapeTestSupport::AddPositionAndNormalSources(shape, {0, 0, 0, 1, 0, 0, 0, 1, 0, 1, 1, 0});
        // Five coordinates for four positions: before the merge the sources may differ in length,
        // afterwards each needs one entry per vertex.
        shape.sources.push_back(new Source(2, 5, ShapeTestSupport::Floats({0, 0, .1f, 0, 0, .2f, .3f, .3f, .9f, .9f})));
        auto* mesh = new IndexedMesh(&shape, PrimitiveKind::Triangles);
        shape.meshes.push_back(mesh);
        const unsigned int positions[] = {0, 1, 2, 2, 1, 3};
        mesh->indexCount = 6;
        mesh->SetPositionIndexes(0, positions);
        mesh->ShareNormalIndexes(1);
        mesh->AddTexCoordIndexes(2, 0, c.texIndices.data());
        // Separate position and texture lists make the mesh unbound. This is a precondition of the
        // test, because OptimizeGeometry leaves a bound shape as it is.
        ASSERT_FALSE(shape.AreMeshesBound());

        shape.OptimizeGeometry(false);
        EXPECT_TRUE(shape.AreMeshesBound());
        ASSERT_EQ(shape.GetVertexCount(), c.vertices);
        EXPECT_EQ(shape.sources[2]->GetCount(), c.vertices);
        // The mesh holds its own pointers to the source data, so they must follow when the merge
        // replaces the arrays.
        EXPECT_EQ(mesh->positionData, shape.GetPositionData());
        // Compares pointers: after the merge both roles use the very same list, not two equal
        // ones.
        EXPECT_EQ(mesh->texCoordIndices[0], mesh->positionIndices);
        EXPECT_EQ(mesh->texCoordData[0], shape.sources[2]->GetData());
        // Every corner keeps its position and texture coordinate through the new single index.
        for (unsigned int j = 0; j < 6; ++j) {
            // positions[j] and texIndices[j] still hold the old indices of corner j, so old and
            // new data can be compared corner by corner.
            const unsigned int v = mesh->positionIndices[j];
            const float* p = shape.GetPositionData() + 3 * v;
            const float* uv = shape.sources[2]->GetData() + 2 * v;
            const float original[4][3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}};
            EXPECT_EQ(vec3(p[0], p[1], p[2]), vec3(original[positions[j]][0], original[positions[j]][1], 0));
            const float texValues[5][2] = {{0, 0}, {.1f, 0}, {0, .2f}, {.3f, .3f}, {.9f, .9f}};
            EXPECT_EQ(uv[0], texValues[c.texIndices[j]][0]);
            EXPECT_EQ(uv[1], texValues[c.texIndices[j]][1]);
        }
        // Vertices are numbered by first appearance.
        EXPECT_EQ(List(mesh->positionIndices, 3), (std::vector<unsigned int>{0, 1, 2}));
    }
}

TEST(ShapeTest, OptimizeGeometryGivesCornersWithoutTexCoordsTheOtherMeshsCoordinate)
{
    Shape shape;
    ShapeTestSupport::AddPositionAndNormalSources(shape, {0, 0, 0, 1, 0, 0, 0, 1, 0, 1, 1, 0});
    shape.sources.push_back(new Source(2, 3, ShapeTestSupport::Floats({.5f, .5f, .6f, .6f, .7f, .7f})));
    const unsigned int plain[] = {0, 1, 2};
    auto* first = new IndexedMesh(&shape, PrimitiveKind::Triangles);
    first->indexCount = 3;
    first->SetPositionIndexes(0, plain);
    first->ShareNormalIndexes(1);
    auto* second = new IndexedMesh(&shape, PrimitiveKind::Triangles);
    const unsigned int textured[] = {2, 1, 3};
    const unsigned int tex[] = {0, 1, 2};
    second->indexCount = 3;
    second->SetPositionIndexes(0, textured);
    second->ShareNormalIndexes(1);
    second->AddTexCoordIndexes(2, 0, tex);
    shape.meshes.push_back(first);
    shape.meshes.push_back(second);

    ProgressLog progress;
    shape.OptimizeGeometry(false);
    EXPECT_TRUE(progress.reports.empty());
    // Positions 1 and 2 occur in both meshes, 0 and 3 in one each. A corner without a texture
    // coordinate must join the textured vertex at its position instead of splitting off, which
    // leaves four.
    ASSERT_EQ(shape.GetVertexCount(), 4u);
    // Position 2 of the first mesh is the same vertex as the second mesh's first corner.
    EXPECT_EQ(first->positionIndices[2], second->positionIndices[0]);
    const float* uv = shape.sources[2]->GetData() + 2 * first->positionIndices[2];
    // Position 2 has texture index 0 in the second mesh, hence .5, although the first mesh comes
    // earlier and has no coordinates.
    EXPECT_EQ(uv[0], .5f);
}

TEST(ShapeTest, OptimizeGeometryReportsProgressAndLeavesBoundShapesAlone)
{
    Shape bound;
    ShapeTestSupport::AddPositionAndNormalSources(bound, {0, 0, 0, 1, 0, 0, 0, 1, 0});
    const unsigned int corners[] = {0, 1, 2, 2, 1, 0};
    bound.meshes.push_back(new IndexedMesh(&bound, PrimitiveKind::Triangles, 6, corners, false));
    Source* before = bound.sources[0];
    ProgressLog progress;
    bound.OptimizeGeometry(true);
    // The same Source object shows that nothing was rebuilt. No progress is reported either, even
    // though it was asked for.
    EXPECT_EQ(bound.sources[0], before);
    EXPECT_EQ(List(bound.meshes[0]->positionIndices, 6), (std::vector<unsigned int>{0, 1, 2, 2, 1, 0}));
    EXPECT_TRUE(progress.reports.empty());

    Shape shape;
    ShapeTestSupport::AddPositionAndNormalSources(shape, {0, 0, 0, 1, 0, 0, 0, 1, 0});
    for (int m = 0; m < 2; ++m) {
        auto* mesh = new IndexedMesh(&shape, PrimitiveKind::Triangles);
        mesh->indexCount = 3;
        mesh->SetPositionIndexes(0, corners);
        // A normal list of its own, though equal to the position list, leaves the mesh unbound, so
        // this shape does go through the merge.
        mesh->SetNormalIndexes(1, corners);
        shape.meshes.push_back(mesh);
    }
    shape.OptimizeGeometry(true);
    const std::vector<std::pair<QString, int>> expected = {{"Optimizing Geometry", 0},
                                                           {"Optimizing Geometry", 40},
                                                           {"Updating Geometry", 80},
                                                           {"Updating Geometry", 85},
                                                           {"Updating Geometry", 90}};
    // The whole list is compared, so an extra, missing or reordered report fails too.
    EXPECT_EQ(progress.reports, expected);
}

TEST(ShapeTest, CompactObjKeepsOrdinaryGroupsOverTheirUsedPositions)
{
    ObjModel obj;
    for (int i = 0; i < 10; ++i)
        obj.positions.push_back({float(i), float(i * i), 0.f});
    obj.normals = {{0, 0, -1}};
    ObjMesh face;
    face.faceSizes = {3};
    // Vertices are numbered in the order the face names them: 7, 3, 9 become 0, 1, 2, with y
    // values 49, 9 and 81 from i * i.
    face.positionIndices = {7, 3, 9};
    face.normalIndices = {0, 0, 0};
    ObjMesh simulation = face;
    simulation.role = SimMesh;
    simulation.positionIndices = {0, 1, 2};
    obj.meshes = {simulation, face};

    Shape compact(obj, true);
    // The group with the simulation role is left out, and its positions 0, 1 and 2 go with it.
    ASSERT_EQ(compact.meshes.size(), 1u);
    ASSERT_EQ(compact.GetVertexCount(), 3u);
    EXPECT_EQ(Position(compact, 0), vec3(7, 49, 0));
    EXPECT_EQ(Position(compact, 1), vec3(3, 9, 0));
    EXPECT_EQ(Position(compact, 2), vec3(9, 81, 0));
    EXPECT_EQ(List(compact.meshes[0]->positionIndices, 3), (std::vector<unsigned int>{0, 1, 2}));
    EXPECT_TRUE(compact.AreMeshesBound());
    // Normals come from the face, never from the file.
    const vec3 expectedNormal = Normalized3(Cross(vec3(-4, -40, 0), vec3(2, 32, 0)));
    EXPECT_NEAR(Normal(compact, 0).z, expectedNormal.z, 1e-6f);

    Shape full(obj, false);
    // Without compacting, both groups and all ten positions stay, used or not.
    EXPECT_EQ(full.meshes.size(), 2u);
    EXPECT_EQ(full.GetVertexCount(), 10u);
    EXPECT_EQ(full.sources.size(), 2u); // no texture coordinates in the file
    EXPECT_EQ(full.meshes[1]->kind, PrimitiveKind::Polygon);
}

TEST(ShapeTest, CompactObjWithoutOrdinaryFacesStaysEmpty)
{
    ObjModel obj;
    obj.positions = {{0, 0, 0}, {1, 0, 0}};
    ObjMesh simulation;
    simulation.role = SimBind;
    simulation.faceSizes = {3};
    simulation.positionIndices = {0, 1, 0};
    obj.meshes = {simulation};
    ShapeTestSupport::FailedChecks checks;
    Shape shape(obj, true);
    // Having nothing left to build is a valid result and must not trip a consistency check.
    EXPECT_EQ(checks.boxes, 0);
    EXPECT_EQ(shape.GetVertexCount(), 0u);
    EXPECT_TRUE(shape.meshes.empty());
}

// The facets of an STL model become one polygon list whose normals follow its positions; loops
// of fewer than three corners and corners after the last closed loop are no facets.
TEST(ShapeTest, StlFacetsBecomePolygonListsSharingNormals)
{
    StlModel stl;
    stl.positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}};
    StlMesh& facets = stl.meshes.emplace_back();
    // The sizes use up 8 of the 9 corners: 0 1 2, then the short loop 1 3, then 1 3 2. The last 3
    // belongs to no closed loop.
    facets.faceSizes = {3, 2, 3};
    facets.positionIndices = {0, 1, 2, 1, 3, 1, 3, 2, 3};
    Shape shape(stl);
    ASSERT_EQ(shape.meshes.size(), 1u);
    const IndexedMesh* mesh = shape.meshes[0];
    EXPECT_EQ(mesh->kind, PrimitiveKind::Polygon);
    EXPECT_TRUE(mesh->normalsShared);
    // The short loop is gone from both sizes and indices, so 3 + 3 matches the indexCount of 6.
    EXPECT_EQ(mesh->primitiveSizes, (std::vector<unsigned int>{3, 3}));
    EXPECT_EQ(mesh->indexCount, 6u);
    EXPECT_EQ(shape.CountExtraSources(), 0);
    EXPECT_EQ(Normal(shape, 1), vec3(0, 0, 1));

    // A text without facets gives an empty shape.
    StlModel none;
    // The model does have a mesh, but an empty one, and the shape must not take it over.
    none.meshes.emplace_back();
    EXPECT_TRUE(Shape(none).meshes.empty());
}
