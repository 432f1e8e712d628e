#include "engine/core/math/Vector.h"

#include <algorithm>
#include <cmath>

namespace Velira {

namespace MathDetail {
// The angle helpers keep the program's historical single-precision pi so that stored angles
// reproduce exactly.
constexpr float kPi = 3.1415927f;

inline float AcosDegrees(float v)
{
    // A normalised component can round a hair past 1; acos would give NaN there.
    return std::acos(std::clamp(v, -1.0f, 1.0f)) * 180.0f / kPi;
}
} // namespace MathDetail

float GetAngle2D(float x, float y)
{
    const float len = std::sqrt(x * x + y * y);
    if (!(len > kDirectionEpsilon))
        return 0.0f;
    x /= len;
    y /= len;

    float angle;
    if (x > 0.0f)
        angle = y > 0.0f ? MathDetail::AcosDegrees(x) : 360.0f - MathDetail::AcosDegrees(x);
    else
        angle = y > 0.0f ? 180.0f - MathDetail::AcosDegrees(-x) : 180.0f + MathDetail::AcosDegrees(-x);

    if (angle >= 360.0f || angle < 0.0f)
        angle = 0.0f;
    return angle;
}

float GetAngleBetween2D(vec2& a, vec2& b)
{
    Normalize2(a);
    Normalize2(b);
    float diff = GetAngle2D(b.x, b.y) - GetAngle2D(a.x, a.y);
    if (diff < 0.0f)
        diff += 360.0f;
    return diff;
}

float AngleDifference(vec2 a, vec2 b)
{
    Normalize2(a);
    Normalize2(b);
    const float diff = std::fabs(GetAngle2D(a.x, a.y) - GetAngle2D(b.x, b.y));
    return diff > 180.0f ? 360.0f - diff : diff;
}

} // namespace Velira
