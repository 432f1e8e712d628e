/*
 * Turns a few points into a dense polyline along a smooth curve. Sampling first drops
 * near-coincident points, because the tangent computation divides by chord lengths, then evaluates
 * each span from its chord and two tangents.
 */
#include "engine/pattern/line/SplineThroughPoints.h"

#include "engine/pattern/line/Line.h"

#include <cmath>

namespace Velira {

namespace detail_spline {

float ChordLength(const vec2& d)
{
    return static_cast<float>(std::sqrt(static_cast<double>(d.x) * d.x + static_cast<double>(d.y) * d.y));
}

} // namespace detail_spline

void ComputeSplineTangents(const std::vector<vec2>& points, std::vector<vec2>& chords, std::vector<vec2>& startTangents,
                           std::vector<vec2>& endTangents)
{
    using detail_spline::ChordLength;
    const std::size_t n = points.size();
    chords.assign(n, vec2());
    startTangents.assign(n, vec2());
    endTangents.assign(n, vec2());
    if (n < 2)
        return;
    for (std::size_t k = 0; k + 1 < n; ++k)
        chords[k] = points[k + 1] - points[k];
    // The last span has no following chord, so its ratio stays 1.
    std::vector<float> ratio(n - 1, 1.f);
    for (std::size_t k = 0; k + 2 < n; ++k)
        ratio[k] = ChordLength(chords[k]) / ChordLength(chords[k + 1]);

    // Rows a[k] X[k-1] + b[k] X[k] + c[k] X[k+1] = R[k].
    std::vector<float> a(n, 0.f), b(n, 0.f), c(n, 0.f);
    std::vector<vec2> r(n);
    b[0] = 2.f;
    c[0] = ratio[0];
    r[0] = 3.f * chords[0];
    for (std::size_t k = 1; k + 1 < n; ++k) {
        const float q = ratio[k - 1];
        a[k] = 1.f;
        b[k] = 2.f * q * (q + 1.f);
        c[k] = q * q * ratio[k];
        r[k] = 3.f * (q * q * chords[k] + chords[k - 1]);
    }
    a[n - 1] = 1.f;
    b[n - 1] = 2.f * ratio[n - 2];
    r[n - 1] = 3.f * chords[n - 2];

    std::vector<vec2> x(n);
    for (std::size_t k = 0; k < n; ++k)
        x[k] = r[k] / b[k];
    // Each sweep reads only the previous sweep's values; updating in place would converge
    // differently and change the curve. For two points with chord D, the start value 1.5 D moves
    // to 0.75 D, then 1.125 D, and ends near 1.0005 D.
    for (int sweep = 0; sweep < 10; ++sweep) {
        const std::vector<vec2> old = x;
        for (std::size_t k = 0; k < n; ++k) {
            vec2 rhs = r[k];
            if (k > 0)
                rhs -= a[k] * old[k - 1];
            if (k + 1 < n)
                rhs -= c[k] * old[k + 1];
            x[k] = rhs / b[k];
        }
    }
    startTangents = x;
    // The tangent at the shared point is rescaled to this span's length: chords of 2 and 4 give a
    // ratio of 0.5, so this span ends with half the tangent the next one starts with.
    for (std::size_t k = 0; k + 1 < n; ++k)
        endTangents[k] = ratio[k] * x[k + 1];
}

void SampleSplineThroughPoints(const std::vector<vec2>& points, std::vector<vec2>& samples)
{
    samples.clear();
    // A zero chord would make a chord ratio infinite: coincident neighbours count as one point.
    std::vector<vec2> through;
    for (const vec2& p : points) {
        // The distance is measured from the last point kept, so a run of tiny steps yields a point
        // once they add up.
        if (through.empty() || Length(p - through.back()) >= kDirectionEpsilon)
            through.push_back(p);
    }
    if (through.size() < 2)
        return;
    std::vector<vec2> d, t, s;
    ComputeSplineTangents(through, d, t, s);
    samples.push_back(through[0]);
    for (std::size_t i = 0; i + 1 < through.size(); ++i) {
        // Both tangent terms vanish at u = 0 and u = 1, so the span meets its two through-points
        // whatever the tangents are.
        const auto h = [&](float u) {
            const float h01 = (3.f - 2.f * u) * u * u;
            const float h10 = u * (u - 1.f) * (u - 1.f);
            const float h11 = u * u * (u - 1.f);
            return through[i] + h01 * d[i] + h10 * t[i] + h11 * s[i];
        };
        const int count = Line::ComputeSampleCount(h(0.f), h(1.f / 3.f), h(2.f / 3.f), h(1.f));
        // Starts at 1 because the span's first point is already in samples; a count of 5 adds u =
        // 0.25, 0.5, 0.75 and 1.
        for (int j = 1; j < count; ++j)
            samples.push_back(h(static_cast<float>(j) / static_cast<float>(count - 1)));
    }
}

} // namespace Velira
