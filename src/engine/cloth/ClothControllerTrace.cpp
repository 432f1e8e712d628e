// Tracing a pattern over the surface of others: its mesh is unrolled over the target triangles
// vertex by vertex, each edge keeping its rest length along the surface, and every vertex ends on a
// point of a target triangle (a TracePoint) from which its 3D position follows.

#include "engine/cloth/ClothController.h"

#include "engine/cloth/TracePoint.h"
#include "engine/core/Assert.h"
#include "engine/core/math/GeometricQueries.h"
#include "engine/core/math/RotationMatrix.h"
#include "engine/pattern/line/ParametricPoint.h"
#include "engine/pattern/line/SeamLine.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/piece/PatternList.h"
#include "engine/pattern/shape/Shape2D.h"
#include "engine/seam/SeamLinePair.h"

#include <cmath>

namespace Velira {

namespace detail_clothcontrollertrace {

// Distance in the 2D unfolding frame below which a point counts as lying on a corner or an edge.
// ResolveInTriangle and CrossEdgeToward share it, so a crossing that snaps to a corner is judged
// by the same measure as a goal that does.
constexpr float kCoincide = 0.001f;

// A vector shorter than 1e-5 gives the x axis instead of a division by nearly zero, so a collapsed
// edge still yields a usable frame direction and no NaN spreads into the unrolled positions.
vec2 UnitOr(const vec2& v)
{
    const float length = std::sqrt(v.x * v.x + v.y * v.y);
    return length < 1e-5f ? vec2(1.f, 0.f) : vec2(v.x / length, v.y / length);
}

vec3 UnitOr(const vec3& v)
{
    const float length = Length(v);
    return length < 1e-5f ? vec3(1.f, 0.f, 0.f) : v / length;
}

float Distance2D(const vec2& a, const vec2& b)
{
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y));
}

// Triangle indices lie flat, three to a triangle: corner 1 of triangle 4 is entry 13. The triangle
// number is not checked here, so callers must pass one that exists.
qint32 Corner(const Pattern& pattern, qint32 triangle, int k)
{
    return static_cast<qint32>(pattern.GetTriangleIndices()[3 * static_cast<std::size_t>(triangle) + k]);
}

bool HasCorner(const Pattern& pattern, qint32 triangle, qint32 v)
{
    return Corner(pattern, triangle, 0) == v || Corner(pattern, triangle, 1) == v || Corner(pattern, triangle, 2) == v;
}

// The pattern's neighbour of the triangle that has both vertices, or -1.
qint32 NeighbourAcross(const Pattern& pattern, qint32 triangle, qint32 a, qint32 b)
{
    // The neighbour table exists from PrepareTraceAdjacency until ReleaseTraceAdjacency clears it.
    // Outside that span the size test fails and every edge looks like a border.
    if (triangle < 0 || static_cast<std::size_t>(triangle) >= pattern.TriangleNeighbours.size())
        return -1;
    for (const qint32 t : pattern.TriangleNeighbours[static_cast<std::size_t>(triangle)]) {
        if (HasCorner(pattern, t, a) && HasCorner(pattern, t, b))
            return t;
    }
    return -1;
}

vec2 Rest(const Pattern& pattern, qint32 v)
{
    // The 2D mesh holds the cloth's unstretched shape, so rest lengths are measured between these
    // positions. A negative vertex number turns into a huge unsigned one, fails the bound and
    // gives the default vector.
    return static_cast<std::size_t>(v) < pattern.positions.size() ? pattern.positions[static_cast<std::size_t>(v)]
                                                                  : vec2();
}

vec3 Present(const Pattern& pattern, qint32 v)
{
    // The 3D positions lie flat, three floats to a vertex. The test on the last of the three also
    // catches a vertex number of -1, whose index wraps to the top of the unsigned range.
    const auto at = 3 * static_cast<std::size_t>(v);
    return at + 2 < pattern.positions3D.size()
               ? vec3(pattern.positions3D[at], pattern.positions3D[at + 1], pattern.positions3D[at + 2])
               : vec3();
}

// The apex relative to the edge from `from` to `to` in the pattern's 2D mesh: along the edge and
// (never negative) across it.
void ApexOffset(const Pattern& pattern, qint32 apex, qint32 from, qint32 to, float& along, float& across)
{
    // With `from` at (0,0), `to` at (4,0) and the apex at (1,-3), along is 1 and across is 3. The
    // side is dropped on purpose: callers choose it through the normal they multiply by across.
    const vec2 d = UnitOr(Rest(pattern, to) - Rest(pattern, from));
    const vec2 r = Rest(pattern, apex) - Rest(pattern, from);
    along = r.x * d.x + r.y * d.y;
    across = std::fabs(d.x * r.y - d.y * r.x);
}

void TakeBarycentric(TracePoint& goal, const TracePoint& in, const vec2& at)
{
    vec3 w;
    // Two weights are kept, those of corners 1 and 2; corner 0 takes what is left up to 1. A
    // triangle without usable barycentrics puts the goal on corner 0.
    if (!GetBarycentric2D(in.corners[0], in.corners[1], in.corners[2], at, w))
        w = vec3(1.f, 0.f, 0.f);
    goal.weights[0] = w.y;
    goal.weights[1] = w.z;
}

// The group travels with the triangle, so a traced vertex inherits the unfolding frame of the walk
// that reached it. Position, weights, corner, edge and state are left to the caller.
void TakeTriangle(TracePoint& goal, const TracePoint& from)
{
    goal.pattern = from.pattern;
    goal.triangle = from.triangle;
    for (int k = 0; k < 3; ++k) {
        goal.vertexIds[k] = from.vertexIds[k];
        goal.corners[k] = from.corners[k];
    }
    goal.group = from.group;
}

} // namespace detail_clothcontrollertrace

using namespace detail_clothcontrollertrace;

// ---- TracePoint ---------------------------------------------------------------------------------

