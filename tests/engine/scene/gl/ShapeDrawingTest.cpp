// Drawing of indexed meshes, checked on the pixels of a small framebuffer under Xvfb.
#include "support/GlTestContext.h"

// GLEW comes first; Qt's OpenGL headers only warn that they see it.
#include <QtOpenGL/QOpenGLFramebufferObject>

#include "engine/material/PrintTexture.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/scene/gl/GraphicOptions.h"
#include "engine/scene/shape/ClothShape.h"
#include "engine/scene/shape/IndexedMesh.h"
#include "engine/scene/shape/Shape.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

using namespace Velira;

namespace {

constexpr int kSize = 32;

float* CopyOf(const std::vector<float>& values)
{
    auto* data = new float[values.size()];
    std::copy(values.begin(), values.end(), data);
    return data;
}

// Rectangle as four corners in pixel coordinates, counter-clockwise.
std::vector<float> Rectangle(float x0, float y0, float x1, float y1)
{
    return {x0, y0, 0, x1, y0, 0, x1, y1, 0, x0, y1, 0};
}

} // namespace

class ShapeDrawingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(gl.MakeCurrent(), "");
        fbo = std::make_unique<QOpenGLFramebufferObject>(kSize, kSize);
        ASSERT_TRUE(fbo->bind());
        glViewport(0, 0, kSize, kSize);
        glClearColor(0.f, 0.f, 1.f, 1.f);
        glClear(GL_COLOR_BUFFER_BIT);
        glDisable(GL_LIGHTING);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(0, kSize, 0, kSize, -1, 1);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glColor3f(1.f, 0.f, 0.f);
        savedUseVBOs = GraphicOptions::Get().useVBOs;
    }

    void TearDown() override
    {
        GraphicOptions::Get().useVBOs = savedUseVBOs;
        if (fbo)
            fbo->release();
        fbo.reset();
    }

    // RGB of a pixel after the drawing so far.
    std::vector<int> Pixel(int x, int y)
    {
        glFinish();
        unsigned char rgba[4] = {};
        glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
        return {rgba[0], rgba[1], rgba[2]};
    }

    // Shape with positions and zero normals, the shape's own buffers made as a builder does.
    static void AddSources(Shape& shape, const std::vector<float>& positions)
    {
        const auto count = static_cast<unsigned int>(positions.size() / 3);
        shape.sources.push_back(new Source(3, count, CopyOf(positions)));
        shape.SetPositionSource(0);
        shape.sources.push_back(new Source(3, count, new float[count * 3]()));
        shape.SetNormalSource(1);
    }

    VeliraTest::GlTestContext gl;
    std::unique_ptr<QOpenGLFramebufferObject> fbo;
    bool savedUseVBOs = false;

    const std::vector<int> red = {255, 0, 0};
    const std::vector<int> green = {0, 255, 0};
    const std::vector<int> blue = {0, 0, 255};
};

TEST_F(ShapeDrawingTest, BoundTrianglesDrawWithAndWithoutVertexBuffers)
{
    for (bool useVBOs : {false, true}) {
        glClear(GL_COLOR_BUFFER_BIT);
        GraphicOptions::Get().useVBOs = useVBOs;
        Shape shape;
        AddSources(shape, Rectangle(0, 0, 16, 32));
        const unsigned int triangles[] = {0, 1, 2, 0, 2, 3};
        auto* mesh = new IndexedMesh(&shape, PrimitiveKind::Triangles, 6, triangles, false);
        shape.meshes.push_back(mesh);
        shape.CreateVertexBuffers();
        EXPECT_EQ(mesh->HasVertexBuffers(), useVBOs);
        EXPECT_EQ(shape.GetVertexBuffer(0) != nullptr, useVBOs);

        mesh->Draw(false, 0, nullptr, nullptr);
        EXPECT_EQ(Pixel(4, 16), red) << "useVBOs " << useVBOs;
        EXPECT_EQ(Pixel(28, 16), blue) << "useVBOs " << useVBOs;
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));

        // Moved vertices reach the buffer on the next draw only once marked.
        glClear(GL_COLOR_BUFFER_BIT);
        float* positions = shape.GetPositionData();
        for (int corner : {1, 2})
            positions[3 * corner] = 32.f;
        shape.MarkPositionsDirty();
        mesh->Draw(false, 0, nullptr, nullptr);
        EXPECT_EQ(Pixel(28, 16), red) << "useVBOs " << useVBOs;
    }
}

TEST_F(ShapeDrawingTest, PolygonsFromVertexBuffersDrawEachWithItsOwnIndices)
{
    GraphicOptions::Get().useVBOs = true;
    Shape shape;
    std::vector<float> positions = Rectangle(0, 0, 8, 32);
    const std::vector<float> right = Rectangle(24, 0, 32, 32);
    positions.insert(positions.end(), right.begin(), right.end());
    AddSources(shape, positions);
    auto* mesh = new IndexedMesh(&shape, PrimitiveKind::Polygon);
    shape.meshes.push_back(mesh);
    const unsigned int corners[] = {0, 1, 2, 3, 4, 5, 6, 7};
    mesh->indexCount = 8;
    mesh->primitiveSizes = {4, 4};
    mesh->SetPositionIndexes(0, corners);
    mesh->ShareNormalIndexes(1);
    mesh->RebindToSources();
    shape.CreateVertexBuffers();
    ASSERT_TRUE(mesh->HasVertexBuffers());

    mesh->Draw(false, 0, nullptr, nullptr);
    EXPECT_EQ(Pixel(4, 16), red);
    EXPECT_EQ(Pixel(28, 16), red);
    EXPECT_EQ(Pixel(16, 16), blue);
}

