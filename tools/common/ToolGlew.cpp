#include <GL/glew.h>

namespace VeliraTools {

bool LoadGlEntryPoints()
{
    glewExperimental = GL_TRUE;
    const bool loaded = glewInit() == GLEW_OK;
    glGetError(); // GLEW's probing may leave an error behind
    return loaded;
}

} // namespace VeliraTools
