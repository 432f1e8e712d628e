// The OBJ records of material shapes that belong to no pattern: placed, converted and scaled
// positions, converted normals, texture coordinates and per-mesh face groups.
#include "engine/render/MeshExportPieces.h"
#include "engine/cloth/ClothController.h"
#include "engine/cloth/ClothGarmentTestSupport.h"
#include "engine/cloth/trim/ButtonHead.h"
#include "engine/cloth/trim/ButtonHeadStyle.h"
#include "engine/core/Element.h"
#include "engine/core/Services.h"
#include "engine/material/Fabric.h"
#include "engine/material/Material.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/piece/PipingPattern.h"
#include "engine/pattern/shape/BoundingRectangle.h"
#include "engine/pattern/shape/IPatternEditorContext.h"
#include "engine/pattern/shape/Transformer2D.h"
#include "engine/scene/Transformer3D.h"
#include "engine/scene/shape/IndexedMesh.h"
#include "engine/scene/shape/MatShape.h"
#include "engine/scene/shape/PrintOverlayMatMesh.h"
#include "engine/scene/shape/Shape.h"
#include "engine/scene/shape/Source.h"

#include "../pattern/PatternTestSupport.h"
#include "support/CurrentCloth.h"

#include <QtCore/QXmlStreamWriter>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace Velira;

namespace mesh_export_test {

float* CopyOf(std::initializer_list<float> values)
{
    auto* data = new float[values.size()];
    std::copy(values.begin(), values.end(), data);
    return data;
}

// A 10 by 20 rectangle in the plane z = 0 with normals along +z and texture coordinates.
std::unique_ptr<Shape> Rectangle(bool withTexCoords)
{
    auto shape = std::make_unique<Shape>();
    shape->sources.push_back(new Source(3, 4, CopyOf({0, 0, 0, 10, 0, 0, 10, 20, 0, 0, 20, 0})));
    shape->SetPositionSource(0);
    shape->sources.push_back(new Source(3, 4, CopyOf({0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1})));
    shape->SetNormalSource(1);
    shape->sources.push_back(new Source(2, 4, CopyOf({0, 0, 1, 0, 1, 1, 0, 1})));
    const unsigned int corners[] = {0, 1, 2, 0, 2, 3};
    shape->meshes.push_back(new IndexedMesh(shape.get(), PrimitiveKind::Triangles, 6, corners, withTexCoords));
    return shape;
}

// What the writers put into a file.
std::string Written(const std::function<void(FILE*)>& write)
{
    FILE* file = std::tmpfile();
    write(file);
    std::rewind(file);
    std::string text;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, file) != nullptr)
        text += buffer;
    std::fclose(file);
    return text;
}

class MeshExportTest : public ::testing::Test
{
protected:
    MeshExportTest() { material.name = QStringLiteral("Skin"); }
    Material material;
};

TEST_F(MeshExportTest, PositionsArePlacedConvertedAndScaledNormalsOnlyConverted)
{
    auto shape = Rectangle(true);
    MatShape matShape(shape.get(), {&material});
    Transformer3D node;
    node.SetLocalTransform(Matrix4::Translation(vec3(100.f, 0.f, 0.f)));
    node.UpdateWorldTransform();
    matShape.parent = &node;

    MeshExportOption options;
    options.axisX = 2; // x from z, z from x, y negated
    options.axisZ = 0;
    options.invertY = true;
    options.scale = 0.1f;
    Element controller;
    for (bool driven : {false, true}) {
        SCOPED_TRACE(driven);
        shape->owner = driven ? &controller : nullptr;
        // A shape fed by a controller is in world space already; the others follow their node
        // (x + 100).
        EXPECT_EQ(Written([&](FILE* f) { EXPECT_EQ(MeshExport::WriteObjShapeVertices(matShape, f, options), 4u); }),
                  driven ? "v 0.000000 -0.000000 0.000000\nv 0.000000 -0.000000 1.000000\n"
                           "v 0.000000 -2.000000 1.000000\nv 0.000000 -2.000000 0.000000\n"
                         : "v 0.000000 -0.000000 10.000000\nv 0.000000 -0.000000 11.000000\n"
                           "v 0.000000 -2.000000 11.000000\nv 0.000000 -2.000000 10.000000\n");
    }
    EXPECT_EQ(Written([&](FILE* f) { EXPECT_EQ(MeshExport::WriteObjShapeNormals(matShape, f, options), 4u); }),
              "vn 1.000000 -0.000000 0.000000\nvn 1.000000 -0.000000 0.000000\n"
              "vn 1.000000 -0.000000 0.000000\nvn 1.000000 -0.000000 0.000000\n");
    EXPECT_EQ(Written([&](FILE* f) { EXPECT_EQ(MeshExport::WriteObjShapeTexCoords(matShape, f), 4u); }),
              "vt 0.000000 0.000000\nvt 1.000000 0.000000\nvt 1.000000 1.000000\nvt 0.000000 1.000000\n");
}

TEST_F(MeshExportTest, APrintOverlayLiesOffTheSurfaceAndWritesNoGroups)
{
    auto shape = Rectangle(true);
    shape->owner = &material; // any driving controller: positions stay as stored
    MatShape matShape(shape.get(), {&material});
    matShape.name = QStringLiteral("Print");
    auto* overlay = new PrintOverlayMatMesh();
    overlay->indexedMesh = shape->meshes[0];
    overlay->material = &material;
    delete matShape.matMeshes[0];
    matShape.matMeshes[0] = overlay;
    const MeshExportOption options;
    for (bool thick : {false, true}) {
        overlay->hasThickRegion = thick;
        std::uint32_t count = 0;
        const auto positions = MeshExport::GetExportShapePositions(matShape, options, count);
        ASSERT_EQ(count, 4u);
        EXPECT_NEAR(positions[2], thick ? 0.63f : 0.33f, 1e-6f);
        EXPECT_NEAR(positions[3], 10.f, 1e-6f);
    }
    EXPECT_EQ(
        Written([&](FILE* f) { MeshExport::WriteObjShapeFaces(matShape, f, 5, 7, 9, options, false, true, false); }),
        "s 1\nusemtl Skin\nf 6/10/8 7/11/9 8/12/10\nf 6/10/8 8/12/10 9/13/11\n");
    overlay->indexedMesh = nullptr;
    overlay->material = nullptr;
}