bool TracePoint::ResolveInTriangle(TracePoint& goal) const
{
    // The goal's position must already be given in the frame of this triangle's corners. Corners
    // are tried before edges because a point on a corner also lies on two edges, and before the
    // interior because a snapped point must be marked as such.
    bool placed = false;
    for (int k = 0; k < 3 && !placed; ++k) {
        if (Distance2D(goal.position, corners[k]) < kCoincide) {
            goal.corner = k;
            goal.edge = -1;
            // Corner 0 is stored as weights (0,0), corner 1 as (1,0) and corner 2 as (0,1).
            goal.weights[0] = k == 1 ? 1.f : 0.f;
            goal.weights[1] = k == 2 ? 1.f : 0.f;
            goal.position = corners[k];
            placed = true;
        }
    }
    for (int k = 0; k < 3 && !placed; ++k) {
        float t = 0.f;
        // Edge k runs from corner k to corner (k+1)%3, so edge 2 closes the triangle from corner 2
        // back to corner 0. The crossing code uses the same numbering.
        const vec2 nearest = ClosestPointOnSegment2D(corners[k], corners[(k + 1) % 3], goal.position, t);
        if (Distance2D(nearest, goal.position) < kCoincide) {
            goal.edge = k;
            goal.corner = -1;
            TakeBarycentric(goal, *this, goal.position);
            goal.position = nearest;
            placed = true;
        }
    }
    if (!placed) {
        vec3 w;
        if (!GetBarycentric2D(corners[0], corners[1], corners[2], goal.position, w))
            w = vec3(1.f, 0.f, 0.f);
        // Strictly inside means all three weights are positive: (0.5,0.3,0.2) passes, while
        // (-0.2,0.7,0.5) fails because the last two add up to 1.2. The fallback (1,0,0) fails too,
        // so a degenerate triangle never claims an interior point.
        if (!(w.y + w.z < 1.f && w.y > 0.f && w.z > 0.f))
            return false;
        goal.weights[0] = w.y;
        goal.weights[1] = w.z;
    }
    TakeTriangle(goal, *this);
    // State 1 marks a vertex lying on the target surface. State 2 marks one that ran past the
    // garment's border or was extrapolated, and 0 one still to be placed, which is what
    // PredictApex looks for.
    goal.state = 1;
    return true;
}

// Unrolls the next triangle into the current frame: the shared edge keeps its place and the apex
// is laid out from the rest shape. Since edgeA to edgeB follows the winding of the triangle being
// left, the new apex falls on its outer side.
void TracePoint::EnterTriangle(Pattern* newPattern, qint32 newTriangle, qint32 va, qint32 vb, const vec2& edgeA,
                               const vec2& edgeB, qint32 newCorner, qint32 newEdge, const vec2& newPosition)
{
    // The edge's positions are often this point's own corners, overwritten below.
    const vec2 posA = edgeA;
    const vec2 posB = edgeB;
    const vec2 at = newPosition;
    const qint32 apex = newPattern->GetThirdVertex(newTriangle, va, vb);
    float along = 0.f;
    float across = 0.f;
    ApexOffset(*newPattern, apex, vb, va, along, across);
    const vec2 d = UnitOr(posA - posB);
    // The apex goes to the left of the direction from B to A. With A at (0,0), B at (4,0) and the
    // old triangle above them, an apex 1 along and 3 across from B lands at (3,-3), below the
    // edge.
    const vec2 apexPosition = posB + d * along + vec2(-d.y, d.x) * across;
    pattern = newPattern;
    triangle = newTriangle;
    // The shared edge always becomes edge 0, with vb as corner 0 and va as corner 1. Callers pass
    // newCorner and newEdge by this order, so changing it would break both crossing methods and
    // TurnAroundCorner.
    vertexIds[0] = vb;
    vertexIds[1] = va;
    vertexIds[2] = apex;
    corners[0] = posB;
    corners[1] = posA;
    corners[2] = apexPosition;
    position = at;
    corner = newCorner;
    edge = newEdge;
}

// Steps over the edge from corner i to corner j without moving the point, for a point that already
// touches that edge. j must follow i in the winding, or the next triangle would unroll on top of
// this one. `stopped` is set at a border but not cleared here, so the caller initialises it.
void TracePoint::CrossEdge(const ClothController& cloth, const Pattern* excluded, int i, int j, qint32 newCorner,
                           qint32 newEdge, TracePoint& goal, bool& stopped)
{
    Pattern* across = nullptr;
    qint32 va = -1;
    qint32 vb = -1;
    const qint32 next =
        cloth.FindTriangleAcrossEdge(pattern, triangle, vertexIds[i], vertexIds[j], excluded, across, va, vb);
    if (next >= 0) {
        EnterTriangle(across, next, va, vb, corners[i], corners[j], newCorner, newEdge, position);
        return;
    }
    // The garment ends here: the goal stays in this triangle's plane.
    stopped = true;
    TakeTriangle(goal, *this);
    // Beyond the border the weights leave the range 0 to 1, and PropagateTrace then places the
    // vertex in the continued plane of this last triangle.
    TakeBarycentric(goal, *this, goal.position);
    goal.corner = -1;
    goal.edge = -1;
    goal.state = 2;
}

// Tries to follow the straight line from the point to the goal through edge k. False means the
// line misses the edge and nothing has moved; true means the point entered the next triangle or,
// with `stopped` set, that the garment ended there.
bool TracePoint::CrossEdgeToward(const ClothController& cloth, const Pattern* excluded, int k, TracePoint& goal,
                                 bool& stopped)
{
    stopped = false;
    const vec2& from = corners[k];
    const vec2& to = corners[(k + 1) % 3];
    float t = 0.f;
    float s = 0.f;
    if (!IntersectLines2D(position, goal.position, from, to, t, s) || t < 0.f || t > 1.f)
        return false;
    // s runs along the edge and t along the walk. A crossing within kCoincide of an end is
    // accepted even if s is slightly outside 0 to 1; otherwise a walk through a vertex could slip
    // between two neighbouring edges.
    const vec2 crossing = from + (to - from) * s;
    const bool atFrom = Distance2D(crossing, from) < kCoincide;
    const bool atTo = Distance2D(crossing, to) < kCoincide;
    if (!atFrom && !atTo && !(s > 0.f && s < 1.f))
        return false;
    Pattern* across = nullptr;
    qint32 va = -1;
    qint32 vb = -1;
    const qint32 next =
        cloth.FindTriangleAcrossEdge(pattern, triangle, vertexIds[k], vertexIds[(k + 1) % 3], excluded, across, va, vb);
    if (next >= 0) {
        // `from` belongs to va and becomes corner 1 of the new triangle, `to` belongs to vb and
        // becomes corner 0. A crossing between them lies on edge 0, the shared one.
        const qint32 newCorner = atFrom ? 1 : (atTo ? 0 : -1);
        EnterTriangle(across, next, va, vb, from, to, newCorner, newCorner >= 0 ? -1 : 0, crossing);
        return true;
    }
    stopped = true;
    TakeTriangle(goal, *this);
    TakeBarycentric(goal, *this, goal.position);
    goal.corner = -1;
    goal.edge = -1;
    goal.state = 2;
    return true;
}

