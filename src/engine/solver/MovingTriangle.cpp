/*
 * Finds when a moving point meets the plane of a moving triangle by isolating the earliest root of
 * a cubic, then gets the point's weights in the triangle at that time. SetCoefficients must run
 * before a search, since FindRoot reads the stored sign flags to pick interval ends. FindContact
 * moves all four points to the root it was given.
 */
#include "engine/solver/MovingTriangle.h"

#include "engine/core/math/GeometricQueries.h"

namespace Velira {

void MovingTriangle::SetCoefficients(double c3, double c2, double c1, double c0)
{
    a3 = c3;
    a2 = c2;
    a1 = c1;
    a0 = c0;
    a3Negative = a3 < 0.0;
    a2Negative = a2 < 0.0;
    a1Negative = a1 < 0.0;
    a3NonNegative = a3 >= 0.0;
    a2NonNegative = a2 >= 0.0;
    a1NonNegative = a1 >= 0.0;
}

bool MovingTriangle::FindRoot(double a, double b, float& root) const
{
    // Interval bounds of every term: valid because t >= 0, so each power is monotone.
    const double a2p = a * a, b2p = b * b;
    const double a3p = a2p * a, b3p = b2p * b;
    // A term with a negative coefficient is smallest at b, any other at a. For t - 0.25 on [0.5,
    // 1] the bounds are 0.25 and 0.75, so the interval is dropped without further search.
    const double lower =
        a0 + (a3Negative ? a3 * b3p : a3 * a3p) + (a2Negative ? a2 * b2p : a2 * a2p) + (a1Negative ? a1 * b : a1 * a);
    const double upper =
        a0 + (a3Negative ? a3 * a3p : a3 * b3p) + (a2Negative ? a2 * a2p : a2 * b2p) + (a1Negative ? a1 * a : a1 * b);
    if (upper < 0.0 || lower > 0.0)
        return false;

    const double slopeLower =
        (a3Negative ? 3.0 * a3 * b2p : 3.0 * a3 * a2p) + (a2Negative ? 2.0 * a2 * b : 2.0 * a2 * a) + a1;
    const double slopeUpper =
        (a3Negative ? 3.0 * a3 * a2p : 3.0 * a3 * b2p) + (a2Negative ? 2.0 * a2 * a : 2.0 * a2 * b) + a1;
    const double m = 0.5 * (a + b);

    if (slopeLower > 1e-6 || slopeUpper < -1e-6) {
        // Strictly monotone: the root lies between the two Newton-like estimates from m.
        const double fm = Evaluate(m);
        // The slopes are paired with the sign of fm so that t1 <= t2 for rising and falling cubics
        // alike; the 1e-6 limit keeps both divisions away from zero.
        const double s1 = fm > 0.0 ? slopeLower : slopeUpper;
        const double s2 = fm > 0.0 ? slopeUpper : slopeLower;
        const double t1 = m - fm / s1;
        const double t2 = m - fm / s2;
        if (t1 > b || t2 < a)
            return false;
        if (t1 <= a && t2 < b) {
            if (t2 - a < tolerance) {
                root = static_cast<float>(a);
                return true;
            }
            const double half = 0.5 * (a + t2);
            if (FindRoot(a, half, root) || FindRoot(half, t2, root))
                return true;
        } else if (t1 > a && t2 >= b) {
            if (b - t1 < tolerance) {
                root = static_cast<float>(t1);
                return true;
            }
            const double half = 0.5 * (t1 + b);
            if (FindRoot(t1, half, root) || FindRoot(half, b, root))
                return true;
        } else if (a < t1 && t1 < t2 && t2 < b) {
            if (t2 - t1 < tolerance) {
                root = static_cast<float>(t1);
                return true;
            }
            const double half = 0.5 * (t1 + t2);
            if (FindRoot(t1, half, root) || FindRoot(half, t2, root))
                return true;
        }
    }

    if (b - a < tolerance) {
        root = static_cast<float>(a);
        return true;
    }
    // The left half goes first, which makes the result the earliest root. This also takes over
    // when the two estimates coincide or narrow nothing.
    return FindRoot(a, m, root) || FindRoot(m, b, root);
}

bool MovingTriangle::FindContact(double low, double high, double shift, float& u, float& v, float& s) const
{
    float root = 0.0f;
    if (!FindRoot(low, high, root))
        return false;
    // s is written before the weights are known, so it holds a value even when false is returned.
    s = static_cast<float>(root - shift);
    vec3 p[4];
    for (int k = 0; k < 4; ++k)
        p[k] = start[k] + displacement[k] * s;
    float beta = 0.0f, gamma = 0.0f;
    if (!GetBarycentric3D(p[0], p[1], p[2], p[3], beta, gamma))
        return false;
    u = beta;
    v = gamma;
    return true;
}

} // namespace Velira
