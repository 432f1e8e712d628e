// Drawing of garment pieces through their cloth render shapes, on the pixels of a small framebuffer.
#include "engine/scene/gl/ShapeDrawingFixture.h"

#include "engine/cloth/ClothShape.h"
#include "engine/material/graphic/PrintTexture.h"
#include "engine/pattern/piece/Pattern.h"

#include <cmath>

using namespace Velira;
using shape_drawing::Rectangle;
using ShapeDrawingTest = shape_drawing::ShapeDrawingTest;

// Runs the same three draws with and without vertex buffers. The two index lists cover separate
// halves, so one pixel in each half tells which list was drawn.
TEST_F(ShapeDrawingTest, QuadMeshPieceDrawsQuadsUntexturedAndTrianglesTextured)
{
    for (bool useVBOs : {false, true}) {
        GraphicOptions::Get().useVBOs = useVBOs;
        Pattern pattern;
        // The piece's triangle list covers the left half, its quad mesh the right half.
        pattern.quadCount = 1;
        // These indices count from the start of the joined position array: 0 to 3 are the left
        // rectangle's corners, 4 to 7 the right one's.
        pattern.quads = {4, 5, 6, 7};
        std::vector<float> positions = Rectangle(0, 0, 16, 32);
        const std::vector<float> right = Rectangle(16, 0, 32, 32);
        positions.insert(positions.end(), right.begin(), right.end());
        const unsigned int triangles[] = {0, 1, 2, 0, 2, 3};
        // The counts are of indices, not faces: 6 for the two triangles, 4 for the single quad.
        ClothShape piece(8, positions.data(), nullptr, nullptr, {6}, {}, {triangles}, &pattern, &pattern, {4},
                         {pattern.quads.data()}, true);
        IndexedMesh* mesh = piece.meshes[0];

        glClear(GL_COLOR_BUFFER_BIT);
        mesh->Draw(false, 0, nullptr, nullptr);
        EXPECT_EQ(Pixel(28, 16), red) << "useVBOs " << useVBOs;
        EXPECT_EQ(Pixel(4, 16), blue) << "useVBOs " << useVBOs;

        glClear(GL_COLOR_BUFFER_BIT);
        // Resets the texture matrix, then goes back to the modelview mode, since the matrix mode
        // is GL state that would outlast this step.
        glMatrixMode(GL_TEXTURE);
        glLoadIdentity();
        glMatrixMode(GL_MODELVIEW);
        mesh->Draw(true, 0, nullptr, nullptr);
        EXPECT_EQ(Pixel(4, 16), red) << "useVBOs " << useVBOs;
        EXPECT_EQ(Pixel(28, 16), blue) << "useVBOs " << useVBOs;

        // Geometry-only passes may skip the quads.
        glClear(GL_COLOR_BUFFER_BIT);
        // The position array is bound here by the caller and disabled after the draw, so it does
        // not carry over into the next round.
        glEnableClientState(GL_VERTEX_ARRAY);
        glVertexPointer(3, GL_FLOAT, 0, piece.GetPositionData());
        mesh->DrawGeometryOnly(true);
        glDisableClientState(GL_VERTEX_ARRAY);
        EXPECT_EQ(Pixel(4, 16), red) << "useVBOs " << useVBOs;
        EXPECT_EQ(Pixel(28, 16), blue) << "useVBOs " << useVBOs;
    }
}

TEST_F(ShapeDrawingTest, ANegativeGrainAngleTurnsTheTextureMatrixByItsPositiveEquivalent)
{
    GraphicOptions::Get().useVBOs = false;
    PrintTexture graphic;
    graphic.grainAngle = -30.f;
    graphic.textureOrigin = vec2(2.f, 3.f);
    const std::vector<float> positions = Rectangle(0, 0, 32, 32);
    const unsigned int triangles[] = {0, 1, 2, 0, 2, 3};
    ClothShape shape(4, positions.data(), nullptr, {6}, {}, {triangles}, nullptr, &graphic, nullptr);

    glMatrixMode(GL_TEXTURE);
    // Starting from identity means the matrix read back below holds just what the draw put there.
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    const int units[] = {0};
    shape.meshes[0]->Draw(true, 1, units, nullptr);
    float m[16];
    // OpenGL returns the matrix by columns: m[0] and m[1] are the turned x axis, m[12] and m[13]
    // the translation.
    glGetFloatv(GL_TEXTURE_MATRIX, m);
    // glRotatef(-330) then glTranslatef(-2, -3): a turn by +30 degrees.
    const float c = std::cos(30.f * 3.14159265f / 180.f);
    const float s = std::sin(30.f * 3.14159265f / 180.f);
    EXPECT_NEAR(m[0], c, 1e-5f);
    // The cosine is the same for both directions, so this sign shows the turn: +0.5 here, -0.5 for
    // a turn by -30.
    EXPECT_NEAR(m[1], s, 1e-5f);
    // The offset (-2, -3) is itself turned, giving about (-0.232, -3.598).
    EXPECT_NEAR(m[12], -2.f * c + 3.f * s, 1e-4f);
    EXPECT_NEAR(m[13], -2.f * s - 3.f * c, 1e-4f);
    EXPECT_EQ(Pixel(16, 16), red);
}