void TracePoint::TurnAroundCorner(const ClothController& cloth, const Pattern* excluded, TracePoint& goal,
                                  bool& stopped)
{
    // A failed check ends the walk through `stopped` and leaves the goal as it was, so its state
    // does not claim a placement.
    if (!vlAssert(corner >= 0 && corner < 3, __FILE__, __LINE__)) {
        stopped = true;
        return;
    }
    const int a = corner;
    const vec2 side = corners[(a + 1) % 3] - corners[a];
    const vec2 toGoal = goal.position - corners[a];
    // The sign tells on which side of the edge leaving the corner the goal lies. With the corner
    // at (0,0) and the next at (1,0), a goal at (1,-1) gives -1, so that edge is crossed; one at
    // (-1,1) gives 1, so the edge arriving at the corner is. The corner becomes number 1 in the
    // first case and 0 in the second.
    if (side.x * toGoal.y - side.y * toGoal.x < 0.f)
        CrossEdge(cloth, excluded, a, (a + 1) % 3, 1, -1, goal, stopped);
    else
        CrossEdge(cloth, excluded, (a + 2) % 3, a, 0, -1, goal, stopped);
}

// ---- ClothController ----------------------------------------------------------------------------

void ClothController::PrepareTraceAdjacency()
{
    // Builds the lookup tables that the walks and EdgeNumber read. It has to run before any
    // tracing, and the callers pair it with ReleaseTraceAdjacency once the laying is done.
    for (Pattern* pattern : patterns) {
        if (pattern == nullptr)
            continue;
        pattern->BuildEdgeTable(pattern->EdgeTable, pattern->EdgeTriangles, false);
        pattern->BuildTriangleNeighbours();
        // The triangles around each vertex are rebuilt when their count no longer matches the
        // vertices. ReleaseTraceAdjacency leaves this table in place, so a later trace can reuse
        // it.
        if (pattern->VertexTriangles.size() != pattern->GetVertexCount()) {
            pattern->VertexTriangles.assign(pattern->GetVertexCount(), {});
            const std::vector<quint32>& corners = pattern->GetTriangleIndices();
            for (std::size_t t = 0; 3 * t + 2 < corners.size(); ++t) {
                for (int k = 0; k < 3; ++k) {
                    if (corners[3 * t + k] < pattern->VertexTriangles.size())
                        pattern->VertexTriangles[corners[3 * t + k]].push_back(static_cast<qint32>(t));
                }
            }
        }
    }
    BuildSeamPartnerSets(true);
}

void ClothController::ReleaseTraceAdjacency()
{
    for (Pattern* pattern : patterns) {
        if (pattern == nullptr)
            continue;
        // Once these are cleared, NeighbourAcross and EdgeNumber answer -1 and no seam can be
        // crossed, so a trace after this point needs PrepareTraceAdjacency again.
        pattern->EdgeTable = HashTable();
        pattern->EdgeTriangles.clear();
        pattern->TriangleNeighbours.clear();
        pattern->SeamContactGroups.clear();
    }
}

// Looks first in the pattern's own mesh, then over a seam into another pattern. `across`,
// `acrossA` and `acrossB` name the found triangle's pattern and its vertices matching va and vb;
// the two vertex numbers are written just when the result is not -1.
qint32 ClothController::FindTriangleAcrossEdge(Pattern* pattern, qint32 triangle, qint32 va, qint32 vb,
                                               const Pattern* excluded, Pattern*& across, qint32& acrossA,
                                               qint32& acrossB) const
{
    across = nullptr;
    if (!vlAssert(pattern != nullptr, __FILE__, __LINE__))
        return -1;
    const qint32 own = NeighbourAcross(*pattern, triangle, va, vb);
    if (own >= 0) {
        across = pattern;
        acrossA = va;
        acrossB = vb;
        return own;
    }
    if (static_cast<std::size_t>(std::max(va, vb)) >= pattern->SeamContactGroups.size() || va < 0 || vb < 0)
        return -1;
    // The excluded pattern is the one being laid, which must not serve as its own ground. Selected
    // patterns are passed over too, and so is a seam that joins a pattern to itself.
    const auto usable = [&](const Pattern* other) {
        return other != nullptr && other != pattern && other != excluded && !other->IsSelected();
    };
    // A seam can be crossed where both ends of the edge have partners in the same pattern and
    // those partners share a triangle. If va meets vertex 10 of pattern 2 and vb meets its vertex
    // 11, the result is the first triangle of pattern 2 listed under both 10 and 11.
    for (const VertexKey& a : pattern->SeamContactGroups[static_cast<std::size_t>(va)]) {
        Pattern* other = PatternAtIndex(a.first);
        if (!usable(other))
            continue;
        for (const VertexKey& b : pattern->SeamContactGroups[static_cast<std::size_t>(vb)]) {
            if (b.first != a.first)
                continue;
            if (static_cast<std::size_t>(std::max(a.second, b.second)) >= other->VertexTriangles.size())
                continue;
            for (const qint32 ta : other->VertexTriangles[static_cast<std::size_t>(a.second)]) {
                for (const qint32 tb : other->VertexTriangles[static_cast<std::size_t>(b.second)]) {
                    if (ta == tb) {
                        across = other;
                        acrossA = a.second;
                        acrossB = b.second;
                        return ta;
                    }
                }
            }
        }
    }
    return -1;
}

// Walks straight from the walker to goal.position, unrolling one triangle after another into the
// walker's frame. The caller sets goal.position in that same frame first. The goal ends with state
// 1 on the surface or 2 past a border, and keeps its old state if the walk finds no way on.
void ClothController::TraceToPoint(const Pattern* excluded, const TracePoint& walker, TracePoint& goal) const
{
    TracePoint current = walker;
    // Each step crosses into another triangle; a degenerate mesh could keep a walk turning around
    // one vertex, so the walk ends after as many steps as the garment has triangles, twice over.
    std::size_t limit = 16;
    // One pattern of 500 triangles gives a limit of 16 + 1000 = 1016 steps. The count covers all
    // patterns because a walk may pass through seams into others.
    for (const Pattern* pattern : patterns) {
        if (pattern != nullptr)
            limit += 2 * pattern->GetTriangleCount();
    }
    for (std::size_t step = 0; step < limit; ++step) {
        if (current.ResolveInTriangle(goal))
            return;
        bool stopped = false;
        TracePoint next = current;
        // From a corner, the opposite edge is the one the walk can properly cross, since the other
        // two edges meet at the point itself. If the line misses it, the goal lies outside the
        // corner's angle and the walk turns around the vertex.
        if (next.corner >= 0) {
            if (!next.CrossEdgeToward(*this, excluded, (next.corner + 1) % 3, goal, stopped))
                next.TurnAroundCorner(*this, excluded, goal, stopped);
        } else if (next.edge >= 0) {
            const int e = next.edge;
            // The two edges the point is not on are tried first; if both are missed, the goal lies
            // behind the point's own edge and the walk steps over it. A stop also returns true,
            // which keeps the second call from clearing `stopped`.
            if (!next.CrossEdgeToward(*this, excluded, (e + 1) % 3, goal, stopped) &&
                !next.CrossEdgeToward(*this, excluded, (e + 2) % 3, goal, stopped))
                next.CrossEdge(*this, excluded, e, (e + 1) % 3, -1, 0, goal, stopped);
        } else {
            bool crossed = false;
            // An interior point may leave through any of the three edges. If none is crossed there
            // is no direction to go on, and the goal stays unplaced.
            for (int k = 0; k < 3 && !crossed; ++k)
                crossed = next.CrossEdgeToward(*this, excluded, k, goal, stopped);
            if (!crossed)
                return;
        }
        if (stopped)
            return;
        current = next;
    }
}

