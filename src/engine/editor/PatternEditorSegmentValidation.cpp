// The check of the pattern segments before meshing: outlines and holes that touch or cross
// themselves are refused, internal lines are joined to the outline where they end on it and to
// each other where they cross.

#include "engine/editor/PatternEditor.h"

#include "engine/core/math/GeometricQueries.h"
#include "engine/pattern/line/Segment.h"
#include "engine/pattern/line/SegmentEdge.h"
#include "engine/pattern/line/UBP.h"
#include "engine/pattern/line/UBPOnSegment.h"
#include "engine/pattern/shape/EdgeVoxel.h"

#include <QtCore/QCoreApplication>

#include <algorithm>
#include <set>

namespace Velira {

namespace {

constexpr float kTouching = 0.00001f;
constexpr float kSnapDistance = 0.5f;
constexpr float kCrossingReuse = 0.1f;
constexpr float kCornerRatio = 2.f;
// Every edge box is grown by this (and the 0.00001 of every box) before the grid is built.
constexpr float kEdgeBoxMargin = 0.50001f;

// The root of an edge's start or end entry: the point it reaches now that points merge.
UBP* EndRoot(const SegmentEdge& edge, bool start)
{
    return (start ? edge.startEntry : edge.endEntry)->GetRoot();
}

bool IsBoundaryShape(const Shape2D& shape)
{
    return shape.type == ElementType::PatternOutline || shape.m_IsHole;
}

void AppendSegmentEdges(Shape2D& shape, std::vector<SegmentEdge>& edges)
{
    const int first = static_cast<int>(edges.size());
    for (Segment* segment : shape.m_SegmentList) {
        if (segment == nullptr)
            continue;
        for (std::size_t i = 0; i + 1 < segment->points.size(); ++i) {
            const int index = static_cast<int>(edges.size());
            SegmentEdge edge;
            edge.segment = segment;
            edge.startEntry = segment->points[i];
            edge.endEntry = segment->points[i + 1];
            edge.startPoint = edge.startEntry->point;
            edge.endPoint = edge.endEntry->point;
            edge.boundary = IsBoundaryShape(shape);
            edge.prevEdge = index - 1;
            edge.nextEdge = index + 1;
            edges.push_back(edge);
        }
    }
    const int last = static_cast<int>(edges.size()) - 1;
    if (last < first)
        return;
    const bool closed = shape.m_LineList.IsClosed();
    edges[std::size_t(first)].prevEdge = closed ? last : -1;
    edges[std::size_t(last)].nextEdge = closed ? first : -1;
}

// The vertex before and after the given end of edge q (none at an open end).
void VertexNeighbours(const std::vector<SegmentEdge>& edges, int q, bool start, UBP*& before, UBP*& after)
{
    const SegmentEdge& e = edges[std::size_t(q)];
    if (start) {
        before = e.prevEdge >= 0 ? EndRoot(edges[std::size_t(e.prevEdge)], true) : nullptr;
        after = EndRoot(e, false);
    } else {
        before = EndRoot(e, true);
        after = e.nextEdge >= 0 ? EndRoot(edges[std::size_t(e.nextEdge)], false) : nullptr;
    }
}

// An end point of edge r is a vertex next to the given end of edge q.
bool TouchesVertexNeighbours(const std::vector<SegmentEdge>& edges, int r, int q, bool start)
{
    UBP* before = nullptr;
    UBP* after = nullptr;
    VertexNeighbours(edges, q, start, before, after);
    for (UBP* end : {EndRoot(edges[std::size_t(r)], true), EndRoot(edges[std::size_t(r)], false)}) {
        if (end == before || end == after)
            return true;
    }
    return false;
}

// The vertices next to one end of an edge and those next to an end of another share a point.
bool ShareVertexNeighbour(const std::vector<SegmentEdge>& edges, int a, bool aStart, int b, bool bStart)
{
    UBP* a0 = nullptr;
    UBP* a1 = nullptr;
    UBP* b0 = nullptr;
    UBP* b1 = nullptr;
    VertexNeighbours(edges, a, aStart, a0, a1);
    VertexNeighbours(edges, b, bStart, b0, b1);
    for (UBP* x : {a0, a1}) {
        if (x != nullptr && (x == b0 || x == b1))
            return true;
    }
    return false;
}

// Whether the given end of edge q is not farther from point than the edge's other end, nor (when
// the edge before a start end, or after an end end, joins it at that end alone) than that edge's
// far end; the points as stored.
bool IsNearestVertex(const std::vector<SegmentEdge>& edges, int q, bool start, const vec2& point)
{
    const SegmentEdge& e = edges[std::size_t(q)];
    const UBP* mine = (start ? e.startEntry : e.endEntry)->point;
    const UBP* other = (start ? e.endEntry : e.startEntry)->point;
    const float d = Length(mine->position - point);
    if (d > Length(other->position - point))
        return false;
    const int n = start ? e.prevEdge : e.nextEdge;
    if (n < 0)
        return true;
    const SegmentEdge& beside = edges[std::size_t(n)];
    const UBP* a = beside.startEntry->point;
    const UBP* b = beside.endEntry->point;
    const bool sharesOne = (a == mine) != (b == mine) && a != other && b != other;
    if (!sharesOne)
        return true;
    const UBP* far = a == mine ? b : a;
    return d <= Length(far->position - point);
}

int IndexOf(const Segment& segment, const UBPOnSegment* entry)
{
    for (std::size_t i = 0; i < segment.points.size(); ++i) {
        if (segment.points[i] == entry)
            return static_cast<int>(i);
    }
    return -1;
}

// Whether the edge's part of its segment (its two ends and what was added between them) holds root.
bool PartHolds(const SegmentEdge& edge, const UBP* root)
{
    const int from = IndexOf(*edge.segment, edge.startEntry);
    const int to = IndexOf(*edge.segment, edge.endEntry);
    for (int i = std::min(from, to); i >= 0 && i <= std::max(from, to); ++i) {
        if (edge.segment->points[std::size_t(i)]->GetRoot() == root)
            return true;
    }
    return false;
}

// The root on the edge's part nearest to position within radius (strictly nearer replaces).
UBP* NearestOnPart(const SegmentEdge& edge, const vec2& position, float radius)
{
    const int from = IndexOf(*edge.segment, edge.startEntry);
    const int to = IndexOf(*edge.segment, edge.endEntry);
    UBP* best = nullptr;
    float bestDistance = radius;
    for (int i = std::min(from, to); i >= 0 && i <= std::max(from, to); ++i) {
        UBP* root = edge.segment->points[std::size_t(i)]->GetRoot();
        const float d = Length(root->position - position);
        if (d <= bestDistance && (best == nullptr || d < bestDistance)) {
            best = root;
            bestDistance = d;
        }
    }
    return best;
}

// A new point at position on the edge's segment, entered between the edge's two ends.
UBP* AddPointOnEdge(Pattern& pattern, SegmentEdge& edge, const vec2& position)
{
    UBP* point = pattern.boundaryPoints.AddPoint(position, edge.segment->shape);
    const int from = IndexOf(*edge.segment, edge.startEntry);
    const int to = IndexOf(*edge.segment, edge.endEntry);
    point->isShared = true;
    edge.segment->points.InsertNearest(point, std::min(from, to), std::max(from, to));
    point->SetNeighbours(edge.segment->points);
    return point;
}

vec2 ClosestOn(const SegmentEdge& edge, const vec2& p, float& s)
{
    const vec2 a = edge.GetStart();
    const vec2 b = edge.GetEnd();
    if (Length(b - a) < kTouching) {
        // Too short for a direction of its own: along x.
        s = std::clamp(p.x - a.x, 0.f, Length(b - a));
        s = Length(b - a) > 0.f ? s / Length(b - a) : 0.f;
        return a + vec2(s * Length(b - a), 0.f);
    }
    return ClosestPointOnSegment2D(a, b, p, s);
}

bool Intersect(const SegmentEdge& k, const SegmentEdge& l, float& s, float& t)
{
    return IntersectLines2D(k.GetStart(), k.GetEnd(), l.GetStart(), l.GetEnd(), s, t) && s >= -kTouching &&
           s <= 1.f + kTouching && t >= -kTouching && t <= 1.f + kTouching;
}

// Joins the end of the source edge to the target edge at contact: to a root already there, or to a
// new point on the target; boundary points are never merged away.
// Only a point that is merged (or made on the target) is marked shared. The shared mark is what the
// segments are later cut at (Shape2D::SplitSegmentsAtSharedPoints): marking the two points of a
// contact that is left alone (neighbours already, two boundary points, a boundary point kept) would
// cut their segments where nothing joins them, on a sewn stretch too, whose other side the cut
// would then no longer match.
void SnapBoundaryPoint(Pattern& pattern, const vec2& contact, std::vector<SegmentEdge>& edges, int target, int source,
                       bool sourceStart, bool before, bool sourceBoundary, std::set<UBP*>& processed)
{
    SegmentEdge& onto = edges[std::size_t(target)];
    UBP* from = EndRoot(edges[std::size_t(source)], sourceStart);
    UBP* found = onto.FindNearestPoint(contact, kSnapDistance);
    if (found != nullptr && found != from) {
        if (from->IsNeighbourOf(found))
            return;
        const bool fromBoundary = from->IsBoundaryShape();
        const bool foundBoundary = found->IsBoundaryShape();
        if (fromBoundary && foundBoundary)
            return;
        if (before) {
            if (fromBoundary)
                return;
            from->MergeInto(found);
        } else {
            if (foundBoundary)
                return;
            found->MergeInto(from);
        }
        if (sourceBoundary)
            found->GetRoot()->isBoundary = true;
        return;
    }
    if (found == from)
        return;
    const bool fromBoundary = from->IsBoundaryShape();
    if (fromBoundary && onto.startEntry->GetRoot()->IsBoundaryShape() && onto.endEntry->GetRoot()->IsBoundaryShape())
        return;
    if (before && fromBoundary)
        return;
    UBP* point = AddPointOnEdge(pattern, onto, contact);
    processed.insert(point);
    if (sourceBoundary)
        point->isBoundary = true;
    if (before)
        from->MergeInto(point);
    else
        point->MergeInto(from);
}

// False with the message when the pattern's boundary touches or crosses itself.
bool ValidatePattern(Pattern& pattern, QString& message)
{
    std::vector<SegmentEdge> edges;
    AppendSegmentEdges(pattern, edges);
    for (bool holes : {true, false}) {
        for (Shape2D* inner : pattern.InternalShapes) {
            if (inner != nullptr && inner->m_IsHole == holes)
                AppendSegmentEdges(*inner, edges);
        }
    }
    const int count = static_cast<int>(edges.size());
    if (count == 0)
        return true;
    // The grid over the edge boxes: a point looks in the bucket of its cell, an edge in those of
    // its box's cells.
    float cellSize = 0.f;
    UpdateEdgeBoundsOf(edges, cellSize, kEdgeBoxMargin);
    EdgeVoxel grid;
    grid.kind = Voxel::Edges;
    grid.Initialize(2 * count, 10);
    grid.cellSize = cellSize;
    grid.BuildFromSegmentEdges(edges);
    const auto inBox = [](const SegmentEdge& edge, const vec2& p) {
        return p.x >= edge.minX && p.x <= edge.maxX && p.y >= edge.minY && p.y <= edge.maxY;
    };
    const auto boxesOverlap = [](const SegmentEdge& a, const SegmentEdge& b) {
        return a.minX <= b.maxX && b.minX <= a.maxX && a.minY <= b.maxY && b.minY <= a.maxY;
    };
    std::set<UBP*> processed;
    for (int q = 0; q < count; ++q) {
        for (bool start : {true, false}) {
            UBP* root = EndRoot(edges[std::size_t(q)], start);
            if (!processed.insert(root).second)
                continue;
            const vec2 p = root->position;
            struct Candidate
            {
                vec2 c;
                int edge;
                bool before;
                float distance;
            };
            std::vector<Candidate> candidates;
            const std::uint32_t bucket = grid.BucketOfPoint2D(p);
            for (std::uint32_t k = 0; k < grid.counts[bucket]; ++k) {
                const int r = static_cast<int>(grid.buckets[bucket][k]);
                if (r == q)
                    continue;
                const SegmentEdge& R = edges[std::size_t(r)];
                float s = 0.f;
                if (edges[std::size_t(q)].boundary && R.boundary) {
                    if (!TouchesVertexNeighbours(edges, r, q, start) && !PartHolds(R, root) &&
                        Length(ClosestOn(R, p, s) - p) <= kTouching) {
                        message = QCoreApplication::translate(
                            "PatternEditor", "Pattern segments are too close. Please move them apart (W14005).");
                        return false;
                    }
                    continue;
                }
                if (!inBox(R, p) || TouchesVertexNeighbours(edges, r, q, start) || PartHolds(R, root))
                    continue;
                const vec2 c = ClosestOn(R, p, s);
                const float distance = Length(c - p);
                if (distance > kSnapDistance)
                    continue;
                const bool nearStart = s < 0.5f && Length(c - R.GetStart()) <= kSnapDistance;
                const bool nearEnd = s >= 0.5f && Length(c - R.GetEnd()) <= kSnapDistance;
                if ((nearStart && ShareVertexNeighbour(edges, r, true, q, start)) ||
                    (nearEnd && ShareVertexNeighbour(edges, r, false, q, start)))
                    continue;
                candidates.push_back({c, r, r < q, distance});
            }
            if (candidates.empty())
                continue;
            const Candidate* nearest = &candidates.front();
            for (const Candidate& candidate : candidates) {
                if (candidate.distance < nearest->distance)
                    nearest = &candidate;
            }
            // A corner: another candidate on an edge that meets the nearest one's edge at a vertex
            // near the end point.
            const SegmentEdge& N = edges[std::size_t(nearest->edge)];
            const Candidate* corner = nullptr;
            UBP* cornerVertex = nullptr;
            for (const Candidate& other : candidates) {
                if (&other == nearest)
                    continue;
                const SegmentEdge& O = edges[std::size_t(other.edge)];
                UBP* shared = nullptr;
                if (EndRoot(N, true) == EndRoot(O, true) || EndRoot(N, true) == EndRoot(O, false))
                    shared = EndRoot(N, true);
                else if (EndRoot(N, false) == EndRoot(O, true) || EndRoot(N, false) == EndRoot(O, false))
                    shared = EndRoot(N, false);
                if (shared == nullptr || Length(shared->position - p) > kSnapDistance ||
                    !IsNearestVertex(edges, q, start, shared->position))
                    continue;
                corner = &other;
                cornerVertex = shared;
                break;
            }
            const bool sourceBoundary = edges[std::size_t(q)].boundary;
            if (corner == nullptr || nearest->distance < kTouching ||
                corner->distance / nearest->distance >= kCornerRatio)
                SnapBoundaryPoint(pattern, nearest->c, edges, nearest->edge, q, start, nearest->before, sourceBoundary,
                                  processed);
            else
                SnapBoundaryPoint(pattern, cornerVertex->position, edges, nearest->edge, q, start, nearest->before,
                                  sourceBoundary, processed);
        }
    }
    // Crossings: each pair of edges that do not meet at one end point, once from the lower one.
    for (int m = 0; m < count; ++m) {
        std::vector<int> near;
        const SegmentEdge& M = edges[std::size_t(m)];
        grid.ForEachCellBucket2D(vec2(M.minX, M.minY), vec2(M.maxX, M.maxY), [&](std::uint32_t b) {
            for (std::uint32_t k = 0; k < grid.counts[b]; ++k)
                near.push_back(static_cast<int>(grid.buckets[b][k]));
        });
        for (int l : near) {
            if (l <= m)
                continue;
            SegmentEdge& K = edges[std::size_t(m)];
            SegmentEdge& L = edges[std::size_t(l)];
            const bool same = EndRoot(K, true) == EndRoot(L, true) && EndRoot(K, false) == EndRoot(L, false);
            const bool reversed = EndRoot(K, true) == EndRoot(L, false) && EndRoot(K, false) == EndRoot(L, true);
            const int shared =
                (EndRoot(K, true) == EndRoot(L, true) || EndRoot(K, true) == EndRoot(L, false) ? 1 : 0) +
                (EndRoot(K, false) == EndRoot(L, true) || EndRoot(K, false) == EndRoot(L, false) ? 1 : 0);
            if (!same && !reversed && shared > 0)
                continue;
            float s = 0.f;
            float t = 0.f;
            if (K.boundary && L.boundary) {
                if (Intersect(K, L, s, t)) {
                    message = QCoreApplication::translate(
                        "PatternEditor",
                        "Pattern outlines are intersecting. Please decrease the Particle Distance value (W14006).");
                    return false;
                }
                continue;
            }
            if (!boxesOverlap(K, L) || L.visitStamp >= m)
                continue;
            L.visitStamp = m;
            bool common = false;
            const int from = IndexOf(*K.segment, K.startEntry);
            const int to = IndexOf(*K.segment, K.endEntry);
            for (int i = std::min(from, to); !common && i >= 0 && i <= std::max(from, to); ++i)
                common = PartHolds(L, K.segment->points[std::size_t(i)]->GetRoot());
            if (common || !Intersect(K, L, s, t))
                continue;
            const vec2 x = K.GetStart() + s * (K.GetEnd() - K.GetStart());
            UBP* onK = NearestOnPart(K, x, kCrossingReuse);
            if (onK == nullptr)
                onK = AddPointOnEdge(pattern, K, x);
            UBP* onL = NearestOnPart(L, x, kCrossingReuse);
            if (onL == nullptr)
                onL = AddPointOnEdge(pattern, L, x);
            if (onL->GetRoot() != onK->GetRoot())
                onL->GetRoot()->MergeInto(onK->GetRoot());
            if (K.boundary) {
                onK->isBoundary = true;
                onL->isBoundary = true;
            }
        }
    }
    return true;
}

} // namespace

bool PatternEditor::ValidatePatternSegments(const std::vector<Pattern*>& patternList, QString& message)
{
    for (Pattern* pattern : patternList) {
        if (pattern == nullptr || pattern->IsCurved())
            continue;
        QString text;
        if (!ValidatePattern(*pattern, text)) {
            message = text + QCoreApplication::translate("PatternEditor", "Pattern Name : %1").arg(pattern->GetName());
            return false;
        }
    }
    return true;
}

} // namespace Velira
