/*
 * Measures the shorter way round between two angles.
 */
#include "engine/pattern/piece/AngleGap.h"

namespace Velira {

namespace {

float IntoOneTurn(float degrees)
{
    // Just one turn is added or taken, so inputs must lie from -360 to below 720.
    if (degrees < 0.f)
        degrees += 360.f;
    else if (degrees >= 360.f)
        degrees -= 360.f;
    return degrees;
}

} // namespace

float AngleGap(float first, float second)
{
    const float d = IntoOneTurn(first) - IntoOneTurn(second);
    if (d > 180.f)
        return 360.f - d;
    if (d >= 0.f)
        return d;
    if (d >= -180.f)
        return -d;
    return d + 360.f;
}

} // namespace Velira