TEST_F(MeshExportTest, FacesAreGroupedPerMaterialMeshUnlessOneObjectIsAsked)
{
    auto shape = Rectangle(false);
    MatShape matShape(shape.get(), {&material});
    matShape.name = QStringLiteral("Body");
    const MeshExportOption options;
    EXPECT_EQ(
        Written([&](FILE* f) { MeshExport::WriteObjShapeFaces(matShape, f, 0, 0, 0, options, false, false, false); }),
        "g Body0\ns 1\nusemtl Skin\nf 1//1 2//2 3//3\nf 1//1 3//3 4//4\n");
    // A mirroring export turns every face's corners round.
    EXPECT_EQ(
        Written([&](FILE* f) { MeshExport::WriteObjShapeFaces(matShape, f, 0, 0, 0, options, true, false, false); }),
        "g Body0\ns 1\nusemtl Skin\nf 3//3 2//2 1//1\nf 4//4 3//3 1//1\n");
    EXPECT_EQ(
        Written([&](FILE* f) { MeshExport::WriteObjShapeFaces(matShape, f, 0, 0, 0, options, false, false, true); }),
        "s 1\nusemtl Skin\nf 1//1 2//2 3//3\nf 1//1 3//3 4//4\n");
    // Without a texture set the shape has no "vt" records.
    EXPECT_EQ(Written([&](FILE* f) { EXPECT_EQ(MeshExport::WriteObjShapeTexCoords(matShape, f), 0u); }), "");

    MatShape empty;
    EXPECT_EQ(Written([&](FILE* f) {
                  EXPECT_EQ(MeshExport::WriteObjShapeVertices(empty, f, options), 0u);
                  MeshExport::WriteObjShapeFaces(empty, f, 0, 0, 0, options, false, false, false);
              }),
              "");
}

// A piece's render shape: the pattern behind it.
class PieceShape : public Shape
{
public:
    Element* GetPatternElement() const override { return pattern; }
    Pattern* pattern = nullptr;
};

// Two square pieces of four vertices and two triangles each, side by side, sewn along the shared
// edge: vertices 0 and 3 of the second are welded to vertices 1 and 2 of the first.
class GarmentExportTest : public MeshExportTest
{
protected:
    GarmentExportTest()
    {
        cloth.displayMode = 1;
        for (int p = 0; p < 2; ++p) {
            Pattern& piece = pieces[p];
            piece.patternIndex = p;
            piece.SetFabric(&fabric);
            const float x = 10.f * static_cast<float>(p);
            piece.positions3D = {x, 0, 0, x + 10, 0, 0, x + 10, 10, 0, x, 10, 0};
            piece.m_VertexCount = 4;
            piece.m_Indices = {0, 1, 2, 0, 2, 3};
            piece.m_TriangleCount = 2;
            // The flat mesh the texture coordinates come from.
            piece.positions = {{x, 0}, {x + 10, 0}, {x + 10, 10}, {x, 10}};
            piece.vertexCount = 4;
            piece.triangles = {0, 1, 2, 0, 2, 3};
            piece.triangleCount = 2;
            shapes[p] = std::make_unique<PieceShape>();
            shapes[p]->sources.push_back(new Source(3, 1, CopyOf({0, 0, 0})));
            shapes[p]->SetPositionSource(0);
            const unsigned int corner[] = {0, 0, 0};
            shapes[p]->meshes.push_back(new IndexedMesh(shapes[p].get(), PrimitiveKind::Triangles, 3, corner, false));
            shapes[p]->pattern = &piece;
            matShapes[p] = std::make_unique<MatShape>(shapes[p].get(), std::vector<Material*>{&material});
            matShapes[p]->name = QStringLiteral("Piece%1").arg(p);
            normals.push_back({0, 0, 2, 0, 0, 1, 0, 0, 1e-7f, 0, 3, 0});
        }
        for (qint32 v = 0; v < 4; ++v) {
            numbers[{0, v}] = v;
            written[{0, v}] = true;
        }
        numbers[{1, 0}] = 1;
        numbers[{1, 3}] = 2;
        numbers[{1, 1}] = 4;
        numbers[{1, 2}] = 5;
        written[{1, 0}] = written[{1, 3}] = false;
        written[{1, 1}] = written[{1, 2}] = true;
        starts = {{0, 0}, {1, 4}};
        const Material* front = fabric.GetMaterial(0);
        usemtl = "usemtl " + (front != nullptr ? front->GetName().toStdString() : std::string()) + "\n";
    }
    ClothController cloth;
    // The garment's controller is the scene's.
    VeliraTest::ScopedCurrentCloth current{&cloth};
    Fabric fabric;
    Pattern pieces[2];
    std::string usemtl;
    std::unique_ptr<PieceShape> shapes[2];
    std::unique_ptr<MatShape> matShapes[2];
    MeshExport::VertexNumbers numbers;
    MeshExport::VertexWritten written;
    MeshExport::TexCoordStarts starts;
    MeshExport::ExportNormals normals;
};

