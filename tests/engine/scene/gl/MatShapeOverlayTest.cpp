// The tinted overlay of a render shape, checked on the pixels of a small framebuffer under Xvfb.
#include "engine/scene/gl/ShapeDrawingFixture.h"

#include "engine/scene/shape/MatShape.h"

using namespace Velira;
using shape_drawing::Rectangle;
using MatShapeOverlayTest = shape_drawing::ShapeDrawingTest;

TEST_F(MatShapeOverlayTest, TintCoversBothFacesOfTheShapeInItsColour)
{
    const std::vector<int> green = {0, 255, 0};
    // A rectangle over the left half, wound counter-clockwise (seen from its front) and clockwise.
    const unsigned int front[] = {0, 1, 2, 0, 2, 3};
    const unsigned int back[] = {0, 2, 1, 0, 3, 2};
    for (const bool useVBOs : {false, true}) {
        for (const unsigned int* corners : {front, back}) {
            SCOPED_TRACE(std::string(useVBOs ? "buffers, " : "arrays, ") + (corners == front ? "front" : "back"));
            glClear(GL_COLOR_BUFFER_BIT);
            GraphicOptions::Get().useVBOs = useVBOs;
            Shape shape;
            AddSources(shape, Rectangle(0, 0, 16, 32));
            shape.meshes.push_back(new IndexedMesh(&shape, PrimitiveKind::Triangles, 6, corners, false));
            shape.CreateVertexBuffers();
            MatShape tinted;
            tinted.DrawTintedOverlay({0, 1, 0, 1}); // no shape yet: nothing
            EXPECT_EQ(Pixel(4, 16), blue);

            tinted.shape = &shape;
            tinted.DrawTintedOverlay({0, 1, 0, 1});
            EXPECT_EQ(Pixel(4, 16), green);
            EXPECT_EQ(Pixel(28, 16), blue);
            // Culling and depth writes are left as they were.
            EXPECT_FALSE(glIsEnabled(GL_CULL_FACE));
            GLboolean depthWrites = GL_FALSE;
            glGetBooleanv(GL_DEPTH_WRITEMASK, &depthWrites);
            EXPECT_TRUE(depthWrites);
            tinted.shape = nullptr;
        }
    }
}
