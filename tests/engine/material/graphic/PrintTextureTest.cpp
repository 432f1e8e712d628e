#include "engine/material/graphic/PrintTexture.h"
#include "../MaterialTestSupport.h"
#include "GraphicTestSupport.h"
#include "engine/core/Services.h"
#include "engine/material/Fabric.h"
#include "engine/material/FaceMaterial.h"
#include "engine/material/Image.h"
#include "engine/material/Material2D.h"
#include "engine/material/Texture.h"
#include "engine/material/graphic/IPrintTextureHost.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/IPatternHost.h"
#include "engine/scene/TrianglePoint.h"
#include "engine/scene/shape/MatShape.h"
#include "engine/scene/shape/PrintOverlayMatMesh.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

using namespace Velira;

namespace PrintTextureTestDetail {

// A grid of 10 x 10 squares over the square of side 100 from (0, 0).
PatternMesh FineSquare()
{
    std::vector<vec2> points;
    std::vector<quint32> corners;
    for (int y = 0; y <= 10; ++y)
        for (int x = 0; x <= 10; ++x)
            points.emplace_back(10.f * float(x), 10.f * float(y));
    for (quint32 y = 0; y < 10; ++y) {
        for (quint32 x = 0; x < 10; ++x) {
            const quint32 a = 11 * y + x;
            corners.insert(corners.end(), {a, a + 1, a + 12, a, a + 12, a + 11});
        }
    }
    return PatternMesh(points, corners);
}

float MeshArea(const PrintTexture& graphic)
{
    float area = 0.f;
    for (quint32 t = 0; t < graphic.triangleCount; ++t) {
        const vec2& a = graphic.positions[graphic.triangles[3 * t]];
        const vec2& b = graphic.positions[graphic.triangles[3 * t + 1]];
        const vec2& c = graphic.positions[graphic.triangles[3 * t + 2]];
        area += 0.5f * std::fabs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x));
    }
    return area;
}

// The number of vertices that lie apart by more than 1e-3.
quint32 DistinctPositions(const PrintTexture& graphic)
{
    std::vector<vec2> distinct;
    for (quint32 i = 0; i < graphic.vertexCount; ++i) {
        const vec2& p = graphic.positions[i];
        if (std::none_of(distinct.begin(), distinct.end(), [&p](const vec2& q) { return Length(p - q) < 1e-3f; }))
            distinct.push_back(p);
    }
    return quint32(distinct.size());
}

// Every vertex lies where its binding puts it on the pattern mesh.
void ExpectBindingsReproducePositions(const PrintTexture& graphic, const PatternMesh& pattern)
{
    ASSERT_EQ(graphic.vertexPlacements.size(), graphic.vertexCount);
    for (quint32 i = 0; i < graphic.vertexCount; ++i) {
        const TrianglePoint binding = TrianglePoint::FromPlacement(graphic.vertexPlacements[i]);
        vec2 placed;
        for (int k = 0; k < 3; ++k)
            placed = placed + pattern.mesh.positions[std::size_t(binding.vertices[k])] * binding.weights[k];
        EXPECT_NEAR(placed.x, graphic.positions[i].x, 1e-3f) << i;
        EXPECT_NEAR(placed.y, graphic.positions[i].y, 1e-3f) << i;
    }
}

void AddBaseTexture(Fabric& fabric, Image& image, float width, float height)
{
    auto* texture = new Texture(QString(), QString());
    IMaterialLibrary::Get().AddTexture(texture);
    texture->SetImageElement(&image);
    texture->m_Width = width;
    texture->m_Height = height;
    fabric.GetMaterial(0)->SetTexture(texture);
}

} // namespace PrintTextureTestDetail

using namespace PrintTextureTestDetail;

