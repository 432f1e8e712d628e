#pragma once

#include "engine/core/Element.h"
#include "engine/core/math/Vector.h"

namespace Velira {

// The grain arrow drawn over a pattern piece in the 2D window: a line through the piece's centre,
// turned with the fabric grain, with one barb at each end. The pattern sets length, centre and the
// angle; the arrow spans 0.8 of the length.
class GrainLine : public Element
{
public:
    GrainLine();
    ~GrainLine() override = default;

    // Recomputes the four points from length, centre, the mirror flag and the angle in degrees.
    void Update(float angle);
    // Draws the arrow; highlighted (green, wider) under it while the pattern editor edits grain
    // lines, unless suppressHighlight.
    void Draw(bool suppressHighlight) const;

    bool visible = true;
    float reserved = 0.f;
    float length = 0.f;
    vec3 top;
    vec3 bottom;
    vec3 topBarb;
    vec3 bottomBarb;
    vec2 center;
    bool isMirrored = false;
};

} // namespace Velira
