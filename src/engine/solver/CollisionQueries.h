#pragma once

#include "engine/core/math/Vector.h"

namespace Velira {

class MovingTriangle;

// Fills `moving` with the coplanarity cubic of a triangle (x0, x1, x2) and a point p that move on
// straight lines by (d0, d1, d2) and dp over t in 0..1:
//   f(t) = (p(t) - x0(t)) . ((x1(t) - x0(t)) x (x2(t) - x0(t))),
// with the coefficients in double precision, the start points, the displacements and the root
// tolerance. The point is slot 3.
void SetVertexTriangleCubic(MovingTriangle& moving, const vec3& x0, const vec3& x1, const vec3& x2, const vec3& p,
                            const vec3& d0, const vec3& d1, const vec3& d2, const vec3& dp, double tolerance);

// The same for two moving edges a0-a1 and b0-b1:
//   f(t) = (b0(t) - a0(t)) . ((a1(t) - a0(t)) x (b1(t) - b0(t))).
// Slots 0..3 hold a0, a1, b0, b1.
void SetEdgeEdgeCubic(MovingTriangle& moving, const vec3& a0, const vec3& a1, const vec3& b0, const vec3& b1,
                      const vec3& da0, const vec3& da1, const vec3& db0, const vec3& db1, double tolerance);

// Closest points of segments A (a0..a1) and B (b0..b1) as fractions of their lengths (A's first).
// False when the segments are nearly parallel (|cosine| above 0.99999), either is shorter than
// 0.1, or a closest point falls outside its segment.
bool ClosestParametersOfSegments(const vec3& a0, const vec3& a1, const vec3& b0, const vec3& b1, float parameters[2]);

// Whether segment e0-e1 crosses triangle p0 p1 p2 (unit face normal n). On a hit, (u, v) are the
// weights of p1 and p2 at the crossing and t its parameter along the segment. Crossings at a
// segment end, segments in the plane and thin or short triangles give no hit.
bool SegmentTriangleHit(const vec3& p0, const vec3& p1, const vec3& p2, const vec3& n, const vec3& e0, const vec3& e1,
                        float& u, float& v, float& t);

} // namespace Velira