// Writes a first guess of the apex position from its rest offset to a and b, whose positions must
// share one frame. The state stays 0 until TraceToPoint settles it. An apex already placed gives
// -1, so its position is not overwritten.
qint32 ClothController::PredictApex(const Pattern& pattern, qint32 triangle, qint32 a, qint32 b, bool keepHandedness,
                                    std::vector<TracePoint>& points) const
{
    const qint32 apex = pattern.GetThirdVertex(triangle, a, b);
    if (apex < 0 || static_cast<std::size_t>(apex) >= points.size() ||
        points[static_cast<std::size_t>(apex)].state != 0)
        return -1;
    float along = 0.f;
    float across = 0.f;
    ApexOffset(pattern, apex, a, b, along, across);
    const vec2& pa = points[static_cast<std::size_t>(a)].position;
    const vec2 d = UnitOr(points[static_cast<std::size_t>(b)].position - pa);
    // With a at (0,0), b at (4,0) and an offset of 1 along and 3 across, the apex goes to (1,3)
    // when handedness is kept and to (1,-3) when the piece is laid mirrored.
    const vec2 n = keepHandedness ? vec2(-d.y, d.x) : vec2(d.y, -d.x);
    points[static_cast<std::size_t>(apex)].position = pa + d * along + n * across;
    return apex;
}

qint32 ClothController::PredictApexAcrossEdge(const Pattern& pattern, qint32 triangle, qint32 a, qint32 b,
                                              bool keepHandedness, std::vector<TracePoint>& points) const
{
    const qint32 neighbour = NeighbourAcross(pattern, triangle, a, b);
    if (neighbour < 0)
        return -1;
    const TracePoint& pa = points[static_cast<std::size_t>(a)];
    const TracePoint& pb = points[static_cast<std::size_t>(b)];
    // One end must lie on the surface, because the walk to the apex starts there. Both must be of
    // one group, because each group has its own unfolding frame and positions from two frames
    // cannot be combined.
    if ((pa.state != 1 && pb.state != 1) || pa.group != pb.group)
        return -1;
    // The neighbour runs along the shared edge the other way round, so b comes before a. That puts
    // its apex on the far side of the edge instead of back over the current triangle.
    return PredictApex(pattern, neighbour, b, a, keepHandedness, points);
}

// Places a vertex the surface walk could not reach, in 3D and from the present shape of the
// triangle beside it. That triangle's three corners must already have their final 3D positions.
qint32 ClothController::ExtrapolateApex(Pattern& pattern, qint32 triangle, qint32 a, qint32 b,
                                        std::vector<TracePoint>& points) const
{
    const qint32 neighbour = NeighbourAcross(pattern, triangle, a, b);
    if (neighbour < 0)
        return -1;
    const qint32 apex = pattern.GetThirdVertex(neighbour, a, b);
    if (apex < 0 || static_cast<std::size_t>(apex) >= points.size() ||
        points[static_cast<std::size_t>(apex)].state != 0)
        return -1;
    // Marked as placed before its position is computed, so the same vertex reached later through
    // another triangle is left alone.
    points[static_cast<std::size_t>(apex)].state = 2;
    const qint32 c[3] = {Corner(pattern, triangle, 0), Corner(pattern, triangle, 1), Corner(pattern, triangle, 2)};
    vec3 w;
    if (!GetBarycentric2D(Rest(pattern, c[0]), Rest(pattern, c[1]), Rest(pattern, c[2]), Rest(pattern, apex), w))
        w = vec3(1.f, 0.f, 0.f);
    // x is the apex's rest position carried over flatly by the present triangle. It serves as a
    // direction: from each corner the apex is set at its rest distance towards x, and the three
    // results are averaged. If the triangle is undistorted all three agree with x; if it is
    // stretched, the average tempers the stretch.
    const vec3 x = Present(pattern, c[0]) * w.x + Present(pattern, c[1]) * w.y + Present(pattern, c[2]) * w.z;
    vec3 sum;
    for (const qint32 k : c) {
        const float restDistance = Distance2D(Rest(pattern, apex), Rest(pattern, k));
        sum += Present(pattern, k) + UnitOr(x - Present(pattern, k)) * restDistance;
    }
    const vec3 placed = sum / 3.f;
    const auto at = 3 * static_cast<std::size_t>(apex);
    if (at + 2 < pattern.positions3D.size()) {
        pattern.positions3D[at] = placed.x;
        pattern.positions3D[at + 1] = placed.y;
        pattern.positions3D[at + 2] = placed.z;
    }
    return apex;
}

