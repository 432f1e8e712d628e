/*
 * Rebuilds a graphic's mesh from the pattern triangles it lies on, working in global 2D
 * coordinates throughout. MapOntoPattern takes candidates from the pattern's search grid, cuts
 * each against the rectangle and gathers the pieces in a Cut, three entries per output triangle.
 * It then moves them into the mesh, derives the texture coordinates from the new positions and
 * welds last. The cutting relies on triangle and rectangle both being convex, since only then do
 * points sorted by angle form the outline of the overlap.
 */
#include "engine/core/math/GeometricQueries.h"
#include "engine/material/graphic/PrintTexture.h"
#include "engine/scene/TrianglePoint.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

// Cutting a graphic's mesh out of the pattern's mesh: every pattern triangle under the graphic's
// rectangle gives itself (all corners inside) or the convex polygon in which it overlaps the
// rectangle, fanned into triangles. Every vertex keeps the pattern triangle it lies in and its
// barycentric weights there.
namespace Velira {

namespace detail_print_texture_mapping {

// The vertices gathered so far. Both vectors grow together in Add, so entry i of one belongs to
// entry i of the other, and three entries in a row make one triangle.
struct Cut
{
    std::vector<vec2> points;
    std::vector<TrianglePoint> bindings;

    void Add(const vec2& point, qint32 corner, const quint32 (&triangle)[3], const vec3& weights)
    {
        points.push_back(point);
        TrianglePoint binding;
        // For a cut piece this is the pattern vertex at the same place in the triple, not the
        // nearest one; the weights say where the point really lies.
        binding.first = corner;
        for (int k = 0; k < 3; ++k)
            binding.vertices[k] = qint32(triangle[k]);
        binding.weights[0] = weights.x;
        binding.weights[1] = weights.y;
        binding.weights[2] = weights.z;
        bindings.push_back(binding);
    }
};

// The points of the overlap of triangle abc and the rectangle, in the order they are found: the
// triangle's corners inside the rectangle, the rectangle's corners inside the triangle, then the
// crossings of every triangle edge with every rectangle edge.
std::vector<vec2> OverlapPoints(const vec2 (&abc)[3], const std::vector<vec2>& rectangle,
                                const std::vector<vec2>& cornersInside)
{
    // A corner of the overlap of two convex shapes is a corner of one inside the other or a
    // crossing of two edges, so these three sources give the whole outline. The same point may
    // turn up more than once.
    std::vector<vec2> points = cornersInside;
    const std::vector<vec2> triangle(std::begin(abc), std::end(abc));
    for (const vec2& corner : rectangle) {
        if (PolygonContainsPoint2D(triangle, corner))
            points.push_back(corner);
    }
    const std::size_t n = rectangle.size();
    for (int e = 0; e < 3; ++e) {
        const vec2& start = abc[e];
        const vec2& end = abc[(e + 1) % 3];
        for (std::size_t k = 0; k < n; ++k) {
            float s = 0.f;
            float u = 0.f;
            if (!IntersectLines2D(start, end, rectangle[k], rectangle[(k + 1) % n], s, u))
                continue;
            // The small margin keeps crossings that rounding puts just past the end of an edge. On
            // an edge 100 long it amounts to 0.001.
            const auto within = [](float t) { return t >= -0.00001f && t <= 1.00001f; };
            // The parameter s runs along the triangle's edge, so the point is computed from that
            // edge.
            if (within(s) && within(u))
                points.push_back(start + (end - start) * s);
        }
    }
    return points;
}

// The points ordered by their angle about the centroid (of all of them, duplicates included); of
// points at exactly the same angle the first found stays.
std::vector<vec2> OrderAroundCentroid(const std::vector<vec2>& points)
{
    // Returning here avoids a division by zero for the centroid.
    if (points.empty())
        return {};
    vec2 sum;
    for (const vec2& p : points)
        sum = sum + p;
    const vec2 centroid = sum / float(points.size());
    std::vector<std::pair<float, vec2>> byAngle;
    for (const vec2& p : points)
        byAngle.emplace_back(std::atan2(p.y - centroid.y, p.x - centroid.x), p);
    // Rising angles give a counter-clockwise outline with y pointing up. The sort has to be stable
    // for the first found of equal angles to come first.
    std::stable_sort(byAngle.begin(), byAngle.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<vec2> ordered;
    for (std::size_t i = 0; i < byAngle.size(); ++i) {
        // After sorting, equal angles are neighbours, so comparing with the previous entry is
        // enough.
        if (i == 0 || byAngle[i].first != byAngle[i - 1].first)
            ordered.push_back(byAngle[i].second);
    }
    return ordered;
}

} // namespace detail_print_texture_mapping

void PrintTexture::MapOntoPattern(const std::vector<vec2>& patternPositions, quint32 patternVertexCount,
                                  quint32 patternTriangleCount, const std::vector<quint32>& /*corners*/,
                                  const std::vector<TriangleBox>& records, const Voxel& grid)
{
    using namespace detail_print_texture_mapping;
    // Without pattern triangles the present mesh is kept; the returns further down leave the
    // graphic without vertices.
    if (patternTriangleCount == 0)
        return;
    vertexCount = 0;
    triangleCount = 0;
    positions.clear();
    triangles.clear();
    vertexPlacements.clear();

    const Matrix3 global = GetGlobalMatrix();
    std::vector<vec2> rectangle;
    for (std::size_t i = 0; i < m_PointList.size() && i < 4; ++i)
        rectangle.push_back(global.TransformPoint(m_PointList[i]->position));
    if (rectangle.size() < 3)
        return;
    // The rectangle may be turned, so the grid is searched with its axis-aligned box.
    vec2 lo(FLT_MAX, FLT_MAX);
    vec2 hi(-FLT_MAX, -FLT_MAX);
    for (const vec2& corner : rectangle) {
        lo = {std::min(lo.x, corner.x), std::min(lo.y, corner.y)};
        hi = {std::max(hi.x, corner.x), std::max(hi.y, corner.y)};
    }
    const vec2 boxCentre = (lo + hi) * 0.5f;
    const float diagonal = Length(hi - lo);

    // A triangle naming a vertex past this limit is passed over instead of being read out of
    // bounds.
    const std::size_t usable = std::min<std::size_t>(patternVertexCount, patternPositions.size());
    const auto holds = [&](const TriangleBox& record) {
        return record.vertices[0] < usable && record.vertices[1] < usable && record.vertices[2] < usable;
    };
    // Candidates from the pattern's search grid, each triangle once, in the order found.
    std::vector<quint32> candidates;
    // A triangle may be listed in several buckets; without this mark it would be cut, and its
    // pieces added, more than once.
    std::vector<bool> visited(records.size(), false);
    if (grid.bucketCount > 0 && grid.cellSize > 0.f) {
        grid.ForEachCellBucket2D(lo, hi, [&](std::uint32_t bucket) {
            if (bucket >= grid.buckets.size() || bucket >= grid.counts.size())
                return;
            for (std::uint32_t e = 0; e < grid.counts[bucket] && e < grid.buckets[bucket].size(); ++e) {
                const std::uint32_t t = grid.buckets[bucket][e];
                if (t >= records.size() || visited[t] || !holds(records[t]))
                    continue;
                const quint32* v = records[t].vertices;
                const vec2 centre = (patternPositions[v[0]] + patternPositions[v[1]] + patternPositions[v[2]]) / 3.f;
                // A coarse test before the exact cut: for a 60 x 80 box the diagonal is 100, so
                // centres less than 110 from the box's centre pass.
                if (Length(centre - boxCentre) - diagonal < 10.f) {
                    visited[t] = true;
                    candidates.push_back(t);
                }
            }
        });
    }

    Cut cut;
    for (const quint32 t : candidates) {
        const quint32(&v)[3] = records[t].vertices;
        const vec2 abc[3] = {patternPositions[v[0]], patternPositions[v[1]], patternPositions[v[2]]};
        std::vector<vec2> inside;
        for (const vec2& corner : abc) {
            if (PolygonContainsPoint2D(rectangle, corner))
                inside.push_back(corner);
        }
        // The rectangle is convex, so with all three corners inside the triangle lies inside as a
        // whole. Each corner then has weight 1 on itself and 0 on the others.
        if (inside.size() == 3) {
            cut.Add(abc[0], qint32(v[0]), v, vec3(1.f, 0.f, 0.f));
            cut.Add(abc[1], qint32(v[1]), v, vec3(0.f, 1.f, 0.f));
            cut.Add(abc[2], qint32(v[2]), v, vec3(0.f, 0.f, 1.f));
            continue;
        }
        const std::vector<vec2> ordered = OrderAroundCentroid(OverlapPoints(abc, rectangle, inside));
        // One or two points mean that the shapes only touch, which leaves no area to cover.
        if (ordered.size() < 3)
            continue;
        // A polygon of n points gives n - 2 triangles around its first point: five points give (0,
        // 1, 2), (0, 2, 3) and (0, 3, 4).
        for (std::size_t k = 1; k + 1 < ordered.size(); ++k) {
            const vec2 fan[3] = {ordered[0], ordered[k], ordered[k + 1]};
            for (int place = 0; place < 3; ++place) {
                vec3 weights;
                // The weights refer to the whole pattern triangle, not to the piece, since that is
                // what the binding names.
                GetBarycentric2D(abc[0], abc[1], abc[2], fan[place], weights);
                cut.Add(fan[place], qint32(v[place]), v, weights);
            }
        }
    }

    positions = std::move(cut.points);
    vertexCount = quint32(positions.size());
    // No vertices are shared yet, so each index is its own position and the count divides evenly
    // by three.
    triangles.resize(vertexCount);
    for (quint32 i = 0; i < vertexCount; ++i)
        triangles[i] = i;
    triangleCount = vertexCount / 3;
    vertexPlacements.reserve(cut.bindings.size());
    for (const TrianglePoint& binding : cut.bindings)
        vertexPlacements.push_back(binding.ToPlacement());
    int option = 0;
    UpdateTextureCoordinates(option);
    // Comes last, when positions, triangles, bindings and texture coordinates are all filled and
    // match each other.
    if (vertexCount > 0)
        WeldCoincidentVertices();
}

} // namespace Velira
