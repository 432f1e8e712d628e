// Tracing a path over the surface of a mesh: the walk goes from triangle to triangle along the
// plane through the current point that contains the direction to the goal.
#include "engine/scene/mesh/Mesh.h"

#include "engine/core/math/GeometricQueries.h"
#include "engine/scene/mesh/TraceMeshPointOnTriangle.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace Velira {

namespace MeshTraceDetail {

// Both snaps are absolute distances in mesh units, not fractions of a side. The corner range is
// the wider one and is tested first, so a point close to both a corner and a side counts as a
// corner.
constexpr float kCornerSnap = 0.1f;
constexpr float kSideSnap = 0.05f;
// Compared with the length of a cross product of directions and with how far a side rises through
// the cutting plane; below it, dividing by that rise would give a meaningless parameter.
constexpr float kParallel = 1e-5f;

// Sets the indices and the weights together, because positions come from the weights while the
// walk decides by the indices. The triangle stays as it is, so corner must be counted in the
// point's current triangle.
void PutOnCorner(TraceMeshPointOnTriangle& point, int corner)
{
    point.cornerIndex = corner;
    point.sideIndex = -1;
    for (int k = 0; k < 3; ++k)
        point.weights[k] = k == corner ? 1.0f : 0.0f;
}

bool Contains(const std::vector<std::int32_t>& list, std::int32_t value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

} // namespace MeshTraceDetail

using MeshTraceDetail::Contains;
using MeshTraceDetail::PutOnCorner;

// What one trace keeps while it walks; nothing of it stays in the mesh.
struct Mesh::TraceWalk
{
    TraceMeshPointOnTriangle goal;
    // Longest path the walk may cover before it gives up, in mesh units.
    float limit = 0.0f;
    std::vector<unsigned char> visited; // per triangle: the walk has left it
    std::vector<TraceMeshPointOnTriangle> path;
};

namespace MeshTraceDetail {

// Needs cornerIndex >= 0. The result is the mesh-wide vertex number, so points held in different
// triangles can be compared by it.
std::uint32_t CornerVertex(const Mesh& mesh, const TraceMeshPointOnTriangle& point)
{
    return mesh
        .triangleIndices[3 * static_cast<std::size_t>(point.triangle) + static_cast<std::size_t>(point.cornerIndex)];
}

// Needs sideIndex >= 0. Neighbouring triangles number their sides differently, but both get the
// same mesh edge here.
std::int32_t SideEdge(const Mesh& mesh, const TraceMeshPointOnTriangle& point)
{
    return mesh.triangleEdges[point.triangle][static_cast<std::size_t>(point.sideIndex)];
}

// Corner of triangle t that is mesh vertex v, or -1.
int CornerOf(const Mesh& mesh, std::int32_t t, std::uint32_t v)
{
    for (int k = 0; k < 3; ++k) {
        if (mesh.triangleIndices[3 * static_cast<std::size_t>(t) + static_cast<std::size_t>(k)] == v)
            return k;
    }
    return -1;
}

bool TriangleHasVertex(const Mesh& mesh, std::int32_t t, std::uint32_t v)
{
    return CornerOf(mesh, t, v) >= 0;
}

vec3 UnitDirection(const vec3& from, const vec3& to)
{
    vec3 d = to - from;
    Normalize3(d);
    return d;
}

// A point on a side moved onto each of the two other sides of its triangle (where it can be).
struct SideCrossings
{
    int entered = -1; // the side the point is on
    // Entry j was tried against side (entered + 1 + j) % 3: from side 2, entry 0 is side 0 and
    // entry 1 is side 1. An entry that failed still holds the unmoved point.
    TraceMeshPointOnTriangle moved[2];
    bool ok[2] = {false, false};
    // Where the cutting plane meets the line of the side, 0 at its first corner and 1 at its
    // second. It can lie outside that range even for a successful crossing, when the point snapped
    // to a corner.
    float parameter[2] = {0.0f, 0.0f};

