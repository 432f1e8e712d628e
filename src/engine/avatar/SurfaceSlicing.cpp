/*
 * Cuts a triangle mesh with a plane and turns the cut into a measuring line over the surface.
 * SliceMeshByPlane produces loose segments, stored as consecutive pairs of points, and
 * ChainSlicedSegments consumes them to build a path by joining nearest ends. SelectTautPath and
 * SelectConvexLoop then leave the path alone and append the indices of the points that a tightened
 * line would touch, for an open stretch or a full loop. Both work in two dimensions, after
 * PlaneFrame has turned the cutting plane level.
 */
#include "engine/avatar/SurfaceSlicing.h"

#include "engine/core/math/GeometricQueries.h"
#include "engine/scene/mesh/Mesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace Velira {

namespace {

// One end of a triangle's cut, before the triangle fields are attached.
struct CutEnd
{
    vec3 position;
    float weights[3] = {0.0f, 0.0f, 0.0f};
};

// A cut through a corner needs no interpolation: that corner has weight 1 and the other two keep
// 0.
CutEnd VertexEnd(const vec3& position, int corner)
{
    CutEnd end{position};
    end.weights[corner] = 1.0f;
    return end;
}

// Crossing of the edge from corner u to corner w. The position uses the unsnapped parameter; the
// weights the snapped one. False when the parameter lies outside 0 .. 1 beyond the snapping margin.
bool EdgeCrossing(const vec3& n, float planeOffset, const vec3 (&corners)[3], int u, int w, CutEnd& end)
{
    float t = 0.0f;
    const bool crossed = IntersectSegmentPlane(n, planeOffset, corners[u], corners[w], end.position, t);
    if (crossed) {
        // The weights of a crossing add up to 1. With t = 0.25 the point belongs three quarters to
        // u and one quarter to w.
        end.weights[u] = 1.0f - t;
        end.weights[w] = t;
    }
    return crossed;
}

MeasurePoint MakeEnd(const CutEnd& cut, std::uint32_t triangle, const std::uint32_t* vertices, const vec3& normal)
{
    MeasurePoint point;
    point.position = cut.position;
    point.normal = normal;
    point.triangle = triangle;
    for (int k = 0; k < 3; ++k) {
        point.vertices[k] = vertices[k];
        point.weights[k] = cut.weights[k];
    }
    return point;
}

// The cut of one triangle: false when it yields no segment.
bool CutTriangle(const vec3& n, float planeOffset, const vec3 (&corners)[3], CutEnd& p, CutEnd& q)
{
    const float dA = Dot(n, corners[0]) + planeOffset;
    const float dB = Dot(n, corners[1]) + planeOffset;
    const float dC = Dot(n, corners[2]) + planeOffset;
    const bool onA = dA == 0.0f;
    const bool onB = dB == 0.0f;
    const bool onC = dC == 0.0f;
    // A triangle lying in the plane has no single cut line. Neighbours that leave the plane still
    // supply the shared edges through the two-corner cases below.
    if (onA && onB && onC)
        return false;
    if (onA || onB || onC) {
        if (onA && onB) {
            p = VertexEnd(corners[0], 0), q = VertexEnd(corners[1], 1);
        } else if (onA && onC) {
            p = VertexEnd(corners[0], 0), q = VertexEnd(corners[2], 2);
        } else if (onB && onC) {
            p = VertexEnd(corners[1], 1), q = VertexEnd(corners[2], 2);
        } else {
            // With one corner on the plane both ends are that corner, even if the plane also
            // crosses the opposite edge, so the segment has no length.
            const int corner = onA ? 0 : (onB ? 1 : 2);
            p = q = VertexEnd(corners[corner], corner);
        }
        return true;
    }
    // No distance is zero here, so a positive product means the same side and a negative one
    // opposite sides. Distances 1, 2, -1 give ab = 2 and ac = -1: C is alone, and the cut runs
    // from edge AC to edge BC.
    const float ab = dA * dB;
    const float ac = dA * dC;
    if (ab > 0.0f && ac > 0.0f)
        return false;
    // P's crossing keeps zero weights when it fails; a failed Q drops the triangle.
    if (ab > 0.0f) {
        EdgeCrossing(n, planeOffset, corners, 0, 2, p);
        return EdgeCrossing(n, planeOffset, corners, 1, 2, q);
    }
    EdgeCrossing(n, planeOffset, corners, 0, 1, p);
    if (ac > 0.0f)
        return EdgeCrossing(n, planeOffset, corners, 1, 2, q);
    return EdgeCrossing(n, planeOffset, corners, 0, 2, q);
}

float Cross2(const vec2& a, const vec2& b)
{
    // Positive when b lies counter-clockwise from a, zero when they are parallel.
    return a.x * b.y - a.y * b.x;
}

// The frame of the cutting plane: the rotation that turns n into (0, 1, 0), x and z of the result.
class PlaneFrame
{
public:
    // n must have unit length, as its dot product with up is used as a cosine. When n points along
    // or against up there is no rotation axis, and x and z already span the plane.
    explicit PlaneFrame(const vec3& n)
    {
        const vec3 up(0.0f, 1.0f, 0.0f);
        axis = Cross(n, up);
        const float axisLength = Length(axis);
        rotate = axisLength > 0.0f;
        if (rotate) {
            axis = axis / axisLength;
            // Rounding can push the dot product slightly past 1, where acos would give NaN; the
            // clamp prevents that.
            const float angle = std::acos(std::clamp(Dot(n, up), -1.0f, 1.0f));
            cosine = std::cos(angle);
            sine = std::sin(angle);
        }
    }

