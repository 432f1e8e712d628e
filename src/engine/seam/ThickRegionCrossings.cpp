/*
 * Cuts the region's edge path where it meets itself and drops edges that run too close to the
 * outline. Splitting has two phases: a grid of edge boxes finds the meetings and collects split
 * positions per edge, and only then is the edge list rewritten. Removal likewise works in order,
 * since the outline lines get their own grids first and the distance tests then read them. Edges
 * refer to points by index into the shared point table, so replacing an edge leaves its points in
 * place.
 */
#include "engine/seam/ThickRegion.h"

#include "engine/core/Assert.h"
#include "engine/core/math/GeometricQueries.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/ThickParametricLine.h"
#include "engine/pattern/shape/EdgeVoxel.h"
#include "engine/pattern/shape/Shape2D.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace Velira {

namespace detail_thick_region_crossings {

// Two positions closer than this are one point; a point this near a segment lies on it.
constexpr float kCoincide = 1e-5f;
// Edges whose boxes, grown by this, share a cell are tested against each other.
constexpr float kBoxMargin = 0.50001f;
// An edge may come this much nearer to the line than the offset.
constexpr float kClearance = 0.1f;

// Measures to the closest point of the segment, so the ends count as lying on it too. The
// parameter t is only there because the call needs it.
bool LiesOn(const vec2& p, const vec2& a, const vec2& b)
{
    float t = 0.f;
    return Length(ClosestPointOnSegment2D(a, b, p, t) - p) < kCoincide;
}

} // namespace detail_thick_region_crossings

// Appends one box per edge in list order, so with empty vectors passed in, box i belongs to the
// i-th edge. The result is the mean box diagonal, which serves as the grid's cell size. With
// margin 0.5, an edge from (0,0) to (3,0) gets the box (-0.5,-0.5) to (3.5,0.5), diagonal about
// 4.12. A positive margin keeps the diagonal above zero even for an edge of no length.
float ThickRegion::ComputeEdgeBoxes(std::vector<vec2>& minima, std::vector<vec2>& maxima, float margin) const
{
    float diagonals = 0.f;
    for (const RegionEdge* edge : edges) {
        const vec2 a = PointPosition(edge->start);
        const vec2 b = PointPosition(edge->end);
        const vec2 low(std::min(a.x, b.x) - margin, std::min(a.y, b.y) - margin);
        const vec2 high(std::max(a.x, b.x) + margin, std::max(a.y, b.y) + margin);
        minima.push_back(low);
        maxima.push_back(high);
        diagonals += Length(high - low);
    }
    return edges.empty() ? 0.f : diagonals / float(edges.size());
}

void ThickRegion::SplitAtSelfCrossings()
{
    using namespace detail_thick_region_crossings;
    if (edges.empty())
        return;
    std::vector<vec2> minima;
    std::vector<vec2> maxima;
    const float cellSize = ComputeEdgeBoxes(minima, maxima, kBoxMargin);
    if (!vlAssert(minima.size() == edges.size(), __FILE__, __LINE__))
        return;
    // The grid reports edges by number, and this table turns a number back into its list node. A
    // std::list iterator stays valid while other nodes are inserted or erased, which the final
    // splitting loop relies on.
    const std::vector<std::list<RegionEdge*>::iterator> path = [this] {
        std::vector<std::list<RegionEdge*>::iterator> list;
        for (auto it = edges.begin(); it != edges.end(); ++it)
            list.push_back(it);
        return list;
    }();
    EdgeVoxel grid;
    grid.kind = Voxel::Edges;
    grid.cellSize = cellSize;
    grid.Initialize(std::int32_t(2 * path.size()), 10);
    grid.BuildFromCornerLists(path, minima, maxima);

    // Positions are collected first because splitting deletes the edge, while the grid search
    // still needs every edge by number. The same position may be pushed more than once;
    // SplitEdgeAtPoints drops repeats.
    std::vector<std::vector<vec2>> splits(path.size());
    const auto mark = [this](quint32 point) { points[point]->crossing = 1; };
    for (std::size_t i = 0; i < path.size(); ++i) {
        const RegionEdge& first = **path[i];
        const vec2 b = PointPosition(first.start);
        const vec2 e = PointPosition(first.end);
        grid.ForEachCellBucket2D(minima[i], maxima[i], [&](std::uint32_t bucket) {
            for (std::uint32_t entry = 0; entry < grid.counts[bucket]; ++entry) {
                const std::size_t k = grid.buckets[bucket][entry];
                // Never against itself or its neighbours in the list.
                if ((k > i ? k - i : i - k) <= 1)
                    continue;
                const RegionEdge& second = **path[k];
                const vec2 g = PointPosition(second.start);
                const vec2 h = PointPosition(second.end);
                // Touching at end points: marked, not split.
                if (Length(b - g) < kCoincide) {
                    mark(first.start);
                    mark(second.start);
                } else if (Length(b - h) < kCoincide) {
                    mark(first.start);
                    mark(second.end);
                } else if (Length(e - g) < kCoincide) {
                    mark(first.end);
                    mark(second.start);
                } else if (Length(e - h) < kCoincide) {
                    mark(first.end);
                    mark(second.end);
                }
                // An end on the other edge splits that edge there.
                else if (LiesOn(b, g, h)) {
                    splits[k].push_back(b);
                    mark(first.start);
                } else if (LiesOn(e, g, h)) {
                    splits[k].push_back(e);
                    mark(first.end);
                } else if (LiesOn(g, b, e)) {
                    splits[i].push_back(g);
                    mark(second.start);
                } else if (LiesOn(h, b, e)) {
                    splits[i].push_back(h);
                    mark(second.end);
                } else {
                    // A true crossing: this edge is split here, the other from its own side.
                    float s = 0.f;
                    float t = 0.f;
                    // Both parameters must lie within their segments, as the infinite lines may
                    // meet beyond them. For b (0,0), e (4,0), g (1,-1), h (1,1), s is 0.25 and the
                    // split falls at (1,0).
                    if (IntersectLines2D(b, e, g, h, s, t) && IsWithinSegment(s) && IsWithinSegment(t))
                        splits[i].push_back(b + s * (e - b));
                }
            }
        });
    }
    for (std::size_t i = 0; i < path.size(); ++i)
        SplitEdgeAtPoints(std::move(splits[i]), path[i]);
}