    // The side to leave through with moved[j]: the side it is on, or the side tried when it
    // landed on a corner.
    int ExitSide(int j) const { return moved[j].sideIndex >= 0 ? moved[j].sideIndex : (entered + 1 + j) % 3; }
};

// Works on two copies of the point, so the caller's point is unchanged and the two results can be
// compared before the walk commits to one.
SideCrossings TryOtherSides(const Mesh& mesh, const TraceMeshPointOnTriangle& point,
                            const TraceMeshPointOnTriangle& goal)
{
    SideCrossings c;
    c.entered = point.sideIndex;
    for (int j = 0; j < 2; ++j) {
        c.moved[j] = point;
        int next = -1;
        c.ok[j] = mesh.FindSideCrossing(c.moved[j], (c.entered + 1 + j) % 3, goal, next, c.parameter[j]);
    }
    return c;
}

// Which of the two crossings tried from a point on a side the walk takes.
int ChooseCrossing(const Mesh& mesh, const SideCrossings& c, const vec3& direction, const vec3& from)
{
    if (c.ok[0] != c.ok[1])
        return c.ok[0] ? 0 : 1;
    // Both tries agree from here on. A crossing on a side is preferred to one on a corner; if both
    // failed, entry 0 still lies on the entered side and is returned.
    if (c.moved[0].cornerIndex < 0)
        return c.moved[0].sideIndex < 0 ? 1 : 0;
    if (c.moved[1].cornerIndex < 0)
        return 1;
    // The two sides tried share the corner opposite the entered side, so both may have landed
    // there, and either choice leads on from the same vertex.
    if (CornerVertex(mesh, c.moved[0]) == CornerVertex(mesh, c.moved[1]))
        return 0;
    // Two different corners: the one whose parameter lies within the side was really hit, while
    // the other was only within snapping range of a plane that passes outside its side.
    const bool inside0 = c.parameter[0] >= 0.0f && c.parameter[0] <= 1.0f;
    const bool inside1 = c.parameter[1] >= 0.0f && c.parameter[1] <= 1.0f;
    if (inside0 != inside1)
        return inside0 ? 0 : 1;
    // The parameters do not decide, so the corner lying towards the goal wins.
    return Dot(direction, c.moved[0].GetPosition(mesh) - from) > 0.0f ? 0 : 1;
}

} // namespace MeshTraceDetail

// Classifies the point as corner, side or interior by setting cornerIndex and sideIndex, and moves
// it onto the feature it snapped to. Returns false only without fallback, when the point is near
// no corner or side and not inside; both indices then stay -1, which the other methods treat as
// interior.
bool Mesh::SnapTracePoint(TraceMeshPointOnTriangle& point, bool fallback) const
{
    point.cornerIndex = -1;
    point.sideIndex = -1;
    const std::uint32_t* c = &triangleIndices[3 * static_cast<std::size_t>(point.triangle)];
    const vec3 corners[3] = {positions[c[0]], positions[c[1]], positions[c[2]]};
    // Taken before any snap, since snapping rewrites the weights this position comes from.
    const vec3 x = point.GetPosition(*this);

    int nearest = 0;
    float nearestDistance = Length(corners[0] - x);
    for (int k = 1; k < 3; ++k) {
        const float d = Length(corners[k] - x);
        if (d < nearestDistance) {
            nearest = k;
            nearestDistance = d;
        }
    }
    if (nearestDistance < MeshTraceDetail::kCornerSnap) {
        PutOnCorner(point, nearest);
        return true;
    }
    for (int s = 0; s < 3; ++s) {
        float t = 0.0f;
        const vec3 closest = ClosestPointOnSegment3D(corners[s], corners[(s + 1) % 3], x, t);
        if (Length(closest - x) < MeshTraceDetail::kSideSnap) {
            point.SetOnEdge(s, t);
            return true;
        }
    }
    float beta = 0.0f;
    float gamma = 0.0f;
    if (GetBarycentric3D(corners[0], corners[1], corners[2], x, beta, gamma))
        return true;
    if (!fallback)
        return false;

    // The point is outside and beyond snapping range, so it goes to the closest side or corner
    // however far that is.
    int bestSide = -1;
    float bestDistance = FLT_MAX;
    float bestParameter = 0.0f;
    for (int s = 0; s < 3; ++s) {
        float t = 0.0f;
        const vec3 closest = ClosestPointOnSegment3D(corners[s], corners[(s + 1) % 3], x, t);
        // The closest point is an end of the side, which the corner distance above already covers.
        if (t == 0.0f || t == 1.0f)
            continue;
        const float d = Length(closest - x);
        if (d < bestDistance) {
            bestSide = s;
            bestDistance = d;
            bestParameter = t;
        }
    }
    if (bestSide >= 0 && bestDistance <= nearestDistance)
        point.SetOnEdge(bestSide, bestParameter);
    else
        PutOnCorner(point, nearest);
    return true;
}

// Cuts the given side of the point's triangle with the plane towards the goal. On success the
// point is moved to the crossing, or to a corner if the crossing is close to one, and nextSide
// stays -1. On failure the point is untouched and nextSide may name another side to leave through.
// parameter stays -1 when the side runs along the plane.
bool Mesh::FindSideCrossing(TraceMeshPointOnTriangle& point, int side, const TraceMeshPointOnTriangle& goal,
                            int& nextSide, float& parameter) const
{
    nextSide = -1;
    parameter = -1.0f;
    const std::size_t t = point.triangle;
    const std::uint32_t* c = &triangleIndices[3 * t];
    const vec3 a = positions[c[side]];
    const vec3 b = positions[c[(side + 1) % 3]];
    const vec3 p = point.GetPosition(*this);
    const vec3 d = MeshTraceDetail::UnitDirection(p, goal.GetPosition(*this));

    // The cutting plane contains the direction to the goal and the face normal. Only when the goal
    // lies straight along the normal is that plane undefined; any plane containing the direction
    // serves then, taken from an axis that is not parallel to it.
    vec3 normal = Cross(d, faceNormals[t]);
    // Either axis is far enough from the direction: with |d.x| below 0.9 the cross product with x
    // is longer than 0.43, and with |d.x| at 0.9 or more, |d.z| is at most 0.44.
    if (Length(normal) < MeshTraceDetail::kParallel)
        normal = Cross(d, std::fabs(d.x) < 0.9f ? vec3(1.0f, 0.0f, 0.0f) : vec3(0.0f, 0.0f, 1.0f));
    Normalize3(normal);

    // How far the side rises through the plane from a to b; close to zero means the side runs
    // along the plane and has no single crossing.
    const float f = Dot(normal, b - a);
    if (std::fabs(f) >= MeshTraceDetail::kParallel) {
        // Solves Dot(normal, a + h * (b - a)) = Dot(normal, p) for h. If a is 1 below the plane
        // and b is 3 above it, f is 4 and h is 1 / 4.
        const float h = (Dot(normal, p) - Dot(normal, a)) / f;
        parameter = h;
        const vec3 y = a + (b - a) * h;
        const float toA = Length(a - y);
        const float toB = Length(b - y);
        const bool nearA = toA < toB;
        // Tested before the range of h, so a plane passing just beyond an end still hits the
        // corner. On a side of length 2, h = 1.03 lies 0.06 past b, which is within 0.1, and the
        // point goes to b.
        if ((nearA ? toA : toB) < MeshTraceDetail::kCornerSnap) {
            PutOnCorner(point, nearA ? side : (side + 1) % 3);
            return true;
        }
        if (h > 0.0f && h < 1.0f) {
            point.SetOnEdge(side, h);
            return true;
        }
    }

    // The side was missed. The walk must not turn back into the triangle it came from, so of the
    // two remaining sides the one that does not border that triangle is named. If neither borders
    // it, nextSide stays -1. For side 1 with the previous triangle across side 2, the answer is
    // side 0.
    if (point.previousTriangle >= 0) {
        const std::int32_t nextEdge = triangleEdges[t][static_cast<std::size_t>((side + 1) % 3)];
        const std::vector<std::int32_t>& nextTriangles = edgeTriangles[static_cast<std::size_t>(nextEdge)];
        if (std::fabs(f) >= MeshTraceDetail::kParallel) {
            const std::int32_t lastEdge = triangleEdges[t][static_cast<std::size_t>((side + 2) % 3)];
            if (Contains(nextTriangles, point.previousTriangle))
                nextSide = (side + 2) % 3;
            else if (Contains(edgeTriangles[static_cast<std::size_t>(lastEdge)], point.previousTriangle))
                nextSide = (side + 1) % 3;
            return false;
        }
        if (nextTriangles.empty())
            return false;
        nextSide = nextTriangles.front() == point.previousTriangle ? (side + 2) % 3 : (side + 1) % 3;
        return false;
    }
    // Without a previous triangle, the side of the plane on which a lies decides between the two
    // remaining sides.
    nextSide = Dot(normal, a - p) > 0.0f ? (side + 2) % 3 : (side + 1) % 3;
    return false;
}

// Rewrites the point in the numbering of the triangle across the side, leaving its place in space
// unchanged. Returns false, with the point untouched, when the edge does not join exactly two
// triangles including this one, when the feature is not found in the neighbour, or when the point
// is interior.
bool Mesh::CrossSide(TraceMeshPointOnTriangle& point, int side) const
{
    const std::int32_t t = static_cast<std::int32_t>(point.triangle);
    const std::int32_t edge = triangleEdges[point.triangle][static_cast<std::size_t>(side)];
    const std::vector<std::int32_t>& triangles = edgeTriangles[static_cast<std::size_t>(edge)];
    if (triangles.size() != 2 || (triangles[0] != t && triangles[1] != t))
        return false;
    const std::int32_t u = triangles[0] == t ? triangles[1] : triangles[0];

    if (point.sideIndex >= 0) {
        // Neighbours wound the same way run their shared edge in opposite directions, so the
        // neighbour's side starts at this side's end and the parameter is the weight of this
        // side's start. A point a quarter along has weight 0.75 there and lies at 0.75 of the
        // neighbour's side.
        const float x = point.weights[side];
        const std::uint32_t end = triangleIndices[3 * static_cast<std::size_t>(t) + (side + 1) % 3];
        const int corner = MeshTraceDetail::CornerOf(*this, u, end);
        if (corner < 0)
            return false;
        point.triangle = static_cast<std::uint32_t>(u);
        point.SetOnEdge(corner, x);
    } else if (point.cornerIndex >= 0) {
        const int corner = MeshTraceDetail::CornerOf(*this, u, MeshTraceDetail::CornerVertex(*this, point));
        if (corner < 0)
            return false;
        point.triangle = static_cast<std::uint32_t>(u);
        PutOnCorner(point, corner);
    } else {
        return false;
    }
    // Read by FindSideCrossing at the next step to avoid going straight back.
    point.previousTriangle = t;
    return true;
}

// Compares mesh edges or mesh vertices, not positions: two different places on one edge count as
// the same feature. An interior point, or a side paired with a corner, never matches.
bool Mesh::IsSameFeature(const TraceMeshPointOnTriangle& a, const TraceMeshPointOnTriangle& b) const
{
    if (a.sideIndex >= 0 && b.sideIndex >= 0)
        return MeshTraceDetail::SideEdge(*this, a) == MeshTraceDetail::SideEdge(*this, b);
    if (a.cornerIndex >= 0 && b.cornerIndex >= 0)
        return MeshTraceDetail::CornerVertex(*this, a) == MeshTraceDetail::CornerVertex(*this, b);
    return false;
}

// True when some triangle holds both points, so that the straight segment between them stays on
// the surface. A side point belongs to all triangles of its edge and a corner point to all
// triangles around its vertex, not just to the one stored in it.
bool Mesh::ShareTriangle(const TraceMeshPointOnTriangle& a, const TraceMeshPointOnTriangle& b) const
{
    using namespace MeshTraceDetail;
    const auto isInterior = [](const TraceMeshPointOnTriangle& p) { return p.cornerIndex < 0 && p.sideIndex < 0; };
    // Order the pair as interior, side, corner so that each mixed case is handled once.
    const auto rank = [&](const TraceMeshPointOnTriangle& p) { return isInterior(p) ? 0 : (p.sideIndex >= 0 ? 1 : 2); };
    const TraceMeshPointOnTriangle& first = rank(a) <= rank(b) ? a : b;
    const TraceMeshPointOnTriangle& second = rank(a) <= rank(b) ? b : a;
    const auto firstTriangle = static_cast<std::int32_t>(first.triangle);

    // The ranks read as a two-digit number in base 3: side and corner give 1 * 3 + 2 = 5. The
    // first rank is never the larger, so 3, 6 and 7 cannot occur and default is left with 8.
    switch (rank(first) * 3 + rank(second)) {
    case 0: // interior, interior
        return first.triangle == second.triangle;
    case 1: // interior, side
        return Contains(edgeTriangles[static_cast<std::size_t>(SideEdge(*this, second))], firstTriangle);
    case 2: // interior, corner
        return Contains(vertexTriangles[CornerVertex(*this, second)], firstTriangle);
    case 4: { // side, side: the same edge, or two sides of one triangle (a goal on the far side)
        const auto& others = edgeTriangles[static_cast<std::size_t>(SideEdge(*this, second))];
        for (const std::int32_t t : edgeTriangles[static_cast<std::size_t>(SideEdge(*this, first))]) {
            if (Contains(others, t))
                return true;
        }
        return false;
    }
    case 5: { // side, corner
        const std::uint32_t v = CornerVertex(*this, second);
        for (const std::int32_t t : edgeTriangles[static_cast<std::size_t>(SideEdge(*this, first))]) {
            if (TriangleHasVertex(*this, t, v))
                return true;
        }
        return false;
    }
    default: { // corner, corner
        const std::uint32_t v = CornerVertex(*this, second);
        for (const std::int32_t t : vertexTriangles[CornerVertex(*this, first)]) {
            if (TriangleHasVertex(*this, t, v))
                return true;
        }
        return false;
    }
    }
}

// The walk from a point that just entered its triangle. Every continuation of the walk is its
// last action, so the walk loops instead of recursing: a long path over a fine mesh must not
// grow the stack by one frame per triangle.
bool Mesh::WalkFrom(TraceMeshPointOnTriangle point, float length, TraceWalk& walk) const
{
    for (;;) {
        // The path must already hold a point. The length covered so far grows by the step from the
        // last point, and the point that would exceed the limit is not added.
        const float total = length + Length(point.GetPosition(*this) - walk.path.back().GetPosition(*this));
        if (total > walk.limit)
            return false;
        walk.path.push_back(point);
        // Asked before the visited test, so a goal next to a triangle already walked is still
        // reached.
        if (ShareTriangle(point, walk.goal)) {
            walk.path.push_back(walk.goal);
            return true;
        }
        // Each pass marks one more triangle, which bounds the loop by the triangle count.
        if (walk.visited[point.triangle] != 0)
            return false;
        walk.visited[point.triangle] = 1;
        length = total;

        int side = -1;
        if (point.cornerIndex >= 0) {
            // Side s runs from corner s to corner s + 1, so the side facing corner 0 is side 1.
            // When the plane misses it, the point stays on its corner and the walk crosses one of
            // the two sides meeting there, turning around the vertex triangle by triangle.
            const int opposite = (point.cornerIndex + 1) % 3;
            int next = -1;
            float parameter = 0.0f;
            if (FindSideCrossing(point, opposite, walk.goal, next, parameter))
                side = opposite;
            else if (next >= 0)
                side = next;
            else
                return false; // no side named to leave through: a dead end like the others
        } else if (point.sideIndex >= 0) {
            const MeshTraceDetail::SideCrossings crossings = MeshTraceDetail::TryOtherSides(*this, point, walk.goal);
            const vec3 from = point.GetPosition(*this);
            const vec3 direction = MeshTraceDetail::UnitDirection(from, walk.goal.GetPosition(*this));
            const int j = MeshTraceDetail::ChooseCrossing(*this, crossings, direction, from);
            point = crossings.moved[j];
            side = crossings.ExitSide(j);
        } else {
            return false;
        }
        if (!CrossSide(point, side)) {
            // The walk ends at the boundary, short of the goal: what it walked is handed out, but
            // the goal was not reached.
            walk.path.push_back(point);
            return false;
        }
    }
}

// Takes the first step out of the start triangle. The length begins at 0 because the path holds
// just the start, and WalkFrom measures this step from it.
bool Mesh::CrossTowardsGoal(TraceMeshPointOnTriangle point, int side, TraceWalk& walk) const
{
    if (!CrossSide(point, side)) {
        walk.path.push_back(point); // a boundary at the first crossing
        return false;
    }
    return WalkFrom(point, 0.0f, walk);
}

// Appends the path to out without clearing it. False with points added means the walk stopped
// short of the goal; a mesh without adjacency adds nothing.
bool Mesh::TracePath(const MeshPointOnTriangle& start, const MeshPointOnTriangle& goal,
                     std::vector<MeshPointOnTriangle>& out) const
{
    if (edgeTriangles.empty() || triangleEdges.empty())
        return false;

    TraceWalk walk;
    TraceMeshPointOnTriangle s;
    s.SetWithTag(start.tag, start.triangle, start.weights[0], start.weights[1], start.weights[2]);
    // The result is not needed: a point that snaps to nothing is walked as an interior one.
    SnapTracePoint(s, false);
    walk.goal.SetWithTag(goal.tag, goal.triangle, goal.weights[0], goal.weights[1], goal.weights[2]);
    SnapTracePoint(walk.goal, false);
    const auto handOut = [&out](const TraceMeshPointOnTriangle& p) {
        MeshPointOnTriangle copy;
        copy.tag = p.tag;
        copy.triangle = p.triangle;
        std::copy(p.weights, p.weights + 3, copy.weights);
        out.push_back(copy);
    };
    if (ShareTriangle(s, walk.goal)) {
        handOut(s);
        handOut(walk.goal);
        return true;
    }

    // Twice the straight distance between the points as given, before snapping. It ends walks that
    // wander off: for points 3 apart, the walk stops once it would exceed 6.
    walk.limit = 2.0f * Length(start.GetPosition(*this) - goal.GetPosition(*this));
    walk.visited.assign(triangleCount, 0);
    walk.path.push_back(s);
    walk.visited[s.triangle] = 1;
    const vec3 from = s.GetPosition(*this);
    const vec3 direction = MeshTraceDetail::UnitDirection(from, walk.goal.GetPosition(*this));
    // The plane extends both ways from the start, so a crossing may lie behind it. A try that
    // failed leaves the point in place, which gives 0 and counts as not ahead.
    const auto ahead = [&](const TraceMeshPointOnTriangle& p) {
        return Dot(direction, p.GetPosition(*this) - from) > 0.0f;
    };

    bool reached = false;
    if (s.cornerIndex < 0 && s.sideIndex < 0) {
        // Takes the first side that the plane crosses towards the goal. If there is none, the path
        // stays at the start alone and the goal counts as not reached.
        for (int k = 0; k < 3; ++k) {
            TraceMeshPointOnTriangle c = s;
            int next = -1;
            float parameter = 0.0f;
            if (FindSideCrossing(c, k, walk.goal, next, parameter) && ahead(c)) {
                reached = CrossTowardsGoal(c, k, walk);
                break;
            }
        }
    } else if (s.sideIndex >= 0) {
        const MeshTraceDetail::SideCrossings crossings = MeshTraceDetail::TryOtherSides(*this, s, walk.goal);
        const int j =
            crossings.ok[0] != crossings.ok[1] ? (crossings.ok[0] ? 0 : 1) : (ahead(crossings.moved[0]) ? 0 : 1);
        // When the better crossing is not ahead, the goal lies beyond the side the start is on, so
        // the walk begins in the neighbouring triangle instead.
        if (ahead(crossings.moved[j])) {
            reached = CrossTowardsGoal(crossings.moved[j], crossings.ExitSide(j), walk);
        } else if (CrossSide(s, crossings.entered)) {
            reached = WalkFrom(s, 0.0f, walk);
        }
    } else {
        // A corner belongs to every triangle around its vertex, so each is tried, with the start
        // rewritten to its numbering, until one has its far side crossed towards the goal.
        const std::uint32_t v = MeshTraceDetail::CornerVertex(*this, s);
        for (const std::int32_t u : vertexTriangles[v]) {
            const int corner = MeshTraceDetail::CornerOf(*this, u, v);
            TraceMeshPointOnTriangle c = s;
            c.triangle = static_cast<std::uint32_t>(u);
            PutOnCorner(c, corner);
            const int opposite = (corner + 1) % 3;
            int next = -1;
            float parameter = 0.0f;
            if (FindSideCrossing(c, opposite, walk.goal, next, parameter) && ahead(c)) {
                reached = CrossTowardsGoal(c, opposite, walk);
                break;
            }
        }
    }

    // Consecutive points on one mesh edge or vertex are one crossing.
    std::vector<TraceMeshPointOnTriangle>& path = walk.path;
    // Turning around a vertex records it once per triangle entered, and a start carried into its
    // neighbour is recorded again. The start itself is kept, and a path of two points is left
    // alone.
    while (path.size() > 2 && IsSameFeature(path[0], path[1]))
        path.erase(path.begin() + 1);
    // Stays at i after an erase, so a whole run on one feature shrinks to its first point.
    for (std::size_t i = 1; i + 1 < path.size();) {
        if (IsSameFeature(path[i], path[i + 1]))
            path.erase(path.begin() + static_cast<std::ptrdiff_t>(i) + 1);
        else
            ++i;
    }
    for (const TraceMeshPointOnTriangle& p : path)
        handOut(p);
    return reached;
}

} // namespace Velira
