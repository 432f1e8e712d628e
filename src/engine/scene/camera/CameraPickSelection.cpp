// GLEW first: other files of this module may include it, and it refuses to follow gl.h.
#include <GL/glew.h>

#include <GL/glu.h>

#include "engine/scene/camera/Camera.h"

#include <type_traits>

namespace Velira {

static_assert(std::is_same_v<GLuint, unsigned int>, "the selection buffer is handed to OpenGL as it is");

void Camera::BeginPickSelection(int x, int y, int width, int height, std::array<unsigned int, 512>& selectionBuffer)
{
    // OpenGL needs the buffer before selection mode starts and fills it until EndPickSelection, so
    // the array must live that long.
    glSelectBuffer(static_cast<GLsizei>(selectionBuffer.size()), selectionBuffer.data());
    glRenderMode(GL_SELECT);
    glInitNames();
    // glLoadName fails on an empty name stack; this entry gives it one to replace.
    glPushName(0);

    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    GLint viewport[4] = {viewportX, viewportY, viewportWidth, viewportHeight};
    // The pick matrix must stand left of the projection, so ApplyProjection gets false and keeps
    // it.
    gluPickMatrix(x, y, width, height, viewport);
    ApplyProjection(false);

    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glMultMatrixf(GetViewMatrix().m);
}

int Camera::EndPickSelection()
{
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    // Leaving selection mode yields the hit count, or -1 when the hits overflowed the buffer.
    return glRenderMode(GL_RENDER);
}

} // namespace Velira