// Works in three passes whose order matters: walk over the target surface, turn the trace points
// into 3D positions, then extrapolate what lies beyond. The caller places the starting triangles'
// corners, queues those triangles and marks them visited. `visited` holds one entry per triangle
// of the moving pattern.
void ClothController::PropagateTrace(Pattern& moving, std::vector<TracePoint>& points, std::vector<quint8>& visited,
                                     std::deque<qint32>& queue, bool keepHandedness, float offsetSide) const
{
    std::deque<qint32> extrapolation;
    const auto stateOf = [&](qint32 v) { return points[static_cast<std::size_t>(v)].state; };
    while (!queue.empty()) {
        const qint32 row = queue.front();
        queue.pop_front();
        for (int i = 1; i <= 3; ++i) {
            const qint32 a = Corner(moving, row, i - 1);
            const qint32 b = Corner(moving, row, i % 3);
            const qint32 neighbour = NeighbourAcross(moving, row, a, b);
            if (neighbour < 0 || visited[static_cast<std::size_t>(neighbour)] != 0)
                continue;
            const qint32 apex = PredictApexAcrossEdge(moving, row, a, b, keepHandedness, points);
            vlAssert(stateOf(a) != 0 && stateOf(b) != 0, __FILE__, __LINE__);
            if (apex >= 0) {
                // The walk needs a start on the surface. PredictApexAcrossEdge has just made sure
                // that a or b has state 1, and both are corners of the neighbour, so the loop
                // finds one and the initial choice is replaced.
                qint32 start = Corner(moving, neighbour, 2);
                for (int k = 0; k < 3; ++k) {
                    const qint32 v = Corner(moving, neighbour, k);
                    if (v != apex && stateOf(v) == 1) {
                        start = v;
                        break;
                    }
                }
                const TracePoint walker = points[static_cast<std::size_t>(start)];
                TraceToPoint(&moving, walker, points[static_cast<std::size_t>(apex)]);
                vlAssert(visited[static_cast<std::size_t>(neighbour)] == 0 && !(stateOf(a) == 2 && stateOf(b) == 2),
                         __FILE__, __LINE__);
            }
            // With both ends of the edge past the border there is no surface to follow. The
            // neighbour stays unvisited on purpose, so the last pass can still reach it from this
            // row.
            if (stateOf(a) == 2 && stateOf(b) == 2) {
                extrapolation.push_back(row);
                continue;
            }
            const qint32 x = Corner(moving, neighbour, (i + 1) % 3);
            const qint32 y = Corner(moving, neighbour, (i + 2) % 3);
            const qint32 z = Corner(moving, neighbour, i % 3);
            const qint32 group = points[static_cast<std::size_t>(x)].group;
            // x, y and z together are the neighbour's three corners. The spreading goes on through
            // it when x is placed and one of the others lies on the surface in the same group;
            // otherwise the neighbour is marked visited but not queued, and the walk ends there.
            const bool joined =
                stateOf(x) != 0 && ((stateOf(y) == 1 && points[static_cast<std::size_t>(y)].group == group) ||
                                    (stateOf(z) == 1 && points[static_cast<std::size_t>(z)].group == group));
            visited[static_cast<std::size_t>(neighbour)] = 1;
            if (joined)
                queue.push_back(neighbour);
        }
    }
    // Placement on the target surface, standing off it by half the two cloths' thicknesses: each
    // vertex by the thickness of the piece it landed on.
    for (std::size_t v = 0; v < points.size(); ++v) {
        const TracePoint& point = points[v];
        if ((point.state != 1 && point.state != 2) || point.pattern == nullptr)
            continue;
        // With thicknesses of 1 and 0.5, a side of 1 gives an offset of 0.75, -1 gives -0.75 on
        // the other face, and 0 leaves the vertex on the surface itself.
        const float offset = offsetSide * (point.pattern->SimulationThickness + moving.SimulationThickness) / 2.f;
        const vec3 p0 = Present(*point.pattern, point.vertexIds[0]);
        const vec3 p1 = Present(*point.pattern, point.vertexIds[1]);
        const vec3 p2 = Present(*point.pattern, point.vertexIds[2]);
        // The normal follows the order of vertexIds, not the mesh's triangle list. EnterTriangle
        // keeps that order turning the same way from triangle to triangle, so the offset does not
        // change sides along a walk.
        const vec3 normal = UnitOr(Cross(p1 - p0, p2 - p0));
        const vec3 placed = p0 + (p1 - p0) * point.weights[0] + (p2 - p0) * point.weights[1] + normal * offset;
        if (3 * v + 2 < moving.positions3D.size()) {
            moving.positions3D[3 * v] = placed.x;
            moving.positions3D[3 * v + 1] = placed.y;
            moving.positions3D[3 * v + 2] = placed.z;
        }
    }
    // Each triangle with all corners placed is a possible start for extrapolating. This has to
    // follow the placement above, because ExtrapolateApex reads the corners' new 3D positions.
    // Rows queued twice do no harm: their neighbours are visited after the first time.
    for (qint32 t = 0; t < static_cast<qint32>(moving.GetTriangleCount()); ++t) {
        if (stateOf(Corner(moving, t, 0)) != 0 && stateOf(Corner(moving, t, 1)) != 0 &&
            stateOf(Corner(moving, t, 2)) != 0)
            extrapolation.push_back(t);
    }
    while (!extrapolation.empty()) {
        const qint32 row = extrapolation.front();
        extrapolation.pop_front();
        for (int k = 0; k < 3; ++k) {
            const qint32 a = Corner(moving, row, k);
            const qint32 b = Corner(moving, row, (k + 1) % 3);
            const qint32 neighbour = NeighbourAcross(moving, row, a, b);
            if (neighbour < 0 || visited[static_cast<std::size_t>(neighbour)] != 0)
                continue;
            // The result is not needed: if the apex was already placed, the neighbour has all its
            // corners and can be spread from just the same.
            ExtrapolateApex(moving, row, a, b, points);
            visited[static_cast<std::size_t>(neighbour)] = 1;
            extrapolation.push_back(neighbour);
        }
    }
}

// ---- Gluing one pattern onto another ------------------------------------------------------------

void ClothController::Glue(const ParametricPoint& target, const ParametricPoint& moving)
{
    // Stopping a running simulation also restores the saved folding states, so the gluing works on
    // the patterns' own flags. If nothing is running the call does nothing.
    SetSimulating(false);
    GluePattern(target, moving);
}

