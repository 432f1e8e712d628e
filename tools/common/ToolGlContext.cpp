#include "common/ToolGlContext.h"

#include <QtGui/QSurfaceFormat>

#include <cstdio>

namespace VeliraTools {

// GLEW refuses to follow Qt's OpenGL headers: its loader lives in a file of its own.
bool LoadGlEntryPoints();

ToolGlContext::~ToolGlContext()
{
    if (QOpenGLContext::currentContext() == &context)
        context.doneCurrent();
}

bool ToolGlContext::MakeCurrent()
{
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    // Without DeprecatedFunctions Mesa hands out a core context for 3.0 and above.
    format.setVersion(3, 0);
    format.setOption(QSurfaceFormat::DeprecatedFunctions);
    context.setFormat(format);
    surface.setFormat(format);
    surface.create();
    if (!context.create() || !context.makeCurrent(&surface)) {
        std::fprintf(stderr, "no OpenGL context: run the tool with an X server (xvfb-run -a ...)\n");
        return false;
    }
    if (!LoadGlEntryPoints()) {
        std::fprintf(stderr, "GLEW cannot load the OpenGL entry points\n");
        return false;
    }
    return true;
}

} // namespace VeliraTools
