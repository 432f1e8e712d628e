#include "engine/pattern/shape/FabricShape2D.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/material/Fabric.h"
#include "engine/pattern/line/IFabricHandler.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/scene/camera/Camera.h"
#include "engine/scene/shape/MatShape.h"
#include "engine/scene/shape/ObjModel.h"

#include "../PatternTestSupport.h"
#include "PieceTestSupport.h"
#include "support/RecordingMessageBoxService.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>

using namespace Velira;

namespace FabricShape2DTestDetail {

// A main frame that counts the colorway refreshes it is asked for.
class CountingMainFrame : public MainFrameBase
{
public:
    void RefreshColorwayList(bool) override { ++refreshes; }
    int refreshes = 0;
    Velira::ScopedService<Velira::MainFrameBase> mainFrameBaseSlot{this};
};

// A flat mesh in the plane z = 0 over the 2D positions given.
void MakeFlatMesh(FabricShape2D& shape, const std::vector<vec2>& points, const std::vector<quint32>& triangles)
{
    shape.vertexCount = static_cast<quint32>(points.size());
    shape.positions = points;
    shape.triangleCount = static_cast<quint32>(triangles.size() / 3);
    shape.triangles = triangles;
    shape.positions3D.clear();
    for (const vec2& p : points)
        shape.positions3D.insert(shape.positions3D.end(), {p.x, p.y, 0.f});
}

// The fabric part as files before version 210 store it: index, origin, angle, base texture size, then
// the older mesh record (no quads; four 8-byte values before the positions below version 227).
std::vector<unsigned char> OldFabricPart(unsigned int version, float angle, float originX)
{
    std::vector<unsigned char> bytes;
    const auto put = [&bytes](const auto& value) {
        const auto* raw = reinterpret_cast<const unsigned char*>(&value);
        bytes.insert(bytes.end(), raw, raw + sizeof(value));
    };
    put(qint32{2});
    put(originX);
    put(4.f);
    put(angle);
    put(100.f);
    put(100.f);
    put(quint32{3});
    put(quint32{1});
    for (quint32 i : {0u, 1u, 2u})
        put(i);
    for (int i = 0; i < 6; ++i)
        put(0.f);
    if (version < 227)
        bytes.insert(bytes.end(), 32, 0);
    for (float c : {0.f, 0.f, 10.f, 0.f, 0.f, 10.f})
        put(c);
    return bytes;
}

} // namespace FabricShape2DTestDetail

using namespace FabricShape2DTestDetail;

TEST(FabricShape2D, SharedFabricIsReferencedAndReleased)
{
    Fabric first, second;
    PieceTest::TestLibrary library;
    CountingMainFrame mainFrame;
    {
        Pattern none;
        EXPECT_EQ(none.fabric, nullptr); // the library has no fabric yet
        library.current = &first;
        Pattern piece;
        EXPECT_EQ(piece.fabric, &first);
        EXPECT_EQ(first.referCount, 1u);
        piece.SetFabric(&first); // released, then taken again
        EXPECT_EQ(first.referCount, 1u);
        piece.SetFabric(&second);
        EXPECT_EQ(first.referCount, 0u);
        EXPECT_EQ(second.referCount, 1u);
        EXPECT_EQ(mainFrame.refreshes, 3);

        Pattern button(Pattern::NoFabric{});
        EXPECT_EQ(button.fabric, nullptr);
        EXPECT_TRUE(button.hasNoFabric);
    }
    EXPECT_EQ(first.referCount, 0u);
    EXPECT_EQ(second.referCount, 0u);
}

TEST(FabricShape2D, PieceWithoutFabricDiesWithoutAFailedCheck)
{
    // A piece made while the library had no fabric (a working copy, an imported piece) holds none;
    // destroying it is no error.
    VeliraTest::RecordingMessageBoxService boxes;
    {
        Pattern piece;
    }
    EXPECT_TRUE(boxes.shown.empty());
}