void ClothController::GluePattern(const ParametricPoint& target, const ParametricPoint& moving)
{
    Pattern* onto = target.pattern;
    Pattern* piece = moving.pattern;
    // Everything is checked before the undo record and the tables, so a refused call leaves no
    // trace. A pattern cannot be glued onto itself, and both points need an existing triangle.
    if (onto == nullptr || piece == nullptr || onto == piece || target.triangleIndex < 0 || moving.triangleIndex < 0 ||
        static_cast<std::size_t>(target.triangleIndex) >= onto->GetTriangleCount() ||
        static_cast<std::size_t>(moving.triangleIndex) >= piece->GetTriangleCount())
        return;
    RecordClothShapeUndo(0);
    PrepareTraceAdjacency();
    const qint32 tt = target.triangleIndex;
    const qint32 mt = moving.triangleIndex;
    const qint32 tv[3] = {Corner(*onto, tt, 0), Corner(*onto, tt, 1), Corner(*onto, tt, 2)};
    const qint32 mv[3] = {Corner(*piece, mt, 0), Corner(*piece, mt, 1), Corner(*piece, mt, 2)};

    // The unfolding frame: the target triangle's corner 0 in its 2D mesh, x towards corner 1.
    const vec2 origin = Rest(*onto, tv[0]);
    const vec2 frameX = UnitOr(Rest(*onto, tv[1]) - origin);
    const vec2 frameY(-frameX.y, frameX.x);
    // With the origin at (2,1) and corner 1 at (2,5), frameX is (0,1) and frameY is (-1,0), so the
    // mesh point (1,4) becomes (3,1).
    const auto toFrame = [&](const vec2& q) {
        const vec2 d = q - origin;
        return vec2(d.x * frameX.x + d.y * frameX.y, d.x * frameY.x + d.y * frameY.y);
    };

    const vec3 n = UnitOr(onto->GetTriangleNormal(tt));
    // x3 and y3 are the 3D counterparts of frameX and frameY: both x axes run from corner 0 to
    // corner 1. That lets a 3D direction in the target's plane be read directly as a direction in
    // the unfolding frame.
    const vec3 x3 = UnitOr(Present(*onto, tv[1]) - Present(*onto, tv[0]));
    const vec3 y3 = UnitOr(Cross(n, x3));
    // Triangles facing the same way keep their winding when laid down. If they face opposite ways,
    // the piece is unrolled mirrored, so it lies with its other face to the target.
    const bool keepHandedness = Dot(onto->GetTriangleNormal(tt), piece->GetTriangleNormal(mt)) >= 0.f;

    const vec3& mw = moving.weights;
    // The piece is anchored at a corner of its triangle: an exact weight of 1 in x or y picks
    // corner 0 or 1, and anything else takes corner 2.
    const int c = mw.x == 1.f ? 0 : (mw.y == 1.f ? 1 : 2);
    const int c1 = (c + 1) % 3;
    const int c2 = (c + 2) % 3;

    const vec3& tw = target.weights;
    const vec2 p = toFrame(Rest(*onto, tv[0]) * tw.x + Rest(*onto, tv[1]) * tw.y + Rest(*onto, tv[2]) * tw.z);

    std::vector<TracePoint> points(piece->GetVertexCount());
    TracePoint& seed = points[static_cast<std::size_t>(mv[c])];
    seed.pattern = onto;
    seed.triangle = tt;
    for (int k = 0; k < 3; ++k) {
        seed.vertexIds[k] = tv[k];
        seed.corners[k] = toFrame(Rest(*onto, tv[k]));
    }
    seed.position = p;
    seed.weights[0] = tw.y;
    seed.weights[1] = tw.z;
    seed.corner = tw.x == 1.f ? 0 : (tw.y == 1.f ? 1 : (tw.z == 1.f ? 2 : -1));
    // A zero weight puts the point on the edge opposite that corner: (0,0.4,0.6) is on edge 1,
    // (0.4,0,0.6) on edge 2 and (0.4,0.6,0) on edge 0. At a corner an edge is set as well, but
    // TraceToPoint looks at the corner first.
    seed.edge = tw.x == 0.f ? 1 : (tw.y == 0.f ? 2 : (tw.z == 0.f ? 0 : -1));
    seed.state = 1;
    seed.group = 0;

    // The second corner: along the moving edge as it lies over the target plane, at its rest length.
    vec3 e = Present(*piece, mv[c1]) - Present(*piece, mv[c]);
    // The part of the edge along the normal is removed, which leaves its direction as seen from
    // straight above the target. An edge standing upright on the target leaves nothing, and the x
    // axis is used instead.
    e = e - n * Dot(e, n);
    const vec2 along(Dot(e, x3), Dot(e, y3));
    const float length = std::sqrt(along.x * along.x + along.y * along.y);
    const vec2 direction = length <= 1e-5f ? vec2(1.f, 0.f) : vec2(along.x / length, along.y / length);
    const float rest = Distance2D(Rest(*piece, mv[c1]), Rest(*piece, mv[c]));
    points[static_cast<std::size_t>(mv[c1])].position = p + direction * rest;
    TraceToPoint(piece, TracePoint(seed), points[static_cast<std::size_t>(mv[c1])]);

    // The corners go in as c, then c1, following the piece's own winding. In the opposite order,
    // keepHandedness would put the third corner on the wrong side.
    const qint32 apex = PredictApex(*piece, mt, mv[c], mv[c1], keepHandedness, points);
    vlAssert(apex == mv[c2], __FILE__, __LINE__);
    // The walk starts at the anchor corner, which is known to lie on the surface, while the second
    // corner may have ended past a border.
    if (apex >= 0)
        TraceToPoint(piece, TracePoint(points[static_cast<std::size_t>(mv[c])]),
                     points[static_cast<std::size_t>(apex)]);

    std::vector<quint8> visited(piece->GetTriangleCount(), 0);
    visited[static_cast<std::size_t>(mt)] = 1;
    std::deque<qint32> queue{mt};
    // The glued piece lies on the side the target's triangle normals point to.
    PropagateTrace(*piece, points, visited, queue, keepHandedness, 1.f);

    PatternList shaped;
    shaped.push_back(piece);
    UpdatePatternShapes(shaped);
    ReleaseTraceAdjacency();
}

// ---- Superimposing patterns along their seams ---------------------------------------------------

namespace detail_clothcontrollertrace {

// The edge's number in the pattern's edge table, or -1.
qint32 EdgeNumber(const Pattern& pattern, qint32 a, qint32 b)
{
    ElementInfo found;
    // The number must also index EdgeTriangles, since callers go straight from it to the triangles
    // beside the edge.
    if (a < 0 || b < 0 || !pattern.EdgeTable.Find(static_cast<quint32>(a), static_cast<quint32>(b), found) ||
        found.value < 0 || static_cast<std::size_t>(found.value) >= pattern.EdgeTriangles.size())
        return -1;
    return found.value;
}

Pattern* PatternOfSeam(const SeamLine& seam)
{
    return seam.shape != nullptr ? seam.shape->GetPattern() : nullptr;
}

// R (own - c) + c + T: where an own point lands under the candidate turn about the pivot and the
// mean seam offset.
vec3 Turned(const Matrix4& rotation, const vec3& own, const vec3& pivot, const vec3& offset)
{
    return rotation.TransformVector(own - pivot) + pivot + offset;
}

} // namespace detail_clothcontrollertrace

