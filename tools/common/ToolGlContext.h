#pragma once

#include <QtGui/QOffscreenSurface>
#include <QtGui/QOpenGLContext>

namespace VeliraTools {

// The program's pictures are OpenGL textures, made only while a context is current: the data tools
// that load pictures through the program's own code hold this compatibility-profile context (the
// one the views draw with) on an offscreen surface. They need an X server, e.g. xvfb-run.
class ToolGlContext
{
public:
    ~ToolGlContext();

    // False, with the reason printed, when no context could be made current.
    bool MakeCurrent();

    QOpenGLContext context;
    QOffscreenSurface surface;
};

} // namespace VeliraTools
