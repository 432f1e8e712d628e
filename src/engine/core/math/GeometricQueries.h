#pragma once

#include "engine/core/math/Vector.h"

#include <span>

namespace Velira {

// Closest points, distances, intersections, barycentric weights, point location and corner
// angles. Every query is pure; the tolerances are part of the behaviour (they decide which picks
// hit). Segment parameters are fractions: 0 at the first end, 1 at the second. Line directions
// called "unit" must be unit vectors; the queries do not normalise them.

// ---- 2D ----------------------------------------------------------------------------------------

// Closest point of segment a-b to p; t is its parameter.
vec2 ClosestPointOnSegment2D(const vec2& a, const vec2& b, const vec2& p, float& t);

// Least distance from the end points of each segment to the other segment. Crossing segments
// are not recognised as such: the result is an end-point distance, not 0.
float SegmentDistance2D(const vec2& a, const vec2& b, const vec2& c, const vec2& d);

// Intersection of the line through a, b with the line through c, d: a + s (b - a) = c + t (d - c).
// False for parallel lines and for nearly zero direction vectors.
bool IntersectLines2D(const vec2& a, const vec2& b, const vec2& c, const vec2& d, float& s, float& t);

// Whether segment a-b crosses the ray from p towards decreasing x (Vertical: decreasing y). An end
// exactly level with p sets onLine (never clears it) and counts on the lower side.
bool CrossesHorizontalRay2D(const vec2& a, const vec2& b, const vec2& p, bool& onLine);
bool CrossesVerticalRay2D(const vec2& a, const vec2& b, const vec2& p, bool& onLine);

// Even-odd test against the implicitly closed polygon. When a vertex is level with p the
// horizontal count is unreliable and a vertical ray decides.
bool IsPointInPolygon2D(std::span<const vec2> polygon, const vec2& p);

// Barycentric weights (w0, w1, w2) of x; points outside give negative weights and true. False,
// with weights (1, 0, 0), for a degenerate triangle.
bool GetBarycentric2D(const vec2& p0, const vec2& p1, const vec2& p2, const vec2& x, vec3& weights);

// ---- Convex polygons (graphics and band regions cut out of pattern meshes) --------------------
// Whether the closed polygon turns one way only: the first corner cross product that is not 0
// sets the sign and no other corner may have the opposite one (straight corners pass). Fewer
// than two points, or all points on one line, are not convex.
bool IsConvexPolygon2D(std::span<const vec2> polygon);
// Whether a convex polygon holds p: within 0.001 of an edge counts as inside. A polygon that is
// not convex (IsConvexPolygon2D) holds nothing.
bool PolygonContainsPoint2D(std::span<const vec2> polygon, const vec2& p);
// ---------------------------------------------------------------------------------------------

// Signed curvature 1 / radius of the circle through three points: positive for a left turn,
// 0 for coincident or collinear points.
float GetCurvature2D(const vec2& p0, const vec2& p1, const vec2& p2);

// points[0] is a corner with neighbours points[1] and points[2]. A corner of at most a right
// angle moves to the apex of the right isosceles triangle over points[1]-points[2] on its side;
// other corners come back unchanged.
vec2 MakeRightAngleCorner2D(const vec2* points);

// Whether the corner at c between the arms towards p and n is straight: |cos| of the angle between
// the arms is at least 1 - tolerance (the three points collinear, running on or doubling back).
// An arm not longer than 1e-5 takes the direction (1, 0).
bool IsCornerStraight(const vec2& p, const vec2& c, const vec2& n, float tolerance);

// ---- 3D ----------------------------------------------------------------------------------------

// Closest point of segment a-b to p; t is its parameter.
vec3 ClosestPointOnSegment3D(const vec3& a, const vec3& b, const vec3& p, float& t);

// Distance of x from the line p + s u (u unit); s is the parameter of the projection.
float PointLineDistance3D(const vec3& x, const vec3& p, const vec3& u, float& s);

// Parameters of the closest points p + s u and q + t v of two lines (unit directions). Nearly
// parallel lines give the largest finite float for both.
void ClosestPointsOnLines3D(const vec3& p, const vec3& u, const vec3& q, const vec3& v, float& s, float& t);

// Distance between the line p + s u (u unit) and segment a-b; s on the line, t (0 to 1) on the
// segment.
float GetLineSegmentDistance(const vec3& p, const vec3& u, const vec3& a, const vec3& b, float& s, float& t);

// Ray o + k d against a triangle. On a hit result = (beta, gamma, distance), the weight of p0
// being 1 - beta - gamma; hits within 0.01 outside the edges count. Triangles whose doubled area
// is below 0.01 are never hit. The distance is written even when it turns out negative.
bool IntersectRayTriangle(const vec3& p0, const vec3& p1, const vec3& p2, const vec3& o, const vec3& d, vec3& result);

// Weights of p1 (beta) and p2 (gamma) of x projected into the triangle's plane; false when the
// projection lies outside the triangle (no tolerance) or the triangle is degenerate.
bool GetBarycentric3D(const vec3& p0, const vec3& p1, const vec3& p2, const vec3& x, float& beta, float& gamma);

// Carries point q of the 2D triangle q0 q1 q2 (barycentric weights given) onto the 3D triangle
// p0 p1 p2 while keeping its distances to the corners.
vec3 MapPointTo3DByDistances(const vec3& p0, const vec3& p1, const vec3& p2, const vec2& q, const vec2& q0,
                             const vec2& q1, const vec2& q2, const vec3& weights);

// Segment a-b against the plane n . X + d = 0. Parameters within 0.1 outside 0 .. 1 are snapped
// to the end (the point keeps the unsnapped position).
bool IntersectSegmentPlane(const vec3& n, float d, const vec3& a, const vec3& b, vec3& point, float& t);

} // namespace Velira
