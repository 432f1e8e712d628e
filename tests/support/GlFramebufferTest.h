#pragma once

#include "support/GlTestContext.h"

// GLEW comes first; Qt's OpenGL headers only warn that they see it.
#include <QtOpenGL/QOpenGLFramebufferObject>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace VeliraTest {

// A fixture that draws into a small framebuffer cleared to blue, with one world unit per pixel
// (orthographic, origin at the lower left), lighting and depth test off; Pixel reads the result.
// Tests that use it carry the label gl.
class GlFramebufferTest : public ::testing::Test
{
public:
    static constexpr int kSize = 32;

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
    }

    void TearDown() override
    {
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

    GlTestContext gl;
    std::unique_ptr<QOpenGLFramebufferObject> fbo;
};

} // namespace VeliraTest