// Replaces one edge by a chain through the given positions, all carrying the old normal. An edge
// from 0 to 10 with positions 7, 3, 3 becomes 0-3, 3-7, 7-10. The edge is deleted and its node
// erased, so the caller's iterator must not be used afterwards.
void ThickRegion::SplitEdgeAtPoints(std::vector<vec2> positions, std::list<RegionEdge*>::iterator edge)
{
    using namespace detail_thick_region_crossings;
    if (positions.empty())
        return;
    const vec2 start = PointPosition((*edge)->start);
    // The positions lie on the edge, so distance from its start is their order along it.
    std::stable_sort(positions.begin(), positions.end(),
                     [&start](const vec2& a, const vec2& b) { return Length(a - start) < Length(b - start); });
    const vec2 normal = (*edge)->normal;
    quint32 current = (*edge)->start;
    const quint32 end = (*edge)->end;
    delete *edge;
    // The node after the erased one stays fixed, so inserting before it repeatedly keeps the
    // pieces in path order.
    const auto place = edges.erase(edge);
    for (const vec2& position : positions) {
        RegionPoint* point = FindOrAddPoint(position, points);
        // Skips a repeated position or one at the edge's start, which would give a piece of no
        // length.
        if (quint32(point->index) == current || Length(position - PointPosition(current)) < kCoincide)
            continue;
        point->crossing = 1;
        edges.insert(place, new RegionEdge{current, quint32(point->index), normal, false});
        current = quint32(point->index);
    }
    // Nothing is left to add when the last split fell on the end point itself.
    if (current != end)
        edges.insert(place, new RegionEdge{current, end, normal, false});
}

// Lists the outline lines in walking order from the start line to the end line, both included. A
// full loop, or a start or end line not found in the outline, gives all of them.
std::vector<std::size_t> ThickRegion::GetCoveredLineIndices() const
{
    const Shape2D* shape = GetShape();
    std::vector<std::size_t> indices;
    if (shape == nullptr)
        return indices;
    const LineList& outline = shape->m_LineList;
    const std::size_t n = outline.size();
    if (n == 0)
        return indices;
    const auto indexOf = [&outline](const Line* wanted) {
        const auto found = std::find(outline.begin(), outline.end(), wanted);
        return found == outline.end() ? -1 : int(found - outline.begin());
    };
    const int first = indexOf(line->startLine);
    const int last = indexOf(line->endLine);
    const bool forward = line->isForward;
    if (IsFullLoop() || first < 0 || last < 0) {
        for (std::size_t k = 0; k < n; ++k)
            indices.push_back(forward ? k : n - 1 - k);
        return indices;
    }
    // Both indices are in range, so stepping round the outline must reach the last one. With n =
    // 5, first = 4, last = 1, forward gives 4, 0, 1 and backward 4, 3, 2, 1. Adding n - 1 steps
    // back without going below zero.
    for (std::size_t k = std::size_t(first);; k = forward ? (k + 1) % n : (k + n - 1) % n) {
        indices.push_back(k);
        if (k == std::size_t(last))
            break;
    }
    return indices;
}

