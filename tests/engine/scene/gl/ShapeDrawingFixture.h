#pragma once

// Drawing of indexed meshes, checked on the pixels of a small framebuffer under Xvfb.
#include "support/GlTestContext.h"

// GLEW comes first; Qt's OpenGL headers only warn that they see it.
#include <QtOpenGL/QOpenGLFramebufferObject>

#include "engine/scene/gl/GraphicOptions.h"
#include "engine/scene/shape/IndexedMesh.h"
#include "engine/scene/shape/Shape.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace shape_drawing {

using namespace Velira;

constexpr int kSize = 32;

inline float* CopyOf(const std::vector<float>& values)
{
    auto* data = new float[values.size()];
    std::copy(values.begin(), values.end(), data);
    return data;
}

// Rectangle as four corners in pixel coordinates, counter-clockwise.
inline std::vector<float> Rectangle(float x0, float y0, float x1, float y1)
{
    return {x0, y0, 0, x1, y0, 0, x1, y1, 0, x0, y1, 0};
}

// Draws into a small framebuffer with an orthographic projection in pixels: background blue,
// current colour red, no lighting, depth test or culling.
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

} // namespace shape_drawing