TEST(FabricShape2D, NewFabricReachesABuiltSolverOnly)
{
    PieceTest::SimulatedSquare cloth;
    Fabric stiffer;
    stiffer.physical = cloth.fabric.physical;
    stiffer.physical.stretchWeft = 4e6f;
    // Without its index maps the cloth is not built: the solver keeps its values.
    const PatternList::IndexMap triangles = std::exchange(cloth.link.patterns.triangleIndexMap, {});
    const float before = cloth.Record(4).stretchWeft;
    cloth.piece.SetFabric(&stiffer);
    EXPECT_EQ(cloth.Record(4).stretchWeft, before);
    cloth.link.patterns.triangleIndexMap = triangles;
    cloth.piece.SetFabric(&cloth.fabric);
    cloth.piece.SetFabric(&stiffer);
    EXPECT_EQ(cloth.Record(4).stretchWeft, 4e6f);
    EXPECT_EQ(cloth.Record(1).stretchWeft, 4e6f);
    EXPECT_NE(cloth.Record(0).stretchWeft, 4e6f);
    cloth.piece.SetFabric(&cloth.fabric);
}

TEST(FabricShape2D, GraphicsAndButtonStylesOwnAPrivateFabric)
{
    struct Case
    {
        bool printTexture, button, borrowed;
        const char* name; // of the private fabric; null for none
    };
    const Case cases[] = {
        {true, false, false, "PT_FABRIC"},
        {false, true, false, "BTN_FABRIC"},
        {true, true, false, "PT_FABRIC"},
        {true, false, true, nullptr},
    };
    Fabric outside;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name != nullptr ? c.name : "borrowed");
        FabricShape2D shape(c.printTexture, c.button, false, c.borrowed);
        if (c.name == nullptr) {
            EXPECT_EQ(shape.fabric, nullptr);
            shape.SetFabric(&outside);
            EXPECT_EQ(outside.referCount, 0u); // neither owned nor referenced
        } else {
            ASSERT_NE(shape.fabric, nullptr);
            EXPECT_EQ(shape.fabric->name, c.name);
            // A fabric set from outside replaces the private one for use but is never deleted by
            // the shape (the stack fabric would not survive that).
            shape.SetFabric(&outside);
            EXPECT_EQ(shape.fabric, &outside);
        }
    }
}

