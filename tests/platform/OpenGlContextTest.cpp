// Guards the CI set-up of the views: under Xvfb, Mesa must give a compatibility-profile
// context in which the fixed-function pipeline draws.
#include <gtest/gtest.h>

#include <QtGui/QOffscreenSurface>
#include <QtGui/QOpenGLContext>
#include <QtGui/QSurfaceFormat>
#include <QtOpenGL/QOpenGLFramebufferObject>

#include <GL/gl.h>
#include <vector>

// Draws off screen into a framebuffer object, reads the pixels back and compares one point inside
// the triangle with one outside it.
TEST(OpenGlContext, FixedFunctionTriangleIsRasterised)
{
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setVersion(3, 0);
    format.setOption(QSurfaceFormat::DeprecatedFunctions);

    QOpenGLContext context;
    context.setFormat(format);
    ASSERT_TRUE(context.create()) << "no OpenGL context (is the test running under xvfb-run?)";
    QOffscreenSurface surface;
    // The surface takes the format the context really got, which may differ from the requested
    // one; makeCurrent needs the two to be compatible.
    surface.setFormat(context.format());
    surface.create();
    ASSERT_TRUE(context.makeCurrent(&surface));

    constexpr int size = 32;
    QOpenGLFramebufferObject fbo(size, size);
    ASSERT_TRUE(fbo.bind());
    glViewport(0, 0, size, size);
    glClearColor(0.f, 0.f, 1.f, 1.f);
    glClear(GL_COLOR_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // One unit is one pixel, so the vertices below are given in pixel coordinates with the origin
    // at the lower left.
    glOrtho(0, size, 0, size, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // Red triangle over the lower-left half of the square.
    glColor3f(1.f, 0.f, 0.f);
    glBegin(GL_TRIANGLES);
    glVertex2f(0, 0);
    glVertex2f(size, 0);
    glVertex2f(0, size);
    glEnd();
    glFinish();
    ASSERT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));

    std::vector<unsigned char> pixels(size * size * 4);
    glReadPixels(0, 0, size, size, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // glReadPixels returns the bottom row first, so y counts upwards as in the projection:
    // pixel(4, 4) starts at byte (4 * 32 + 4) * 4 = 528.
    auto pixel = [&](int x, int y) { return &pixels[(y * size + x) * 4]; };
    // The slanted edge is x + y = 32: (4, 4) lies well below it, and (28, 28) beyond it keeps the
    // blue of the clear.
    const unsigned char* inside = pixel(4, 4);
    const unsigned char* outside = pixel(size - 4, size - 4);
    EXPECT_EQ(inside[0], 255);
    EXPECT_EQ(inside[2], 0);
    EXPECT_EQ(outside[0], 0);
    EXPECT_EQ(outside[2], 255);
    fbo.release();
    context.doneCurrent();
}