    vec2 Map(const vec3& v) const
    {
        if (!rotate)
            return vec2(v.x, v.z);
        // Rotation about an axis by Rodrigues' formula. Points of one cutting plane all end up
        // with the same y, so dropping it loses nothing. For n = (1,0,0), the vector (0,1,0) maps
        // to (-1, 0) and (0,0,1) to (0, 1).
        const vec3 r = v * cosine + Cross(axis, v) * sine + axis * (Dot(axis, v) * (1.0f - cosine));
        return vec2(r.x, r.z);
    }

private:
    vec3 axis;
    bool rotate = false;
    float cosine = 1.0f;
    float sine = 0.0f;
};

std::vector<vec2> MapPath(const std::vector<MeasurePoint>& path, const PlaneFrame& frame)
{
    std::vector<vec2> mapped;
    mapped.reserve(path.size());
    for (const MeasurePoint& point : path)
        mapped.push_back(frame.Map(point.position));
    return mapped;
}

bool SelectEverythingWhenShort(const std::vector<MeasurePoint>& path, std::vector<int>& selection)
{
    // One or two points have no bend to remove, and the selection below reads at least two points.
    if (path.size() >= 3)
        return false;
    for (int i = 0; i < static_cast<int>(path.size()); ++i)
        selection.push_back(i);
    return true;
}

// The segment end nearest to position among the segments' ends, strictly closer than limit when
// strict is set (else not farther than limit); -1 when none. The first end wins ties.
int FindNearestEnd(const std::vector<MeasurePoint>& segments, const vec3& position, float limit, bool strict)
{
    int best = -1;
    float bestDistance = limit;
    for (size_t i = 0; i < segments.size(); ++i) {
        const float distance = Length(segments[i].position - position);
        // The second condition lets an end at exactly the limit be taken when strict is off, but
        // only while nothing has been found yet.
        if (distance < bestDistance || (!strict && best < 0 && distance <= limit)) {
            best = static_cast<int>(i);
            bestDistance = distance;
        }
    }
    return best;
}

void RemoveSegmentOf(std::vector<MeasurePoint>& segments, int end)
{
    // Rounds down to the even index that starts the pair: ends 6 and 7 both erase entries 6 and 7.
    // This relies on segments holding an even number of points.
    const auto first = segments.begin() + (end / 2) * 2;
    segments.erase(first, first + 2);
}

} // namespace