// For each selected pattern with seams to unselected ones, this estimates how it would meet its
// partners, picks a pair of seam triangles to decide the facing, and lays it with
// LayPatternAlongSeams. A pattern that gives no usable seam edge is skipped and keeps its
// position.
void ClothController::SuperimposeSelectedPatterns(int mode)
{
    RecordClothShapeUndo(0);
    PrepareTraceAdjacency();
    PatternList changed;
    for (std::size_t index = 0; index < patterns.size(); ++index) {
        Pattern* pattern = patterns[index];
        if (pattern == nullptr || !pattern->IsSelected())
            continue;
        // The seams to unselected patterns, each as its side on this pattern and its partner side.
        std::vector<const SeamLine*> own;
        std::vector<const SeamLine*> partner;
        for (const SeamLinePair* pair : seamLinePairs) {
            if (pair == nullptr || pair->first.meshPointIndexes.size() < 2 || pair->second.meshPointIndexes.size() < 2)
                continue;
            const Pattern* first = PatternOfSeam(pair->first);
            const Pattern* second = PatternOfSeam(pair->second);
            if (first == nullptr || second == nullptr)
                continue;
            // The partner has to stay put and belong to this controller to serve as ground. A seam
            // between two parts of the same pattern drops out here, because that pattern is
            // selected.
            if (first == pattern && !second->IsSelected() && IndexOfPattern(second) >= 0) {
                own.push_back(&pair->first);
                partner.push_back(&pair->second);
            } else if (second == pattern && !first->IsSelected() && IndexOfPattern(first) >= 0) {
                // The sides are swapped so that `own` and `partner` stay parallel: entry g of both
                // belongs to the same seam.
                own.push_back(&pair->second);
                partner.push_back(&pair->first);
            }
        }
        if (own.empty())
            continue;
        const auto pointCount = [&](std::size_t g) {
            // Points are matched by index, so a seam with 12 points on one side and 10 on the
            // other is compared over the first 10.
            return std::min(own[g]->meshPointIndexes.size(), partner[g]->meshPointIndexes.size());
        };
        const auto ownPoint = [&](std::size_t g, std::size_t k) {
            return Present(*pattern, own[g]->meshPointIndexes[k]);
        };
        const auto partnerPoint = [&](std::size_t g, std::size_t k) {
            return Present(*PatternOfSeam(*partner[g]), partner[g]->meshPointIndexes[k]);
        };

        const vec3 pivot = pattern->GetPosition();
        vec3 offset;
        std::size_t count = 0;
        for (std::size_t g = 0; g < own.size(); ++g) {
            for (std::size_t k = 0; k < pointCount(g); ++k) {
                offset += partnerPoint(g, k) - ownPoint(g, k);
                ++count;
            }
        }
        // Each collected seam has at least two points on both sides, so a zero count cannot come
        // from the loops above; the check guards the division below.
        if (!vlAssert(count > 0, __FILE__, __LINE__))
            continue;
        offset = offset / static_cast<float>(count);

        // The quarter turn that brings the seam points nearest their partners; the first of equal
        // ones (x turn outermost), so the identity wins when all are alike.
        constexpr float kQuarter = 3.1415927f / 2.f;
        // This turn is for comparing alone: it decides which edge, which triangles and which
        // handedness fit best. The pattern itself is not turned by it, since its final shape comes
        // from the trace.
        Matrix4 best;
        float bestCost = 3.4028235e38f;
        for (int a = 0; a < 4; ++a) {
            for (int b = 0; b < 4; ++b) {
                for (int d = 0; d < 4; ++d) {
                    Matrix4 rx;
                    Matrix4 ry;
                    Matrix4 rz;
                    RotationMatrix4FromAxisAngle(rx, static_cast<float>(a) * kQuarter, vec3(1.f, 0.f, 0.f));
                    RotationMatrix4FromAxisAngle(ry, static_cast<float>(b) * kQuarter, vec3(0.f, 1.f, 0.f));
                    RotationMatrix4FromAxisAngle(rz, static_cast<float>(d) * kQuarter, vec3(0.f, 0.f, 1.f));
                    const Matrix4 rotation = rx * ry * rz;
                    float cost = 0.f;
                    for (std::size_t g = 0; g < own.size(); ++g) {
                        for (std::size_t k = 0; k < pointCount(g); ++k)
                            cost += Length(Turned(rotation, ownPoint(g, k), pivot, offset) - partnerPoint(g, k));
                    }
                    if (cost < bestCost) {
                        bestCost = cost;
                        best = rotation;
                    }
                }
            }
        }

        // The seam edge, a mesh edge on both sides, that lands nearest its partner under that turn.
        std::size_t edgeSeam = 0;
        std::size_t edgeAt = 0;
        qint32 ownEdge = -1;
        qint32 partnerEdge = -1;
        float edgeDistance = 3.4028235e38f;
        for (std::size_t g = 0; g < own.size(); ++g) {
            const Pattern& other = *PatternOfSeam(*partner[g]);
            for (std::size_t j = 0; j + 1 < pointCount(g); ++j) {
                const qint32 pe =
                    EdgeNumber(other, partner[g]->meshPointIndexes[j], partner[g]->meshPointIndexes[j + 1]);
                const qint32 oe = EdgeNumber(*pattern, own[g]->meshPointIndexes[j], own[g]->meshPointIndexes[j + 1]);
                if (pe < 0 || oe < 0)
                    continue;
                // An edge is rated by its first point. Equal distances keep the earlier edge,
                // because the comparison is strict.
                const float distance = Length(Turned(best, ownPoint(g, j), pivot, offset) - partnerPoint(g, j));
                if (distance < edgeDistance) {
                    edgeDistance = distance;
                    edgeSeam = g;
                    edgeAt = j;
                    ownEdge = oe;
                    partnerEdge = pe;
                }
            }
        }
        // Seams whose points are no mesh edges on both sides give nothing to lay the pattern from:
        // it stays where it is.
        if (ownEdge < 0)
            continue;
        const Pattern& other = *PatternOfSeam(*partner[edgeSeam]);
        const qint32 o0 = own[edgeSeam]->meshPointIndexes[edgeAt];
        const qint32 o1 = own[edgeSeam]->meshPointIndexes[edgeAt + 1];
        const qint32 p0 = partner[edgeSeam]->meshPointIndexes[edgeAt];
        const qint32 p1 = partner[edgeSeam]->meshPointIndexes[edgeAt + 1];

        // The triangles beside that edge, one on each side, whose third corners land nearest.
        qint32 bestOwnTriangle = -1;
        qint32 bestPartnerTriangle = -1;
        qint32 apexOwn = -1;
        qint32 apexPartner = -1;
        float apexDistance = 3.4028235e38f;
        for (const qint32 td : other.EdgeTriangles[static_cast<std::size_t>(partnerEdge)]) {
            const qint32 g = other.GetThirdVertex(td, p0, p1);
            for (const qint32 to : pattern->EdgeTriangles[static_cast<std::size_t>(ownEdge)]) {
                const qint32 l = pattern->GetThirdVertex(to, o0, o1);
                const float distance = Length(Turned(best, Present(*pattern, l), pivot, offset) - Present(other, g));
                if (distance < apexDistance) {
                    apexDistance = distance;
                    bestPartnerTriangle = td;
                    bestOwnTriangle = to;
                    apexPartner = g;
                    apexOwn = l;
                }
            }
        }
        if (bestOwnTriangle < 0)
            continue;
        // Facing and side are both judged after the turn, so the pattern's present orientation in
        // the scene does not distort them.
        const bool sameFacing = Dot(best.TransformVector(UnitOr(pattern->GetTriangleNormal(bestOwnTriangle))),
                                    UnitOr(other.GetTriangleNormal(bestPartnerTriangle))) > 0.f;
        const vec3 ownMiddle = (Present(*pattern, o0) + Present(*pattern, o1)) * 0.5f;
        const vec3 partnerMiddle = (Present(other, p0) + Present(other, p1)) * 0.5f;
        const bool oppositeSides = Dot(best.TransformVector(Present(*pattern, apexOwn) - ownMiddle),
                                       Present(other, apexPartner) - partnerMiddle) < 0.f;
        // Two pieces side by side and facing the same way lie on opposite sides of the seam, which
        // gives false: the pattern is mirrored and folds over the seam onto its partner. Two
        // already on the same side and facing the same way give true and keep their winding.
        bool keepHandedness = sameFacing != oppositeSides;
        // Mode 2 takes the other hand, so the triangles along the seam unroll to the opposite side
        // of the seam edge.
        if (mode == 2)
            keepHandedness = !keepHandedness;

        LayPatternAlongSeams(*pattern, own, partner, keepHandedness, mode);
        PushPatternPositionsToSolver(static_cast<qint32>(index), false, true);
        changed.push_back(pattern);
    }
    // Reached also when some patterns were skipped, since the loop continues rather than returns.
    // The tables are therefore released in every case, after the last trace has used them.
    UpdatePatternShapes(changed);
    ReleaseTraceAdjacency();
}

