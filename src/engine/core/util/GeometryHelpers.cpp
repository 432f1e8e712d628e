/*
 * Builds circle outlines, thins out crowded outline points and snaps angles. RemoveClosePoints
 * leaves the choice of points to MarkClosePoints and copies the rest in order. The functions share
 * constants but no state.
 */
#include "engine/core/util/GeometryHelpers.h"

#include "engine/core/Assert.h"

#include <cmath>

namespace Velira {

namespace GeometryHelpersDetail {

constexpr float kPi = 3.1415927f;
constexpr float kHalfPi = kPi / 2.f;
constexpr float kAxisAngleTolerance = 1e-5f;
constexpr float kCrowdedDistance = 0.55f;

int CirclePointCount(float radius)
{
    if (radius < 5.f)
        return 12;
    if (radius < 10.f)
        return 16;
    return 20;
}

bool IsOnAxis(float angle)
{
    // The tolerance absorbs the rounding of step * i, which seldom hits a multiple of kHalfPi
    // exactly.
    for (int quarter = 0; quarter <= 4; ++quarter) {
        if (std::fabs(angle - static_cast<float>(quarter) * kHalfPi) < kAxisAngleTolerance)
            return true;
    }
    return false;
}

} // namespace GeometryHelpersDetail

void MakeCirclePoints(const vec2& centre, float radius, std::vector<vec2>& points, std::vector<int>& kinds)
{
    using namespace GeometryHelpersDetail;
    // The counts are multiples of 4, so every quarter turn falls on a point: with 12 points the
    // step is 30 degrees and points 0, 3, 6 and 9 become corners.
    const int count = CirclePointCount(radius);
    const float step = 360.f / static_cast<float>(count) / 180.f * kPi;
    for (int i = 0; i < count; ++i) {
        const float angle = step * static_cast<float>(i);
        points.push_back(centre + vec2(std::cos(angle + kHalfPi) * radius, std::sin(angle + kHalfPi) * radius));
        kinds.push_back(IsOnAxis(angle) ? OutlinePointKind::Corner : OutlinePointKind::Curve);
    }
}

void MarkClosePoints(const std::vector<vec2>& points, std::vector<bool>& drop)
{
    using GeometryHelpersDetail::kCrowdedDistance;
    const std::size_t count = points.size();
    drop.assign(count, false);
    if (count < 2)
        return;

    std::size_t lastKept = 0;
    for (std::size_t i = 1; i < count; ++i) {
        if (Length(points[i] - points[lastKept]) < kCrowdedDistance)
            drop[i] = true;
        else
            lastKept = i;
    }
    if (!drop[count - 1])
        return;

    // The outline's last point ends it where the user put it: keep it and give up the points just
    // before it instead.
    drop[count - 1] = false;
    float length = 0.f;
    for (std::size_t i = count - 1; i > 0; --i) {
        // Measures along the outline, dropped points included. For x = 0, 0.3, 0.6, 0.9 the
        // forward pass drops 0.3 and 0.9; this loop then drops 0.6 and stops at length 0.6,
        // leaving 0 and 0.9.
        length += Length(points[i] - points[i - 1]);
        if (length >= kCrowdedDistance)
            break;
        drop[i - 1] = true;
    }
}

void RemoveClosePoints(const std::vector<vec2>& points, std::vector<vec2>& out)
{
    if (!vlAssert(points.size() >= 3, __FILE__, __LINE__))
        return;
    std::vector<bool> drop;
    MarkClosePoints(points, drop);
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (!drop[i])
            out.push_back(points[i]);
    }
}

float SnapAngleTo45(float angle, float tolerance)
{
    // With tolerance 3, 47 becomes 45, while 50 stays 50.
    const float nearest = 45.f * std::round(angle / 45.f);
    return std::fabs(angle - nearest) < tolerance ? nearest : angle;
}

} // namespace Velira