TEST_F(ShapeDrawingTest, UnboundMeshDrawsImmediatelyWithPerCornerColours)
{
    GraphicOptions::Get().useVBOs = false;
    Shape shape;
    AddSources(shape, Rectangle(0, 0, 32, 32));
    shape.sources.push_back(new Source(4, 2, CopyOf({1, 0, 0, 1, 0, 1, 0, 1})));
    shape.SetColorSource(2);
    auto* mesh = new IndexedMesh(&shape, PrimitiveKind::Triangles);
    shape.meshes.push_back(mesh);
    const unsigned int corners[] = {0, 1, 2, 0, 2, 3};
    mesh->indexCount = 6;
    mesh->SetPositionIndexes(0, corners);
    mesh->ShareNormalIndexes(1);
    unsigned int* colours = mesh->SetColorIndexes(2);
    for (int i = 0; i < 6; ++i)
        colours[i] = 1; // every corner green
    ASSERT_FALSE(mesh->bound);

    mesh->Draw(false, 0, nullptr, nullptr);
    EXPECT_EQ(Pixel(16, 16), green);
    EXPECT_EQ(Pixel(2, 29), green);
}

TEST_F(ShapeDrawingTest, QuadMeshPieceDrawsQuadsUntexturedAndTrianglesTextured)
{
    for (bool useVBOs : {false, true}) {
        GraphicOptions::Get().useVBOs = useVBOs;
        Pattern pattern;
        // The piece's triangle list covers the left half, its quad mesh the right half.
        pattern.quadCount = 1;
        pattern.quads = {4, 5, 6, 7};
        std::vector<float> positions = Rectangle(0, 0, 16, 32);
        const std::vector<float> right = Rectangle(16, 0, 32, 32);
        positions.insert(positions.end(), right.begin(), right.end());
        const unsigned int triangles[] = {0, 1, 2, 0, 2, 3};
        ClothShape piece(8, positions.data(), nullptr, nullptr, {6}, {}, {triangles}, &pattern, &pattern, {4},
                         {pattern.quads.data()}, true);
        IndexedMesh* mesh = piece.meshes[0];

        glClear(GL_COLOR_BUFFER_BIT);
        mesh->Draw(false, 0, nullptr, nullptr);
        EXPECT_EQ(Pixel(28, 16), red) << "useVBOs " << useVBOs;
        EXPECT_EQ(Pixel(4, 16), blue) << "useVBOs " << useVBOs;

        glClear(GL_COLOR_BUFFER_BIT);
        glMatrixMode(GL_TEXTURE);
        glLoadIdentity();
        glMatrixMode(GL_MODELVIEW);
        mesh->Draw(true, 0, nullptr, nullptr);
        EXPECT_EQ(Pixel(4, 16), red) << "useVBOs " << useVBOs;
        EXPECT_EQ(Pixel(28, 16), blue) << "useVBOs " << useVBOs;

        // Geometry-only passes may skip the quads.
        glClear(GL_COLOR_BUFFER_BIT);
        glEnableClientState(GL_VERTEX_ARRAY);
        glVertexPointer(3, GL_FLOAT, 0, piece.GetPositionData());
        mesh->DrawGeometryOnly(true);
        glDisableClientState(GL_VERTEX_ARRAY);
        EXPECT_EQ(Pixel(4, 16), red) << "useVBOs " << useVBOs;
        EXPECT_EQ(Pixel(28, 16), blue) << "useVBOs " << useVBOs;
    }
}

TEST_F(ShapeDrawingTest, NegativeTextureAngleTurnsTheTextureMatrixByItsPositiveEquivalent)
{
    GraphicOptions::Get().useVBOs = false;
    PrintTexture graphic;
    graphic.textureAngle = -30.f;
    graphic.textureOffset = vec2(2.f, 3.f);
    const std::vector<float> positions = Rectangle(0, 0, 32, 32);
    const unsigned int triangles[] = {0, 1, 2, 0, 2, 3};
    ClothShape shape(4, positions.data(), nullptr, {6}, {}, {triangles}, nullptr, &graphic, nullptr);

    glMatrixMode(GL_TEXTURE);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    const int units[] = {0};
    shape.meshes[0]->Draw(true, 1, units, nullptr);
    float m[16];
    glGetFloatv(GL_TEXTURE_MATRIX, m);
    // glRotatef(-330) then glTranslatef(-2, -3): a turn by +30 degrees.
    const float c = std::cos(30.f * 3.14159265f / 180.f);
    const float s = std::sin(30.f * 3.14159265f / 180.f);
    EXPECT_NEAR(m[0], c, 1e-5f);
    EXPECT_NEAR(m[1], s, 1e-5f);
    EXPECT_NEAR(m[12], -2.f * c + 3.f * s, 1e-4f);
    EXPECT_NEAR(m[13], -2.f * s - 3.f * c, 1e-4f);
    EXPECT_EQ(Pixel(16, 16), red);
}
