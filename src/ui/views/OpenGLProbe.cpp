// The extension loader's header must come before any other OpenGL header: this file includes no
// Qt OpenGL header.
#include <GL/glew.h>

#include "ui/views/OpenGLProbe.h"

bool OpenGLProbeAccepts(bool loaderReady, bool version11, bool version12, bool version13)
{
    return loaderReady && version11 && version12 && version13;
}

bool ProbeCurrentOpenGLContext()
{
    glewExperimental = GL_TRUE;
    const bool ready = glewInit() == GLEW_OK;
    return OpenGLProbeAccepts(ready, ready && GLEW_VERSION_1_1, ready && GLEW_VERSION_1_2, ready && GLEW_VERSION_1_3);
}