TEST_F(GarmentExportTest, WeldedSeamVerticesAreWrittenOnceAndFacesShareTheirNumbers)
{
    MeshExportOption options;
    options.weldType = 2;
    options.scale = 0.5f;
    EXPECT_EQ(
        Written([&](FILE* f) { EXPECT_EQ(MeshExport::WriteObjVertices(*matShapes[1], f, written, options), 2u); }),
        "v 10.000000 0.000000 0.000000\nv 10.000000 5.000000 0.000000\n");
    // Normals of the same vertices, unit length; a vanishing normal is (1, 0, 0).
    EXPECT_EQ(Written([&](FILE* f) {
                  EXPECT_EQ(MeshExport::WriteObjNormals(*matShapes[1], f, normals, written, options), 2u);
              }),
              "vn 0.000000 0.000000 1.000000\nvn 1.000000 0.000000 0.000000\n");
    EXPECT_EQ(Written([&](FILE* f) { MeshExport::WriteObjFaces(*matShapes[1], f, numbers, starts, false, options); }),
              "g Piece1\ns 1\n" + usemtl + "f 2/5/2 5/6/5 6/7/6\nf 2/5/2 6/7/6 3/8/3\n");
    // A mirroring conversion reverses the corners; one object has no group record.
    options.singleObject = true;
    EXPECT_EQ(Written([&](FILE* f) { MeshExport::WriteObjFaces(*matShapes[0], f, numbers, starts, true, options); }),
              "s 1\n" + usemtl + "f 3/3/3 2/2/2 1/1/1\nf 4/4/4 3/3/3 1/1/1\n");
}

TEST_F(GarmentExportTest, FacesWhoseCornersWeldTogetherCollapse)
{
    const MeshExportOption options;
    Pattern& piece = pieces[0];
    // Vertex 3 welded onto vertex 2: the second triangle collapses.
    numbers[{0, 3}] = 2;
    EXPECT_EQ(Written([&](FILE* f) { MeshExport::WriteObjFaces(*matShapes[0], f, numbers, starts, false, options); }),
              "g Piece0\ns 1\n" + usemtl + "f 1/1/1 2/2/2 3/3/3\n");

    // As one quad: a welded pair leaves a triangle, two welded pairs no face.
    piece.quads = {0, 1, 2, 3};
    piece.quadCount = 1;
    const auto faces = [&](bool reflection) {
        return Written(
            [&](FILE* f) { MeshExport::WriteObjFaces(*matShapes[0], f, numbers, starts, reflection, options); });
    };
    EXPECT_EQ(faces(false), "g Piece0\ns 1\n" + usemtl + "f 1/1/1 2/2/2 3/3/3\n");
    EXPECT_EQ(faces(true), "g Piece0\ns 1\n" + usemtl + "f 3/3/3 2/2/2 1/1/1\n");
    numbers[{0, 3}] = 3;
    EXPECT_EQ(faces(true), "g Piece0\ns 1\n" + usemtl + "f 4/4/4 3/3/3 2/2/2 1/1/1\n");
    numbers[{0, 1}] = 0;
    numbers[{0, 3}] = 2;
    EXPECT_EQ(faces(false), "g Piece0\ns 1\n" + usemtl);
}

TEST_F(GarmentExportTest, EveryVertexOfAPieceHasItsTextureRecordWeldedOrNot)
{
    const MeshExportOption options;
    const std::vector<vec2> own = pieces[1].ComputeTextureCoordinates(0);
    ASSERT_GE(own.size(), 4u);
    std::string expected;
    for (int i = 0; i < 4; ++i)
        expected += QString::asprintf("vt %f %f\n", own[i].x, own[i].y).toStdString();
    EXPECT_EQ(Written([&](FILE* f) { EXPECT_EQ(MeshExport::WriteObjTexCoords(*matShapes[1], f, options), 4u); }),
              expected);

    // Thick display: the render shape's pattern coordinates through the texture placement.
    cloth.displayMode = 0;
    shapes[1]->sources.push_back(new Source(2, 1, CopyOf({4.f, 2.f})));
    const Matrix3 placement = pieces[1].GetTextureMatrix(0);
    std::uint32_t counter = 3;
    std::uint32_t count = 0;
    const auto uv = MeshExport::GetExportVertexTexCoords(*matShapes[1], options, counter, count);
    ASSERT_NE(uv, nullptr);
    EXPECT_EQ(count, 1u);
    EXPECT_EQ(counter, 4u);
    EXPECT_FLOAT_EQ(uv[0], placement[0] * 4.f + placement[3] * 2.f + placement[6]);
    EXPECT_FLOAT_EQ(uv[1], placement[1] * 4.f + placement[4] * 2.f + placement[7]);
}

TEST_F(GarmentExportTest, UnifiedCoordinatesPlaceEveryVertexInTheArrangementsSquare)
{
    MeshExportOption options;
    options.unifiedUV = true;
    {
        const ScopedService<IPatternEditorContext> noEditor(nullptr);
        std::uint32_t counter = 0;
        std::uint32_t count = 0;
        EXPECT_EQ(MeshExport::GetExportVertexTexCoords(*matShapes[1], options, counter, count), nullptr);
    }
    // A layout 400 wide and 200 high from (0, 0): the square of side 400 with the 15 margin.
    // The pattern editor as the export sees it: its arrangement box.
    PatternTest::TestEditorContext editor;
    editor.uvGuideBox.m_Min = vec2(0.f, 0.f);
    editor.uvGuideBox.m_Max = vec2(400.f, 400.f);
    const ScopedService<IPatternEditorContext> slot(&editor);
    std::uint32_t counter = 0;
    std::uint32_t count = 0;
    const auto uv = MeshExport::GetExportVertexTexCoords(*matShapes[1], options, counter, count);
    ASSERT_NE(uv, nullptr);
    ASSERT_EQ(count, 4u);
    EXPECT_EQ(counter, 4u);
    const vec2 corners[] = {{10, 0}, {20, 0}, {20, 10}, {10, 10}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(uv[2 * i], (corners[i].x + 15.f) / 430.f);
        EXPECT_FLOAT_EQ(uv[2 * i + 1], (corners[i].y + 15.f) / 430.f);
    }
}

