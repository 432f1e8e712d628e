// Tracing a pattern over the surface of others: its mesh is unrolled over the target triangles
// vertex by vertex, each edge keeping its rest length along the surface, and every vertex ends on a
// point of a target triangle (a TracePoint) from which its 3D position follows.

#include "engine/cloth/ClothController.h"

#include "engine/cloth/TracePoint.h"
#include "engine/core/Assert.h"
#include "engine/core/math/GeometricQueries.h"
#include "engine/pattern/line/ParametricPoint.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/piece/PatternList.h"

#include <cmath>

namespace Velira {

namespace detail_clothcontrollertrace {

constexpr float kCoincide = 0.001f;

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
    return static_cast<std::size_t>(v) < pattern.positions.size() ? pattern.positions[static_cast<std::size_t>(v)]
                                                                  : vec2();
}

vec3 Present(const Pattern& pattern, qint32 v)
{
    const auto at = 3 * static_cast<std::size_t>(v);
    return at + 2 < pattern.positions3D.size()
               ? vec3(pattern.positions3D[at], pattern.positions3D[at + 1], pattern.positions3D[at + 2])
               : vec3();
}

// The apex relative to the edge from `from` to `to` in the pattern's 2D mesh: along the edge and
// (never negative) across it.
void ApexOffset(const Pattern& pattern, qint32 apex, qint32 from, qint32 to, float& along, float& across)
{
    const vec2 d = UnitOr(Rest(pattern, to) - Rest(pattern, from));
    const vec2 r = Rest(pattern, apex) - Rest(pattern, from);
    along = r.x * d.x + r.y * d.y;
    across = std::fabs(d.x * r.y - d.y * r.x);
}

void TakeBarycentric(TracePoint& goal, const TracePoint& in, const vec2& at)
{
    vec3 w;
    if (!GetBarycentric2D(in.corners[0], in.corners[1], in.corners[2], at, w))
        w = vec3(1.f, 0.f, 0.f);
    goal.weights[0] = w.y;
    goal.weights[1] = w.z;
}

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
    bool placed = false;
    for (int k = 0; k < 3 && !placed; ++k) {
        if (Distance2D(goal.position, corners[k]) < kCoincide) {
            goal.corner = k;
            goal.edge = -1;
            goal.weights[0] = k == 1 ? 1.f : 0.f;
            goal.weights[1] = k == 2 ? 1.f : 0.f;
            goal.position = corners[k];
            placed = true;
        }
    }
    for (int k = 0; k < 3 && !placed; ++k) {
        float t = 0.f;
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
        if (!(w.y + w.z < 1.f && w.y > 0.f && w.z > 0.f))
            return false;
        goal.weights[0] = w.y;
        goal.weights[1] = w.z;
    }
    TakeTriangle(goal, *this);
    goal.state = 1;
    return true;
}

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
    const vec2 apexPosition = posB + d * along + vec2(-d.y, d.x) * across;
    pattern = newPattern;
    triangle = newTriangle;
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
    TakeBarycentric(goal, *this, goal.position);
    goal.corner = -1;
    goal.edge = -1;
    goal.state = 2;
}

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
    if (!vlAssert(corner >= 0 && corner < 3, __FILE__, __LINE__)) {
        stopped = true;
        return;
    }
    const int a = corner;
    const vec2 side = corners[(a + 1) % 3] - corners[a];
    const vec2 toGoal = goal.position - corners[a];
    if (side.x * toGoal.y - side.y * toGoal.x < 0.f)
        CrossEdge(cloth, excluded, a, (a + 1) % 3, 1, -1, goal, stopped);
    else
        CrossEdge(cloth, excluded, (a + 2) % 3, a, 0, -1, goal, stopped);
}

// ---- ClothController ----------------------------------------------------------------------------

void ClothController::PrepareTraceAdjacency()
{
    for (Pattern* pattern : patterns) {
        if (pattern == nullptr)
            continue;
        pattern->BuildEdgeTable(pattern->EdgeTable, pattern->EdgeTriangles, false);
        pattern->BuildTriangleNeighbours();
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
        pattern->EdgeTable = HashTable();
        pattern->EdgeTriangles.clear();
        pattern->TriangleNeighbours.clear();
        pattern->SeamContactGroups.clear();
    }
}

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
    const auto usable = [&](const Pattern* other) {
        return other != nullptr && other != pattern && other != excluded && !other->IsSelected();
    };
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

