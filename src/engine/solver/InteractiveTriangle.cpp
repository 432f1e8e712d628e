/*
 * Expands ((e1 + t m1) x (e2 + t m2)) . (p - x0 - t h0) by powers of t and stores the vectors and
 * the parts that do not depend on the point p.
 */
#include "engine/solver/InteractiveTriangle.h"

namespace Velira {

TrianglePrism TrianglePrism::Of(const vec3& x0, const vec3& x1, const vec3& x2, const vec3& h0, const vec3& h1,
                                const vec3& h2)
{
    TrianglePrism prism;
    const vec3 e1 = x1 - x0;
    const vec3 e2 = x2 - x0;
    const vec3 m1 = h1 - h0;
    const vec3 m2 = h2 - h0;
    prism.A = Cross(e1, m2);
    prism.N0 = Cross(e1, e2);
    prism.N2 = Cross(m1, m2);
    prism.B = Cross(m1, e2);
    prism.c3 = -Dot(h0, prism.N2);
    prism.k2 = -Dot(h0, prism.A + prism.B);
    prism.k1 = -Dot(h0, prism.N0);
    return prism;
}

} // namespace Velira
