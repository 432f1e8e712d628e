/*
 * Sets the tape's kind and draws it as an avatar tape. The kind is set after the base constructor
 * has run, and DrawPaths picks the avatar-tape colour by it.
 */
#include "engine/avatar/LinearAvatarTape.h"

#include "engine/avatar/AvatarTapeColours.h"
#include "engine/scene/ColorAndStyle.h"

#include <GL/glew.h>

namespace Velira {

LinearAvatarTape::LinearAvatarTape()
{
    kind = KindLinearAvatarTape;
}

LinearAvatarTape::LinearAvatarTape(Mesh* mesh_) : TapeMeasure(mesh_)
{
    kind = KindLinearAvatarTape;
}

void LinearAvatarTape::DrawAsAvatarTape(int drawType, bool drawPoints)
{
    if (!shown)
        return;
    DrawPaths(drawType);
    if (drawPoints) {
        // DrawPaths has already restored its own state, so point size and colour need their own
        // push and pop.
        glPushAttrib(GL_LINE_BIT | GL_POINT_BIT | GL_CURRENT_BIT);
        glPointSize(5.0f);
        const vec4 colour = GetClickedPointColour(drawType, kAvatarTapePointColour);
        glColor4f(colour.x, colour.y, colour.z, colour.w);
        DrawOffSurfacePoints(controlPoints);
        glPopAttrib();
    }
    vec3 at;
    if (drawType == 2 && GetLabelPosition(at))
        DrawLabel(at, ColorAndStyle::SelectedColor);
}

} // namespace Velira
