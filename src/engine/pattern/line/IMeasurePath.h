#pragma once

#include "engine/core/math/Vector.h"
#include "engine/solver/TackSpring.h"

#include <vector>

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

    // ---- The tape as the cloth simulation follows it -------------------------------------------
    // The tape's path as points on triangles of the avatar's main body (collider left 0: the
    // caller knows the body's place among its collision bodies); none without a body.
    virtual void GetBodyPoints(std::vector<SurfacePathPoint>& /*points*/) const {}
    // ---------------------------------------------------------------------------------------
};

} // namespace Velira
