#pragma once

#include <GL/glew.h>

namespace Velira {

// The bound texture drawn whole and untinted over a rectangle at depth z of the current matrices,
// its first texel at (left, bottom).
inline void DrawTexturedQuad(float left, float bottom, float right, float top, float z)
{
    glColor4f(1.f, 1.f, 1.f, 1.f);
    glBegin(GL_QUADS);
    glTexCoord2f(0.f, 0.f);
    glVertex3f(left, bottom, z);
    glTexCoord2f(1.f, 0.f);
    glVertex3f(right, bottom, z);
    glTexCoord2f(1.f, 1.f);
    glVertex3f(right, top, z);
    glTexCoord2f(0.f, 1.f);
    glVertex3f(left, top, z);
    glEnd();
}

} // namespace Velira