// Without a square drawn yet the export fits it over the pieces, as the UV guide does: a piping
// strip, lying far from the pieces in the 2D window, and a piece left unselected for a selection's
// export take no part, and each piece's bounds are taken as its outline stands now.
TEST_F(GarmentExportTest, UnifiedCoordinatesFitTheSquareOverThePiecesAloneWhenNoneIsDrawn)
{
    PatternTest::RegisteredEditor registered(0.01f);
    for (int p = 0; p < 2; ++p) {
        const float x = 10.f * static_cast<float>(p);
        PatternTest::BuildStraightOutline(pieces[p], {{x, 0}, {x + 10, 0}, {x + 10, 10}, {x, 10}}, true);
        registered.editor.patterns.push_back(&pieces[p]);
    }
    // The outlines' bounds are not refreshed after they were made: the fit takes them anew.
    PipingPattern strip(100.f, 3.f, 0);
    strip.m_Matrix[6] = -500.f;
    strip.UpdateBounds(true);
    registered.editor.patterns.push_back(&strip);
    MeshExportOption options;
    options.unifiedUV = true;

    const auto texCoords = [&](int p) {
        registered.editor.uvGuideBox = BoundingRectangle();
        std::uint32_t counter = 0;
        std::uint32_t count = 0;
        auto uv = MeshExport::GetExportVertexTexCoords(*matShapes[p], options, counter, count);
        EXPECT_EQ(count, 4u);
        return uv;
    };
    // The pieces span 20 x 10 from (0, 0): the square of side 20 with the 15 margin, 50 across.
    const auto uv = texCoords(1);
    ASSERT_NE(uv, nullptr);
    const vec2 corners[] = {{10, 0}, {20, 0}, {20, 10}, {10, 10}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(uv[2 * i], (corners[i].x + 15.f) / 50.f) << i;
        EXPECT_FLOAT_EQ(uv[2 * i + 1], (corners[i].y + 15.f) / 50.f) << i;
    }
    EXPECT_EQ(registered.editor.uvGuideBox.m_Min, vec2(0.f, 0.f));
    EXPECT_EQ(registered.editor.uvGuideBox.m_Max, vec2(20.f, 20.f));

    // A selection's export: the selected piece alone, 10 x 10 from (10, 0).
    options.selectedOnly = true;
    pieces[1].Select();
    const auto selected = texCoords(1);
    ASSERT_NE(selected, nullptr);
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(selected[2 * i], (corners[i].x - 10.f + 15.f) / 40.f) << i;
        EXPECT_FLOAT_EQ(selected[2 * i + 1], (corners[i].y + 15.f) / 40.f) << i;
    }
}

// A piece turned and moved in the 2D window, shown thick: its render shape holds its four vertices,
// back copies of vertices 2 and 3 and a rim column on vertex 1, and keeps their texture
// coordinates in the piece's unrotated frame as the cloth controller copies them (the rim's own,
// spread along the border). The texture records, placed or in the unified square, are the thin
// piece's for the same 2D vertices, and the renderer's parts of the render geometry take the same.
TEST_F(GarmentExportTest, ThickTextureRecordsAreThoseOfThePiecesOwnVertices)
{
    Pattern& piece = pieces[1];
    piece.m_Matrix = MakeTranslation2D(vec2(40.f, -25.f)) * MakeRotation2D(30.f);
    piece.grainAngle = 10.f;
    piece.textureOrigin = vec2(2.f, 3.f);
    int side = 0;
    piece.UpdateTextureCoordinates(side);
    ASSERT_EQ(piece.textureCoordinates.size(), 4u);
    const std::vector<unsigned int> origins = {0, 1, 2, 3, 2, 3, 1};
    const auto count = static_cast<unsigned int>(origins.size());
    auto* stored = new float[2 * origins.size()];
    for (std::size_t i = 0; i < origins.size(); ++i) {
        stored[2 * i] = i < 6 ? piece.textureCoordinates[origins[i]].x : 3.5f;
        stored[2 * i + 1] = i < 6 ? piece.textureCoordinates[origins[i]].y : -0.5f;
    }
    PieceShape render;
    render.sources.push_back(new Source(3, count, new float[3 * origins.size()]()));
    render.SetPositionSource(0);
    render.sources.push_back(new Source(2, count, stored));
    std::copy(origins.begin(), origins.end(), render.clothVertexMap.get());
    const unsigned int corner[] = {0, 1, 2};
    render.meshes.push_back(new IndexedMesh(&render, PrimitiveKind::Triangles, 3, corner, true));
    render.pattern = &piece;
    const MatShape matShape(&render, {&material});
    cloth.displayMode = 0;

    // Placed: the thin piece's own coordinates, by 2D vertex.
    const std::vector<vec2> own = piece.ComputeTextureCoordinates(0);
    ASSERT_EQ(own.size(), 4u);
    MeshExportOption options;
    std::uint32_t counter = 0;
    std::uint32_t written = 0;
    const auto placed = MeshExport::GetExportVertexTexCoords(matShape, options, counter, written);
    ASSERT_NE(placed, nullptr);
    ASSERT_EQ(written, count);
    std::vector<float> lxo;
    EXPECT_EQ(MeshExport::AppendLxoVertexTexCoords(matShape, lxo, 1), count);
    for (std::size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(placed[2 * i], own[origins[i]].x, 1e-4f);
        EXPECT_NEAR(placed[2 * i + 1], own[origins[i]].y, 1e-4f);
        EXPECT_NEAR(lxo[2 * i], own[origins[i]].x, 1e-4f);
        EXPECT_NEAR(lxo[2 * i + 1], own[origins[i]].y, 1e-4f);
    }

    // Unified: every render vertex where its 2D vertex lies in the square, the rim's too.
    PatternTest::TestEditorContext editor;
    editor.uvGuideBox.m_Min = vec2(0.f, -10.f);
    editor.uvGuideBox.m_Max = vec2(30.f, 20.f);
    const ScopedService<IPatternEditorContext> slot(&editor);
    options.unifiedUV = true;
    const auto unified = MeshExport::GetExportVertexTexCoords(matShape, options, counter, written);
    ASSERT_NE(unified, nullptr);
    ASSERT_EQ(written, count);
    for (std::size_t i = 0; i < origins.size(); ++i) {
        SCOPED_TRACE(i);
        const vec2 at = piece.positions[origins[i]];
        EXPECT_NEAR(unified[2 * i], (at.x + 15.f) / 60.f, 1e-6f);
        EXPECT_NEAR(unified[2 * i + 1], (at.y + 25.f) / 60.f, 1e-6f);
    }
}