TEST(PrintTexture, NewGraphicsAndTheirFabric)
{
    const PrintTexture graphic;
    EXPECT_EQ(graphic.name, "Graphic_" + QString::number(graphic.id));
    EXPECT_EQ(graphic.type, ElementType::PrintTexture);
    EXPECT_EQ(graphic.GetFace(), PrintTexture::kFrontFace);
    EXPECT_EQ(graphic.m_Color, vec3(0.31f, 0.59f, 0.44f));
    EXPECT_TRUE(graphic.m_IsDummy);
    ASSERT_NE(graphic.fabric, nullptr);
    EXPECT_EQ(graphic.fabric->GetName(), "PT_FABRIC");
    EXPECT_TRUE(graphic.fabric->lockAspectRatio);
    EXPECT_TRUE(graphic.fabric->GetMaterial2D(0)->m_Front->m_LockAspectRatio);

    // A rectangle of shared fabric (a buttonhole) prints on both faces and makes no fabric.
    const PrintTexture shared(nullptr, 10.f, 4.f, vec2(50.f, 20.f), true, true);
    EXPECT_EQ(shared.GetFace(), PrintTexture::kBothFaces);
    EXPECT_EQ(shared.fabric, nullptr);
    const Matrix3 global = shared.GetGlobalMatrix();
    ASSERT_EQ(shared.m_PointList.size(), 4u);
    const vec2 expected[4] = {{45.f, 18.f}, {55.f, 18.f}, {55.f, 22.f}, {45.f, 22.f}};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(global.TransformPoint(shared.m_PointList[std::size_t(i)]->position), expected[i]) << i;
}

