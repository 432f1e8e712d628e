#pragma once

// GLEW must come before any Qt OpenGL header.
#include <GL/glew.h>

#include <QtGui/QOffscreenSurface>
#include <QtGui/QOpenGLContext>
#include <QtGui/QSurfaceFormat>

#include <string>

namespace VeliraTest {

// A current compatibility-profile context on an offscreen surface with GLEW loaded: what the
// views draw with (fixed-function pipeline). Tests that use it carry the label gl.
class GlTestContext
{
public:
    ~GlTestContext()
    {
        if (QOpenGLContext::currentContext() == &context)
            context.doneCurrent();
    }

    // Empty on success, else what failed.
    std::string MakeCurrent()
    {
        QSurfaceFormat format;
        format.setRenderableType(QSurfaceFormat::OpenGL);
        format.setProfile(QSurfaceFormat::CompatibilityProfile);
        // Without DeprecatedFunctions Mesa hands out a core context for 3.0 and above.
        format.setVersion(3, 0);
        format.setOption(QSurfaceFormat::DeprecatedFunctions);
        context.setFormat(format);
        if (!context.create())
            return "no OpenGL context (is the test running under xvfb-run?)";
        surface.setFormat(context.format());
        surface.create();
        if (!context.makeCurrent(&surface))
            return "the OpenGL context cannot be made current";
        glewExperimental = GL_TRUE;
        if (glewInit() != GLEW_OK)
            return "GLEW cannot load the OpenGL entry points";
        glGetError(); // GLEW's probing may leave an error behind
        return {};
    }

    QOpenGLContext context;
    QOffscreenSurface surface;
};

} // namespace VeliraTest
