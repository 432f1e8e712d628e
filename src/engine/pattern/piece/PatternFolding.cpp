/*
 * Folds a piece's 3D mesh about a shape drawn on it or along a seam. BuildFoldEdgeTable numbers
 * the mesh edges, PrepareFold records a kind and a starting angle per edge and a group per
 * triangle, and ApplyFold turns a fold angle into new 3D positions by walking outward from the
 * triangles that stay put. These arrays are indexed by edge or triangle number, so the triangle
 * list must not change between the steps. An angle of pi means flat throughout, and the flat 2D
 * positions supply the rest lengths.
 */
#include "engine/core/Assert.h"
#include "engine/core/SeamLinePairList.h"
#include "engine/core/Services.h"
#include "engine/core/math/GeometricQueries.h"
#include "engine/core/math/RotationMatrix.h"
#include "engine/pattern/line/ISeamLinePairSides.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/SeamLine.h"
#include "engine/pattern/piece/IPatternClothLink.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/piece/PatternFoldEdges.h"
#include "engine/pattern/piece/PatternList.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>
#include <set>
#include <utility>

namespace Velira {

namespace detail_pattern_folding {

constexpr float kPi = 3.14159265358979f;
constexpr float kTwoPi = 2.f * kPi;

// A vector shorter than the limit gives the x axis, so degenerate triangles and coinciding points
// cause no division by zero.
vec3 UnitOr(const vec3& v, float shortest)
{
    const float length = Length(v);
    return length < shortest ? vec3(1.f, 0.f, 0.f) : v / length;
}

vec2 UnitOr(const vec2& v)
{
    const float length = Length(v);
    return length < 1e-5f ? vec2(1.f, 0.f) : vec2(v.x / length, v.y / length);
}

// positions3D holds x, y and z in a row, so vertex 4 starts at entry 12. The index is not tested
// here; callers must pass a vertex of the mesh.
vec3 VertexAt3D(const Pattern& pattern, quint32 vertex)
{
    const std::size_t i = 3 * static_cast<std::size_t>(vertex);
    return {pattern.positions3D[i], pattern.positions3D[i + 1], pattern.positions3D[i + 2]};
}

void SetPosition3D(Pattern& pattern, quint32 vertex, const vec3& p)
{
    const std::size_t i = 3 * static_cast<std::size_t>(vertex);
    pattern.positions3D[i] = p.x;
    pattern.positions3D[i + 1] = p.y;
    pattern.positions3D[i + 2] = p.z;
}

vec3 TriangleNormal(const Pattern& pattern, const std::vector<quint32>& corners, std::size_t t)
{
    const vec3 p0 = VertexAt3D(pattern, corners[3 * t]);
    const vec3 p1 = VertexAt3D(pattern, corners[3 * t + 1]);
    const vec3 p2 = VertexAt3D(pattern, corners[3 * t + 2]);
    // The limit is far smaller than for edges because a cross product shrinks with the square of
    // the size: perpendicular edges of 1e-5 give only 1e-10.
    return UnitOr(Cross(p1 - p0, p2 - p0), 1e-12f);
}

// The edge number of the unordered pair, -1 when the table lacks it.
qint32 FindEdge(const HashTable& table, quint32 a, quint32 b)
{
    ElementInfo info;
    return table.Find(a, b, info) ? info.value : -1;
}

// The corner of triangle t that is neither a nor b; -1 when t has none.
qint32 OffCorner(const std::vector<quint32>& corners, std::size_t t, quint32 a, quint32 b)
{
    for (int k = 0; k < 3; ++k) {
        const quint32 c = corners[3 * t + static_cast<std::size_t>(k)];
        if (c != a && c != b)
            return static_cast<qint32>(c);
    }
    return -1;
}

// Requires all three corner entries to exist, so an incomplete triangle at the end of the list
// fails.
bool ValidTriangle(qint32 triangle, const std::vector<quint32>& corners)
{
    return triangle >= 0 && 3 * static_cast<std::size_t>(triangle) + 2 < corners.size();
}

} // namespace detail_pattern_folding

void BuildFoldEdgeTable(const Pattern& pattern, HashTable& edgeTable, std::vector<std::vector<qint32>>& edgeTriangles)
{
    const std::vector<quint32>& corners = pattern.GetTriangleIndices();
    const auto triangles = static_cast<std::uint32_t>(corners.size() / 3);
    edgeTable.BuildFromTriangles(triangles, corners.data());
    // Old contents are thrown away. For triangles (0, 1, 2) and (2, 1, 3), the edge between 1 and
    // 2 has number 1 and the list {0, 1}, while the four others have one triangle each.
    edgeTriangles.assign(edgeTable.GetCount(), {});
    for (std::uint32_t t = 0; t < triangles; ++t) {
        for (std::size_t k = 0; k < 3; ++k) {
            ElementInfo info;
            if (edgeTable.Find(corners[3 * t + k], corners[3 * t + (k + 1) % 3], info) && info.value >= 0 &&
                static_cast<std::size_t>(info.value) < edgeTriangles.size())
                edgeTriangles[static_cast<std::size_t>(info.value)].push_back(static_cast<qint32>(t));
        }
    }
}

// Side 0 is tried first, so a pair with both sides on this piece answers 0. The result is -1 when
// neither side belongs to the piece or the service is absent.
qint32 Pattern::GetSeamLinePairSide(SeamLinePair& pair) const
{
    ISeamLinePairSides* sides = Services::Get<ISeamLinePairSides>();
    if (sides == nullptr)
        return -1;
    for (int side = 0; side < 2; ++side) {
        const SeamLine* line = sides->GetSeamLine(pair, side);
        if (line != nullptr && line->shape != nullptr && line->shape->GetPattern() == this)
            return side;
    }
    return -1;
}

qint32 Pattern::GetOtherTriangleAtEdge(qint32 triangle, qint32 edge,
                                       const std::vector<std::vector<qint32>>& edgeTriangles)
{
    if (edge < 0 || static_cast<std::size_t>(edge) >= edgeTriangles.size())
        return -1;
    const std::vector<qint32>& list = edgeTriangles[static_cast<std::size_t>(edge)];
    // With three or more triangles on an edge there is no single neighbour, so the edge counts as
    // having none.
    if (list.size() > 2) {
        vlAssert(false, __FILE__, __LINE__);
        return -1;
    }
    if (list.size() < 2)
        return -1;
    // The given triangle must lie on the edge; for a stranger this returns the first of the list.
    return list[0] == triangle ? list[1] : list[0];
}

// Side k runs from corner k to corner k + 1, wrapping round, which leaves corner k + 2 opposite.
// Side 2 joins corners 2 and 0 and faces corner 1. The fold code below counts on this numbering.
qint32 Pattern::GetTriangleEdge(qint32 triangle, qint32 k, const HashTable& edgeTable) const
{
    const std::vector<quint32>& corners = GetTriangleIndices();
    if (!vlAssert(detail_pattern_folding::ValidTriangle(triangle, corners), __FILE__, __LINE__))
        return -1;
    const std::size_t base = 3 * static_cast<std::size_t>(triangle);
    const qint32 edge = detail_pattern_folding::FindEdge(edgeTable, corners[base + static_cast<std::size_t>(k % 3)],
                                                         corners[base + static_cast<std::size_t>((k + 1) % 3)]);
    vlAssert(edge >= 0, __FILE__, __LINE__);
    return edge;
}

// The corner is a vertex number, not a place from 0 to 2, and the angle is the one at the side
// opposite it. Flat is pi, which is also the answer for an outline edge. With normals 90 degrees
// apart the result is 3 * pi / 2 when the corner lies on the side the other triangle's normal
// points to, and pi / 2 when it lies behind.
float Pattern::GetDihedralAngle(qint32 triangle, qint32 corner, const HashTable& edgeTable,
                                const std::vector<std::vector<qint32>>& edgeTriangles) const
{
    using namespace detail_pattern_folding;
    const std::vector<quint32>& corners = GetTriangleIndices();
    if (!vlAssert(ValidTriangle(triangle, corners), __FILE__, __LINE__))
        return kPi;
    const std::size_t base = 3 * static_cast<std::size_t>(triangle);
    int k = 0;
    while (k < 3 && corners[base + static_cast<std::size_t>(k)] != static_cast<quint32>(corner))
        ++k;
    if (!vlAssert(k < 3, __FILE__, __LINE__))
        return kPi;
    const quint32 e1 = corners[base + static_cast<std::size_t>((k + 1) % 3)];
    const quint32 e2 = corners[base + static_cast<std::size_t>((k + 2) % 3)];
    const qint32 edge = FindEdge(edgeTable, e1, e2);
    if (!vlAssert(edge >= 0, __FILE__, __LINE__))
        return kPi;
    const qint32 other = GetOtherTriangleAtEdge(triangle, edge, edgeTriangles);
    if (other < 0)
        return kPi;
    const vec3 nA = TriangleNormal(*this, corners, static_cast<std::size_t>(triangle));
    const vec3 nB = TriangleNormal(*this, corners, static_cast<std::size_t>(other));
    // Rounding can push the dot product of two unit vectors slightly past 1, where acos gives no
    // number.
    const float a = std::acos(std::clamp(Dot(nA, nB), -1.f, 1.f));
    const vec3 offEdge = VertexAt3D(*this, static_cast<quint32>(corner)) - VertexAt3D(*this, e1);
    return Dot(nB, offEdge) >= 0.f ? kPi + a : kPi - a;
}

// Adds to the set without clearing it, and scans the whole triangle list for each vertex asked
// about. The set removes the duplicates that come from triangles sharing an edge.
void Pattern::CollectVertexNeighbours(qint32 vertex, std::set<qint32>& neighbours) const
{
    const std::vector<quint32>& corners = GetTriangleIndices();
    for (std::size_t base = 0; base + 2 < corners.size(); base += 3) {
        const quint32* c = &corners[base];
        if (c[0] != static_cast<quint32>(vertex) && c[1] != static_cast<quint32>(vertex) &&
            c[2] != static_cast<quint32>(vertex))
            continue;
        for (int k = 0; k < 3; ++k) {
            if (c[k] != static_cast<quint32>(vertex))
                neighbours.insert(static_cast<qint32>(c[k]));
        }
    }
}

// Works in one of two ways, and foldShape wins if both are given. With a shape, its edges become
// the fold and the seed triangle marks the side that stays. With a seam pair the seed is unused
// and every triangle may move. Starting angles come from the current 3D positions, so the piece
// must be in its starting pose.
void Pattern::PrepareFold(const HashTable& edgeTable, const std::vector<std::vector<qint32>>& edgeTriangles,
                          std::vector<qint32>& edgeKinds, std::vector<float>& baseAngles,
                          std::vector<qint32>& triangleGroups, Shape2D* foldShape, SeamLinePair* pair,
                          qint32 seedTriangle)
{
    using namespace detail_pattern_folding;
    const std::vector<quint32>& corners = GetTriangleIndices();
    const std::size_t edgeCount = edgeTriangles.size();
    edgeKinds.assign(edgeCount, FoldOrdinaryEdge);
    baseAngles.assign(edgeCount, kPi);
    for (std::size_t e = 0; e < edgeCount; ++e) {
        const std::vector<qint32>& list = edgeTriangles[e];
        // An outline edge keeps the angle pi and is not ordinary, so the triangle split does not
        // cross it.
        if (list.size() == 1) {
            edgeKinds[e] = FoldOutlineEdge;
            continue;
        }
        if (list.empty())
            continue;
        // Finds which side of the first triangle this edge is, to get the corner facing it: side 1
        // joins corners 1 and 2 and faces corner 0.
        const qint32 first = list[0];
        for (int k = 0; k < 3; ++k) {
            if (GetTriangleEdge(first, k, edgeTable) == static_cast<qint32>(e)) {
                const quint32 opposite =
                    corners[3 * static_cast<std::size_t>(first) + static_cast<std::size_t>((k + 2) % 3)];
                baseAngles[e] = GetDihedralAngle(first, static_cast<qint32>(opposite), edgeTable, edgeTriangles);
                break;
            }
        }
    }

    if (foldShape != nullptr) {
        for (const Line* line : foldShape->m_LineList) {
            const std::vector<quint32>& points = line->m_MeshPointIndexes;
            for (std::size_t j = 0; j + 1 < points.size(); ++j) {
                const qint32 edge = FindEdge(edgeTable, points[j], points[j + 1]);
                if (edge >= 0)
                    edgeKinds[static_cast<std::size_t>(edge)] = FoldLineEdge;
            }
        }
        // Must come before the split. The search would otherwise run round the open ends of the
        // line and reach both of its sides.
        if (!foldShape->m_LineList.IsClosed())
            ExtendFoldLine(*foldShape, edgeTable, edgeKinds);
        SplitTrianglesAtFold(seedTriangle, edgeTriangles, edgeKinds, edgeTable, triangleGroups);
        return;
    }

    // No side is fixed here; ApplyFold takes the triangles along the seam as its fixed start.
    triangleGroups.assign(corners.size() / 3, 1);
    ISeamLinePairSides* sides = Services::Get<ISeamLinePairSides>();
    const qint32 side = pair != nullptr ? GetSeamLinePairSide(*pair) : -1;
    if (!vlAssert(side >= 0 && sides != nullptr, __FILE__, __LINE__))
        return;
    const std::vector<qint32>& points = sides->GetSeamLine(*pair, side)->meshPointIndexes;
    for (std::size_t j = 0; j + 1 < points.size(); ++j) {
        const qint32 edge = FindEdge(edgeTable, static_cast<quint32>(points[j]), static_cast<quint32>(points[j + 1]));
        if (edge < 0)
            continue;
        edgeKinds[static_cast<std::size_t>(edge)] = FoldLineEdge;
        // Replaces the angle measured on the mesh with the one the seam holds for this segment. A
        // seam on the outline has just one triangle here and would otherwise start at pi.
        baseAngles[static_cast<std::size_t>(edge)] = sides->GetFoldAngleAtSegment(*pair, static_cast<qint32>(j));
    }
}

// The line list must run in order along the shape, since its first and last usable lines give the
// two ends. Lines with fewer than two mesh points are passed over because they have no direction.
void Pattern::ExtendFoldLine(Shape2D& foldShape, const HashTable& edgeTable, std::vector<qint32>& edgeKinds)
{
    using detail_pattern_folding::UnitOr;
    const Line* firstLine = nullptr;
    const Line* lastLine = nullptr;
    for (const Line* line : foldShape.m_LineList) {
        if (line->m_MeshPointIndexes.size() < 2)
            continue;
        if (firstLine == nullptr)
            firstLine = line;
        lastLine = line;
    }
    if (!vlAssert(firstLine != nullptr && lastLine != nullptr, __FILE__, __LINE__))
        return;
    const std::vector<quint32>& head = firstLine->m_MeshPointIndexes;
    const std::vector<quint32>& tail = lastLine->m_MeshPointIndexes;
    const quint32 a = head[0];
    const quint32 b = tail.back();
    // Both directions point outward, from the neighbouring mesh point towards the end.
    const vec2 towardsA = UnitOr(positions[a] - positions[head[1]]);
    const vec2 towardsB = UnitOr(positions[b] - positions[tail[tail.size() - 2]]);
    ExtendFoldLineToOutline(static_cast<qint32>(a), towardsA, edgeTable, edgeKinds);
    ExtendFoldLineToOutline(static_cast<qint32>(b), towardsB, edgeTable, edgeKinds);
}

// Shoots a ray from the line's end to find the outline, then marks a path of existing mesh edges
// to it. The direction must have unit length. No mesh edge is cut, so the path follows the
// triangulation and need not be straight.
void Pattern::ExtendFoldLineToOutline(qint32 endVertex, const vec2& direction, const HashTable& edgeTable,
                                      std::vector<qint32>& edgeKinds)
{
    using detail_pattern_folding::FindEdge;
    const std::size_t count = std::min<std::size_t>(vertexCount, positions.size());
    if (!vlAssert(endVertex >= 0 && static_cast<std::size_t>(endVertex) < count, __FILE__, __LINE__))
        return;
    vec2 low = positions[0];
    vec2 high = positions[0];
    for (std::size_t v = 1; v < count; ++v) {
        low = vec2(std::min(low.x, positions[v].x), std::min(low.y, positions[v].y));
        high = vec2(std::max(high.x, positions[v].x), std::max(high.y, positions[v].y));
    }
    // Width plus height is at least the diagonal, so the shot leaves the box from any point in it:
    // a 300 by 400 piece has a diagonal of 500 and a reach of 700.
    const float reach = (high.x - low.x) + (high.y - low.y);
    const vec2 from = positions[static_cast<std::size_t>(endVertex)];
    const vec2 to = from + direction * reach;

    // The outline mesh edge met first along the shot.
    float nearest = std::numeric_limits<float>::max();
    quint32 hitA = 0, hitB = 0;
    bool hit = false;
    for (const Line* line : m_LineList) {
        const std::vector<quint32>& points = line->m_MeshPointIndexes;
        for (std::size_t j = 0; j + 1 < points.size(); ++j) {
            float s = 0.f, t = 0.f;
            if (!IntersectLines2D(from, to, positions[points[j]], positions[points[j + 1]], s, t))
                continue;
            // s runs along the shot and t along the outline edge. The small margin lets a shot
            // through a point shared by two edges still count as a hit.
            if (s < -1e-5f || s > 1.00001f || t < -1e-5f || t > 1.00001f)
                continue;
            if (s < nearest) {
                nearest = s;
                hitA = points[j];
                hitB = points[j + 1];
                hit = true;
            }
        }
    }
    if (!vlAssert(hit, __FILE__, __LINE__))
        return;
    const vec2 crossing = from + (to - from) * nearest;
    // The path can only end at a mesh vertex, so the nearer end of the edge that was hit is taken.
    const quint32 target = Length(positions[hitA] - crossing) <= Length(positions[hitB] - crossing) ? hitA : hitB;
    if (target == static_cast<quint32>(endVertex))
        return;

    // The shortest way over the mesh edges, by 2D lengths.
    std::vector<float> distance(count, std::numeric_limits<float>::max());
    std::vector<qint32> previous(count, -1);
    std::set<std::pair<float, qint32>> open;
    distance[static_cast<std::size_t>(endVertex)] = 0.f;
    open.insert({0.f, endVertex});
    bool reached = false;
    while (!open.empty()) {
        // Copied rather than referenced, because the entry is erased on the next line. The set is
        // sorted by distance, so its first entry is the closest open vertex, and the target's
        // distance is final once it comes out.
        const auto [d, v] = *open.begin();
        open.erase(open.begin());
        if (v == static_cast<qint32>(target)) {
            reached = true;
            break;
        }
        std::set<qint32> neighbours;
        CollectVertexNeighbours(v, neighbours);
        for (const qint32 n : neighbours) {
            const auto ni = static_cast<std::size_t>(n);
            if (ni >= count)
                continue;
            const float through = d + Length(positions[ni] - positions[static_cast<std::size_t>(v)]);
            if (through < distance[ni]) {
                // The old entry has to go while distance still holds its old value, since that
                // value is part of the key. For a vertex seen for the first time there is nothing
                // to erase.
                open.erase({distance[ni], n});
                distance[ni] = through;
                previous[ni] = v;
                open.insert({through, n});
            }
        }
    }
    // A piece in parts may not connect the line's end to the outline: then nothing is extended.
    if (!reached)
        return;
    // Goes back from the outline to the line's end. With previous[9] = 7 and previous[7] = 4,
    // where 4 is the end, the edges 9-7 and 7-4 are marked, whatever kind they had before.
    for (qint32 v = static_cast<qint32>(target); v != endVertex && v >= 0;) {
        const qint32 before = previous[static_cast<std::size_t>(v)];
        const qint32 edge =
            before < 0 ? -1 : FindEdge(edgeTable, static_cast<quint32>(v), static_cast<quint32>(before));
        if (vlAssert(edge >= 0, __FILE__, __LINE__))
            edgeKinds[static_cast<std::size_t>(edge)] = FoldExtensionEdge;
        v = before;
    }
}

// Spreads from the seed over ordinary edges only. Reached triangles form group 0, which ApplyFold
// leaves in place, and the others form group 1. A seed outside the mesh leaves every triangle in
// group 1.
void Pattern::SplitTrianglesAtFold(qint32 seedTriangle, const std::vector<std::vector<qint32>>& edgeTriangles,
                                   const std::vector<qint32>& edgeKinds, const HashTable& edgeTable,
                                   std::vector<qint32>& triangleGroups) const
{
    const std::vector<quint32>& corners = GetTriangleIndices();
    const std::size_t triangleCount = corners.size() / 3;
    triangleGroups.assign(triangleCount, -1);
    std::deque<qint32> queue;
    if (seedTriangle >= 0 && static_cast<std::size_t>(seedTriangle) < triangleCount)
        queue.push_back(seedTriangle);
    while (!queue.empty()) {
        const qint32 t = queue.front();
        queue.pop_front();
        // Two neighbours can queue the same triangle before it is handled, so the second visit is
        // skipped.
        if (triangleGroups[static_cast<std::size_t>(t)] != -1)
            continue;
        triangleGroups[static_cast<std::size_t>(t)] = 0;
        for (qint32 k = 0; k < 3; ++k) {
            const qint32 edge = GetTriangleEdge(t, k, edgeTable);
            if (edge < 0 || static_cast<std::size_t>(edge) >= edgeKinds.size() ||
                edgeKinds[static_cast<std::size_t>(edge)] != FoldOrdinaryEdge)
                continue;
            const qint32 other = GetOtherTriangleAtEdge(t, edge, edgeTriangles);
            if (other >= 0 && triangleGroups[static_cast<std::size_t>(other)] == -1)
                queue.push_back(other);
        }
    }
    std::replace(triangleGroups.begin(), triangleGroups.end(), -1, 1);
}

// Gives the place of a vertex beyond the side of the triangle that faces the corner, with that
// side as hinge. It first lays the vertex flat in the triangle's plane and then turns it, so an
// angle of pi leaves it flat. Nothing is stored; the caller writes the result.
vec3 Pattern::RotateVertexAboutEdge(qint32 triangle, qint32 corner, qint32 vertex, float angle) const
{
    using namespace detail_pattern_folding;
    const std::vector<quint32>& corners = GetTriangleIndices();
    const std::size_t base = 3 * static_cast<std::size_t>(triangle);
    int k = 0;
    while (k < 3 && corners[base + static_cast<std::size_t>(k)] != static_cast<quint32>(corner))
        ++k;
    if (!vlAssert(k < 3, __FILE__, __LINE__))
        return VertexAt3D(*this, static_cast<quint32>(vertex));
    const quint32 e1 = corners[base + static_cast<std::size_t>((k + 1) % 3)];
    const quint32 e2 = corners[base + static_cast<std::size_t>((k + 2) % 3)];

    // The flat place of the vertex in the triangle's plane, kept at its rest lengths to the corners.
    const quint32 c[3] = {corners[base], corners[base + 1], corners[base + 2]};
    const vec2& rest = positions[static_cast<std::size_t>(vertex)];
    vec3 weights;
    // The vertex lies across the hinge, outside the triangle, so a weight can be negative. The
    // same weights on the 3D corners carry it into the triangle's plane.
    GetBarycentric2D(positions[c[0]], positions[c[1]], positions[c[2]], rest, weights);
    const vec3 p[3] = {VertexAt3D(*this, c[0]), VertexAt3D(*this, c[1]), VertexAt3D(*this, c[2])};
    const vec3 inPlane = p[0] * weights.x + p[1] * weights.y + p[2] * weights.z;
    vec3 flat(0.f, 0.f, 0.f);
    for (int j = 0; j < 3; ++j) {
        const float restLength = Length(rest - positions[c[j]]);
        // Each corner proposes a point at its rest distance in the direction of the in-plane
        // place, and the three are averaged. If the 3D triangle has its rest shape they coincide;
        // if it is stretched, this limits how much of the stretch is passed on.
        flat = flat + (p[j] + UnitOr(inPlane - p[j], 1e-5f) * restLength) * 0.33333334f;
    }

    const vec3 pivot = VertexAt3D(*this, e1);
    // The axis runs from the second hinge corner to the first. Swapping them would reverse the
    // turn and break the agreement with GetDihedralAngle.
    const vec3 axis = UnitOr(pivot - VertexAt3D(*this, e2), 1e-5f);
    Matrix3 rotation;
    RotationMatrix3FromAxisAngle(rotation, angle - kPi, axis);
    return pivot + rotation.Transform(flat - pivot);
}

// The angle is the whole turn from the prepared angles, not a step added to the last call, because
// baseAngles is left unchanged. Edges that are not part of the fold aim at their prepared angle,
// so the bends already in the piece are carried along. The arrays must come from PrepareFold with
// the same edge table.
void Pattern::ApplyFold(float angle, const HashTable& edgeTable, const std::vector<std::vector<qint32>>& edgeTriangles,
                        const std::vector<float>& baseAngles, const std::vector<qint32>& triangleGroups,
                        const std::vector<qint32>& edgeKinds, SeamLinePair* pair)
{
    using namespace detail_pattern_folding;
    const std::vector<quint32>& corners = GetTriangleIndices();
    const std::size_t triangleCount = corners.size() / 3;
    const std::size_t edgeCount = edgeTriangles.size();
    if (!vlAssert(baseAngles.size() == edgeCount && edgeKinds.size() == edgeCount &&
                      triangleGroups.size() == triangleCount && positions3D.size() >= 3 * positions.size(),
                  __FILE__, __LINE__))
        return;
    const std::size_t count = positions3D.size() / 3;

    std::vector<float> targets(edgeCount);
    for (std::size_t e = 0; e < edgeCount; ++e) {
        // Relies on the order of the edge kinds: extension edges and those ranked above them turn.
        // The result is wrapped once, so a base of pi with an angle of 3 * pi / 2 gives 5 * pi / 2
        // and then pi / 2.
        float target = baseAngles[e] + (edgeKinds[e] >= FoldExtensionEdge ? angle : 0.f);
        if (target >= kTwoPi)
            target -= kTwoPi;
        else if (target < 0.f)
            target += kTwoPi;
        targets[e] = target;
    }

    std::vector<std::vector<qint32>> vertexTriangles(count);
    for (std::size_t t = 0; t < triangleCount; ++t) {
        for (int k = 0; k < 3; ++k) {
            const quint32 v = corners[3 * t + static_cast<std::size_t>(k)];
            if (v < count)
                vertexTriangles[v].push_back(static_cast<qint32>(t));
        }
    }
    // A placed vertex has its final position; a visited triangle has three placed corners and may
    // be used to position others.
    std::vector<char> placed(count, 0);
    std::vector<char> visited(triangleCount, 0);
    const auto placeCorners = [&](std::size_t t) {
        for (int k = 0; k < 3; ++k)
            placed[corners[3 * t + static_cast<std::size_t>(k)]] = 1;
    };
    // Group 0 includes the vertices on the fold line, so the hinge itself does not move.
    for (std::size_t t = 0; t < triangleCount; ++t) {
        if (triangleGroups[t] == 0)
            placeCorners(t);
    }

    std::deque<qint32> queue;
    // Queues fixed triangles as starting points. Repeats do no harm, as the walk skips visited
    // triangles. In the seam case group 0 is empty and the queue is filled below.
    for (std::size_t e = 0; e < edgeCount; ++e) {
        const std::vector<qint32>& list = edgeTriangles[e];
        if (list.size() != 2 || list[0] == list[1])
            continue;
        if (triangleGroups[static_cast<std::size_t>(list[0])] == 0)
            queue.push_back(list[0]);
        else if (triangleGroups[static_cast<std::size_t>(list[1])] == 0)
            queue.push_back(list[1]);
    }

    ISeamLinePairSides* sides = Services::Get<ISeamLinePairSides>();
    if (pair != nullptr && sides != nullptr) {
        const qint32 side = GetSeamLinePairSide(*pair);
        if (vlAssert(side >= 0, __FILE__, __LINE__)) {
            const std::vector<qint32>& points = sides->GetSeamLine(*pair, side)->meshPointIndexes;
            std::vector<qint32> seamTriangles;
            for (std::size_t j = 0; j + 1 < points.size(); ++j) {
                // The angle goes to the pair under the opposite side's number, 1 - side: for a
                // piece on side 0 it is set for side 1.
                const qint32 edge =
                    FindEdge(edgeTable, static_cast<quint32>(points[j]), static_cast<quint32>(points[j + 1]));
                if (edge >= 0)
                    sides->SetFoldAngleAtSegment(*pair, 1 - side, static_cast<qint32>(j),
                                                 targets[static_cast<std::size_t>(edge)]);
                const qint32 t = sides->GetTriangleAtSegment(*pair, side, static_cast<qint32>(j));
                if (ValidTriangle(t, corners))
                    seamTriangles.push_back(t);
            }
            // All seam triangles are fixed before the walk starts, so none of them is moved by a
            // neighbour handled earlier.
            for (const qint32 t : seamTriangles) {
                queue.push_back(t);
                placeCorners(static_cast<std::size_t>(t));
            }
        }
    }

    // A vertex from every visited triangle across the edge opposite it, each turned to its target.
    const auto rebuild = [&](quint32 c) {
        vec3 sum(0.f, 0.f, 0.f);
        int estimates = 0;
        for (const qint32 t : vertexTriangles[c]) {
            const std::size_t base = 3 * static_cast<std::size_t>(t);
            int k = 0;
            while (k < 3 && corners[base + static_cast<std::size_t>(k)] != c)
                ++k;
            // Side k + 1 joins the two corners other than c, so it is the hinge that faces c.
            const qint32 edge = GetTriangleEdge(t, (k + 1) % 3, edgeTable);
            const qint32 w = GetOtherTriangleAtEdge(t, edge, edgeTriangles);
            // An unvisited triangle may still have corners at their old places, which would pull
            // the average wrong.
            if (w < 0 || !visited[static_cast<std::size_t>(w)])
                continue;
            const quint32 e1 = corners[base + static_cast<std::size_t>((k + 1) % 3)];
            const quint32 e2 = corners[base + static_cast<std::size_t>((k + 2) % 3)];
            const qint32 a = OffCorner(corners, static_cast<std::size_t>(w), e1, e2);
            if (a < 0)
                continue;
            // Several visited neighbours may disagree a little; the mean shares the difference
            // out. Heights of 4 and 6 give 5.
            sum = sum + RotateVertexAboutEdge(w, a, static_cast<qint32>(c), targets[static_cast<std::size_t>(edge)]);
            ++estimates;
        }
        if (estimates > 0)
            SetPosition3D(*this, c, sum / static_cast<float>(estimates));
    };

    while (!queue.empty()) {
        const qint32 t = queue.front();
        queue.pop_front();
        const auto ti = static_cast<std::size_t>(t);
        if (visited[ti])
            continue;
        // Must be set before rebuild is called, which accepts visited triangles only. This
        // triangle then always supplies one of the estimates.
        visited[ti] = 1;
        placeCorners(ti);
        for (qint32 k = 0; k < 3; ++k) {
            const qint32 edge = GetTriangleEdge(t, k, edgeTable);
            const qint32 u = GetOtherTriangleAtEdge(t, edge, edgeTriangles);
            // Only group 1 is entered, so the walk cannot return into the fixed side.
            if (u < 0 || triangleGroups[static_cast<std::size_t>(u)] != 1)
                continue;
            const quint32 e1 = corners[3 * ti + static_cast<std::size_t>(k)];
            const quint32 e2 = corners[3 * ti + static_cast<std::size_t>((k + 1) % 3)];
            const qint32 own = OffCorner(corners, ti, e1, e2);
            const qint32 c = OffCorner(corners, static_cast<std::size_t>(u), e1, e2);
            if (!vlAssert(own >= 0 && c >= 0, __FILE__, __LINE__))
                continue;
            // The first placement holds: later triangles use this vertex but do not move it.
            if (!placed[static_cast<std::size_t>(c)]) {
                rebuild(static_cast<quint32>(c));
                placed[static_cast<std::size_t>(c)] = 1;
            }
            // Queued even if its far corner was already placed, so that the walk goes on through
            // it.
            queue.push_back(u);
        }
    }

    IPatternClothLink* link = Services::Get<IPatternClothLink>();
    // Without the link the new 3D positions stand and nothing else is told of them.
    if (link == nullptr)
        return;
    link->RegeneratePipings();
    if (link->HasRenderShapes() && link->GetPatternList() != nullptr)
        link->UpdatePatternShapes(*link->GetPatternList());
    PatternList only;
    only.push_back(this);
    link->UpdateButtonsOnPatterns(only);
    // The solver is updated only when the piece has a cloth, and after the positions are final.
    if (clothController != nullptr)
        link->PushPatternPositionsToSolver(link->IndexOfPattern(this), true, true);
    // Other seams on the piece settle their fold again at the next start.
    bool cleared = false;
    if (SeamLinePairList* pairs = link->GetSeamLinePairs(); pairs != nullptr && sides != nullptr) {
        for (SeamLinePair* other : *pairs) {
            if (other == nullptr || other == pair || !sides->IsEnabled(*other) || GetSeamLinePairSide(*other) < 0)
                continue;
            // The call stands left of the or so that it runs for each seam; the other way round it
            // would stop after the first cleared mark.
            cleared = sides->ClearFoldedMark(*other) || cleared;
        }
    }
    // Done once after the loop, and only if a mark was really cleared.
    if (cleared)
        link->ClearSimulationData();
}

} // namespace Velira
