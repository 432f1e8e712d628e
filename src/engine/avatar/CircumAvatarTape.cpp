/*
 * Turns the circumference measure into an avatar tape by overriding its identity and its drawing;
 * picking, slicing and path storage stay with the base.
 */
#include "engine/avatar/CircumAvatarTape.h"

#include "engine/avatar/AvatarTapeColours.h"
#include "engine/scene/ColorAndStyle.h"

#include <GL/glew.h>

namespace Velira {

CircumAvatarTape::CircumAvatarTape()
{
    Reset();
}

CircumAvatarTape::CircumAvatarTape(Mesh* mesh_) : CircumMeasure(mesh_)
{
    Reset();
}

void CircumAvatarTape::Reset()
{
    // The base reset must come first, because it sets the circumference's own name and kind, which
    // the lines below replace.
    CircumMeasure::Reset();
    name = QStringLiteral("CircumAvatarTape_%1").arg(id);
    measurementType = kSurface;
    kind = KindCircumAvatarTape;
}

void CircumAvatarTape::DrawAsAvatarTape(int drawType, bool drawPoints)
{
    if (!shown)
        return;
    DrawPaths(drawType);
    const int placed = GetPlacedPickCount();
    if (placed > 0) {
        if (drawPoints) {
            // The saved attributes keep the point colour and state from leaking into later
            // drawing.
            glPushAttrib(GL_ENABLE_BIT | GL_LINE_BIT | GL_POINT_BIT | GL_CURRENT_BIT);
            const vec4 colour = GetClickedPointColour(drawType, kAvatarTapePointColour);
            glColor4f(colour.x, colour.y, colour.z, colour.w);
            DrawOffSurfacePoints(std::span<const MeasurePoint>(picks.data(), static_cast<size_t>(placed)));
            glPopAttrib();
        }
        if (placed == 1)
            DrawRubberLine(picks[0], rubberPoint.position, kAvatarTapeColour);
    }
    // at is filled only when GetLabelPosition succeeds, so the label depends on that result.
    vec3 at;
    if (drawType == 2 && GetLabelPosition(at))
        DrawLabel(at, ColorAndStyle::SelectedColor);
}

} // namespace Velira
