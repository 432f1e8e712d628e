// The network of traced lines: ends joined to the lines they stop near, crossings cut, duplicate
// straight lines dropped, and the loop and chain searches over the result.
#include "engine/core/math/GeometricQueries.h"
#include "engine/editor/PatternEditor.h"
#include "engine/pattern/line/LineEdge.h"
#include "engine/pattern/shape/EdgeVoxel.h"
#include "engine/scene/ColorAndStyle.h"

#include <algorithm>
#include <cmath>

namespace Velira {

namespace {

// Turns loose traced lines into a connected network and searches it. IntersectTraceLines breaks
// the lines into straight edges, files them in a grid and records a new shared point wherever an
// end stops near another line or two lines cross; SplitTraceLines then replaces each line that got
// such points by its pieces. RemoveDuplicateTraceLines ends by rebuilding the incidence lists that
// FindTraceLoop, WalkTraceChain and CollectTraceChains walk, so it or BuildTraceIncidence must run
// before them. The points' auxValues are shared scratch space: edge ids while lines are
// intersected, line indices afterwards.
constexpr float TracekTinyDistance = 0.00001f;
constexpr float TracekEdgeMargin = 5.00001f;

// Compares the point objects, not their positions: two ends at the same place count as shared only
// once they are one Point.
bool TraceSharesEndPoint(const Line* a, const Line* b)
{
    if (a == nullptr || b == nullptr)
        return false;
    return a->m_StartPoint == b->m_StartPoint || a->m_StartPoint == b->m_EndPoint || a->m_EndPoint == b->m_StartPoint ||
           a->m_EndPoint == b->m_EndPoint;
}

// Direction does not matter: a line from P to Q and one from Q to P join the same points. Null is
// not tested here, so both lines must exist.
bool TraceJoinSamePoints(const Line* a, const Line* b)
{
    return (a->m_StartPoint == b->m_StartPoint && a->m_EndPoint == b->m_EndPoint) ||
           (a->m_StartPoint == b->m_EndPoint && a->m_EndPoint == b->m_StartPoint);
}

bool TraceIsStraight(const Line* line)
{
    return line->m_Kind == static_cast<qint32>(LineKind::Straight);
}

// The straight pieces of the lines: one per straight line, one per pair of consecutive samples of a
// curve. Every edge is listed by the points at its two ends.
std::vector<LineEdge> TraceBuildTraceEdges(const std::vector<Shape2D*>& owners, const LineList& lines)
{
    std::vector<LineEdge> edges;
    for (std::size_t j = 0; j < lines.size(); ++j) {
        Line* line = lines[j];
        Shape2D* owner = j < owners.size() ? owners[j] : nullptr;
        if (line == nullptr || owner == nullptr)
            continue;
        owner->m_LineList.RenumberLines();
        LineList* ownerLines = &owner->m_LineList;
        const auto add = [&](Point* from, Point* to, const vec2& a, const vec2& b, float t0, float t1, bool first,
                             bool last) {
            // The id is the edge's position in edges, and TraceJoinEnds uses it to find the edge
            // again, so the order of edges must not change afterwards.
            LineEdge edge(owner, from, to, t0, t1, first, last, ownerLines, line->m_Index,
                          static_cast<qint32>(edges.size()), Matrix3::Identity(), false, false, false);
            edge.line = line;
            edge.start = a;
            edge.end = b;
            for (Point* end : {from, to}) {
                if (end != nullptr)
                    end->auxValues.push_back(edge.id);
            }
            edges.push_back(edge);
        };
        // A curve with fewer than two samples has no piece to list and is taken as one straight
        // edge between its end points.
        if (TraceIsStraight(line) || line->m_Samples.size() < 2) {
            add(line->m_StartPoint, line->m_EndPoint, line->m_StartPoint->position, line->m_EndPoint->position, 0.f,
                1.f, true, true);
            continue;
        }
        const std::size_t count = line->m_Samples.size();
        // Four samples give the pieces 0-1, 1-2 and 2-3. Only the first carries the line's start
        // point and only the last its end point; the null points of the others keep TraceJoinEnds
        // from taking a sample for a line end.
        for (std::size_t k = 0; k + 1 < count; ++k) {
            const bool first = k == 0;
            const bool last = k + 2 == count;
            const float t0 = k < line->m_SampleParameters.size() ? line->m_SampleParameters[k] : 0.f;
            const float t1 = k + 1 < line->m_SampleParameters.size() ? line->m_SampleParameters[k + 1] : 1.f;
            add(first ? line->m_StartPoint : nullptr, last ? line->m_EndPoint : nullptr, line->m_Samples[k],
                line->m_Samples[k + 1], t0, t1, first, last);
        }
    }
    return edges;
}

// An edge near the line end being joined: edge is its id, parameter the place along its whole
// line, and pending turns false once the edge's shape has been dealt with.
struct TraceJoinCandidate
{
    qint32 edge = 0;
    vec2 nearest;
    float distance = 0.f;
    float parameter = 0.f;
    bool pending = true;
};

// Merges the near points of both edges into one new point at position and records it as a split
// point of both lines.
void TraceJoinAt(std::vector<LineEdge>& edges, LineEdge& e, LineEdge& c, const vec2& position, float tolerance,
                 PointList& createdPoints)
{
    auto* point = new Point(position, false, std::vector<vec2>{position});
    createdPoints.push_back(point);
    // Both lookups come before either replacement, so replacing a point on one line cannot change
    // what is found on the other.
    Point* a = e.FindNearestLinePoint(position, tolerance);
    Point* b = c.FindNearestLinePoint(position, tolerance);
    if (a != nullptr)
        e.ReplacePoint(edges, point, a);
    if (b != nullptr)
        c.ReplacePoint(edges, point, b);
    e.AddPointToLine(point, tolerance);
    c.AddPointToLine(point, tolerance);
}

// For each line end, gathers the edges of other lines within tolerance and goes through them
// nearest first. One end can join several shapes, but each shape at most once.
void TraceJoinEnds(std::vector<LineEdge>& edges, const EdgeVoxel& grid, float tolerance, PointList& createdPoints)
{
    for (std::size_t i = 0; i < edges.size(); ++i) {
        for (int side = 0; side < 2; ++side) {
            // Only the ends of a line can stop short of another line.
            if ((side == 0 ? edges[i].startPoint : edges[i].endPoint) == nullptr)
                continue;
            const vec2 p = side == 0 ? edges[i].start : edges[i].end;
            std::vector<TraceJoinCandidate> candidates;
            // Only the bucket holding the end is searched, so an edge the grid does not list there
            // is never a candidate.
            const std::uint32_t bucket = grid.BucketOfPoint2D(p);
            for (std::uint32_t k = 0; k < grid.counts[bucket]; ++k) {
                const LineEdge& c = edges[grid.buckets[bucket][k]];
                if (c.line == edges[i].line || p.x < c.minX || p.x > c.maxX || p.y < c.minY || p.y > c.maxY)
                    continue;
                float s = 0.f;
                const vec2 nearest = ClosestPointOnSegment2D(c.start, c.end, p, s);
                const float d = Length(nearest - p);
                if (d > tolerance)
                    continue;
                // Carries the position within the edge over to the line's parameter: an edge
                // running from 0.25 to 0.5, hit at s = 0.5, gives 0.375. At s = 0 or 1 the stored
                // value is taken as it is, free of rounding.
                float u = (1.f - s) * c.startPosition + s * c.endPosition;
                if (s == 0.f)
                    u = c.startPosition;
                else if (s == 1.f)
                    u = c.endPosition;
                candidates.push_back({c.id, nearest, d, u, true});
            }
            // Of two equally near edges the first one listed wins. The loop ends because the edge
            // just handled belongs to k's shape and so loses its pending mark below.
            for (;;) {
                TraceJoinCandidate* best = nullptr;
                for (TraceJoinCandidate& candidate : candidates) {
                    if (candidate.pending && (best == nullptr || candidate.distance < best->distance))
                        best = &candidate;
                }
                if (best == nullptr)
                    break;
                LineEdge& k = edges[static_cast<std::size_t>(best->edge)];
                const float g = best->distance;
                // Near a corner of two lines of one shape the end belongs to neither unless one of
                // them is clearly nearer.
                bool join = true;
                for (const TraceJoinCandidate& other : candidates) {
                    if (&other == best || !other.pending)
                        continue;
                    const LineEdge& l = edges[static_cast<std::size_t>(other.edge)];
                    if (l.line == k.line || !TraceSharesEndPoint(l.line, k.line))
                        continue;
                    const vec2 corner = k.GetSidePoint(l, best->parameter);
                    if (Length(corner - p) > std::sqrt(2.f) * tolerance)
                        continue;
                    join = g < TracekTinyDistance || Length(other.nearest - p) / g >= 2.f;
                    break;
                }
                // The joint is put at the line end itself, not at the nearest place on the other
                // line.
                if (join)
                    TraceJoinAt(edges, edges[i], k, p, tolerance, createdPoints);
                // Runs whether or not a joint was made, so an end turned away at a corner is not
                // tried again on the shape's other line.
                for (TraceJoinCandidate& other : candidates) {
                    if (edges[static_cast<std::size_t>(other.edge)].shape == k.shape)
                        other.pending = false;
                }
            }
        }
    }
}

void TraceCutCrossings(std::vector<LineEdge>& edges, const EdgeVoxel& grid, float tolerance, PointList& createdPoints)
{
    for (std::size_t i = 0; i < edges.size(); ++i) {
        const qint32 id = static_cast<qint32>(i);
        const vec2 lo(edges[i].minX, edges[i].minY);
        const vec2 hi(edges[i].maxX, edges[i].maxY);
        grid.ForEachCellBucket2D(lo, hi, [&](std::uint32_t bucket) {
            for (std::uint32_t n = 0; n < grid.counts[bucket]; ++n) {
                LineEdge& e = edges[i];
                LineEdge& c = edges[grid.buckets[bucket][n]];
                // Each pair is taken from its lower id only: edges 3 and 8 are tested when i is 3.
                // The stamp skips an edge met again in another cell during the same pass; since
                // ids rise from pass to pass, older stamps need no reset.
                if (c.id <= id || c.maxX < e.minX || c.minX > e.maxX || c.maxY < e.minY || c.minY > e.maxY ||
                    c.visitStamp >= id)
                    continue;
                c.visitStamp = id;
                // Lines with a common end point count as joined already and get no crossing point.
                if (c.line == e.line || TraceSharesEndPoint(c.line, e.line))
                    continue;
                float s = 0.f;
                float r = 0.f;
                if (!IntersectLines2D(e.start, e.end, c.start, c.end, s, r))
                    continue;
                // The slack keeps a crossing that falls right on the end of an edge from being
                // lost to rounding.
                if (s < -TracekTinyDistance || s > 1.f + TracekTinyDistance || r < -TracekTinyDistance ||
                    r > 1.f + TracekTinyDistance)
                    continue;
                TraceJoinAt(edges, e, c, e.start + s * (e.end - e.start), tolerance, createdPoints);
            }
        });
    }
}

} // namespace

void PatternEditor::RefreshTraceOwner(Shape2D& owner)
{
    for (Line* line : owner.m_LineList) {
        if (line != nullptr)
            line->RebuildPoints();
    }
    owner.m_LineList.UpdateParameters(owner.GetGlobalMatrix());
    owner.UpdateBounds(true);
    // The twin is fetched before the detach so that it can still be refreshed once it has been
    // attached again.
    if (auto* twin = dynamic_cast<Shape2D*>(owner.GetTwin())) {
        owner.SetTwin(owner.DetachTwin());
        twin->RefreshGeometry(false);
    }
}

namespace {

const std::vector<qint32>& TraceIncident(const Point* point)
{
    return point->auxValues;
}

// A point that is neither end of the line yields the start point.
Point* TraceFarEnd(const Line* line, const Point* from)
{
    return line->m_StartPoint == from ? line->m_EndPoint : line->m_StartPoint;
}

bool TraceContains(const std::vector<quint32>& list, quint32 value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

} // namespace

void PatternEditor::IntersectTraceLines(const std::vector<Shape2D*>& owners, LineList& lines, PointList& createdPoints)
{
    // TraceBuildTraceEdges appends to auxValues, so entries left from earlier work have to go
    // first.
    for (Line* line : lines) {
        for (int i = 0; line != nullptr && line->GetPointByIndex(i) != nullptr; ++i)
            line->GetPointByIndex(i)->auxValues.clear();
    }
    std::vector<LineEdge> edges = TraceBuildTraceEdges(owners, lines);
    if (edges.empty())
        return;
    const float tolerance = ColorAndStyle::TraceThreshold;
    EdgeVoxel grid;
    grid.Initialize(static_cast<std::int32_t>(2 * edges.size()), 10);
    float cellSize = 0.f;
    UpdateEdgeBounds(edges, cellSize, TracekEdgeMargin);
    grid.cellSize = cellSize;
    if (grid.bucketCount == 0)
        return;
    grid.BuildFromLineEdges(edges);
    TraceJoinEnds(edges, grid, tolerance, createdPoints);
    TraceCutCrossings(edges, grid, tolerance, createdPoints);
}

// owners[j] belongs to lines[j] on entry and on return. The two result lists grow together to keep
// that, and a null or unsplit line passes through in its place.
void PatternEditor::SplitTraceLines(std::vector<Shape2D*>& owners, LineList& lines, LineList& newLines)
{
    for (Line* line : lines) {
        if (line == nullptr)
            continue;
        // The line's own start is no place to cut; a line with nothing else listed then stays
        // whole.
        PointList& splits = line->m_PointsOnLine;
        splits.erase(std::remove(splits.begin(), splits.end(), line->m_StartPoint), splits.end());
    }
    std::vector<Line*> result;
    std::vector<Shape2D*> resultOwners;
    for (std::size_t j = 0; j < lines.size(); ++j) {
        Line* line = lines[j];
        Shape2D* owner = j < owners.size() ? owners[j] : nullptr;
        if (line == nullptr || owner == nullptr || line->m_PointsOnLine.empty()) {
            result.push_back(line);
            resultOwners.push_back(owner);
            continue;
        }
        owner->m_LineList.UpdateParameters(owner->GetGlobalMatrix());
        // newLines may already hold the pieces of earlier lines, so first marks where those of
        // this line begin.
        const std::size_t first = newLines.size();
        owner->BuildSplitLines(line, line->m_PointsOnLine, newLines);
        RefreshTraceOwner(*owner);
        for (std::size_t k = first; k < newLines.size(); ++k) {
            // RefreshTraceOwner rebuilds only the lines in the owner's list, so the pieces are
            // rebuilt here by themselves.
            newLines[k]->RebuildPoints();
            result.push_back(newLines[k]);
            resultOwners.push_back(owner);
        }
    }
    lines.clear();
    lines.insert(lines.end(), result.begin(), result.end());
    owners = std::move(resultOwners);
}

// Of several straight lines between the same two points the last one stays: if 0, 2 and 5 match, 0
// and 2 are marked and 5 is kept. Curves are left alone, as two of them can join the same points
// along different ways.
void PatternEditor::RemoveDuplicateTraceLines(LineList& lines)
{
    std::vector<bool> marked(lines.size(), false);
    for (std::size_t k = 0; k < lines.size(); ++k) {
        for (std::size_t j = k + 1; j < lines.size(); ++j) {
            const Line* a = lines[k];
            const Line* b = lines[j];
            if (a != nullptr && b != nullptr && a != b && TraceIsStraight(a) && TraceIsStraight(b) &&
                TraceJoinSamePoints(a, b))
                marked[k] = true;
        }
    }
    std::vector<Line*> kept;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        if (!marked[k])
            kept.push_back(lines[k]);
    }
    lines.clear();
    lines.insert(lines.end(), kept.begin(), kept.end());
    // Dropping lines shifts the indices of those behind them, so the incidence lists are made
    // anew.
    BuildTraceIncidence(lines);
}

// Lists at each end point the indices of the lines that meet there, so the list's size tells an
// open end (1) from a joint (2 or more). Needs lines that are not null and have both end points.
void PatternEditor::BuildTraceIncidence(LineList& lines)
{
    // All lists are emptied before the first is filled; clearing and filling in one loop would
    // wipe entries at points shared with earlier lines.
    for (Line* line : lines) {
        line->m_StartPoint->auxValues.clear();
        line->m_EndPoint->auxValues.clear();
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        lines[i]->m_StartPoint->auxValues.push_back(static_cast<qint32>(i));
        lines[i]->m_EndPoint->auxValues.push_back(static_cast<qint32>(i));
    }
    for (Line* line : lines) {
        for (Point* end : {line->m_StartPoint, line->m_EndPoint}) {
            // A line that starts and ends at one point enters its index twice there; it is to
            // count once.
            std::sort(end->auxValues.begin(), end->auxValues.end());
            end->auxValues.erase(std::unique(end->auxValues.begin(), end->auxValues.end()), end->auxValues.end());
        }
    }
}

// Searches depth first for a closed run of lines, entering line index at from. The caller starts
// with found false; on success path holds just the loop's lines in walking order.
bool PatternEditor::FindTraceLoop(const LineList& lines, const Point* from, quint32 index, std::vector<quint32>& path,
                                  bool& found)
{
    if (index >= lines.size())
        return false;
    const Line* line = lines[index];
    const Point* farEnd = TraceFarEnd(line, from);
    if (TraceIncident(line->m_StartPoint).size() >= 2 && TraceIncident(line->m_EndPoint).size() >= 2) {
        if (path.empty() || path.back() != index)
            path.push_back(index);
    } else {
        // A line with a dead end cannot be part of a loop, so it is not put on the path. The walk
        // goes on only if it came in from the dead end and the other end is a joint.
        farEnd = TraceIncident(line->m_StartPoint).size() >= 2 ? line->m_StartPoint : line->m_EndPoint;
        if (TraceIncident(farEnd).size() < 2 || farEnd == from)
            return false;
    }
    std::size_t loopStart = 0;
    // The last match wins, which gives the shortest loop: with the path 3, 7, 9, 12 and a far end
    // that touches 7, loopStart is 1 and the path becomes 7, 9, 12.
    for (std::size_t a = 0; a < path.size(); ++a) {
        for (qint32 m : TraceIncident(farEnd)) {
            if (static_cast<quint32>(m) == path[a] && static_cast<quint32>(m) != path.back()) {
                found = true;
                loopStart = a;
            }
        }
    }
    if (found) {
        path.erase(path.begin(), path.begin() + static_cast<std::ptrdiff_t>(loopStart));
        return true;
    }
    std::vector<quint32> candidates;
    for (qint32 m : TraceIncident(farEnd)) {
        const auto c = static_cast<quint32>(m);
        if (c == index || (!path.empty() && c == path.back()))
            continue;
        // Two straight lines between the same points would close a loop that encloses nothing.
        if (TraceIsStraight(line) && TraceIsStraight(lines[c]) && TraceJoinSamePoints(line, lines[c]))
            continue;
        candidates.push_back(c);
    }
    line->SortByAlignment(lines, candidates);
    bool result = false;
    for (quint32 c : candidates) {
        // Once a loop is found no further branch may be walked, since it would change the finished
        // path.
        if (found)
            return true;
        if (FindTraceLoop(lines, farEnd, c, path, found))
            result = true;
    }
    // Backtracking: a line that led nowhere leaves the path, which thus holds only the branch
    // being walked.
    if (!result && !path.empty() && path.back() == index)
        path.pop_back();
    return result;
}

// Follows one way through the network without backtracking, taking at each joint the first
// candidate in the order SortByAlignment gives. The result is in chain and visited; the return
// value is true on every way out. With stop set, the walk ends after this line.
bool PatternEditor::WalkTraceChain(const LineList& lines, const Point* from, quint32 index, std::vector<quint32>& chain,
                                   std::set<quint32>& visited, bool stop)
{
    if (index >= lines.size())
        return true;
    const Line* line = lines[index];
    const Point* farEnd = TraceFarEnd(line, from);
    if (visited.insert(index).second)
        chain.push_back(index);
    if (TraceIncident(farEnd).size() <= 1)
        return true;
    // The far end touches an earlier line of this chain, so the chain has closed on itself.
    for (qint32 m : TraceIncident(farEnd)) {
        const auto c = static_cast<quint32>(m);
        if (!chain.empty() && c != chain.back() && TraceContains(chain, c))
            return true;
    }
    std::vector<quint32> candidates;
    for (qint32 m : TraceIncident(farEnd)) {
        const auto c = static_cast<quint32>(m);
        if (c == index || (!chain.empty() && c == chain.back()) || visited.count(c) != 0)
            continue;
        candidates.push_back(c);
    }
    line->SortByAlignment(lines, candidates);
    if (candidates.empty() || stop)
        return true;
    return WalkTraceChain(lines, farEnd, candidates.front(), chain, visited, false);
}

// Starts a chain at each open end not yet visited. A network without open ends, such as a single
// closed loop, gives no chains.
std::vector<std::vector<quint32>> PatternEditor::CollectTraceChains(const LineList& lines)
{
    std::vector<std::vector<quint32>> chains;
    const auto isOpen = [](const Point* p) { return TraceIncident(p).size() <= 1; };
    const Point* start = nullptr;
    quint32 w = 0;
    for (std::size_t k = 0; k < lines.size() && start == nullptr; ++k) {
        if (isOpen(lines[k]->m_StartPoint))
            start = lines[k]->m_StartPoint;
        else if (isOpen(lines[k]->m_EndPoint))
            start = lines[k]->m_EndPoint;
        // Also runs in the round that finds the start, so w is then the line start belongs to.
        w = static_cast<quint32>(k);
    }
    std::set<quint32> visited;
    while (start != nullptr) {
        std::vector<quint32> chain;
        WalkTraceChain(lines, start, w, chain, visited, false);
        // A walk that adds no line ends the search; each other walk marks at least one more line
        // as visited, so the loop cannot run forever.
        if (chain.empty())
            break;
        chains.push_back(std::move(chain));
        bool next = false;
        for (std::size_t k = 0; k < lines.size() && !next; ++k) {
            if (visited.count(static_cast<quint32>(k)) != 0)
                continue;
            if (isOpen(lines[k]->m_StartPoint)) {
                start = lines[k]->m_StartPoint;
                next = true;
            } else if (isOpen(lines[k]->m_EndPoint)) {
                start = lines[k]->m_EndPoint;
                next = true;
            }
            if (next)
                w = static_cast<quint32>(k);
        }
        // With no open line left, the last line is tried. A start was found, so lines is not empty
        // and size() - 1 cannot wrap.
        if (!next)
            w = static_cast<quint32>(lines.size() - 1);
    }
    return chains;
}

} // namespace Velira