TEST_F(GarmentExportTest, TheThickDisplayWritesEveryRenderVertexAndAShapeOfNoPatternNothing)
{
    cloth.displayMode = 0;
    const MeshExportOption options;
    EXPECT_EQ(
        Written([&](FILE* f) { EXPECT_EQ(MeshExport::WriteObjVertices(*matShapes[1], f, written, options), 1u); }),
        "v 0.000000 0.000000 0.000000\n");
    shapes[1]->pattern = nullptr;
    std::uint32_t count = 7;
    std::uint32_t counter = 0;
    EXPECT_EQ(MeshExport::GetExportVertexPositions(*matShapes[1], count, written, options, true, counter), nullptr);
    EXPECT_EQ(count, 0u);
    current.Set(nullptr);
    shapes[1]->pattern = &pieces[1];
    EXPECT_EQ(
        Written([&](FILE* f) { EXPECT_EQ(MeshExport::WriteObjVertices(*matShapes[1], f, written, options), 0u); }), "");
}

TEST_F(GarmentExportTest, InternalShapesBecomeCurvesOverTheirMeshPointsNumberedAfterTheRecordsSoFar)
{
    Pattern& piece = pieces[0];
    // Steps of 2, 3 and 4 between the points of the piece's simulated mesh.
    piece.positions3D = {0, 0, 0, 2, 0, 0, 2, 3, 0, 2, 3, 4};
    // Two lines meeting at vertex 2, and a shape without points.
    const auto lines = ClothGarmentTest::InternalShape(piece, {{0, 1, 2}, {2, 3}}, false);
    const auto empty = ClothGarmentTest::InternalShape(piece, {{0}, {1}}, false);
    for (Line* line : empty->m_LineList)
        line->m_MeshPointIndexes.clear();
    MeshExportOption options;
    options.axisX = 2;
    options.axisZ = 0;
    options.invertY = true;
    options.scale = 0.5f;
    qint32 vertexCount = 10;
    const std::string text =
        Written([&](FILE* f) { MeshExport::WriteObjCurves(*matShapes[0], f, vertexCount, options); });
    const std::string group = "g Piece0_InnerShape_";
    EXPECT_EQ(text, group + std::to_string(lines->id) +
                        "\n"
                        "v 0.000000 -0.000000 0.000000\n"
                        "v 0.000000 -0.000000 1.000000\n"
                        "v 0.000000 -1.500000 1.000000\n"
                        "v 0.000000 -1.500000 1.000000\n"
                        "v 2.000000 -1.500000 1.000000\n"
                        "cstype bspline\ndeg 1\n"
                        "curv 0.000000 9.000000 11 12 13 14 15 \n"
                        "parm u 0.000000 0.000000 2.000000 5.000000 5.000000 9.000000 9.000000 \n"
                        "end\n" +
                        group + std::to_string(empty->id) +
                        "\n"
                        "cstype bspline\ndeg 1\ncurv 0.000000 0.000000 \nparm u 0.000000 0.000000 \nend\n");
    EXPECT_EQ(vertexCount, 15);

    // The thick display takes the render shape's points; a shape of no pattern writes nothing.
    cloth.displayMode = 0;
    piece.InternalShapes.clear();
    piece.InternalShapes.push_back(empty.get());
    empty->m_LineList[0]->m_MeshPointIndexes = {0};
    EXPECT_EQ(Written([&](FILE* f) { MeshExport::WriteObjCurves(*matShapes[0], f, vertexCount, options); }),
              group + std::to_string(empty->id) +
                  "\nv 0.000000 -0.000000 0.000000\ncstype bspline\ndeg 1\ncurv 0.000000 0.000000 16 \n"
                  "parm u 0.000000 0.000000 0.000000 \nend\n");
    shapes[0]->pattern = nullptr;
    EXPECT_EQ(Written([&](FILE* f) { MeshExport::WriteObjCurves(*matShapes[0], f, vertexCount, options); }), "");
    EXPECT_EQ(vertexCount, 16);
    piece.InternalShapes.clear();
}

class TestButton : public ButtonHead
{
public:
    void DrawWithMesh(IndexedMesh* /*mesh*/) override {}
};

// A button of list index 2 whose style's head is one triangle with its normals along x and its own
// texture coordinates, placed a quarter turn about z and 100 along x; its style is set by the test.
struct HeadedButton
{
    HeadedButton(Material& material, Fabric& fabric) : headShape(MakeHead(head), {&material})
    {
        style.headMesh = &headShape;
        button.patternIndex = 2;
        button.SetFabric(&fabric);
        button.PlacementMatrix[0] = 0.f;
        button.PlacementMatrix[1] = 1.f;
        button.PlacementMatrix[4] = -1.f;
        button.PlacementMatrix[5] = 0.f;
        button.PlacementMatrix[12] = 100.f;
        render.sources.push_back(new Source(3, 1, CopyOf({0, 0, 0})));
        render.SetPositionSource(0);
        const unsigned int corner[] = {0, 1, 2};
        render.meshes.push_back(new IndexedMesh(&render, PrimitiveKind::Triangles, 3, corner, false));
        render.pattern = &button;
        shape = std::make_unique<MatShape>(&render, std::vector<Material*>{&material});
        shape->name = QStringLiteral("Button");
    }
    ~HeadedButton()
    {
        button.style = nullptr;
        style.headMesh = nullptr;
    }
    static Shape* MakeHead(Shape& head)
    {
        head.sources.push_back(new Source(3, 3, CopyOf({1, 0, 0, 0, 1, 0, 0, 0, 0})));
        head.SetPositionSource(0);
        head.sources.push_back(new Source(3, 3, CopyOf({1, 0, 0, 1, 0, 0, 1, 0, 0})));
        head.SetNormalSource(1);
        head.sources.push_back(new Source(2, 3, CopyOf({0, 0, 1, 0, 0, 1})));
        const unsigned int corner[] = {0, 1, 2};
        head.meshes.push_back(new IndexedMesh(&head, PrimitiveKind::Triangles, 3, corner, false));
        return &head;
    }