TEST(PrintTexture, ImagePlacementAndItsCoordinates)
{
    VeliraTest::UploadedImage image;
    // Declared after the image: its purge lets go of the image before the image goes.
    const VeliraTest::TestMaterialLibrary library;
    image.m_FilePath = QStringLiteral("/prints/logo.png");
    image.m_Width = 60;
    image.m_Height = 30;
    image.m_DotsPerMeterX = image.m_DotsPerMeterY = 1000; // 60 x 30 mm
    Pattern pattern;
    PrintTexture graphic(&pattern, 40.f, 20.f, vec2(50.f, 50.f), false, false);
    const PatternMesh square = SquareOfTwo();

    // Without a base texture the mesh is cut but its texture coordinates stay (0, 0).
    square.Map(graphic);
    ASSERT_GT(graphic.vertexCount, 0u);
    for (const vec2& uv : graphic.textureCoordinates)
        EXPECT_EQ(uv, vec2());

    AddBaseTexture(*graphic.fabric, image, 5.f, 5.f);
    graphic.grainAngle = 30.f;
    graphic.ResetTextureTransform(0, graphic.GetBaseTexture());
    EXPECT_EQ(graphic.grainAngle, 0.f);
    EXPECT_EQ(graphic.GetTextureSize(0), vec2(40.f, 20.f));
    // The origin lies at the corner of the graphic in its own frame.
    const Matrix3 inverse = graphic.GetInverseGlobalMatrix();
    const vec2 origin = inverse.TransformPoint(vec2(50.f, 50.f)) - vec2(20.f, 10.f);
    EXPECT_EQ(graphic.textureOrigin, origin);

    // The image covers the graphic once: its corners are the repeats' corners.
    square.Map(graphic);
    const std::vector<vec2> repeats = graphic.ComputeTextureCoordinates(0);
    ASSERT_EQ(repeats.size(), graphic.vertexCount);
    for (quint32 i = 0; i < graphic.vertexCount; ++i) {
        const vec2 local = inverse.TransformPoint(graphic.positions[i]);
        EXPECT_NEAR(graphic.textureCoordinates[i].x, local.x, 1e-4f);
        EXPECT_NEAR(repeats[i].x, (local.x - origin.x) / 40.f, 1e-5f);
        EXPECT_NEAR(repeats[i].y, (local.y - origin.y) / 20.f, 1e-5f);
        EXPECT_GT(repeats[i].x, -1e-5f);
        EXPECT_LT(repeats[i].x, 1.f + 1e-5f);
    }
    // A texture turned by 90 degrees runs its first repeat axis along the graphic's height.
    graphic.GetBaseTexture()->m_Angle = 90.f;
    const std::vector<vec2> turned = graphic.ComputeTextureCoordinates(0);
    for (quint32 i = 0; i < graphic.vertexCount; ++i) {
        const vec2 local = inverse.TransformPoint(graphic.positions[i]);
        EXPECT_NEAR(turned[i].x, (local.y - origin.y) / 40.f, 1e-5f);
        EXPECT_NEAR(turned[i].y, -(local.x - origin.x) / 20.f, 1e-5f);
    }

    // A graphic inserted without a size takes the image's own size, centred.
    PrintTexture unsized(&pattern, 0.f, 0.f, vec2(10.f, 10.f), false, false);
    AddBaseTexture(*unsized.fabric, image, 1.f, 1.f);
    unsized.ResetTextureTransform(0, unsized.GetBaseTexture());
    EXPECT_EQ(unsized.GetTextureSize(0), vec2(60.f, 30.f));
    EXPECT_EQ(unsized.textureOrigin,
              unsized.GetInverseGlobalMatrix().TransformPoint(vec2(10.f, 10.f)) - vec2(30.f, 15.f));

    // A copy keeps the placement with the grain angle brought into one turn, on its own textures.
    graphic.grainAngle = -30.f;
    graphic.SetFace(PrintTexture::kBackFace);
    PrintTexture copy(graphic, Matrix3::Identity());
    EXPECT_FLOAT_EQ(copy.grainAngle, 330.f);
    EXPECT_EQ(copy.textureOrigin, graphic.textureOrigin);
    EXPECT_EQ(copy.GetFace(), PrintTexture::kBackFace);
    EXPECT_EQ(copy.width, 40.f);
    ASSERT_NE(copy.GetBaseTexture(), nullptr);
    EXPECT_NE(copy.GetBaseTexture(), graphic.GetBaseTexture());
    EXPECT_EQ(copy.GetTextureSize(0), vec2(40.f, 20.f));

    // A style copy of shared fabric takes the size and face but neither fabric nor placement.
    PrintTexture styled(graphic, 0, MakeTranslation2D(vec2(5.f, 0.f)), true, true);
    EXPECT_EQ(styled.fabric, nullptr);
    EXPECT_EQ(styled.GetFace(), PrintTexture::kBackFace);
    EXPECT_EQ(styled.width, 40.f);
    EXPECT_EQ(styled.grainAngle, 0.f);
    EXPECT_EQ(styled.textureOrigin, vec2());
    // With its own fabric it copies the placement and the texture size.
    PrintTexture ownStyle(graphic, 0, Matrix3::Identity(), false, false);
    EXPECT_FLOAT_EQ(ownStyle.grainAngle, 330.f);
    ASSERT_NE(ownStyle.GetBaseTexture(), nullptr);
    EXPECT_NE(ownStyle.GetBaseTexture(), graphic.GetBaseTexture());
    EXPECT_EQ(ownStyle.GetTextureSize(0), vec2(40.f, 20.f));
}

