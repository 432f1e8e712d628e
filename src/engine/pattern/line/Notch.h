#pragma once

#include "engine/core/math/Vector.h"

namespace Velira {

class Line;

// A notch mark on a line, held by value in the line's notch list.
class Notch
{
public:
    Notch() = default;
    Notch(Line* ownerLine, float notchPosition) : line(ownerLine), position(notchPosition) {}
    virtual ~Notch() = default;

    // ---- The mark ---------------------------------------------------------------------------
    // The line's direction at the notch, not normalised: the notch point less the line's
    // neighbouring sample. Zero without a line, and on a curve whose samples are not measured
    // (it cannot tell which sample follows the notch), so callers take their default direction.
    vec2 GetDirection() const;
    // The ends of the mark: a stroke of halfLength to either side of the notch, across the line
    // (local coordinates of the line's shape); at a curve's end across its end step, and across the
    // x axis where the line gives no direction. The line must be set.
    void ComputeMark(float halfLength, vec2& from, vec2& to) const;
    // Draws the mark as a red GL line 1.5 wide, in the current (shape-local) frame; nothing
    // without a line.
    void Draw(float halfLength) const;
    // ---------------------------------------------------------------------------------------

    Line* line = nullptr; // the owner line
    float position = 0.f; // 0 to 1 along the line
};

} // namespace Velira