TEST(FabricShape2D, FabricPartRoundTripsAndRefusesShortRecords)
{
    Fabric a, b;
    PieceTest::TestLibrary library;
    library.fabrics = {&a, &b};
    Pattern piece;
    piece.SetFabric(&b);
    piece.textureOrigin = vec2(3.f, -4.f);
    piece.grainAngle = 45.f;
    MakeFlatMesh(piece, {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {0, 1, 2, 0, 2, 3});

    PatternTest::File file(std::tmpfile());
    ASSERT_TRUE(piece.WriteFabricPart(file.get()));
    const std::vector<unsigned char> bytes = PatternTest::BytesOf(file.get());

    Pattern back;
    qint32 index = -7;
    PatternTest::File in = PatternTest::StreamOf(bytes);
    ASSERT_TRUE(back.ReadFabricPart(in.get(), 245, QString(), index, true));
    EXPECT_EQ(index, 1);
    EXPECT_EQ(back.textureOrigin, piece.textureOrigin);
    EXPECT_EQ(back.grainAngle, 45.f);
    EXPECT_EQ(back.triangles, piece.triangles);
    EXPECT_EQ(back.positions, piece.positions);

    // Every cut of the record fails and leaves the mesh as it was.
    for (std::size_t cut = 0; cut < bytes.size(); cut += 7) {
        SCOPED_TRACE(cut);
        Pattern target;
        MakeFlatMesh(target, {{1, 1}, {2, 1}, {1, 2}}, {0, 1, 2});
        PatternTest::File shortStream =
            PatternTest::StreamOf(std::vector<unsigned char>(bytes.begin(), bytes.begin() + static_cast<long>(cut)));
        EXPECT_FALSE(target.ReadFabricPart(shortStream.get(), 245, QString(), index, true));
        EXPECT_EQ(target.vertexCount, 3u);
        EXPECT_EQ(target.positions[1], vec2(2, 1));
    }
}

TEST(FabricShape2D, OldFabricPartsByVersion)
{
    struct Case
    {
        unsigned int version;
        float storedAngle, readAngle;
        float storedOriginX;
        vec2 readOrigin;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        {202, -30.f, -30.f, 2.f, {2, 4}}, // taken as stored
        {206, -30.f, 330.f, 2.f, {2, 4}},
        {209, 725.f, 5.f, nan, {0, 0}}, // a NaN origin reads as the origin
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        Pattern piece;
        qint32 index = -1;
        PatternTest::File in = PatternTest::StreamOf(OldFabricPart(c.version, c.storedAngle, c.storedOriginX));
        ASSERT_TRUE(piece.ReadFabricPart(in.get(), c.version, QString(), index, true));
        EXPECT_EQ(index, 2);
        EXPECT_FLOAT_EQ(piece.grainAngle, c.readAngle);
        EXPECT_EQ(piece.textureOrigin, c.readOrigin);
        EXPECT_EQ(piece.positions, (std::vector<vec2>{{0, 0}, {10, 0}, {0, 10}}));
        EXPECT_EQ(std::fgetc(in.get()), EOF);
    }
}

TEST(FabricShape2D, PrivateFabricTravelsWithTheFabricPart)
{
    FabricShape2D graphic(true, false, false, false);
    MakeFlatMesh(graphic, {{0, 0}, {1, 0}, {0, 1}}, {0, 1, 2});
    graphic.fabric->name = "PT_FABRIC_7";
    graphic.fabric->physical.stretchWeft = 3.f;
    PatternTest::File file(std::tmpfile());
    ASSERT_TRUE(graphic.WriteFabricPart(file.get()));
    const std::vector<unsigned char> bytes = PatternTest::BytesOf(file.get());

    // Fabric records of files before version 249 always hold a face material, which cannot be read
    // yet: the current version reads the fabric the writer wrote.
    FabricShape2D back(true, false, false, false);
    qint32 index = -1;
    PatternTest::File in = PatternTest::StreamOf(bytes);
    ASSERT_TRUE(back.ReadFabricPart(in.get(), 265, QString(), index, false));
    EXPECT_EQ(back.fabric->name, "PT_FABRIC_7");
    EXPECT_EQ(back.fabric->physical.stretchWeft, 3.f);
    EXPECT_EQ(index, -1);

    // A borrowed fabric is neither indexed nor stored: origin, angle and mesh only.
    FabricShape2D borrowed(true, false, false, true);
    MakeFlatMesh(borrowed, {{0, 0}, {1, 0}, {0, 1}}, {0, 1, 2});
    PatternTest::File plain(std::tmpfile());
    ASSERT_TRUE(borrowed.WriteFabricPart(plain.get()));
    EXPECT_EQ(PatternTest::BytesOf(plain.get()).size(), 12u + 8u + 12u + 4u + 3u * 16u);
}

TEST(FabricShape2D, PickPrefersPinnedVerticesNearTheRay)
{
    // The ray comes straight down at the origin and meets triangle 0 (in the plane z = 0) at 100 mm.
    // Vertex 3, a corner of triangle 1 only, is pinned beside the ray and below the plane.
    struct Case
    {
        const char* name;
        float pinOffset; // distance of the pinned vertex from the ray, mm
        float pinDepth;  // how far beyond the triangle the ray passes the pinned vertex, mm
        qint32 triangle;
        vec3 hit;
    };
    const Case cases[] = {
        {"triangle only 3 mm in front: the pinned vertex wins", 6.f, 3.f, 1, {1, 0, 103}},
        {"triangle 10 mm in front wins", 6.f, 10.f, 0, {0.25f, 0.5f, 100}},
        {"pinned vertex 8 mm away is ignored", 8.f, 3.f, 0, {0.25f, 0.5f, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Pattern piece;
        MakeFlatMesh(piece, {{-5, -5}, {5, -5}, {0, 5}, {c.pinOffset, 0}, {c.pinOffset, -8}}, {0, 1, 2, 1, 3, 4});
        piece.positions3D[11] = -c.pinDepth;
        auto* pin = new Pin(0.f, vec2(), 3, 1, piece.id);
        piece.Pins->push_back(pin);
        piece.OwnedPins->push_back(pin);

        vec3 hit;
        EXPECT_EQ(piece.PickTriangle({0, 0, 100}, {0, 0, -1}, hit), c.triangle);
        EXPECT_NEAR(hit.x, c.hit.x, 1e-4f);
        EXPECT_NEAR(hit.y, c.hit.y, 1e-4f);
        EXPECT_NEAR(hit.z, c.hit.z, 1e-3f);
    }
}

TEST(FabricShape2D, PickTakesTheNearestHitThenCornerThenEdge)
{
    Pattern piece;
    MakeFlatMesh(piece, {{0, 0}, {10, 0}, {0, 10}, {0, 0}, {10, 0}, {0, 10}}, {0, 1, 2, 3, 4, 5});
    for (std::size_t i = 9; i < 18; i += 3)
        piece.positions3D[i + 2] = 5.f; // the second triangle lies 5 mm nearer to the viewer
    const vec3 down(0.f, 0.f, -1.f);
    vec3 hit;
    EXPECT_EQ(piece.PickTriangle({2, 3, 50}, down, hit), 1);
    EXPECT_NEAR(hit.z, 45.f, 1e-4f);
    EXPECT_NEAR(hit.x, 0.2f, 1e-4f);
    EXPECT_NEAR(hit.y, 0.3f, 1e-4f);
    // Missing both triangles: the corner within 7 mm, else the nearest edge.
    // Corner (10, 0) of both triangles is 4 mm from the ray; the nearer one along it wins.
    EXPECT_EQ(piece.PickTriangle({14, 0, 50}, down, hit), 1);
    EXPECT_EQ(hit, vec3(1, 0, 45));
    EXPECT_EQ(piece.PickTriangle({5, -20, 50}, down, hit), 0);
    EXPECT_NEAR(hit.x, 0.5f, 1e-4f); // the middle of edge 0 -> 1
    EXPECT_NEAR(hit.y, 0.f, 1e-6f);
}

TEST(FabricShape2D, ViewPickTakesEdgesWithinEightPixels)
{
    Camera camera;
    camera.viewportHeight = 800;
    camera.fieldOfView = 40.f;
    camera.SetPlacement(Matrix4::Translation({0, 0, 1000}));
    Pattern piece;
    MakeFlatMesh(piece, {{0, 0}, {10, 0}, {0, 10}}, {0, 1, 2});
    // At 1000 mm a pixel is 2 tan(20 deg) * 1000 / 800 = 0.91 mm: 8 pixels are 7.3 mm.
    const vec3 down(0.f, 0.f, -1.f);
    vec3 hit;
    EXPECT_EQ(piece.PickTriangleInView({5, -7, 100}, down, hit, camera), 0);
    EXPECT_NEAR(hit.x, 0.5f, 1e-4f);
    EXPECT_EQ(piece.PickTriangleInView({5, -8, 100}, down, hit, camera), -1);
}

TEST(FabricShape2D, NormalsAreAreaWeightedAndMirroringFlipsWinding)
{
    FabricShape2D shape;
    MakeFlatMesh(shape, {{0, 0}, {10, 0}, {0, 10}, {0, -1}}, {0, 1, 2, 0, 3, 1});
    shape.positions3D[11] = 1.f; // vertex 3 tilts the small triangle
    std::vector<vec3> normals;
    shape.ComputeVertexNormals(normals);
    ASSERT_EQ(normals.size(), 4u);
    EXPECT_NEAR(normals[2].z, 1.f, 1e-6f);
    // Vertex 0 is shared: the large flat triangle outweighs the small tilted one.
    EXPECT_GT(normals[0].z, 0.99f);
    EXPECT_LT(normals[0].z, 1.f);

    shape.MirrorMesh3D({5, 0}, {0, 2});
    EXPECT_EQ(shape.triangles, (std::vector<quint32>{0, 2, 1, 0, 1, 3}));
    EXPECT_EQ(shape.positions[1], vec2(0, 2));
    EXPECT_EQ(shape.positions3D[3], 0.f);
    EXPECT_EQ(shape.positions3D[4], 2.f);
}

TEST(FabricShape2D, CopiedMeshesAreMovedMirroredOrPushedAlongNormals)
{
    Fabric fabric;
    Pattern source;
    source.SetFabric(&fabric);
    MakeFlatMesh(source, {{0, 0}, {10, 0}, {0, 10}}, {0, 1, 2});
    struct Case
    {
        const char* name;
        bool mirror, alongNormals;
        vec3 expected; // of vertex 1
    };
    const Case cases[] = {
        {"moved", false, false, {12, 3, 0}},
        {"mirrored about x = 5", true, false, {2 * 5 + 2 - 10, 3, 0}},
        {"pushed along the normals", false, true, {10, 0, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Pattern copy;
        copy.CopyFabricPartFrom(source, c.mirror, {2, 3}, {5, 0}, true, c.alongNormals, 4.f);
        EXPECT_EQ(copy.fabric, &fabric);
        ASSERT_EQ(copy.positions3D.size(), 9u);
        EXPECT_EQ(vec3(copy.positions3D[3], copy.positions3D[4], copy.positions3D[5]), c.expected);
    }
}

TEST(FabricShape2D, ImportedTrianglesAreLaidFlatOneByOne)
{
    ObjModel model;
    model.positions = {{0, 0, 0}, {0, 3, 4}, {0, 0, 0}, {5, 5, 5}};
    ObjMesh group;
    group.role = SimMesh;
    group.positionIndices = {0, 1, 3, 0, 2, 3};
    group.faceSizes = {3, 3};
    model.meshes = {group};
    FabricShape2D shape(false, true, false, false);
    vec3 right, left, top;
    shape.BuildFlatMeshFromImportedMesh(model, true, right, left, top);

    ASSERT_EQ(shape.vertexCount, 6u);
    EXPECT_EQ(shape.triangles, (std::vector<quint32>{0, 1, 2, 3, 4, 5}));
    // The first triangle keeps its side lengths: |P1 - P0| = 5 along x.
    EXPECT_EQ(shape.positions[1], vec2(5, 0));
    EXPECT_NEAR(Length(shape.positions[2]), Length(vec3(5, 5, 5)), 1e-4f);
    EXPECT_NEAR(Length(shape.positions[2] - shape.positions[1]), Length(vec3(5, 2, 1)), 1e-4f);
    // Coincident first corners: the first axis falls back to x.
    EXPECT_EQ(shape.positions[4], vec2(0, 0));
    EXPECT_NEAR(shape.positions[5].x, 5.f, 1e-5f);
    // The 3D side keeps the model's own topology.
    EXPECT_TRUE(shape.HasIndices());
    EXPECT_EQ(shape.GetVertexCount(), 4u);
    EXPECT_EQ(shape.GetTriangleCount(), 2u);
}

TEST(FabricShape2D, SelectedFabricShapesOfTheEditorRoot)
{
    Pattern a({{0, 0}, {10, 0}, {0, 10}}), b({{0, 0}, {10, 0}, {0, 10}});
    // Shapes are selected through their points and lines: each gets an outline.
    FabricShape2D graphic;
    graphic.BuildOutline({{0, 0}, {1, 0}, {0, 1}}, nullptr, true);
    Shape2D plain;
    plain.BuildOutline({{0, 0}, {1, 0}, {0, 1}}, nullptr, true);
    Transformer root;
    for (Transformer* child : std::initializer_list<Transformer*>{&a, &plain, &graphic, &b})
        root.AddChild(child);
    b.Select();
    plain.Select();
    graphic.Select();
    std::vector<FabricShape2D*> out{&a};
    FabricShape2D::GetSelectedFabricShapes(&root, out);
    EXPECT_EQ(out, (std::vector<FabricShape2D*>{&graphic, &b}));
}
