#pragma once

#include "engine/core/math/Vector.h"

namespace Velira {

// What an anchor on an avatar measure (tape) asks of the measure; the avatar's measures implement
// it.
class IMeasurePath
{
public:
    virtual ~IMeasurePath() = default;

    // 1 plus the number of consecutive pairs of path points at least 0.1 apart.
    virtual int CountDistinctPoints() const = 0;

    // ---- Drawing the tape and points along it (lines pinned to tapes, tacks on the avatar) ------
    // Draws the tape's current path as OpenGL line strips, one per stored path piece.
    virtual void DrawPath() const {}
    // The point at position (0 to 1) along segment of the tape's current path.
    virtual vec3 GetPathPoint(int /*segment*/, float /*position*/) const { return {}; }
    // ---------------------------------------------------------------------------------------
};

} // namespace Velira