void ClothController::LayPatternAlongSeams(Pattern& pattern, const std::vector<const SeamLine*>& ownSeams,
                                           const std::vector<const SeamLine*>& partnerSeams, bool keepHandedness,
                                           int mode)
{
    std::vector<TracePoint> points(pattern.GetVertexCount());
    std::vector<quint8> visited(pattern.GetTriangleCount(), 0);
    std::deque<qint32> queue;
    const std::size_t seams = std::min(ownSeams.size(), partnerSeams.size());

    // Every own seam point starts on its partner, in the frame of its seam: the partner's first
    // point at the origin, x along that point's first triangle's next edge.
    for (std::size_t g = 0; g < seams; ++g) {
        Pattern* other = PatternOfSeam(*partnerSeams[g]);
        const std::vector<qint32>& across = partnerSeams[g]->meshPointIndexes;
        const std::vector<qint32>& along = ownSeams[g]->meshPointIndexes;
        if (other == nullptr || across.empty())
            continue;
        // Any triangle touching the vertex will do as a starting place, so the first is taken. A
        // vertex without triangles gives -1 and its seam point is not seeded.
        const auto firstTriangle = [other](qint32 v) {
            return v >= 0 && static_cast<std::size_t>(v) < other->VertexTriangles.size() &&
                           !other->VertexTriangles[static_cast<std::size_t>(v)].empty()
                       ? other->VertexTriangles[static_cast<std::size_t>(v)].front()
                       : qint32(-1);
        };
        const qint32 o = across.front();
        const qint32 t = firstTriangle(o);
        if (t < 0)
            continue;
        int at = 0;
        while (at < 2 && Corner(*other, t, at) != o)
            ++at;
        const qint32 h = Corner(*other, t, (at + 1) % 3);
        const vec2 origin = Rest(*other, o);
        // One frame serves the whole seam, so all seeds of group g can be combined with each
        // other. Another seam has another origin and axis, which is why the group is compared
        // before any prediction.
        const vec2 frameX = UnitOr(Rest(*other, h) - origin);
        const vec2 frameY(-frameX.y, frameX.x);
        const auto toFrame = [&](const vec2& q) {
            const vec2 d = q - origin;
            return vec2(d.x * frameX.x + d.y * frameX.y, d.x * frameY.x + d.y * frameY.y);
        };
        for (std::size_t k = 0; k < across.size() && k < along.size(); ++k) {
            const qint32 v = along[k];
            const qint32 triangle = firstTriangle(across[k]);
            if (v < 0 || static_cast<std::size_t>(v) >= points.size() || triangle < 0)
                continue;
            int start = 0;
            while (start < 2 && Corner(*other, triangle, start) != across[k])
                ++start;
            // A vertex shared by two seams keeps the seed of the later one. The edge beside it in
            // the earlier seam then has ends of different groups and does not start a prediction.
            TracePoint& seed = points[static_cast<std::size_t>(v)];
            seed.pattern = other;
            seed.triangle = triangle;
            for (int c = 0; c < 3; ++c) {
                // The corners are rotated so that the partner vertex comes first and the winding
                // is kept: for triangle (7,3,9) and vertex 3, start is 1 and the order becomes 3,
                // 9, 7. Corner 0 with weights (0,0) then describes the seed exactly.
                seed.vertexIds[c] = Corner(*other, triangle, (start + c) % 3);
                seed.corners[c] = toFrame(Rest(*other, seed.vertexIds[c]));
            }
            seed.position = seed.corners[0];
            seed.weights[0] = 0.f;
            seed.weights[1] = 0.f;
            seed.corner = 0;
            seed.edge = -1;
            seed.state = 1;
            seed.group = static_cast<qint32>(g);
        }
    }

    // The triangles along the seams whose apexes can be foreseen from their seeded sides start the
    // spreading.
    for (std::size_t g = 0; g < seams; ++g) {
        const std::vector<qint32>& along = ownSeams[g]->meshPointIndexes;
        for (std::size_t j = 0; j + 1 < along.size(); ++j) {
            const qint32 edge = EdgeNumber(pattern, along[j], along[j + 1]);
            if (edge < 0)
                continue;
            for (const qint32 triangle : pattern.EdgeTriangles[static_cast<std::size_t>(edge)]) {
                const qint32 apex = pattern.GetThirdVertex(triangle, along[j], along[j + 1]);
                int at = 0;
                while (at < 2 && Corner(pattern, triangle, at) != apex)
                    ++at;
                // a and b follow the apex in the triangle's winding, as PredictApex expects. In
                // triangle (4,8,6) with seam edge 8-6 the apex is 4, a is 8 and b is 6, whichever
                // way the seam runs.
                const qint32 a = Corner(pattern, triangle, (at + 1) % 3);
                const qint32 b = Corner(pattern, triangle, (at + 2) % 3);
                const TracePoint& pa = points[static_cast<std::size_t>(a)];
                const TracePoint& pb = points[static_cast<std::size_t>(b)];
                // An apex that is itself a seam point is already seeded, so PredictApex answers -1
                // and the triangle is not queued. With all its corners placed it can still start
                // the extrapolation later.
                if (apex >= 0 && pa.state == 1 && pb.state == 1 && pa.group == pb.group &&
                    PredictApex(pattern, triangle, a, b, keepHandedness, points) == apex) {
                    TraceToPoint(&pattern, TracePoint(pa), points[static_cast<std::size_t>(apex)]);
                    queue.push_back(triangle);
                }
                // Marked whether or not it was queued, so the spreading does not enter a seam
                // triangle again from its other edges.
                visited[static_cast<std::size_t>(triangle)] = 1;
            }
        }
    }

    // Mode 0 lays the pattern on the side the traced normals point to and mode 1 on the opposite
    // side. Any other mode puts it right on the partner's surface with no gap.
    const float side = mode == 0 ? 1.f : (mode == 1 ? -1.f : 0.f);
    PropagateTrace(pattern, points, visited, queue, keepHandedness, side);
}

} // namespace Velira