    Shape head;
    MatShape headShape;
    ButtonHeadStyle style;
    TestButton button;
    PieceShape render;
    std::unique_ptr<MatShape> shape;
};

TEST_F(GarmentExportTest, AButtonWritesItsHeadUnderItsPlacement)
{
    HeadedButton headed(material, fabric);
    MatShape& buttonShape = *headed.shape;
    starts[2] = 10;
    for (qint32 v = 0; v < 3; ++v)
        numbers[{2, v}] = 20 + v;

    MeshExportOption options;
    // Without a head the button writes its group record only.
    EXPECT_EQ(Written([&](FILE* f) {
                  EXPECT_EQ(MeshExport::WriteObjVertices(buttonShape, f, written, options), 0u);
                  MeshExport::WriteObjFaces(buttonShape, f, numbers, starts, false, options);
              }),
              "g Button\n");

    headed.button.style = &headed.style;
    EXPECT_EQ(Written([&](FILE* f) { EXPECT_EQ(MeshExport::WriteObjVertices(buttonShape, f, written, options), 3u); }),
              "v 100.000000 1.000000 0.000000\nv 99.000000 0.000000 0.000000\nv 100.000000 0.000000 0.000000\n");
    EXPECT_EQ(Written([&](FILE* f) {
                  EXPECT_EQ(MeshExport::WriteObjNormals(buttonShape, f, normals, written, options), 3u);
              }),
              "vn 0.000000 1.000000 0.000000\nvn 0.000000 1.000000 0.000000\nvn 0.000000 1.000000 0.000000\n");
    EXPECT_EQ(Written([&](FILE* f) { EXPECT_EQ(MeshExport::WriteObjTexCoords(buttonShape, f, options), 3u); }),
              "vt 0.000000 0.000000\nvt 1.000000 0.000000\nvt 0.000000 1.000000\n");
    // Unwelded, every number counts from the button's first texture record; welded, vertex and
    // normal numbers come from the weld map.
    EXPECT_EQ(Written([&](FILE* f) { MeshExport::WriteObjFaces(buttonShape, f, numbers, starts, true, options); }),
              "g Button\ns 1\n" + usemtl + "f 13/13/13 12/12/12 11/11/11\n");
    options.weldType = 2;
    EXPECT_EQ(Written([&](FILE* f) { MeshExport::WriteObjFaces(buttonShape, f, numbers, starts, false, options); }),
              "g Button\ns 1\n" + usemtl + "f 21/11/21 22/12/22 23/13/23\n");
}

// Three floats from each line of text that begins with tag and a space.
std::vector<vec3> Triples(const std::string& text, const char* tag)
{
    std::vector<vec3> out;
    std::size_t at = 0;
    const std::string head = std::string(tag) + " %f %f %f";
    while (at < text.size()) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        vec3 v;
        if (std::sscanf(text.substr(at, end - at).c_str(), head.c_str(), &v.x, &v.y, &v.z) == 3)
            out.push_back(v);
        at = end + 1;
    }
    return out;
}

// A button whose style is placed twice as wide across its axis (x and z): its head's slanted face
// leans as the widened face does, so the written normals stand on the written triangle, in the OBJ
// records and in the renderer's parts alike, as the 3D window shades the placed head.
TEST_F(GarmentExportTest, AWidenedButtonsNormalsStandOnItsPlacedFace)
{
    HeadedButton headed(material, fabric);
    headed.button.style = &headed.style;
    const float corners[] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    std::copy(std::begin(corners), std::end(corners), headed.head.GetSourceData(headed.head.positionSource));
    float* styleNormals = headed.head.GetSourceData(headed.head.normalSource);
    std::fill(styleNormals, styleNormals + 9, 1.f / std::sqrt(3.f));
    // The quarter turn about z with x and z scaled by 2.
    headed.button.PlacementMatrix[1] = 2.f;
    headed.button.PlacementMatrix[10] = 2.f;
    const MatShape& buttonShape = *headed.shape;

    const MeshExportOption options;
    const std::vector<vec3> placed = Triples(
        Written([&](FILE* f) { EXPECT_EQ(MeshExport::WriteObjVertices(buttonShape, f, written, options), 3u); }), "v");
    ASSERT_EQ(placed.size(), 3u);
    const vec3 a = placed[1] - placed[0];
    const vec3 b = placed[2] - placed[0];
    vec3 face(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
    face = face * (1.f / std::sqrt(face.x * face.x + face.y * face.y + face.z * face.z));
    const std::vector<vec3> obj =
        Triples(Written([&](FILE* f) {
                    EXPECT_EQ(MeshExport::WriteObjNormals(buttonShape, f, normals, written, options), 3u);
                }),
                "vn");
    std::vector<float> lxo;
    EXPECT_EQ(MeshExport::AppendLxoVertexNormals(buttonShape, lxo, 1), 3u);
    ASSERT_EQ(obj.size(), 3u);
    ASSERT_EQ(lxo.size(), 9u);
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(obj[i][axis], face[axis], 1e-5f);
            EXPECT_NEAR(lxo[3 * i + axis], face[axis], 1e-5f);
        }
    }
}

// A graphic's overlay shape: the graphic behind it.
class GraphicShape : public Shape
{
public:
    Element* GetGraphicElement() const override { return graphic; }
    Element* graphic = nullptr;
};