void ThickRegion::RemoveEdgesNearLine()
{
    const Shape2D* shape = GetShape();
    if (shape == nullptr)
        return;
    const Matrix3 global = shape->GetGlobalMatrix();
    const float cellSize = 2.f * std::fabs(GetOffset());
    // The grids must exist before the loop below, because IsSegmentClearOfLine measures a curved
    // line without one as the straight stretch between its end points.
    for (std::size_t index : GetCoveredLineIndices())
        shape->m_LineList[index]->BuildEdgeGrid(cellSize, global);
    for (auto it = edges.begin(); it != edges.end();) {
        // Corner edges stay whatever their distance. The list holds raw pointers, so an edge is
        // deleted before its node is erased.
        if (!(*it)->cornerEdge && !IsEdgeClearOfLine(**it)) {
            delete *it;
            it = edges.erase(it);
        } else {
            ++it;
        }
    }
}

bool ThickRegion::IsEdgeClearOfLine(const RegionEdge& edge) const
{
    return IsSegmentClearOfLine(PointPosition(edge.start), PointPosition(edge.end));
}

// Takes global points and stops at the first covered line that is too near. Without a shape, a
// pattern or outline lines the answer is false, which the removal loop treats as too near.
bool ThickRegion::IsSegmentClearOfLine(const vec2& p, const vec2& q) const
{
    using namespace detail_thick_region_crossings;
    const Shape2D* shape = GetShape();
    if (shape == nullptr || shape->GetPattern() == nullptr || shape->m_LineList.empty())
        return false;
    // An offset of 2 gives 1.9: a segment 1.95 away passes, one 1.85 away does not. Offsets under
    // 0.1 make this negative, so no distance can fail.
    const float least = std::fabs(GetOffset()) - kClearance;
    const Matrix3 global = shape->GetGlobalMatrix();
    for (std::size_t index : GetCoveredLineIndices()) {
        const Line& outlineLine = *shape->m_LineList[index];
        const std::vector<vec2>& samples = outlineLine.m_Samples;
        if (!outlineLine.IsCurved() || samples.size() < 2 || !outlineLine.m_EdgeGrid.built ||
            outlineLine.m_EdgeGrid.bucketCount == 0) {
            if (outlineLine.m_StartPoint == nullptr || outlineLine.m_EndPoint == nullptr)
                continue;
            const vec2 a = global.TransformPoint(outlineLine.m_StartPoint->position);
            const vec2 b = global.TransformPoint(outlineLine.m_EndPoint->position);
            if (SegmentDistance2D(a, b, p, q) < least)
                return false;
            continue;
        }
        // The sample pieces the grid holds from one cell below to one cell above the segment.
        const EdgeVoxel& grid = outlineLine.m_EdgeGrid;
        const vec2 origin(grid.origin.x, grid.origin.y);
        // RemoveEdgesNearLine asks for cells of twice the offset, so a margin of one such cell is
        // wider than the distance tested and no piece that is too near is missed.
        const vec2 low(std::max(std::min(p.x, q.x) - grid.cellSize, origin.x),
                       std::max(std::min(p.y, q.y) - grid.cellSize, origin.y));
        const vec2 high(std::max(p.x, q.x) + grid.cellSize, std::max(p.y, q.y) + grid.cellSize);
        std::unordered_set<std::uint32_t> visited;
        bool near = false;
        grid.ForEachCellBucket2D(low, high, [&](std::uint32_t bucket) {
            // The callback cannot stop the walk over the cells, so the test on near makes later
            // buckets do nothing and keeps a hit from being overwritten.
            for (std::uint32_t entry = 0; entry < grid.counts[bucket] && !near; ++entry) {
                const std::uint32_t piece = grid.buckets[bucket][entry];
                // The last sample starts no piece, and a piece can turn up in several cells but
                // needs measuring only once.
                if (piece + 1 >= samples.size() || !visited.insert(piece).second)
                    continue;
                const vec2 a = global.TransformPoint(samples[piece]);
                const vec2 b = global.TransformPoint(samples[piece + 1]);
                near = SegmentDistance2D(a, b, p, q) < least;
            }
        });
        if (near)
            return false;
    }
    return true;
}

} // namespace Velira
