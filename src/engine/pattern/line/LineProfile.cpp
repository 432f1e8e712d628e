/*
 * Computes the cross-section of a line's rounded rim and the line's bounds on the plane. The
 * corner radius follows from curvature and width; GetProfilePosition spreads steps over the width,
 * and GetProfileRadius and GetProfileAngle turn such a position into polar form around the middle
 * of the width. All three take the radius from the same helper, so they agree on where corners
 * end. A radius of zero selects a flat profile in each.
 */
#include "engine/core/Assert.h"
#include "engine/pattern/line/Line.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace Velira {

namespace detail_lineprofile {

constexpr float kHalfPi = 1.5707964f;
constexpr float kPi = 3.1415927f;

// Corner radius of the rim profile for the width.
float ProfileRadius(const Line& line, float width)
{
    const float curvature = line.m_CurvedSideGeometry ? static_cast<float>(line.m_Curvature) : 0.f;
    // Curvature is a percentage of the largest radius that fits. At 50 and width 8 a single rim
    // gets 0.5 * 4 = 2; a double-sided one has two humps side by side and gets 0.5 * 2 = 1.
    return curvature / 100.f * (line.m_DoubleSided != 0 ? width / 4.f : width / 2.f);
}

} // namespace detail_lineprofile

float Line::GetProfilePosition(float width, int step, int steps) const
{
    using namespace detail_lineprofile;
    // Outside these conditions the steps are spread evenly and capped at the full width, and a
    // step count of zero or less gives 0.
    if (!vlAssert(steps > 0 && steps % 4 == 0, __FILE__, __LINE__) || !vlAssert(step <= steps, __FILE__, __LINE__))
        return steps > 0 ? std::min(step, steps) * width / static_cast<float>(steps) : 0.f;
    const float r = ProfileRadius(*this, width);
    const float i = static_cast<float>(step);
    if (r == 0.f)
        return i / static_cast<float>(steps) * width;
    const int q = steps / 4;
    const float fq = static_cast<float>(q);
    // A quarter circle in q - 1 steps; with a single step per quarter (n = 4) the corner has no
    // inner steps and its angle step stays 0 instead of dividing by zero.
    const float angleStep = q > 1 ? kHalfPi / static_cast<float>(q - 1) : 0.f;
    const float h = width / 2.f;
    // Two humps meet at the middle. With width 8, radius 1 and 8 steps the positions are 0, 1, 3,
    // 4, 4, 4, 5, 7, 8.
    if (m_DoubleSided != 0) {
        vlAssert(r > 0.f, __FILE__, __LINE__);
        if (step < q)
            return r - r * std::cos(i * angleStep);
        if (step < 2 * q)
            return r * std::sin((i - fq) * angleStep) + h - r;
        if (step == 2 * q)
            return h;
        if (step <= 3 * q)
            return r - r * std::cos((i - 2.f * fq - 1.f) * angleStep) + h;
        return r * std::sin((i - 3.f * fq - 1.f) * angleStep) + width - r;
    }
    vlAssert(r > 0.f, __FILE__, __LINE__);
    if (step < q)
        return r - r * std::cos(i * angleStep);
    // The straight part lies strictly between the corners, whose own steps already reach r and
    // width - r. With width 8, radius 2 and 8 steps, step 1 gives 2, steps 2 to 6 run from 2.67 to
    // 5.33, and step 7 gives 6.
    if (step <= 3 * q)
        return r + (i - fq + 1.f) * (width - 2.f * r) / (2.f * fq + 2.f);
    return r * std::sin((i - 3.f * fq - 1.f) * angleStep) + width - r;
}

float Line::GetProfileRadius(float position, float halfWidth) const
{
    using namespace detail_lineprofile;
    const float s = position;
    const float h = halfWidth;
    const float w = 2.f * h;
    const float r = ProfileRadius(*this, w);
    if (r == 0.f)
        return std::fabs(h - s);
    vlAssert(s >= 0.f && s <= w, __FILE__, __LINE__);
    const auto sq = [](float v) { return v * v; };
    // q is the squared distance from the middle of the width: the squared offset along it plus the
    // squared height of the rim there. With h = 4 and r = 2 on a single rim, s = 0 gives 16 and s
    // = 4 gives 0 + 4, so distances 4 and 2.
    float q = 0.f;
    if (m_DoubleSided != 0) {
        if (s < r)
            q = sq(r) - sq(r - s) + sq(h - s);
        else if (s < h - r)
            q = sq(h - s) + sq(r);
        else if (s < h)
            q = sq(r) - sq(r + s - h) + sq(h - s);
        else if (s < h + r)
            q = sq(r) - sq(r + h - s) + sq(s - h);
        else if (s < w - r)
            q = sq(s - h) + sq(r);
        else
            q = sq(r) - sq(r - w + s) + sq(s - h);
    } else {
        if (s < r)
            q = sq(r) - sq(r - s) + sq(h - s);
        else if (s < w - r)
            q = sq(s - h) + sq(r);
        else
            q = sq(r) - sq(r - w + s) + sq(s - h);
    }
    // Rounding can leave a tiny negative value where the distance is zero, as at the middle of a
    // double-sided rim, and the square root would then yield NaN.
    if (std::fabs(q) < 1e-5f)
        q = 0.f;
    if (!vlAssert(q >= 0.f, __FILE__, __LINE__))
        return 0.f;
    return std::sqrt(q);
}

// Expects the distance GetProfileRadius gives for the same position. The angle then runs from 0 at
// position 0 through half pi at the middle to pi at the full width.
float Line::GetProfileAngle(float position, float halfWidth, float radius) const
{
    using namespace detail_lineprofile;
    const float s = position;
    const float h = halfWidth;
    if (radius == 0.f)
        return 0.f;
    const float r = ProfileRadius(*this, 2.f * h);
    if (r == 0.f)
        return s < h ? 0.f : -kPi;
    vlAssert(s >= 0.f && s <= 2.f * h, __FILE__, __LINE__);
    // Rounding can carry the ratio a hair past 1 at the faces.
    if (s < h)
        return std::acos(std::clamp((h - s) / radius, -1.f, 1.f));
    return std::asin(std::clamp((s - h) / radius, -1.f, 1.f)) + kHalfPi;
}

void Line::GetGlobalBounds(vec2& least, vec2& most, const Matrix3& matrix) const
{
    using namespace detail_lineprofile;
    // The bounds start inverted, so the first point sets both. A line without points hands them
    // back that way, with least above most.
    least = vec2(FLT_MAX, FLT_MAX);
    most = vec2(-FLT_MAX, -FLT_MAX);
    const auto extend = [&](const vec2& local) {
        const vec2 p = matrix.TransformPoint(local);
        least = vec2(std::min(least.x, p.x), std::min(least.y, p.y));
        most = vec2(std::max(most.x, p.x), std::max(most.y, p.y));
    };
    if (m_StartPoint != nullptr)
        extend(m_StartPoint->position);
    if (m_EndPoint != nullptr)
        extend(m_EndPoint->position);
    if (IsCurved()) {
        for (const vec2& sample : m_Samples)
            extend(sample);
    }
}

} // namespace Velira