void SliceMeshByPlane(const Mesh& mesh, const vec3& n, const vec3& p0, const MeasurePoint* start,
                      const MeasurePoint* end, std::vector<MeasurePoint>& segments)
{
    segments.clear();
    // With this offset, Dot(n, x) + planeOffset is zero for points x on the plane through p0, and
    // its sign tells the side.
    const float planeOffset = -Dot(n, p0);
    for (std::uint32_t triangle = 0; triangle < mesh.triangleCount; ++triangle) {
        const std::uint32_t* vertices = &mesh.triangleIndices[3 * static_cast<size_t>(triangle)];
        const vec3 corners[3] = {mesh.positions[vertices[0]], mesh.positions[vertices[1]], mesh.positions[vertices[2]]};
        CutEnd p;
        CutEnd q;
        if (!CutTriangle(n, planeOffset, corners, p, q))
            continue;
        const vec3 normal = SumOfVertexNormals(mesh, {vertices[0], vertices[1], vertices[2]});
        const MeasurePoint pointP = MakeEnd(p, triangle, vertices, normal);
        const MeasurePoint pointQ = MakeEnd(q, triangle, vertices, normal);
        const MeasurePoint* split = nullptr;
        // If both given points lie on the same triangle, start is the one that splits it.
        if (start != nullptr && start->triangle == triangle)
            split = start;
        else if (end != nullptr && end->triangle == triangle)
            split = end;
        if (split == nullptr) {
            segments.push_back(pointP);
            segments.push_back(pointQ);
            continue;
        }
        MeasurePoint middle = *split;
        middle.normal = normal;
        // The given point is entered twice, as the end of one segment and the start of the next.
        // The pairs stay intact, and a path can begin or finish exactly there.
        segments.insert(segments.end(), {pointP, middle, middle, pointQ});
    }
}

void ChainSlicedSegments(std::vector<MeasurePoint>& segments, std::vector<MeasurePoint>& path, const vec3& start)
{
    path.clear();
    const int first = FindNearestEnd(segments, start, 0.5f, true);
    if (first < 0)
        return;
    path.push_back(segments[static_cast<size_t>(first)]);
    // The two ends of a segment differ in the lowest bit of their index, so ^ 1 turns 6 into 7 and
    // 7 into 6. Both ends must be copied before the segment is erased.
    path.push_back(segments[static_cast<size_t>(first ^ 1)]);
    RemoveSegmentOf(segments, first);
    while (!segments.empty()) {
        MeasurePoint& last = path.back();
        const int found = FindNearestEnd(segments, last.position, 0.5f, false);
        // A gap wider than 0.5 ends the path; segments not reached stay in the list.
        if (found < 0)
            return;
        // The joint keeps the position already in the path and blends the normals of the two ends
        // that meet. The write comes before push_back, which may move the path's storage and leave
        // last dangling.
        last.normal = Normalized3(last.normal + segments[static_cast<size_t>(found)].normal);
        path.push_back(segments[static_cast<size_t>(found ^ 1)]);
        RemoveSegmentOf(segments, found);
    }
}

void SelectTautPath(const std::vector<MeasurePoint>& path, const vec3& n, std::vector<int>& selection)
{
    if (SelectEverythingWhenShort(path, selection))
        return;
    const PlaneFrame frame(n);
    const std::vector<vec2> u = MapPath(path, frame);
    const vec3 firstNormal = path.front().normal;
    // The part of the first normal that lies in the cutting plane: the direction away from the
    // surface at the start.
    const vec2 outward = frame.Map(firstNormal - n * Dot(firstNormal, n));
    const vec2 o = u[0] + outward;
    // Records on which side of the outward direction the path sets off, so the test below works
    // for either direction of travel. With u[0] = (0,0), outward (0,1) and u[1] = (1,0), the
    // product is 1 and the flag is true.
    const bool referenceNonNegative = Cross2(u[0] - o, u[1] - o) >= 0.0f;

    std::vector<int> kept(path.size());
    for (int i = 0; i < static_cast<int>(kept.size()); ++i)
        kept[static_cast<size_t>(i)] = i;
    for (size_t a = 0; a + 2 < kept.size(); ++a) {
        const vec2 anchor = u[static_cast<size_t>(kept[a])];
        // The first point is never a candidate, and the last has no later point to test it
        // against, so both ends of the path survive.
        for (size_t b = a + 1; b < kept.size();) {
            const vec2 toB = u[static_cast<size_t>(kept[b])] - anchor;
            bool removed = false;
            for (size_t c = b + 1; c < kept.size() && !removed; ++c) {
                const float side = Cross2(toB, u[static_cast<size_t>(kept[c])] - anchor);
                // Point b goes when some later point shows it to be a dip. In the frame above,
                // from anchor (0,0) to a later (2,0), b = (1,-1) gives 2 and is removed, while b =
                // (1,1) gives -2 and stays.
                removed = (side >= 0.0f) == referenceNonNegative;
            }
            if (removed)
                kept.erase(kept.begin() + static_cast<std::ptrdiff_t>(b));
            else
                ++b;
        }
    }
    selection.insert(selection.end(), kept.begin(), kept.end());
}

