/*
 * Renders a depth image from the light's side in a fixed order: save and set the state, clear,
 * load the light's matrices, run the casters' callback, then undo matrices and attributes. The
 * callback must leave both matrix stacks as it found them.
 */
#include <GL/glew.h>

#include "engine/render/ShadowDepthPass.h"

#include "engine/material/Image.h"
#include "engine/scene/light/Light.h"

#include <GL/glu.h>

namespace Velira {

void DrawShadowDepthPass(const Image* depthImage, const Light& light, const vec3& centre,
                         const std::function<void()>& drawCasters)
{
    const int side = depthImage != nullptr ? depthImage->m_Description.width : 0;
    const int otherSide = depthImage != nullptr ? depthImage->m_Description.height : 0;

    glPushAttrib(GL_COLOR_BUFFER_BIT | GL_ENABLE_BIT | GL_POLYGON_BIT | GL_VIEWPORT_BIT | GL_SCISSOR_BIT |
                 GL_DEPTH_BUFFER_BIT | GL_TRANSFORM_BIT | GL_CURRENT_BIT);
    glDisable(GL_LIGHTING);
    glEnable(GL_DEPTH_TEST);
    // A depth mask left off by the frame before would leave the map uncleared and unwritten.
    glDepthMask(GL_TRUE);
    glEnable(GL_ALPHA_TEST);
    glAlphaFunc(GL_GREATER, 0.1f);
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(2.5f, 10.f);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glViewport(0, 0, side, otherSide);
    // A clear obeys the scissor box whenever the scissor test is on, so the box has to cover the
    // map before glClear runs.
    glScissor(0, 0, side, otherSide);
    glClearDepth(1.0);
    glClear(GL_DEPTH_BUFFER_BIT);

    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(-1500.0, 1500.0, -1500.0, 1500.0, 2000.0, 7000.0);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    // With the light 4500 units from centre, the 2000 to 7000 depth range reaches 2500 units to
    // either side of centre.
    const vec3 eye = centre + light.local.GetTranslation();
    gluLookAt(eye.x, eye.y, eye.z, centre.x, centre.y, centre.z, 0.0, 1.0, 0.0);

    drawCasters();

    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    // Comes after the matrix pops because it also restores the caller's matrix mode.
    glPopAttrib();
    // The frame goes on drawing colour whatever mask the pass found.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

} // namespace Velira