TEST_F(MeshExportTest, AGraphicsShapeTakesTheGraphicsOwnTextureCoordinates)
{
    GraphicShape shape;
    shape.sources.push_back(new Source(3, 3, CopyOf({0, 0, 0, 1, 0, 0, 0, 1, 0})));
    shape.SetPositionSource(0);
    shape.sources.push_back(new Source(3, 3, CopyOf({0, 0, 1, 0, 0, 1, 0, 0, 1})));
    shape.SetNormalSource(1);
    shape.sources.push_back(new Source(2, 3, CopyOf({9, 9, 9, 9, 9, 9})));
    const unsigned int corner[] = {0, 1, 2};
    shape.meshes.push_back(new IndexedMesh(&shape, PrimitiveKind::Triangles, 3, corner, true));
    MatShape matShape(&shape, {&material});
    std::uint32_t count = 0;
    auto stored = MeshExport::GetExportShapeTexCoords(matShape, count);
    ASSERT_EQ(count, 3u);
    EXPECT_EQ(stored[4], 9.f);

    // The graphic's 2D mesh of four vertices decides the coordinates and their number.
    Pattern graphic;
    graphic.positions = {{0, 0}, {40, 0}, {40, 20}, {0, 20}};
    graphic.vertexCount = 4;
    graphic.triangles = {0, 1, 2, 0, 2, 3};
    graphic.triangleCount = 2;
    shape.graphic = &graphic;
    const std::vector<vec2> own = graphic.ComputeTextureCoordinates(0);
    ASSERT_EQ(own.size(), 4u);
    const auto replaced = MeshExport::GetExportShapeTexCoords(matShape, count);
    ASSERT_EQ(count, 4u);
    for (std::uint32_t i = 0; i < 4; ++i) {
        EXPECT_EQ(replaced[2 * i], own[i].x);
        EXPECT_EQ(replaced[2 * i + 1], own[i].y);
    }
}

TEST_F(GarmentExportTest, TheMetadataNamesEachPiecesRecordsFabricAndInternalLineVertices)
{
    Pattern& piece = pieces[1];
    shapes[1]->owner = &cloth; // a cloth shape of the garment
    const auto lines = ClothGarmentTest::InternalShape(piece, {{0, 1, 3}, {2}}, false);
    lines->m_Pattern = &piece;
    const MeshExport::TexCoordStarts ends = {{0, 4}, {1, 8}};
    const std::map<const Fabric*, QString> names = {{&fabric, QStringLiteral("Cotton")}};
    const auto metadata = [&](const MatShape& shape, bool thick) {
        QString text;
        QXmlStreamWriter writer(&text);
        MeshExport::WriteMetaDataXml(shape, writer, starts, ends, numbers, names, thick);
        return text.toStdString();
    };
    const std::string head = "<Mesh MeshStartIndex=\"5\" MeshEndIndex=\"8\" PhysicalPropertyName=\"Cotton\">"
                             "<InternalShapeList><InternalShape FoldAngle=\"0\" Hole=\"false\" RenderFold=\"true\" "
                             "InnerBKScale=\"1\">";
    // Thin display: the welded numbers of the vertices; thick: the piece's start plus the vertex. A
    // line of one vertex is a line too.
    EXPECT_EQ(metadata(*matShapes[1], false), head + "<Line MeshPointIndexes=\"2/5/3\"/><Line MeshPointIndexes=\"6\"/>"
                                                     "</InternalShape></InternalShapeList></Mesh>");
    EXPECT_EQ(metadata(*matShapes[1], true), head + "<Line MeshPointIndexes=\"5/6/8\"/><Line MeshPointIndexes=\"7\"/>"
                                                    "</InternalShape></InternalShapeList></Mesh>");

    // A piece without internal shapes has no list; a shape of no garment piece writes nothing.
    piece.InternalShapes.clear();
    EXPECT_EQ(metadata(*matShapes[1], false),
              "<Mesh MeshStartIndex=\"5\" MeshEndIndex=\"8\" PhysicalPropertyName=\"Cotton\"/>");
    EXPECT_EQ(metadata(*matShapes[0], false), "") << "not a cloth shape";
    shapes[1]->pattern = nullptr;
    EXPECT_EQ(metadata(*matShapes[1], false), "");
}

// ---- Mesh parts of the renderer's scene ----------------------------------------------------------

// The simulated mesh gives one position, normal and texture pair per piece vertex, scaled only;
// quads become two triangles each; every array is appended to.
TEST_F(GarmentExportTest, LxoPartsOfAPieceFollowItsSimulatedMesh)
{
    Pattern& piece = pieces[1];
    shapes[1]->sources.push_back(new Source(3, 4, CopyOf({0, 0, 1, 0, 0, 1, 0, 1, 0, 1, 0, 0})));
    shapes[1]->SetNormalSource(1);
    std::vector<float> positions{7.f, 7.f, 7.f};
    EXPECT_EQ(MeshExport::AppendLxoVertexPositions(*matShapes[1], positions, 0, 0.5f), 5u);
    EXPECT_EQ(positions, (std::vector<float>{7, 7, 7, 5, 0, 0, 10, 0, 0, 10, 5, 0, 5, 5, 0}));
    std::vector<float> normals;
    EXPECT_EQ(MeshExport::AppendLxoVertexNormals(*matShapes[1], normals, 0), 4u);
    EXPECT_EQ(normals[9], 1.f);
    std::vector<float> pairs;
    EXPECT_EQ(MeshExport::AppendLxoVertexTexCoords(*matShapes[1], pairs, 0), 4u);
    const std::vector<vec2> own = piece.ComputeTextureCoordinates(0);
    ASSERT_EQ(own.size(), 4u);
    EXPECT_EQ(pairs[6], own[3].x);
    EXPECT_EQ(pairs[7], own[3].y);

    std::vector<std::uint32_t> triangles{9};
    EXPECT_EQ(MeshExport::AppendLxoTriangles(*matShapes[1], triangles), 6u);
    EXPECT_EQ(triangles, (std::vector<std::uint32_t>{9, 0, 1, 2, 0, 2, 3}));
    piece.quads.clear();
    for (std::uint32_t q = 0; q < 10; ++q)
        piece.quads.insert(piece.quads.end(), {q, q + 1, q + 2, q + 3});
    piece.quadCount = 10;
    triangles.clear();
    EXPECT_EQ(MeshExport::AppendLxoTriangles(*matShapes[1], triangles), 60u);
    EXPECT_EQ(std::vector<std::uint32_t>(triangles.begin(), triangles.begin() + 6),
              (std::vector<std::uint32_t>{0, 1, 3, 3, 1, 2}));

    // Without the garment's controller, or for a shape of no piece, nothing.
    current.Set(nullptr);
    EXPECT_EQ(MeshExport::AppendLxoVertexPositions(*matShapes[1], positions, 0, 1.f), 0u);
    EXPECT_EQ(positions.size(), 15u);
}

