#pragma once

#include "engine/core/math/Vector.h"

#include <vector>

namespace Velira {

// A point of the pattern interchange file as its reader hands it over: the current position and
// one position per size of a graded pattern. The interchange reader above the pattern module
// fills these records; the outline builders read them.
class PointElement
{
public:
    virtual ~PointElement() = default;

    std::vector<vec2> sizes;
    float x = 0.f;
    float y = 0.f;
};

} // namespace Velira
