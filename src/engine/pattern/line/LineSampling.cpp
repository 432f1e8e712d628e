#include "engine/core/Assert.h"
#include "engine/core/math/GeometricQueries.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/SplineThroughPoints.h"

#include <algorithm>
#include <cmath>

namespace Velira {

namespace detail_linesampling {

constexpr float kPi = 3.1415927f;

// Three points closer to a straight line than this (sine of the turn at the middle point) make no
// circle worth sampling: the arc is drawn and measured as its chord.
constexpr float kCollinearSine = 1e-4f;
// The most samples an arc gets. Arcs up to 20 m long keep one sample per 2 mm; coordinates from a
// damaged file can ask for any number, which must neither overflow the count nor fill the memory.
constexpr int kMaxArcSamples = 10000;

vec2 Rotate(const vec2& v, float radians)
{
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

} // namespace detail_linesampling

int Line::RebuildPoints()
{
    switch (GetKind()) {
    case LineKind::QuadraticCurve:
        RebuildQuadratic();
        break;
    case LineKind::CubicCurve:
        RebuildCubicCurve();
        break;
    case LineKind::CubicBezier:
        RebuildCubicBezier();
        break;
    case LineKind::Arc:
        RebuildArc();
        break;
    default:
        break;
    }
    return static_cast<int>(m_Samples.size());
}

void Line::RebuildQuadratic()
{
    if (m_StartPoint == nullptr || m_EndPoint == nullptr || m_ControlPoints.empty()) {
        m_Samples.clear();
        return;
    }
    const vec2 p0 = m_StartPoint->position;
    const vec2 p1 = m_ControlPoints.front()->position;
    const vec2 p2 = m_EndPoint->position;
    const auto b = [&](float t) { return (1.f - t) * (1.f - t) * p0 + 2.f * t * (1.f - t) * p1 + t * t * p2; };
    const int n = ComputeSampleCount(b(0.f), b(1.f / 3.f), b(2.f / 3.f), b(1.f));
    m_Samples.clear();
    for (int i = 0; i < n; ++i)
        m_Samples.push_back(b(static_cast<float>(i) / static_cast<float>(n - 1)));
}

void Line::RebuildCubicCurve()
{
    std::vector<vec2> through;
    for (int i = 0; i <= static_cast<int>(m_ControlPoints.size()) + 1; ++i) {
        if (const Point* p = GetPointByIndex(i))
            through.push_back(p->position);
    }
    if (!m_ControlPoints.empty() && m_EndPoint != nullptr && m_ControlPoints.back()->position == m_EndPoint->position)
        through.pop_back();
    if (through.size() < 3) {
        m_Samples.clear();
        m_SampleParameters.clear();
        return;
    }
    SampleSplineThroughPoints(through, m_Samples);
}

void Line::RebuildCubicBezier()
{
    const int pointCount = static_cast<int>(m_ControlPoints.size()) + 2;
    m_SampleParameters.clear();
    m_Samples.clear();
    if ((pointCount < 4 && pointCount % 3 != 0) || m_StartPoint == nullptr || m_EndPoint == nullptr)
        return;
    m_Samples.push_back(m_StartPoint->position);
    const auto p = [&](int i) { return GetPointByIndex(i % pointCount)->position; };
    for (int k = 0; k < pointCount / 3; ++k) {
        const int m = 2 + 3 * k;
        const vec2 a = p(m - 2), b1 = p(m - 1), b2 = p(m), c = p(m + 1);
        const auto bezier = [&](float t) {
            const float s = 1.f - t;
            return s * s * s * a + 3.f * t * s * s * b1 + 3.f * t * t * s * b2 + t * t * t * c;
        };
        const float third = 0.33333334f;
        int n = 0;
        if (m + 1 < pointCount && a == c && (b1 != a || b2 != a)) {
            // A piece whose own end lies on its start, the loop of an outline made of one curve,
            // has no chord to judge it by: each half of it is counted as a piece of its own. (A
            // piece that wraps round to the line's start has no end of its own and keeps the rule.)
            const auto half = [&](float from) {
                return ComputeSampleCount(bezier(from), bezier(from + third / 2.f), bezier(from + third),
                                          bezier(from + 0.5f));
            };
            n = half(0.f) + half(0.5f) - 1;
        } else {
            n = ComputeSampleCount(bezier(0.f), bezier(third), bezier(2.f * third), bezier(3.f * third));
        }
        if (n <= 1)
            continue;
        for (int i = 1; i < n; ++i)
            m_Samples.push_back(bezier(static_cast<float>(i) / static_cast<float>(n - 1)));
    }
}

void Line::RebuildArc()
{
    using namespace detail_linesampling;
    if (m_StartPoint == nullptr || m_EndPoint == nullptr || m_ControlPoints.empty()) {
        m_Samples.clear();
        m_SampleParameters.clear();
        return;
    }
    const vec2 s = m_StartPoint->position;
    const vec2 m = m_ControlPoints.front()->position;
    const vec2 e = m_EndPoint->position;
    const float determinant = (m.y - e.y) * (m.x - s.x) - (m.x - e.x) * (m.y - s.y);
    // Collinear (or coincident) points have no circle through them: the arc falls back to its chord.
    if (!(std::fabs(determinant) > kCollinearSine * Length(m - s) * Length(e - m))) {
        m_Samples.clear();
        m_SampleParameters.clear();
        return;
    }
    const float a = 1.f / determinant;
    const float q = m.x * m.x + m.y * m.y;
    const float c1 = (q - (s.x * s.x + s.y * s.y)) / 2.f;
    const float c2 = (q - (e.x * e.x + e.y * e.y)) / 2.f;
    const vec2 centre(a * (c1 * (m.y - e.y) - c2 * (m.y - s.y)), a * (c2 * (m.x - s.x) - c1 * (m.x - e.x)));
    const float radius = Length(m - centre);

    vec2 vs = s - centre, vm = m - centre, ve = e - centre;
    Normalize2(vs);
    Normalize2(vm);
    Normalize2(ve);
    const float as = GetAngle2D(vs.x, vs.y);
    const float am = GetAngle2D(vm.x, vm.y);
    const float ae = GetAngle2D(ve.x, ve.y);

    vec3 toMiddle(m.x - s.x, m.y - s.y, 1.f), toEnd(e.x - m.x, e.y - m.y, 1.f);
    Normalize3(toMiddle);
    Normalize3(toEnd);
    const float cross = toEnd.y * toMiddle.x - toMiddle.y * toEnd.x;
    const float span = std::fabs(as - ae);
    float sweep;
    if (cross >= 0.f)
        sweep = (as < am && am < ae) ? span : 360.f - span;
    else
        sweep = (ae <= am && am <= as) ? span : 360.f - span;

    const float count = sweep * kPi / 180.f * radius * 0.5f;
    m_Samples.clear();
    // Coordinates so large that the circle overflows give no arc to sample: the chord again.
    if (!std::isfinite(count) || !IsFinite(centre)) {
        m_SampleParameters.clear();
        return;
    }
    const int n = count < static_cast<float>(kMaxArcSamples) ? static_cast<int>(count) : kMaxArcSamples;
    if (n == 0)
        return;
    const float step = sweep / static_cast<float>(n) * kPi / 180.f;
    for (int i = 0; i < n; ++i) {
        const float angle = (cross >= 0.f ? 1.f : -1.f) * static_cast<float>(i) * step;
        vec2 direction = Rotate(vs, angle);
        Normalize2(direction);
        m_Samples.push_back(centre + radius * direction);
    }
    m_Samples.push_back(e);
}

int Line::ComputeSampleCount(const vec2& q0, const vec2& q1, const vec2& q2, const vec2& q3)
{
    if (Length(q3 - q0) < 1.f)
        return 2;
    const float k = 0.5f * (std::fabs(GetCurvature2D(q0, q1, q2)) + std::fabs(GetCurvature2D(q1, q2, q3)));
    const float length = Length(q1 - q0) + Length(q2 - q1) + Length(q3 - q2);
    if (k < 1e-4f) {
        const float n = length / 50.f;
        if (n > 30.f)
            return 30;
        // Not a number (control points from a damaged file) counts as the fewest samples.
        if (!(n >= 2.f))
            return 2;
        return static_cast<int>(n);
    }
    // The piece as a circular arc: the area between it and m equal chords.
    const float radius = 1.f / k;
    const float theta = length * k;
    const auto area = [&](int chords) {
        return radius * radius / 2.f *
               (theta - static_cast<float>(chords) * std::sin(theta / static_cast<float>(chords)));
    };
    int lo = 30;
    int hi = 1;
    while (std::abs(lo - hi) >= 2) {
        const int mid = (lo + hi) / 2;
        if (area(mid) > 0.1f)
            hi = mid;
        else
            lo = mid;
    }
    return hi + 1;
}

void Line::UpdateSampleParameters(const Matrix3& transform)
{
    if (m_Samples.empty())
        return;
    const float total = GetLength(transform);
    const std::size_t count = m_Samples.size();
    m_SampleParameters.assign(count, 0.f);
    float sum = 0.f;
    for (std::size_t j = 0; j + 1 < count; ++j) {
        sum += Length(transform.TransformPoint(m_Samples[j + 1]) - transform.TransformPoint(m_Samples[j]));
        // Samples that all coincide have no length to measure along: they are spread by index.
        m_SampleParameters[j + 1] =
            total > 0.f ? sum / total : static_cast<float>(j + 1) / static_cast<float>(count - 1);
    }
    m_SampleParameters.front() = 0.f;
    m_SampleParameters.back() = 1.f;
}

float Line::GetLength(const Matrix3& transform) const
{
    const auto chord = [&]() {
        if (m_StartPoint == nullptr || m_EndPoint == nullptr)
            return 0.f;
        return Length(transform.TransformPoint(m_EndPoint->position) -
                      transform.TransformPoint(m_StartPoint->position));
    };
    if (!IsCurved() || m_Samples.empty())
        return chord();
    float length = 0.f;
    for (std::size_t j = 0; j + 1 < m_Samples.size(); ++j)
        length += Length(transform.TransformPoint(m_Samples[j + 1]) - transform.TransformPoint(m_Samples[j]));
    return length;
}

float Line::SampleParameter(std::size_t i) const
{
    if (m_SampleParameters.size() == m_Samples.size())
        return m_SampleParameters[i];
    return m_Samples.size() > 1 ? static_cast<float>(i) / static_cast<float>(m_Samples.size() - 1) : 0.f;
}

int Line::FindSampleSegment(float t) const
{
    if (!vlAssert(!m_Samples.empty(), __FILE__, __LINE__))
        return 0;
    if (!IsCurved())
        return 0;
    const int count = static_cast<int>(m_Samples.size());
    if (t >= 1.f)
        return count - 1;
    if (t <= 0.f)
        return 0;
    for (int i = 0; i + 1 < count; ++i) {
        if (t < SampleParameter(static_cast<std::size_t>(i + 1)))
            return i;
    }
    return count - 1;
}

vec2 Line::GetPointAt(float t) const
{
    // (1 - t) start + t end, rounded so that the ends come out exactly and a coordinate the two
    // ends share stays as it is: the points of a horizontal or vertical line lie on it.
    const auto between = [](const vec2& a, const vec2& b, float u) {
        return vec2(std::lerp(a.x, b.x, u), std::lerp(a.y, b.y, u));
    };
    if (!IsCurved() || m_Samples.size() < 2) {
        const vec2 start = m_StartPoint != nullptr ? m_StartPoint->position : vec2();
        const vec2 end = m_EndPoint != nullptr ? m_EndPoint->position : vec2();
        return between(start, end, t);
    }
    const std::size_t i = std::min(static_cast<std::size_t>(FindSampleSegment(t)), m_Samples.size() - 2);
    const float from = SampleParameter(i);
    const float span = SampleParameter(i + 1) - from;
    // Coincident samples give a step of no length: its first sample stands for it.
    const float u = span > 0.f ? (t - from) / span : 0.f;
    return between(m_Samples[i], m_Samples[i + 1], u);
}

} // namespace Velira
