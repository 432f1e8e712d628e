/*
 * Answers geometric questions about points, segments, lines, triangles and polygons from the
 * arguments alone, with no state kept between calls. Larger queries are built from smaller ones:
 * the barycentric and ray tests share one weight solver, polygon location counts edge crossings,
 * and the line-to-segment distance falls back on the point-to-line one. Results come back through
 * reference parameters, and several functions leave some of these unwritten when they return
 * false, so the return value has to be checked first. Near-degenerate input is sorted out by fixed
 * tolerances before a division.
 */
#include "engine/core/math/GeometricQueries.h"

#include <cfloat>

namespace Velira {

namespace QueryDetail {
constexpr float kPi = 3.1415927f;

// Weights of p1 and p2 for the point x of the triangle's plane, from its projections on the
// unit edge directions p0->p1 and p0->p2. False for a degenerate or needle-like triangle.
template <class V>
bool EdgeProjectionWeights(const V& p0, const V& p1, const V& p2, const V& x, float& beta, float& gamma)
{
    // Solves r = beta' u1 + gamma' u2 from the two projections a = beta' + gamma' c and b = beta'
    // c + gamma', then divides by the edge lengths. For (0, 0), (4, 0), (0, 2) and x = (1, 1): c =
    // 0, a = b = 1, so beta = 0.25 and gamma = 0.5. On false neither weight is written.
    const V e1 = p1 - p0;
    const V e2 = p2 - p0;
    const float len1 = Length(e1);
    const float len2 = Length(e2);
    if (len1 < 1e-6f || len2 < 1e-6f)
        return false;
    const V u1 = e1 / len1;
    const V u2 = e2 / len2;
    const float c = Dot(u1, u2);
    // This is the squared sine of the angle at p0, so the test below rejects angles within about
    // 0.57 degrees of 0 or 180. The angles at p1 and p2 are not looked at.
    const float denom = 1.0f - c * c;
    if (std::fabs(denom) < 1e-4f)
        return false;
    const V r = x - p0;
    const float a = Dot(u1, r);
    const float b = Dot(u2, r);
    beta = (a - b * c) / denom / len1;
    gamma = (b - a * c) / denom / len2;
    return true;
}
} // namespace QueryDetail

// ---- 2D ----------------------------------------------------------------------------------------

vec2 ClosestPointOnSegment2D(const vec2& a, const vec2& b, const vec2& p, float& t)
{
    const vec2 ab = b - a;
    const float len = Length(ab);
    // A segment too short to give a direction is measured along x instead; the clamping below
    // still keeps the result on it.
    const vec2 dir = len > kDirectionEpsilon ? ab / len : vec2(1.0f, 0.0f);
    const float h = Dot(p - a, dir);
    if (h < 0.0f) {
        t = 0.0f;
        return a;
    }
    if (h > len) {
        t = 1.0f;
        return b;
    }
    // A zero-length segment with the point exactly on it: its start, like the clamping above.
    t = len > 0.0f ? h / len : 0.0f;
    return a + dir * h;
}

float SegmentDistance2D(const vec2& a, const vec2& b, const vec2& c, const vec2& d)
{
    float t;
    // The parameter t is only a place for the unused output. For (0, 0)-(10, 0) and (5, -5)-(5,
    // 5), which cross, all four distances are 5 and so is the result.
    float best = Length(c - ClosestPointOnSegment2D(a, b, c, t));
    best = std::fmin(best, Length(d - ClosestPointOnSegment2D(a, b, d, t)));
    best = std::fmin(best, Length(a - ClosestPointOnSegment2D(c, d, a, t)));
    best = std::fmin(best, Length(b - ClosestPointOnSegment2D(c, d, b, t)));
    return best;
}

bool IntersectLines2D(const vec2& a, const vec2& b, const vec2& c, const vec2& d, float& s, float& t)
{
    const vec2 d1 = b - a;
    const vec2 d2 = d - c;
    // The normalised product tests the angle alone. The raw product tested next also shrinks with
    // the lengths, so two perpendicular segments of 0.001 (product 1e-6) are refused there.
    if (std::fabs(Cross(Normalized2(d1), Normalized2(d2))) < kDirectionEpsilon)
        return false;
    const float k = Cross(d1, d2);
    if (std::fabs(k) < kDirectionEpsilon)
        return false;
    const vec2 o = c - a;
    // Crossing a + s d1 = c + t d2 with d2 removes t, and with d1 removes s. For (0, 0)-(2, 0) and
    // (1, -1)-(1, 3), k = 8, s = 4 / 8 and t = 2 / 8, which both give (1, 0).
    s = Cross(o, d2) / k;
    t = Cross(o, d1) / k;
    return true;
}

bool CrossesHorizontalRay2D(const vec2& a, const vec2& b, const vec2& p, bool& onLine)
{
    const float da = a.y - p.y;
    const float db = b.y - p.y;
    if (da == 0.0f || db == 0.0f)
        onLine = true;
    // One end must be strictly above p and the other level or below. With this half-open rule a
    // vertex where the outline passes through p's level is counted for one of its two edges, not
    // both.
    if (da == db || (da <= 0.0f && db <= 0.0f) || (da > 0.0f && db > 0.0f))
        return false;
    const float x = a.x - da / (db - da) * (b.x - a.x);
    // Strict, so a crossing exactly at p does not count. For (0, 0)-(4, 2) and p = (3, 1) the edge
    // is met at x = 2, which lies on the ray.
    return p.x > x;
}

bool CrossesVerticalRay2D(const vec2& a, const vec2& b, const vec2& p, bool& onLine)
{
    const float da = a.x - p.x;
    const float db = b.x - p.x;
    if (da == 0.0f || db == 0.0f)
        onLine = true;
    // The same half-open rule with the axes exchanged: an end at p's own x counts with the smaller
    // x side.
    if (da == db || (da <= 0.0f && db <= 0.0f) || (da > 0.0f && db > 0.0f))
        return false;
    const float y = a.y - da / (db - da) * (b.y - a.y);
    return p.y > y;
}

bool IsPointInPolygon2D(std::span<const vec2> polygon, const vec2& p)
{
    const size_t n = polygon.size();
    if (n == 0)
        return false;
    // One flag serves the whole loop, since the crossing test sets it but does not clear it. It
    // needs exact equality of the y values.
    bool levelVertex = false;
    size_t crossings = 0;
    for (size_t i = 0; i < n; ++i)
        if (CrossesHorizontalRay2D(polygon[i], polygon[(i + 1) % n], p, levelVertex))
            ++crossings;
    if (!levelVertex)
        return crossings % 2 == 1;

    // The second count is final: vertices that share p's x set this flag, but nothing reads it.
    bool ignored = false;
    crossings = 0;
    for (size_t i = 0; i < n; ++i)
        if (CrossesVerticalRay2D(polygon[i], polygon[(i + 1) % n], p, ignored))
            ++crossings;
    return crossings % 2 == 1;
}

bool GetBarycentric2D(const vec2& p0, const vec2& p1, const vec2& p2, const vec2& x, vec3& weights)
{
    // Set before the solver runs, so that a failed call still leaves weights that sum to 1 and
    // select p0.
    weights = vec3(1.0f, 0.0f, 0.0f);
    float beta = 0.0f;
    float gamma = 0.0f;
    if (!QueryDetail::EdgeProjectionWeights(p0, p1, p2, x, beta, gamma))
        return false;
    weights.y = beta;
    weights.z = gamma;
    weights.x = 1.0f - beta - gamma;
    return true;
}

float GetCurvature2D(const vec2& p0, const vec2& p1, const vec2& p2)
{
    vec2 u1 = p1 - p0;
    vec2 u2 = p2 - p1;
    if (Length(u1) < kDirectionEpsilon || Length(u2) < kDirectionEpsilon)
        return 0.0f;
    Normalize2(u1);
    Normalize2(u2);
    // The centre is where the perpendicular bisectors of the two chords meet; parallel bisectors
    // mean collinear points. For (1, 0), (0, 1), (-1, 0) they meet at (0, 0), the radius is 1 and
    // the left turn gives +1.
    const vec2 m1 = (p0 + p1) * 0.5f;
    const vec2 m2 = (p1 + p2) * 0.5f;
    const vec2 n1(-u1.y, u1.x);
    const vec2 n2(-u2.y, u2.x);
    float s, t;
    if (!IntersectLines2D(m1, m1 + n1, m2, m2 + n2, s, t))
        return 0.0f;
    const vec2 centre = m1 + n1 * s;
    const float k = 1.0f / Length(p0 - centre);
    return Cross(p1 - p0, p2 - p1) >= 0.0f ? k : -k;
}

vec2 MakeRightAngleCorner2D(const vec2* points)
{
    const vec2& p0 = points[0];
    const vec2& p1 = points[1];
    const vec2& p2 = points[2];
    const vec2 a = Normalized2(p1 - p0);
    const vec2 b = Normalized2(p2 - p0);
    // cos(90 degrees) as single precision gives it: slightly negative, so an exact right angle
    // still counts.
    const float cosRight = std::cos(QueryDetail::kPi / 2.0f);
    // Negated so that a NaN product also returns the corner unchanged.
    if (!(Dot(a, b) > cosRight))
        return p0;
    const vec2 mid = (p1 + p2) * 0.5f;
    const float h = Length(p1 - p2) / 2.0f;
    const vec2 perp = Normalized2(vec2(p2.y - p1.y, p1.x - p2.x));
    // The apex lies half the base length from the middle of the base, on either side. For p0 = (0,
    // 3) over (-1, 0) and (1, 0) the candidates are (0, -1) and (0, 1), and the nearer one, (0,
    // 1), is taken.
    const vec2 plus = mid + perp * h;
    const vec2 minus = mid - perp * h;
    return Length(plus - p0) < Length(minus - p0) ? plus : minus;
}

bool IsCornerStraight(const vec2& p, const vec2& c, const vec2& n, float tolerance)
{
    // The absolute value lets a corner that doubles back pass too. A tolerance of 0.01 accepts
    // about 8 degrees from straight.
    return std::fabs(Dot(Normalized2(p - c), Normalized2(n - c))) >= 1.0f - tolerance;
}

// ---- 3D ----------------------------------------------------------------------------------------

vec3 ClosestPointOnSegment3D(const vec3& a, const vec3& b, const vec3& p, float& t)
{
    const vec3 ab = b - a;
    const float len = Length(ab);
    const vec3 dir = len >= kDirectionEpsilon ? ab / len : vec3(1.0f, 0.0f, 0.0f);
    const float proj = Dot(p - a, dir);
    if (len == 0.0f) {
        // Zero-length segment: the clamping rule below, without dividing by zero.
        t = proj > 0.0f ? 1.0f : 0.0f;
        return a;
    }
    t = proj / len;
    if (t < 0.0f) {
        t = 0.0f;
        return a;
    }
    if (t > 1.0f) {
        t = 1.0f;
        return b;
    }
    return a + ab * t;
}

float PointLineDistance3D(const vec3& x, const vec3& p, const vec3& u, float& s)
{
    const vec3 r = x - p;
    // Relies on u being a unit vector: another length would scale both s and the part removed from
    // r.
    s = Dot(r, u);
    return Length(r - u * s);
}

void ClosestPointsOnLines3D(const vec3& p, const vec3& u, const vec3& q, const vec3& v, float& s, float& t)
{
    const float c = Dot(u, v);
    // Within about 0.26 degrees of parallel the denominator is too small to divide by. Callers
    // have to recognise the largest float as the answer.
    if (std::fabs(c) > 0.99999f) {
        s = FLT_MAX;
        t = FLT_MAX;
        return;
    }
    const vec3 w = q - p;
    const float a = Dot(u, w);
    const float b = -Dot(v, w);
    const float denom = 1.0f - c * c;
    // Both formulas follow from the joining vector being perpendicular to u and to v. For the x
    // axis through the origin and the y direction through (3, -2, 5): a = 3, b = 2, c = 0, so s =
    // 3 and t = 2.
    s = (a + b * c) / denom;
    t = (a * c + b) / denom;
}

float GetLineSegmentDistance(const vec3& p, const vec3& u, const vec3& a, const vec3& b, float& s, float& t)
{
    const vec3 ab = b - a;
    const float len = Length(ab);
    if (len >= kDirectionEpsilon) {
        const vec3 e = ab / len;
        float along;
        ClosestPointsOnLines3D(p, u, a, e, s, along);
        if (along >= 0.0f) {
            // Distance to the line only grows away from the closest point, so the nearer end is
            // the answer outside the segment. The call below also replaces s, which the parallel
            // case had left at the largest float.
            if (along > len) {
                // Beyond b, including the parallel case where along is the largest float.
                t = 1.0f;
                return PointLineDistance3D(b, p, u, s);
            }
            t = along / len;
            return Length(p + u * s - (a + ab * t));
        }
    }
    t = 0.0f;
    return PointLineDistance3D(a, p, u, s);
}

bool IntersectRayTriangle(const vec3& p0, const vec3& p1, const vec3& p2, const vec3& o, const vec3& d, vec3& result)
{
    const vec3 e1 = p1 - p0;
    const vec3 e2 = p2 - p0;
    vec3 n = Cross(e1, e2);
    const float area2 = Length(n);
    if (area2 < 0.01f)
        return false;
    n /= area2;
    const float h = Dot(n, d);
    // The ray runs almost within the plane. Either sign of h is accepted otherwise, so both faces
    // can be hit.
    if (h >= -kDirectionEpsilon && h <= kDirectionEpsilon)
        return false;
    // Counted in lengths of d, which is not normalised here. A ray from (1, 1, 5) along (0, 0, -1)
    // onto (0, 0, 0), (4, 0, 0), (0, 2, 0) gives h = -1, distance 5 and weights 0.25 and 0.5.
    const float distance = Dot(n, p0 - o) / h;
    result.z = distance;
    if (distance < 0.0f)
        return false;

    const vec3 x = o + d * distance;
    float beta = 0.0f;
    float gamma = 0.0f;
    if (!QueryDetail::EdgeProjectionWeights(p0, p1, p2, x, beta, gamma))
        return false;
    if (beta < -0.01f || gamma < -0.01f || beta + gamma > 1.01f)
        return false;
    result.x = beta;
    result.y = gamma;
    return true;
}

bool GetBarycentric3D(const vec3& p0, const vec3& p1, const vec3& p2, const vec3& x, float& beta, float& gamma)
{
    float wb = 0.0f;
    float wg = 0.0f;
    if (!QueryDetail::EdgeProjectionWeights(p0, p1, p2, x, wb, wg))
        return false;
    // Written this way round so that a NaN weight also counts as outside.
    if (!(wb >= 0.0f && wg >= 0.0f && wb + wg <= 1.0f))
        return false;
    // Written only for a hit, so the caller's values survive a miss.
    beta = wb;
    gamma = wg;
    return true;
}

vec3 MapPointTo3DByDistances(const vec3& p0, const vec3& p1, const vec3& p2, const vec2& q, const vec2& q0,
                             const vec2& q1, const vec2& q2, const vec3& weights)
{
    const vec3 x = p0 * weights.x + p1 * weights.y + p2 * weights.z;
    const vec3 corners[3] = {p0, p1, p2};
    const vec2 flat[3] = {q0, q1, q2};
    vec3 sum;
    for (int k = 0; k < 3; ++k) {
        // Each corner gives its own estimate: start there and go towards x by the distance
        // measured in 2D. The three are averaged, so when the triangles differ in shape the
        // distances are kept only approximately.
        const vec3 dir = Normalized3(x - corners[k]);
        const vec3 e = corners[k] + dir * Length(q - flat[k]);
        sum += e * 0.33333334f;
    }
    return sum;
}

bool IntersectSegmentPlane(const vec3& n, float d, const vec3& a, const vec3& b, vec3& point, float& t)
{
    // When the segment is parallel to the plane the divisor is 0 and t is infinite or NaN; every
    // comparison below then fails and the result is false.
    t = -(Dot(n, a) + d) / Dot(n, b - a);
    point = a * (1.0f - t) + b * t;
    // The margin is a fraction of the segment, so it widens with its length. From z = 0.5 to 10.5
    // against z = 0, t = -0.05 becomes 0 while the point stays at z = 0.
    if (t < 0.0f && std::fabs(t) < 0.1f) {
        t = 0.0f;
        return true;
    }
    if (t > 1.0f && t - 1.0f < 0.1f) {
        t = 1.0f;
        return true;
    }
    return t >= 0.0f && t <= 1.0f;
}

// ---- Convex polygons ---------------------------------------------------------------------------

namespace {

float Cross2(const vec2& a, const vec2& b)
{
    return a.x * b.y - a.y * b.x;
}

// The first of the values that is not exactly 0 gives the sign; every other must not oppose it.
// False when all are 0.
template <typename Value>
bool TurnsOneWay(std::size_t count, const Value& value)
{
    float sign = 0.0f;
    for (std::size_t i = 0; i < count && sign == 0.0f; ++i)
        sign = value(i);
    if (sign == 0.0f)
        return false;
    for (std::size_t i = 0; i < count; ++i) {
        if (value(i) * sign < 0.0f)
            return false;
    }
    return true;
}

} // namespace

bool IsConvexPolygon2D(std::span<const vec2> polygon)
{
    const std::size_t n = polygon.size();
    if (n < 2)
        return false;
    return TurnsOneWay(n, [&](std::size_t i) {
        const vec2& p = polygon[i];
        // Twice the signed area of three consecutive points. With two points the third is the
        // first again, so every value is 0 and the answer is false.
        return Cross2(polygon[(i + 1) % n] - p, polygon[(i + 2) % n] - p);
    });
}

bool PolygonContainsPoint2D(std::span<const vec2> polygon, const vec2& p)
{
    if (!IsConvexPolygon2D(polygon))
        return false;
    const std::size_t n = polygon.size();
    // The edges are tried first because a point just outside one would fail the side test below.
    for (std::size_t i = 0; i < n; ++i) {
        float t;
        if (Length(p - ClosestPointOnSegment2D(polygon[i], polygon[(i + 1) % n], p, t)) < 0.001f)
            return true;
    }
    // Inside, p lies on the same side of every edge. Only agreement of the signs matters, so
    // either winding order works.
    return TurnsOneWay(n, [&](std::size_t i) { return Cross2(polygon[(i + 1) % n] - polygon[i], p - polygon[i]); });
}

} // namespace Velira
