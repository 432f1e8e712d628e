// The OBJ records of material shapes that belong to no pattern: placed, converted and scaled
// positions, converted normals, texture coordinates and per-mesh face groups.
#include "engine/render/MeshExportPieces.h"
#include "engine/core/Element.h"
#include "engine/material/Material.h"
#include "engine/scene/Transformer3D.h"
#include "engine/scene/shape/IndexedMesh.h"
#include "engine/scene/shape/MatShape.h"
#include "engine/scene/shape/PrintOverlayMatMesh.h"
#include "engine/scene/shape/Shape.h"
#include "engine/scene/shape/Source.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>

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
    options.axisSourceX = 2; // x from z, z from x, y negated
    options.axisSourceZ = 0;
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
        Written([&](FILE* f) { MeshExport::WriteObjShapeFaces(matShape, f, 0, 0, 0, options, true, false, false); }),
        "g Body0\ns 1\nusemtl Skin\nf 1//1 2//2 3//3\nf 1//1 3//3 4//4\n");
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

} // namespace mesh_export_test
