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
    // The ends of the mark: a stroke of halfLength to either side of the notch, across the line
    // (local coordinates of the line's shape). The line must be set.
    void ComputeMark(float halfLength, vec2& from, vec2& to) const;
    // Draws the mark as a red GL line 1.5 wide, in the current (shape-local) frame; nothing
    // without a line.
    void Draw(float halfLength) const;
    // ---------------------------------------------------------------------------------------

    Line* line = nullptr; // the owner line
    float position = 0.f; // 0 to 1 along the line
};

} // namespace Velira
