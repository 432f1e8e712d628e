#pragma once

#include "engine/core/SuperVector.h"
#include "engine/core/math/Vector.h"
#include "engine/pattern/line/ParametricLine.h"

#include <vector>

namespace Velira {

class Pattern;

// An ordered chain of parametric lines, possibly on several pattern pieces, taken as one path with
// a single parameter from 0 to 1 (the base of piping trims). Line i covers fractions[i] to
// fractions[i + 1] after UpdateFractions, in proportion to its length on the pattern mesh.
class ParametricLineGroup
{
public:
    ParametricLineGroup() = default;
    ParametricLineGroup(const ParametricLineGroup&) = delete;
    ParametricLineGroup& operator=(const ParametricLineGroup&) = delete;
    virtual ~ParametricLineGroup() = default;

    // The sum of the lines' mesh lengths.
    float GetTotalLength() const;
    // Cumulative length fractions, one more than lines: 0 first, exactly 1 last. A chain without
    // length spreads its lines evenly.
    void UpdateFractions();
    // The first line whose range ends at or after x; 0 when none.
    int FindLineAt(float x) const;
    // The chain ends where it starts: on the same line at the same local position. A chain closing
    // at the junction of two outline lines is not recognised.
    bool IsClosed() const;
    // The place on the simulated cloth at fraction x (clamped to 0..1) of the path, the way the
    // cloth faces there and the path's direction. patterns is the cloth controller's pattern list,
    // in which the sewn vertices name their pieces. False when the path has no mesh point there.
    bool GetFrameAt(const std::vector<Pattern*>& patterns, float x, vec3& position, vec3& normal, vec3& tangent) const;

    SuperVector<ParametricLine*> lines{true};
    std::vector<float> fractions;
};

} // namespace Velira
