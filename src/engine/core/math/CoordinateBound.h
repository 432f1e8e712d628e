#pragma once

#include "engine/core/math/Vector.h"

#include <cmath>

namespace Velira {

// The largest magnitude a coordinate read from a file may have. Lengths are millimetres: no body,
// garment or pattern reaches 10 km, and the program's grids, solvers and texture placement cannot
// work with coordinates much farther out (one vertex at 1e30 among small triangles made every
// search over them quadratic; a placement near the float limit overflows once it is applied).
// Readers refuse such values as damaged.
inline constexpr float kMaxCoordinate = 1e7f;

inline bool IsWithinBound(float value)
{
    return std::isfinite(value) && std::fabs(value) <= kMaxCoordinate;
}
inline bool IsWithinBound(const vec2& a)
{
    return IsWithinBound(a.x) && IsWithinBound(a.y);
}
inline bool IsWithinBound(const vec3& a)
{
    return IsWithinBound(a.x) && IsWithinBound(a.y) && IsWithinBound(a.z);
}

} // namespace Velira