void SelectConvexLoop(const std::vector<MeasurePoint>& path, const vec3& n, std::vector<int>& selection)
{
    if (SelectEverythingWhenShort(path, selection))
        return;
    const std::vector<vec2> u = MapPath(path, PlaneFrame(n));
    const int count = static_cast<int>(u.size());
    int pivot = 0;
    for (int i = 1; i < count; ++i)
        if (u[static_cast<size_t>(i)].y < u[static_cast<size_t>(pivot)].y)
            pivot = i;
    const vec2 origin = u[static_cast<size_t>(pivot)];

    struct Around
    {
        float angle;
        float distance;
        int index;
    };
    std::vector<Around> byAngle;
    for (int i = 0; i < count; ++i) {
        if (i == pivot)
            continue;
        const vec2 d = u[static_cast<size_t>(i)] - origin;
        float angle = std::atan2(d.y, d.x);
        if (angle < 0.0f)
            angle += 2.0f * std::numbers::pi_v<float>;
        byAngle.push_back({angle, Length(d), i});
    }
    // Of points at the same angle only the farthest can lie on the hull: the nearer ones lie on the
    // way to it (cut points along a straight side next to the pivot). The lowest index wins among
    // equally far ones.
    std::sort(byAngle.begin(), byAngle.end(), [](const Around& x, const Around& y) {
        if (x.angle != y.angle)
            return x.angle < y.angle;
        if (x.distance != y.distance)
            return x.distance > y.distance;
        return x.index < y.index;
    });
    // unique keeps the first of each run of equal angles, which the sort made the farthest one.
    byAngle.erase(std::unique(byAngle.begin(), byAngle.end(),
                              [](const Around& x, const Around& y) { return x.angle == y.angle; }),
                  byAngle.end());

    std::vector<int> hull{pivot};
    int previous = pivot;
    int last = -1;
    for (size_t k = 0; k < byAngle.size();) {
        const int i = byAngle[k].index;
        // A clockwise turn means the last point lies inside the hull: it is dropped and the same k
        // is tried again. With pivot (0,0), then (4,0), (1,1) and (0,4), the turn at (1,1) gives
        // -8, so (1,1) is popped; from (4,0) the turn is 16 and (0,4) is added. Points on a
        // straight line give 0 and stay.
        if (last >= 0 && Cross2(u[static_cast<size_t>(last)] - u[static_cast<size_t>(previous)],
                                u[static_cast<size_t>(i)] - u[static_cast<size_t>(previous)]) < 0.0f) {
            hull.pop_back();
            // Angle order keeps the first turn from the pivot convex; should rounding undo that,
            // the walk starts over from the pivot instead of reading before the list.
            last = hull.size() > 1 ? hull.back() : -1;
            previous = hull.size() > 1 ? hull[hull.size() - 2] : pivot;
            continue;
        }
        if (last >= 0)
            previous = last;
        hull.push_back(i);
        last = i;
        ++k;
    }
    // The pivot is repeated at the end, so consecutive entries cover the whole loop including the
    // closing stretch. The indices follow the hull, not the order of the path.
    hull.push_back(pivot);
    selection.insert(selection.end(), hull.begin(), hull.end());
}

bool IsClosedPath(const std::vector<MeasurePoint>& path)
{
    // A path of a single point counts as closed, an empty one does not.
    return !path.empty() && Length(path.front().position - path.back().position) < 1e-5f;
}

} // namespace Velira