TEST(PrintTextureMapping, GraphicsCutTheirMeshOutOfThePatternMesh)
{
    struct Case
    {
        const char* what;
        vec2 centre;
        vec2 size;
        quint32 vertices;
        quint32 triangles;
        float area;
    };
    // Over the square of two triangles (the diagonal from (0, 0) to (100, 100)).
    const Case cases[] = {
        {"inside one triangle", {70.f, 20.f}, {20.f, 10.f}, 4, 2, 200.f},
        {"across the diagonal", {50.f, 50.f}, {40.f, 20.f}, 6, 4, 800.f},
        {"over an outline edge", {100.f, 50.f}, {20.f, 20.f}, 4, 2, 200.f},
        {"over the whole square", {50.f, 50.f}, {120.f, 120.f}, 4, 2, 10000.f},
        {"outside", {300.f, 300.f}, {20.f, 20.f}, 0, 0, 0.f},
    };
    const PatternMesh square = SquareOfTwo();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PrintTexture graphic(nullptr, c.size.x, c.size.y, c.centre, false, false);
        square.Map(graphic);
        // Crossings found from both sides of an edge may differ in the last bits and stay apart.
        EXPECT_EQ(DistinctPositions(graphic), c.vertices);
        EXPECT_LE(graphic.vertexCount, c.vertices + 2);
        EXPECT_EQ(graphic.triangleCount, c.triangles);
        EXPECT_NEAR(MeshArea(graphic), c.area, 1e-2f);
        ExpectBindingsReproducePositions(graphic, square);
    }

    // A triangle wholly under the graphic is copied with unit weights at its own corners.
    PrintTexture cover(nullptr, 120.f, 120.f, vec2(50.f, 50.f), false, false);
    square.Map(cover);
    std::set<std::vector<float>> bindings;
    for (const VertexPlacement& placement : cover.vertexPlacements) {
        const TrianglePoint p = TrianglePoint::FromPlacement(placement);
        const float corner = float(p.first);
        bindings.insert({corner, p.weights[0], p.weights[1], p.weights[2]});
    }
    // Corners 0 and 2 are shared by both triangles; the weld keeps the first binding of each.
    EXPECT_TRUE(bindings.count({0.f, 1.f, 0.f, 0.f}) == 1);
    EXPECT_TRUE(bindings.count({1.f, 0.f, 1.f, 0.f}) == 1);

    // A graphic turned on a fine mesh: its area is kept and every vertex follows the mesh.
    const PatternMesh fine = FineSquare();
    PrintTexture turned(nullptr, 30.f, 16.f, vec2(47.f, 52.f), false, false);
    turned.m_Matrix = MakeTranslation2D(vec2(47.f, 52.f)) * MakeRotation2D(33.f);
    fine.Map(turned);
    EXPECT_NEAR(MeshArea(turned), 480.f, 0.05f);
    ExpectBindingsReproducePositions(turned, fine);

    // A pattern without triangles leaves the graphic's mesh as it was.
    const PatternMesh empty({}, {});
    const quint32 before = turned.vertexCount;
    empty.Map(turned);
    EXPECT_EQ(turned.vertexCount, before);
}

TEST(PrintTexture, RenderMeshGetsCoordinatesForTheFacesItPrintsOn)
{
    struct SideSwitch : IPrintTextureHost
    {
        bool GetPrintSideSwitch() const override { return on; }
        bool on = true;
    } host;
    const ScopedService<IPrintTextureHost> hostSlot(&host);
    PrintTexture graphic(nullptr, 20.f, 10.f, vec2(70.f, 20.f), false, false);
    MatShape shape;
    auto* overlay = new PrintOverlayMatMesh();
    shape.matMeshes.push_back(overlay);
    graphic.matShape = &shape;
    SquareOfTwo().Map(graphic);
    ASSERT_EQ(graphic.triangleCount, 2u);

    struct Case
    {
        const char* what;
        qint32 face;
        bool on;
        bool front;
        bool back;
    };
    const Case cases[] = {
        {"front face", PrintTexture::kFrontFace, true, true, false},
        {"back face", PrintTexture::kBackFace, true, false, false},
        {"both faces", PrintTexture::kBothFaces, false, true, true},
        {"front face, switch off", PrintTexture::kFrontFace, false, true, false},
        {"back face, switch off", PrintTexture::kBackFace, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        graphic.SetFace(c.face);
        host.on = c.on;
        graphic.UpdateMaterialMesh(0);
        EXPECT_EQ(overlay->printDrawMode, c.on ? c.face : c.face + 3);
        EXPECT_EQ(overlay->frontIndices.size(), c.front ? 6u : 0u);
        ASSERT_EQ(overlay->backIndices.size(), c.back ? 6u : 0u);
        if (c.back) {
            // The back copy runs the other way round.
            EXPECT_EQ(overlay->backIndices[1], graphic.triangles[2]);
            EXPECT_EQ(overlay->backIndices[2], graphic.triangles[1]);
        }
    }
    graphic.matShape = nullptr;
}
