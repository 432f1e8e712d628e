#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/FabricShape2D.h"
#include "engine/pattern/shape/Transformer2D.h"

#include "PieceTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Velira;

namespace FabricShape2DTextureTestDetail {

void ExpectClose(const vec2& actual, const vec2& expected, float tolerance = 1e-3f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

void ExpectClose(const vec3& actual, const vec3& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// One triangle with the given 2D and 3D corners.
void SetTriangle(FabricShape2D& shape, const std::vector<vec2>& corners2D, const std::vector<vec3>& corners3D)
{
    shape.positions = corners2D;
    shape.vertexCount = 3;
    shape.triangles = {0, 1, 2};
    shape.triangleCount = 1;
    shape.positions3D.clear();
    for (const vec3& p : corners3D) {
        shape.positions3D.push_back(p.x);
        shape.positions3D.push_back(p.y);
        shape.positions3D.push_back(p.z);
    }
}

} // namespace FabricShape2DTextureTestDetail

using namespace FabricShape2DTextureTestDetail;

TEST(FabricShape2DTexture, GrainFrameDropsScaleAndRotationOfThePiece)
{
    struct Case
    {
        const char* name;
        Matrix3 global;
        vec2 origin;
        float grain;
        vec2 expectedOrigin; // texture origin in the texture frame
    };
    const Case cases[] = {
        {"unrotated piece", MakeTranslation2D({100, 50}), {10, 0}, 0.f, {10, 0}},
        {"turned piece", MakeTranslation2D({100, 50}) * MakeRotation2D(90.f), {10, 0}, 30.f, {10, 0}},
        {"turned and scaled piece",
         MakeTranslation2D({100, 50}) * MakeRotation2D(90.f) * MakeScale2D(2, 2),
         {10, 0},
         400.f,
         {20, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FabricShape2D shape(false, false, true);
        shape.m_Matrix = c.global;
        shape.textureOrigin = c.origin;
        shape.grainAngle = c.grain;
        const Matrix3 grain = shape.GetGrainMatrix();
        ExpectClose(grain.TransformPoint({0, 0}), c.expectedOrigin);
        // The grain's x axis turned by the normalised grain angle.
        const float a = FabricShape2D::NormalizeAngle(c.grain);
        ExpectClose(grain.TransformVector({1, 0}), MakeRotation2D(a).TransformVector({1, 0}));
        // The global image of the local origin is the texture frame's origin.
        ExpectClose(shape.GetGlobalRotationMatrix().TransformPoint(c.global.TransformPoint({0, 0})), {0, 0});
    }
}

TEST(FabricShape2DTexture, RotateGrainTurnsAngleAndOriginAboutThePivot)
{
    struct Case
    {
        float start;
        float turn;
        float expectedAngle;
    };
    for (const Case c : {Case{10.f, 400.f, 50.f}, Case{10.f, -20.f, 350.f}, Case{0.f, 90.f, 90.f}}) {
        SCOPED_TRACE(c.turn);
        FabricShape2D shape(false, false, true);
        // Local (x, y) lies at global (100 - y, x).
        shape.m_Matrix = MakeTranslation2D({100, 0}) * MakeRotation2D(90.f);
        shape.grainAngle = c.start;
        shape.textureOrigin = {5, 0}; // global (100, 5)
        shape.RotateGrain(c.turn, {100, 0});
        EXPECT_NEAR(shape.grainAngle, c.expectedAngle, 1e-3f);
        const vec2 expectedGlobal = vec2(100, 0) + MakeRotation2D(c.turn).TransformVector({0, 5});
        ExpectClose(shape.GetGlobalMatrix().TransformPoint(shape.textureOrigin), expectedGlobal);
    }
}

TEST(FabricShape2DTexture, TextureOriginFollowsAResizeAlongTheGrain)
{
    struct Case
    {
        const char* name;
        float grain;
        vec2 origin;
        vec2 expected;
    };
    const Case cases[] = {
        {"along the grain", 0.f, {10, 0}, {20, 0}},
        {"across a turned grain", 90.f, {10, 0}, {10, 0}},
        {"along a turned grain", 90.f, {0, 10}, {0, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FabricShape2D shape(false, false, true);
        shape.grainAngle = c.grain;
        shape.textureOrigin = c.origin;
        // A missing texture counts as one millimetre per repeat: +1 along the grain doubles.
        shape.ScaleTextureOriginAbout({1, 0}, {0, 0});
        ExpectClose(shape.textureOrigin, c.expected);
    }
}

TEST(FabricShape2DTexture, MeshCoordinatesInTheTextureFrameAndInRepeats)
{
    auto piece = PieceTest::MakeRectanglePiece(100.f, 40.f, 10.f);
    piece->GenerateMesh(false, false);
    ASSERT_GT(piece->triangleCount, 0u);
    ASSERT_EQ(piece->textureCoordinates.size(), piece->vertexCount);
    // The piece is centred on its bounds: the texture frame sits at (50, 20).
    for (quint32 i = 0; i < piece->vertexCount; ++i)
        ExpectClose(piece->textureCoordinates[i], piece->positions[i] - vec2(50, 20));

    // Turning the piece turns the frame with it.
    piece->m_Matrix = MakeTranslation2D({50, 20}) * MakeRotation2D(90.f);
    int side = 0;
    piece->UpdateTextureCoordinates(side);
    for (quint32 i = 0; i < piece->vertexCount; ++i)
        ExpectClose(piece->textureCoordinates[i],
                    MakeRotation2D(-90.f).TransformVector(piece->positions[i] - vec2(50, 20)));

    // Render coordinates turn by the grain and the piece's angle at the texture origin.
    piece->m_Matrix = MakeTranslation2D({50, 20});
    piece->grainAngle = 90.f;
    piece->textureOrigin = {10, 0};
    const std::vector<vec2> repeats = piece->ComputeTextureCoordinates(0);
    ASSERT_EQ(repeats.size(), piece->vertexCount);
    for (quint32 i = 0; i < piece->vertexCount; ++i)
        ExpectClose(repeats[i], MakeRotation2D(-90.f).TransformVector(piece->positions[i] - vec2(60, 20)));
    // Export reads the stored texture-frame coordinates: origin (10, 0) there, the same turn.
    const Matrix3 uv = piece->GetTextureFrameUVMatrix(0);
    ExpectClose(uv.TransformPoint({10, 1}), {1, 0});

    FabricShape2D empty(false, false, true);
    EXPECT_TRUE(empty.ComputeTextureCoordinates(0).empty());
    EXPECT_EQ(empty.GetTextureMatrix(0), Matrix3::Identity());
}

TEST(FabricShape2DTexture, OutlinePolygonAndItsGrainFrame)
{
    Pattern square(std::vector<vec2>{{0, 0}, {40, 0}, {40, 40}, {0, 40}});
    std::vector<vec2> polygon;
    square.GetOutlinePolygon(polygon);
    ASSERT_EQ(polygon.size(), 8u);
    const vec2 expected[] = {{0, 0}, {40, 0}, {40, 0}, {40, 40}, {40, 40}, {0, 40}, {0, 40}, {0, 0}};
    for (std::size_t i = 0; i < 8; ++i)
        ExpectClose(polygon[i], expected[i]);

    square.grainAngle = 90.f;
    std::vector<vec2> inGrain{{7, 7}};
    square.GetOutlineInGrainFrame(inGrain);
    ASSERT_EQ(inGrain.size(), 9u);
    ExpectClose(inGrain[0], {7, 7});
    // The frame sits at the centre (20, 20) turned by 90 degrees.
    ExpectClose(inGrain[1], MakeRotation2D(-90.f).TransformVector(vec2(-20, -20)));
    ExpectClose(inGrain[4], MakeRotation2D(-90.f).TransformVector(vec2(20, 20)));
}

TEST(FabricShape2DTexture, TextureAxesOnThe3DTriangle)
{
    struct Case
    {
        const char* name;
        float grain;
        std::vector<vec2> corners2D;
        bool found;
        vec3 u;
        vec3 v;
    };
    const Case cases[] = {
        {"grain along x", 0.f, {{0, 0}, {1, 0}, {0, 1}}, true, {0, 0, 1}, {0, 1, 0}},
        {"grain turned to y", 90.f, {{0, 0}, {1, 0}, {0, 1}}, true, {0, 1, 0}, {0, 0, -1}},
        {"parallel 2D edges", 0.f, {{0, 0}, {1, 0}, {2, 0}}, false, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FabricShape2D shape(false, false, true);
        SetTriangle(shape, c.corners2D, {{0, 0, 0}, {0, 0, 2}, {0, 3, 0}});
        shape.grainAngle = c.grain;
        vec3 u(9, 9, 9), v(9, 9, 9);
        EXPECT_EQ(shape.GetTextureAxes3D(u, v, 0), c.found);
        if (c.found) {
            ExpectClose(u, c.u);
            ExpectClose(v, c.v);
        } else {
            ExpectClose(u, {9, 9, 9});
        }
        EXPECT_FALSE(shape.GetTextureAxes3D(u, v, 1));
    }
}