void ClothController::TraceToPoint(const Pattern* excluded, const TracePoint& walker, TracePoint& goal) const
{
    TracePoint current = walker;
    // Each step crosses into another triangle; a degenerate mesh could keep a walk turning around
    // one vertex, so the walk ends after as many steps as the garment has triangles, twice over.
    std::size_t limit = 16;
    for (const Pattern* pattern : patterns) {
        if (pattern != nullptr)
            limit += 2 * pattern->GetTriangleCount();
    }
    for (std::size_t step = 0; step < limit; ++step) {
        if (current.ResolveInTriangle(goal))
            return;
        bool stopped = false;
        TracePoint next = current;
        if (next.corner >= 0) {
            if (!next.CrossEdgeToward(*this, excluded, (next.corner + 1) % 3, goal, stopped))
                next.TurnAroundCorner(*this, excluded, goal, stopped);
        } else if (next.edge >= 0) {
            const int e = next.edge;
            if (!next.CrossEdgeToward(*this, excluded, (e + 1) % 3, goal, stopped) &&
                !next.CrossEdgeToward(*this, excluded, (e + 2) % 3, goal, stopped))
                next.CrossEdge(*this, excluded, e, (e + 1) % 3, -1, 0, goal, stopped);
        } else {
            bool crossed = false;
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
    if ((pa.state != 1 && pb.state != 1) || pa.group != pb.group)
        return -1;
    return PredictApex(pattern, neighbour, b, a, keepHandedness, points);
}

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
    points[static_cast<std::size_t>(apex)].state = 2;
    const qint32 c[3] = {Corner(pattern, triangle, 0), Corner(pattern, triangle, 1), Corner(pattern, triangle, 2)};
    vec3 w;
    if (!GetBarycentric2D(Rest(pattern, c[0]), Rest(pattern, c[1]), Rest(pattern, c[2]), Rest(pattern, apex), w))
        w = vec3(1.f, 0.f, 0.f);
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

void ClothController::PropagateTrace(Pattern& moving, std::vector<TracePoint>& points, std::vector<quint8>& visited,
                                     std::deque<qint32>& queue, bool keepHandedness, float offset) const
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
            if (stateOf(a) == 2 && stateOf(b) == 2) {
                extrapolation.push_back(row);
                continue;
            }
            const qint32 x = Corner(moving, neighbour, (i + 1) % 3);
            const qint32 y = Corner(moving, neighbour, (i + 2) % 3);
            const qint32 z = Corner(moving, neighbour, i % 3);
            const qint32 group = points[static_cast<std::size_t>(x)].group;
            const bool joined =
                stateOf(x) != 0 && ((stateOf(y) == 1 && points[static_cast<std::size_t>(y)].group == group) ||
                                    (stateOf(z) == 1 && points[static_cast<std::size_t>(z)].group == group));
            visited[static_cast<std::size_t>(neighbour)] = 1;
            if (joined)
                queue.push_back(neighbour);
        }
    }
    // Placement on the target surface, lifted by the offset along its normal.
    for (std::size_t v = 0; v < points.size(); ++v) {
        const TracePoint& point = points[v];
        if ((point.state != 1 && point.state != 2) || point.pattern == nullptr)
            continue;
        const vec3 p0 = Present(*point.pattern, point.vertexIds[0]);
        const vec3 p1 = Present(*point.pattern, point.vertexIds[1]);
        const vec3 p2 = Present(*point.pattern, point.vertexIds[2]);
        const vec3 normal = UnitOr(Cross(p1 - p0, p2 - p0));
        const vec3 placed = p0 + (p1 - p0) * point.weights[0] + (p2 - p0) * point.weights[1] + normal * offset;
        if (3 * v + 2 < moving.positions3D.size()) {
            moving.positions3D[3 * v] = placed.x;
            moving.positions3D[3 * v + 1] = placed.y;
            moving.positions3D[3 * v + 2] = placed.z;
        }
    }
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
            ExtrapolateApex(moving, row, a, b, points);
            visited[static_cast<std::size_t>(neighbour)] = 1;
            extrapolation.push_back(neighbour);
        }
    }
}

// ---- Gluing one pattern onto another ------------------------------------------------------------

void ClothController::Glue(const ParametricPoint& target, const ParametricPoint& moving)
{
    SetSimulating(false);
    GluePattern(target, moving);
}

void ClothController::GluePattern(const ParametricPoint& target, const ParametricPoint& moving)
{
    Pattern* onto = target.pattern;
    Pattern* piece = moving.pattern;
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
    const auto toFrame = [&](const vec2& q) {
        const vec2 d = q - origin;
        return vec2(d.x * frameX.x + d.y * frameX.y, d.x * frameY.x + d.y * frameY.y);
    };

    const vec3 n = UnitOr(onto->GetTriangleNormal(tt));
    const vec3 x3 = UnitOr(Present(*onto, tv[1]) - Present(*onto, tv[0]));
    const vec3 y3 = UnitOr(Cross(n, x3));
    const bool keepHandedness = Dot(onto->GetTriangleNormal(tt), piece->GetTriangleNormal(mt)) >= 0.f;

    const vec3& mw = moving.weights;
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
    seed.edge = tw.x == 0.f ? 1 : (tw.y == 0.f ? 2 : (tw.z == 0.f ? 0 : -1));
    seed.state = 1;
    seed.group = 0;

    // The second corner: along the moving edge as it lies over the target plane, at its rest length.
    vec3 e = Present(*piece, mv[c1]) - Present(*piece, mv[c]);
    e = e - n * Dot(e, n);
    const vec2 along(Dot(e, x3), Dot(e, y3));
    const float length = std::sqrt(along.x * along.x + along.y * along.y);
    const vec2 direction = length <= 1e-5f ? vec2(1.f, 0.f) : vec2(along.x / length, along.y / length);
    const float rest = Distance2D(Rest(*piece, mv[c1]), Rest(*piece, mv[c]));
    points[static_cast<std::size_t>(mv[c1])].position = p + direction * rest;
    TraceToPoint(piece, TracePoint(seed), points[static_cast<std::size_t>(mv[c1])]);

    const qint32 apex = PredictApex(*piece, mt, mv[c], mv[c1], keepHandedness, points);
    vlAssert(apex == mv[c2], __FILE__, __LINE__);
    if (apex >= 0)
        TraceToPoint(piece, TracePoint(points[static_cast<std::size_t>(mv[c])]),
                     points[static_cast<std::size_t>(apex)]);

    std::vector<quint8> visited(piece->GetTriangleCount(), 0);
    visited[static_cast<std::size_t>(mt)] = 1;
    std::deque<qint32> queue{mt};
    const float offset = (onto->SimulationThickness + piece->SimulationThickness) / 2.f;
    PropagateTrace(*piece, points, visited, queue, keepHandedness, offset);

    PatternList shaped;
    shaped.push_back(piece);
    UpdatePatternShapes(shaped);
    ReleaseTraceAdjacency();
}

} // namespace Velira
