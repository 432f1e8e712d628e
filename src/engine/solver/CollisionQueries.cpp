/*
 * Builds the cubics whose roots are the moments when four moving points lie in one plane, and
 * answers two static questions about segments and triangles. The two cubic setters share one
 * triple-product expansion and differ in the differences they feed it and in their slot order; no
 * root is sought here. The static tests work in single precision and write their outputs only when
 * they return true.
 */
#include "engine/solver/CollisionQueries.h"

#include "engine/core/math/GeometricQueries.h"
#include "engine/solver/MovingTriangle.h"

#include <cmath>

namespace Velira {

namespace CollisionQueriesDetail {

struct Vec3d
{
    double x, y, z;
};

// Widening comes before any subtraction, so differences of nearby coordinates are not rounded to
// float first.
inline Vec3d ToDouble(const vec3& v)
{
    return {v.x, v.y, v.z};
}
inline Vec3d Sub(const Vec3d& a, const Vec3d& b)
{
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
inline Vec3d Add(const Vec3d& a, const Vec3d& b)
{
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
inline Vec3d CrossD(const Vec3d& a, const Vec3d& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline double DotD(const Vec3d& a, const Vec3d& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// (a + t da) . ((b + t db) x (c + t dc)) expanded in powers of t.
inline void TripleProductCubic(const Vec3d& a, const Vec3d& da, const Vec3d& b, const Vec3d& db, const Vec3d& c,
                               const Vec3d& dc, double coefficients[4])
{
    // The cross product expands to n0 + n1 t + n2 t^2; dotting that with a + t da puts the factor
    // of t^k in coefficients[k]. With b and c the resting x and y axes, a = (0, 0, 1) and da = (0,
    // 0, -2), the result is 1 - 2t, zero at t = 0.5.
    const Vec3d n0 = CrossD(b, c);
    const Vec3d n1 = Add(CrossD(b, dc), CrossD(db, c));
    const Vec3d n2 = CrossD(db, dc);
    coefficients[3] = DotD(da, n2);
    coefficients[2] = DotD(a, n2) + DotD(da, n1);
    coefficients[1] = DotD(a, n1) + DotD(da, n0);
    coefficients[0] = DotD(a, n0);
}

} // namespace CollisionQueriesDetail

void SetVertexTriangleCubic(MovingTriangle& moving, const vec3& x0, const vec3& x1, const vec3& x2, const vec3& p,
                            const vec3& d0, const vec3& d1, const vec3& d2, const vec3& dp, double tolerance)
{
    namespace D = CollisionQueriesDetail;
    const D::Vec3d X0 = D::ToDouble(x0), D0 = D::ToDouble(d0);
    double c[4];
    D::TripleProductCubic(D::Sub(D::ToDouble(p), X0), D::Sub(D::ToDouble(dp), D0), D::Sub(D::ToDouble(x1), X0),
                          D::Sub(D::ToDouble(d1), D0), D::Sub(D::ToDouble(x2), X0), D::Sub(D::ToDouble(d2), D0), c);
    // Highest power first, the reverse of the array's order.
    moving.SetCoefficients(c[3], c[2], c[1], c[0]);
    moving.tolerance = tolerance;
    moving.start[0] = x0;
    moving.start[1] = x1;
    moving.start[2] = x2;
    moving.start[3] = p;
    moving.displacement[0] = d0;
    moving.displacement[1] = d1;
    moving.displacement[2] = d2;
    moving.displacement[3] = dp;
}

void SetEdgeEdgeCubic(MovingTriangle& moving, const vec3& a0, const vec3& a1, const vec3& b0, const vec3& b1,
                      const vec3& da0, const vec3& da1, const vec3& db0, const vec3& db1, double tolerance)
{
    namespace D = CollisionQueriesDetail;
    const D::Vec3d A0 = D::ToDouble(a0), DA0 = D::ToDouble(da0);
    const D::Vec3d B0 = D::ToDouble(b0), DB0 = D::ToDouble(db0);
    double c[4];
    D::TripleProductCubic(D::Sub(B0, A0), D::Sub(DB0, DA0), D::Sub(D::ToDouble(a1), A0), D::Sub(D::ToDouble(da1), DA0),
                          D::Sub(D::ToDouble(b1), B0), D::Sub(D::ToDouble(db1), DB0), c);
    moving.SetCoefficients(c[3], c[2], c[1], c[0]);
    moving.tolerance = tolerance;
    moving.start[0] = a0;
    moving.start[1] = a1;
    moving.start[2] = b0;
    moving.start[3] = b1;
    moving.displacement[0] = da0;
    moving.displacement[1] = da1;
    moving.displacement[2] = db0;
    moving.displacement[3] = db1;
}

bool ClosestParametersOfSegments(const vec3& a0, const vec3& a1, const vec3& b0, const vec3& b1, float parameters[2])
{
    vec3 dA = a1 - a0;
    const float lA = Normalize3(dA);
    vec3 dB = b1 - b0;
    const float lB = Normalize3(dB);
    const float c = Dot(dA, dB);
    if (std::fabs(c) > 0.99999f || lA < 0.1f || lB < 0.1f)
        return false;
    // sA and sB are distances along the unit directions, solved from the joining line being
    // perpendicular to both. For A from (0, 0, 0) to (2, 0, 0) and B from (1, -1, 1) to (1, 3, 1),
    // c is 0, both distances are 1, and the fractions become 0.5 and 0.25.
    const vec3 r = b0 - a0;
    const float denom = 1.0f - c * c;
    const float sA = (Dot(r, dA) - c * Dot(r, dB)) / denom;
    const float sB = (c * Dot(r, dA) - Dot(r, dB)) / denom;
    // Negated as a whole, so that a distance that is no number fails too.
    if (!(sA >= 0.0f && sA <= lA && sB >= 0.0f && sB <= lB))
        return false;
    parameters[0] = sA / lA;
    parameters[1] = sB / lB;
    return true;
}

bool SegmentTriangleHit(const vec3& p0, const vec3& p1, const vec3& p2, const vec3& n, const vec3& e0, const vec3& e1,
                        float& u, float& v, float& t)
{
    const float d0 = Dot(n, e0 - p0);
    const float d1 = Dot(n, e1 - p0);
    // An end exactly on the plane passes the sign tests and is dropped by the check of tt below;
    // the last term keeps the division away from a near-zero difference.
    if ((d0 > 0.0f && d1 > 0.0f) || (d0 < 0.0f && d1 < 0.0f) || std::fabs(d1 - d0) < 1e-6f)
        return false;
    // With d0 = 1 and d1 = -3, tt is 0.25, a quarter of the way from e0.
    const float tt = -d0 / (d1 - d0);
    if (std::fabs(tt) < 1e-5f || std::fabs(tt - 1.0f) < 1e-5f)
        return false;
    // Unit copies for the shape checks only; the weights below are taken from the unscaled
    // corners.
    vec3 u1 = p1 - p0;
    vec3 u2 = p2 - p0;
    if (Normalize3(u1) < 0.1f || Normalize3(u2) < 0.1f)
        return false;
    const float c = Dot(u1, u2);
    if (std::fabs(1.0f - c * c) < 1e-4f)
        return false;
    const vec3 q = e0 + (e1 - e0) * tt;
    float beta = 0.0f, gamma = 0.0f;
    if (!GetBarycentric3D(p0, p1, p2, q, beta, gamma))
        return false;
    u = beta;
    v = gamma;
    t = tt;
    return true;
}

} // namespace Velira
