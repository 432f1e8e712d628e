#include "engine/seam/ThickRegion.h"

#include "engine/core/Assert.h"
#include "engine/core/math/GeometricQueries.h"

#include <algorithm>
#include <cmath>

namespace Velira {

namespace detail_thick_region_outline {

// Below this |cross product| two unit directions count as parallel.
constexpr float kParallel = 0.001f;
// Edges shorter than this are collapsed.
constexpr float kShortEdge = 0.1f;

} // namespace detail_thick_region_outline

void ThickRegion::BuildOutline(std::vector<RegionEdge*>& sourceEdges, std::vector<RegionPoint*>& sourcePoints)
{
    startExtension = {};
    endExtension = {};
    ComputeEdgeNormals(sourceEdges, sourcePoints);
    const float d = GetOffset();
    if (d != 0.f) {
        // The stages run in this order: each repairs what the one before leaves.
        RemoveFoldingEdges(sourceEdges, sourcePoints);
        OffsetEdges(sourceEdges, sourcePoints);
        if (edges.empty())
            return;
        JoinOffsetEdges();
        CollapseShortEdges();
        SplitAtSelfCrossings();
        RemoveEdgesNearLine();
        RoundStitchCorners();
        if (kind == 0 || kind == 4 || kind == 5)
            ExtendEnds(false, false);
        return;
    }
    // On the line itself: the sampled path as it is.
    if (!vlAssert(edges.empty(), __FILE__, __LINE__))
        return;
    for (const RegionEdge* source : sourceEdges)
        edges.push_back(new RegionEdge(*source));
    for (const RegionPoint* source : sourcePoints)
        points.push_back(new RegionPoint(*source));
}

void ThickRegion::RemoveFoldingEdges(std::vector<RegionEdge*>& sourceEdges,
                                     const std::vector<RegionPoint*>& sourcePoints)
{
    using namespace detail_thick_region_outline;
    const std::size_t count = sourceEdges.size();
    if (count < 2)
        return;
    const float d = GetOffset();
    const bool loop = IsFullLoop();
    std::vector<bool> folding(count, false);
    for (std::size_t i = 0; i < count; ++i) {
        const RegionEdge& edge = *sourceEdges[i];
        vec2 previousNormal;
        vec2 nextNormal;
        if (i > 0)
            previousNormal = sourceEdges[i - 1]->normal;
        else if (loop)
            previousNormal = sourceEdges[count - 1]->normal;
        if (i + 1 < count)
            nextNormal = sourceEdges[i + 1]->normal;
        else if (loop)
            nextNormal = sourceEdges[0]->normal;
        const vec2 u = Normalized2(edge.normal + previousNormal);
        const vec2 v = Normalized2(edge.normal + nextNormal);
        const vec2 s = PositionOf(*sourcePoints[edge.start]);
        const vec2 e = PositionOf(*sourcePoints[edge.end]);
        // The two ends travel along their corner directions; when their paths cross before the
        // ends arrive, the moved edge would point the other way.
        float alongStart = 0.f;
        float alongEnd = 0.f;
        if (IntersectLines2D(s, s + d * u, e, e + d * v, alongStart, alongEnd) && IsWithinSegment(alongStart) &&
            IsWithinSegment(alongEnd))
            folding[i] = true;
    }
    for (std::size_t i = count; i-- > 0;) {
        if (!folding[i])
            continue;
        delete sourceEdges[i];
        sourceEdges.erase(sourceEdges.begin() + std::ptrdiff_t(i));
    }
}

void ThickRegion::OffsetEdges(const std::vector<RegionEdge*>& sourceEdges,
                              const std::vector<RegionPoint*>& sourcePoints)
{
    using namespace detail_thick_region_outline;
    const float d = GetOffset();
    for (const RegionEdge* source : sourceEdges) {
        const RegionPoint* from = FindOrAddPoint(PositionOf(*sourcePoints[source->start]) + d * source->normal, points);
        const RegionPoint* to = FindOrAddPoint(PositionOf(*sourcePoints[source->end]) + d * source->normal, points);
        edges.push_back(new RegionEdge{quint32(from->index), quint32(to->index), source->normal, false});
    }
}

void ThickRegion::ForEachEdgePair(
    const std::function<void(RegionEdge& current, std::list<RegionEdge*>::iterator next)>& visit)
{
    const bool loop = IsFullLoop();
    for (auto current = edges.begin(); current != edges.end();) {
        auto next = std::next(current);
        const bool wraps = next == edges.end();
        if (wraps) {
            if (!loop || edges.size() < 2)
                return;
            next = edges.begin();
        }
        visit(**current, next);
        if (wraps)
            return;
        current = next;
    }
}

void ThickRegion::InsertEdgeBefore(std::list<RegionEdge*>::iterator position, quint32 start, quint32 end,
                                   const vec2& reference, bool cornerEdge)
{
    auto* edge = new RegionEdge{start, end, {}, cornerEdge};
    OrientEdgeNormal(*edge, reference);
    edges.insert(position, edge);
}

void ThickRegion::JoinOffsetEdges()
{
    using namespace detail_thick_region_outline;
    // cos(1.5707964) in single precision: slightly negative, so a right angle counts as sharp.
    const float cosRightAngle = std::cos(1.5707964f);
    ForEachEdgePair([&](RegionEdge& m, std::list<RegionEdge*>::iterator nextEdge) {
        RegionEdge& l = **nextEdge;
        const vec2 a = PointPosition(m.start);
        const vec2 b = PointPosition(m.end);
        const vec2 c = PointPosition(l.start);
        const vec2 dEnd = PointPosition(l.end);
        float s = 0.f;
        float t = 0.f;
        // The edges overlap at an inner corner: both end at their crossing.
        if (IntersectLines2D(a, b, c, dEnd, s, t) && IsWithinSegment(s) && IsWithinSegment(t)) {
            const quint32 crossing = quint32(FindOrAddPoint(a + s * (b - a), points)->index);
            m.end = crossing;
            l.start = crossing;
            return;
        }
        // A gap at an outer corner: the rays on from both ends meet at the mitre point.
        const vec2 forward = Normalized2(b - a);
        const vec2 backward = Normalized2(c - dEnd);
        if (std::fabs(Cross(forward, backward)) > kParallel &&
            IntersectLines2D(b, b + forward, c, c + backward, s, t) && s > 0.f && t > 0.f) {
            const vec2 mitre = b + s * forward;
            if (Dot(Normalized2(c - mitre), Normalized2(b - mitre)) < cosRightAngle) {
                const quint32 corner = quint32(FindOrAddPoint(mitre, points)->index);
                m.end = corner;
                l.start = corner;
                return;
            }
            // Too sharp for a mitre: cut the corner off at the apex of a right angle over the ends.
            const vec2 corner[3] = {mitre, b, c};
            const quint32 apex = quint32(FindOrAddPoint(MakeRightAngleCorner2D(corner), points)->index);
            InsertEdgeBefore(nextEdge, m.end, apex, m.normal, true);
            InsertEdgeBefore(nextEdge, apex, l.start, l.normal, true);
            return;
        }
        // Parallel edges or rays that meet behind an end: a straight bridge.
        InsertEdgeBefore(nextEdge, m.end, l.start, Normalized2(m.normal + l.normal), false);
    });
}

void ThickRegion::CollapseShortEdges()
{
    using namespace detail_thick_region_outline;
    if (edges.size() < 2)
        return;
    const bool loop = IsFullLoop();
    auto previous = std::prev(edges.end());
    auto current = edges.begin();
    const std::size_t visits = edges.size();
    for (std::size_t visit = 0; visit < visits; ++visit) {
        auto next = std::next(current);
        if (next == edges.end()) {
            // The last edge of an open path is never collapsed.
            if (!loop)
                return;
            next = edges.begin();
        }
        // A loop needs three edges for one to lie between two others.
        if (loop && (next == previous || next == current))
            return;
        RegionEdge& e = **current;
        if (Length(PointPosition(e.end) - PointPosition(e.start)) >= kShortEdge) {
            previous = current;
            current = next;
            continue;
        }
        RegionEdge& p = **previous;
        RegionEdge& n = **next;
        if (!loop && current == edges.begin()) {
            // The path keeps its start point.
            n.start = e.start;
            OrientEdgeNormal(n, n.normal);
        } else if (p.end == e.start && n.start == e.end) {
            const quint32 middle =
                quint32(FindOrAddPoint(0.5f * (PointPosition(e.start) + PointPosition(e.end)), points)->index);
            p.end = middle;
            n.start = middle;
            OrientEdgeNormal(p, p.normal);
            OrientEdgeNormal(n, n.normal);
        } else if (p.end == e.start) {
            p.end = e.end;
            OrientEdgeNormal(p, p.normal);
        } else if (n.start == e.end) {
            n.start = e.start;
            OrientEdgeNormal(n, n.normal);
        } else {
            // Every edge the joins leave is connected to a neighbour.
            vlAssert(false, __FILE__, __LINE__);
            return;
        }
        delete *current;
        edges.erase(current);
        current = next;
    }
}

} // namespace Velira
