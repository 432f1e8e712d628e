#pragma once

#include "engine/core/math/Vector.h"

#include <algorithm>

namespace Velira {

// A 2D point that compares equal to another within the smaller of their two tolerances: the walk
// over a band's boundary uses it to recognise where the boundary comes back on itself.
class EpsilonPoint2 : public vec2
{
public:
    EpsilonPoint2() = default;
    EpsilonPoint2(const vec2& point, float tolerance) : vec2(point), tolerance(tolerance) {}
    EpsilonPoint2(const EpsilonPoint2&) = default;
    EpsilonPoint2& operator=(const EpsilonPoint2&) = default;
    virtual ~EpsilonPoint2() = default;

    bool operator==(const EpsilonPoint2& other) const
    {
        return Length(static_cast<const vec2&>(*this) - static_cast<const vec2&>(other)) <=
               std::min(tolerance, other.tolerance);
    }

    float tolerance = 0.f;
};

} // namespace Velira