// The render shape gives its own vertices, and its pattern coordinates through the texture
// placement, whatever the cloth display.
TEST_F(GarmentExportTest, LxoPartsOfTheRenderGeometryTakeTheRenderShape)
{
    shapes[1]->sources.push_back(new Source(3, 1, CopyOf({0, 1, 0})));
    shapes[1]->SetNormalSource(1);
    shapes[1]->sources.push_back(new Source(2, 1, CopyOf({4.f, 2.f})));
    std::vector<float> positions, normals, pairs;
    EXPECT_EQ(MeshExport::AppendLxoVertexPositions(*matShapes[1], positions, 1, 2.f), 1u);
    EXPECT_EQ(MeshExport::AppendLxoVertexNormals(*matShapes[1], normals, 1), 1u);
    EXPECT_EQ(normals, (std::vector<float>{0, 1, 0}));
    EXPECT_EQ(MeshExport::AppendLxoVertexTexCoords(*matShapes[1], pairs, 1), 1u);
    const Matrix3 placement = pieces[1].GetTextureMatrix(0);
    EXPECT_FLOAT_EQ(pairs[0], placement[0] * 4.f + placement[3] * 2.f + placement[6]);
    EXPECT_FLOAT_EQ(pairs[1], placement[1] * 4.f + placement[4] * 2.f + placement[7]);
}

// Other shapes: placed by their node, a graphic lifted 0.1 along its normals (a band no further),
// and only triangle lists give triangles.
TEST_F(MeshExportTest, LxoPartsOfOtherShapes)
{
    auto shape = Rectangle(true);
    MatShape matShape(shape.get(), {&material});
    Transformer3D node;
    node.SetLocalTransform(Matrix4::Translation(vec3(100.f, 0.f, 0.f)));
    node.UpdateWorldTransform();
    matShape.parent = &node;
    std::vector<float> positions, normals, pairs;
    EXPECT_EQ(MeshExport::AppendLxoShapePositions(matShape, positions, 0.5f), 4u);
    EXPECT_EQ(std::vector<float>(positions.begin(), positions.begin() + 6), (std::vector<float>{50, 0, 0, 55, 0, 0}));
    EXPECT_EQ(MeshExport::AppendLxoShapeNormals(matShape, normals), 4u);
    EXPECT_EQ(MeshExport::AppendLxoShapeTexCoords(matShape, pairs), 4u);
    EXPECT_EQ(pairs[4], 1.f);
    std::vector<std::uint32_t> triangles{5};
    EXPECT_EQ(MeshExport::AppendLxoShapeTriangles(matShape, triangles, 0), 7u);
    EXPECT_EQ(triangles, (std::vector<std::uint32_t>{5, 0, 1, 2, 0, 2, 3}));
    EXPECT_EQ(MeshExport::AppendLxoShapeTriangles(matShape, triangles, 1), 7u) << "no such material mesh";

    shape->meshes[0]->kind = PrimitiveKind::TriangleStrip;
    EXPECT_EQ(MeshExport::AppendLxoShapeTriangles(matShape, triangles, 0), 7u);
    positions.clear();
    EXPECT_EQ(MeshExport::AppendLxoShapePositions(matShape, positions, 1.f), 4u);
    shape->meshes[0]->kind = PrimitiveKind::Triangles;

    shape->owner = &material; // a driven shape is in world space already
    auto* overlay = new PrintOverlayMatMesh();
    overlay->indexedMesh = shape->meshes[0];
    overlay->material = &material;
    delete matShape.matMeshes[0];
    matShape.matMeshes[0] = overlay;
    for (bool thick : {false, true}) {
        overlay->hasThickRegion = thick;
        positions.clear();
        EXPECT_EQ(MeshExport::AppendLxoShapePositions(matShape, positions, 1.f), 4u);
        EXPECT_NEAR(positions[2], 0.1f, 1e-6f);
        EXPECT_EQ(positions[3], 10.f);
    }
    overlay->indexedMesh = nullptr;
    overlay->material = nullptr;
}

// A button gives its style head: placed positions, turned unit normals, the head's own texture
// pairs in either geometry and the head's triangles.
TEST_F(GarmentExportTest, LxoPartsOfAButtonAreItsStyleHead)
{
    HeadedButton headed(material, fabric);
    headed.button.style = &headed.style;
    const MatShape& buttonShape = *headed.shape;
    std::vector<float> positions, normals;
    EXPECT_EQ(MeshExport::AppendLxoVertexPositions(buttonShape, positions, 1, 2.f), 3u);
    EXPECT_EQ(positions, (std::vector<float>{200, 2, 0, 198, 0, 0, 200, 0, 0}));
    EXPECT_EQ(MeshExport::AppendLxoVertexNormals(buttonShape, normals, 0), 3u);
    EXPECT_EQ(std::vector<float>(normals.begin(), normals.begin() + 3), (std::vector<float>{0, 1, 0}));
    for (int geometry : {0, 1}) {
        std::vector<float> pairs;
        EXPECT_EQ(MeshExport::AppendLxoVertexTexCoords(buttonShape, pairs, geometry), 3u);
        EXPECT_EQ(pairs, (std::vector<float>{0, 0, 1, 0, 0, 1}));
    }
    std::vector<std::uint32_t> triangles;
    EXPECT_EQ(MeshExport::AppendLxoTriangles(buttonShape, triangles), 3u);
    EXPECT_EQ(triangles, (std::vector<std::uint32_t>{0, 1, 2}));
}

} // namespace mesh_export_test
