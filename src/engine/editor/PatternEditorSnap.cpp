// Snapping of moved and clicked points onto the line ends and segments of the pattern being edited.
#include "engine/core/math/GeometricQueries.h"
#include "engine/editor/PatternEditor.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/LineList.h"
#include "engine/pattern/line/Point.h"
#include "engine/pattern/shape/BoundingRectangle.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Velira {

namespace detail_patterneditorsnap {

// Finds the small translation that brings dragged or clicked geometry onto the outline of the
// pattern being edited. BuildSnapTargets gathers the fixed edges and puts them in a grid,
// CollectMovingEdges gathers the dragged ones from the working copy, and ComputeSnapOffset
// compares the two sets. The targets must be built first, since an empty list or grid gives a zero
// offset. SnapPoint runs the same search for a single point by borrowing the list of moving edges,
// so a drag has to collect its edges again afterwards.
constexpr float kMinRadius = 0.55f;
// Marks a search phase that found nothing. An offset with this value in both coordinates is about
// 14142 long, so it loses the final length comparison against a real snap.
constexpr float kNoOffset = 10000.f;

// The moving end takes part by the edge's mode: 1 the start only, 2 the end only, 3 and 4 both.
bool SnapsAt(const LineEdge& edge, bool atStart)
{
    // A mode outside 1 to 4, such as 0, keeps both ends out of the point and segment phases; such
    // an edge can still catch target ends in the reverse phase.
    switch (edge.endMode) {
    case 1:
        return atStart;
    case 2:
        return !atStart;
    case 3:
    case 4:
        return true;
    default:
        return false;
    }
}

bool Moves(const LineEdge& edge, bool atStart)
{
    return atStart ? edge.startSelected : edge.endSelected;
}

// A point edge (both ends one point) is looked at only from its start.
bool IsPointEdge(const LineEdge& edge)
{
    return edge.startPoint != nullptr && edge.startPoint == edge.endPoint;
}

// The target's line has an end point on the far side of the moving end: for the start, the start
// of the line before the moving line or the moving line's end; for the end, the moving line's start
// or the end of the line after.
bool TouchesNeighbour(const LineEdge& target, const LineEdge& moving, bool atStart)
{
    if (target.line == nullptr || moving.line == nullptr)
        return false;
    const Point* far[2] = {nullptr, nullptr};
    const Line* neighbour = nullptr;
    // An outline of one line has no neighbour, so just the moving line's own opposite end is
    // compared.
    if (moving.lines != nullptr && moving.lines->size() > 1)
        neighbour =
            atStart ? moving.lines->GetPreviousLine(moving.lineIndex) : moving.lines->GetNextLine(moving.lineIndex);
    if (atStart) {
        far[0] = neighbour != nullptr ? neighbour->m_StartPoint : nullptr;
        far[1] = moving.line->m_EndPoint;
    } else {
        far[0] = moving.line->m_StartPoint;
        far[1] = neighbour != nullptr ? neighbour->m_EndPoint : nullptr;
    }
    // Points are compared by address and not by position, so two separate points at the same place
    // do not count as touching.
    for (const Point* point : far) {
        if (point != nullptr && (point == target.line->m_StartPoint || point == target.line->m_EndPoint))
            return true;
    }
    return false;
}

// Borders count as inside. The box was widened when the edge bounds were updated, so this is a
// cheap first test before the exact distance is measured.
bool InBox(const LineEdge& edge, const vec2& p)
{
    return p.x >= edge.minX && p.x <= edge.maxX && p.y >= edge.minY && p.y <= edge.maxY;
}

bool LinesShareEnd(const Line* a, const Line* b)
{
    // A line is not its own corner partner. Without this test, two pieces of one curve would pass
    // for a corner.
    if (a == nullptr || b == nullptr || a == b)
        return false;
    return a->m_StartPoint == b->m_StartPoint || a->m_StartPoint == b->m_EndPoint || a->m_EndPoint == b->m_StartPoint ||
           a->m_EndPoint == b->m_EndPoint;
}

vec2 Unit(const vec2& v)
{
    const float length = Length(v);
    // A vector too short to have a direction becomes the x axis, which avoids a division by nearly
    // zero.
    return length < 1e-5f ? vec2(1.f, 0.f) : v / length;
}

float DistanceToSegment(const vec2& a, const vec2& b, const vec2& p)
{
    float t = 0.f;
    return Length(ClosestPointOnSegment2D(a, b, p, t) - p);
}

// A fixed end of a middle edge of a bent line keeps the target segment only when the starts of the
// edges before and after lie on one side of it and both farther or both nearer than the end.
bool KeepsSegment(const LineEdge& previous, const LineEdge& next, const vec2& a, const vec2& b, const vec2& end)
{
    // With the end at distance 2, neighbours at 5 and 4 pass and so do neighbours at 1 and 0.5,
    // but 5 and 1 fail because the bend crosses the end's distance. Equal distances fail too.
    const float d = DistanceToSegment(a, b, end);
    const float dp = DistanceToSegment(a, b, previous.start);
    const float dn = DistanceToSegment(a, b, next.start);
    if (!((dp > d && dn > d) || (dp < d && dn < d)))
        return false;
    const vec2 direction = Unit(b - a);
    const float sp = Cross(direction, Unit(previous.start - a));
    const float sn = Cross(direction, Unit(next.start - a));
    // Only strictly opposite signs reject the segment: 0.5 and -0.2 fail, while 0 and -0.2 pass,
    // because a neighbour lying on the segment's line belongs to either side.
    return !((sp > 0.f && sn < 0.f) || (sp < 0.f && sn > 0.f));
}

// One possible snap. The edge pointer refers into the target or moving list, so neither list may
// grow or be cleared while candidates are in use.
struct Candidate
{
    // The translation to add to the moving geometry. Both phases keep this sign, which lets their
    // results be compared directly.
    vec2 offset;
    float distance = 0.f;
    const LineEdge* edge = nullptr; // the target (segment phase) or moving edge (reverse phase)
    // Where the hit lies along the whole line of the edge, not along the edge's own short piece.
    float position = 0.f;
    // Filled in the reverse phase only: the fixed target end that the moving segment should reach.
    vec2 targetEnd;
};

// The nearest candidate, and the index of another on a different line sharing an end point with
// the nearest one's line (-1 when none).
std::size_t Nearest(const std::vector<Candidate>& candidates, int& corner)
{
    // The list must not be empty, as entry 0 is read without a test. On equal distances the
    // earlier candidate stays.
    std::size_t best = 0;
    for (std::size_t k = 1; k < candidates.size(); ++k) {
        if (candidates[k].distance < candidates[best].distance)
            best = k;
    }
    corner = -1;
    // Takes the first partner in list order, not the nearest one; the callers decide by the length
    // of the resulting offset whether the corner is used.
    for (std::size_t k = 0; k < candidates.size(); ++k) {
        if (k != best && LinesShareEnd(candidates[best].edge->line, candidates[k].edge->line)) {
            corner = static_cast<int>(k);
            break;
        }
    }
    return best;
}

} // namespace detail_patterneditorsnap

float PatternEditor::SnapRadius(float viewUnits) const
{
    // Turns a size on the screen into pattern units, so the reach feels the same at each zoom, but
    // never below the minimum. With a screen unit of 0.5, 12 becomes 6; with 0.01 it becomes 0.12
    // and is raised to 0.55.
    return std::max(viewUnits * BoundingRectangle::ScreenUnit(camera), detail_patterneditorsnap::kMinRadius);
}

void PatternEditor::BuildSnapTargets(Shape2D* shape, bool allLines, bool withInternalShapes)
{
    // Old data goes before the null test, so calling this with a null shape switches snapping off.
    m_SnapTargets.clear();
    m_MovingEdges.clear();
    m_SnapGrid.Free();
    m_SnapTargetShape = nullptr;
    if (shape == nullptr)
        return;
    shape->CollectOutlineEdges(m_SnapTargets, allLines, 0, withInternalShapes);
    if (m_SnapTargets.empty())
        return;
    float cellSize = 0.f;
    // Widens each target's box by the segment search radius at the present zoom and yields the
    // cell size for the grid. A later zoom changes the search radii but not these boxes until the
    // targets are built again.
    UpdateEdgeBounds(m_SnapTargets, cellSize, SnapRadius(12.f) + 1e-5f);
    m_SnapGrid.kind = Voxel::Edges;
    m_SnapGrid.Initialize(std::max(2 * m_SnapTargets.back().id, 2), 10);
    m_SnapGrid.cellSize = cellSize;
    // Without buckets or a positive cell size the grid stays unfilled.
    if (m_SnapGrid.bucketCount > 0 && cellSize > 0.f)
        m_SnapGrid.BuildFromLineEdges(m_SnapTargets);
}

void PatternEditor::CollectMovingEdges(const Shape2D* shape)
{
    if (shape == nullptr)
        return;
    // A shape without a matching working copy leaves the list empty, whereas a null shape has
    // already returned and keeps the former edges.
    m_MovingEdges.clear();
    // The copies hang in no tree: they keep the order index of the pattern they were made from.
    const int index = shape->orderIndex;
    for (Pattern* copy : m_WorkingCopies) {
        if (copy != nullptr && copy->orderIndex == index) {
            int counter = 0;
            copy->CollectMovingEdges(m_MovingEdges, counter, editMode == 16);
            return;
        }
    }
}

vec2 PatternEditor::SnapPoint(Shape2D* shape, const vec2& point)
{
    if (shape == nullptr)
        return vec2(0.f, 0.f);
    const Matrix3 global = shape->GetGlobalMatrix();
    // The point arrives in global coordinates, while a Point of the shape holds local ones, hence
    // the inverse matrix.
    Point local(Matrix3Inverse(global).TransformPoint(point), true);
    Line line(&local, &local);
    LineList lines;
    lines.push_back(&line);
    // Both ends are the same Point, so IsPointEdge holds and the search looks at this edge from
    // its start only.
    LineEdge edge(shape, &local, &local, 0.f, 1.f, true, true, &lines, 0, 0, global, false, true, true);
    // The search compares global positions, so the ends are set straight to the given point.
    edge.start = point;
    edge.end = point;
    edge.endMode = 4;
    m_MovingEdges.clear();
    m_MovingEdges.push_back(edge);
    // The reverse phase is left out, because an edge without length has no segment for target ends
    // to land on.
    const vec2 offset = ComputeSnapOffset(false);
    // The temporary line and point go with this call.
    m_MovingEdges.clear();
    return offset;
}

// Tries line ends first, then moving ends against target segments, and, when reverse is set,
// target ends against moving segments. The result is a translation for the dragged geometry, zero
// when nothing is in reach.
vec2 PatternEditor::ComputeSnapOffset(bool reverse)
{
    using namespace detail_patterneditorsnap;
    if (m_SnapTargets.empty() || m_SnapGrid.bucketCount == 0)
        return vec2(0.f, 0.f);
    // The dragged edges have new positions, so their boxes are renewed before the reverse phase
    // uses them to choose grid cells.
    for (LineEdge& edge : m_MovingEdges)
        edge.UpdateBounds(kMinRadius);

    // Looks at the one bucket of the point's cell. The bucket only narrows the choice; the box and
    // distance tests decide.
    const auto forEachTargetInCell = [this](const vec2& p, auto visit) {
        const std::uint32_t bucket = m_SnapGrid.BucketOfPoint2D(p);
        for (std::uint32_t k = 0; k < m_SnapGrid.counts[bucket]; ++k) {
            const std::uint32_t index = m_SnapGrid.buckets[bucket][k];
            if (index < m_SnapTargets.size())
                visit(m_SnapTargets[index]);
        }
    };
    // Outline edges do not snap to outline edges, and an end does not snap to a line that hangs on
    // its own neighbour, which would pull the line onto itself.
    const auto skips = [](const LineEdge& target, const LineEdge& moving, const vec2& end, bool atStart) {
        return (target.isOutline && moving.isOutline) || !InBox(target, end) ||
               TouchesNeighbour(target, moving, atStart);
    };

    // Point phase: any moving end near a target line end wins.
    {
        const float radius = SnapRadius(20.f);
        bool found = false;
        float bestDistance = std::numeric_limits<float>::max();
        vec2 bestOffset(0.f, 0.f);
        for (const LineEdge& moving : m_MovingEdges) {
            for (const bool atStart : {true, false}) {
                // Only selected ends count here; inner points of a bent line wait for the segment
                // phase.
                if (!SnapsAt(moving, atStart) || !Moves(moving, atStart) || (!atStart && IsPointEdge(moving)))
                    continue;
                const vec2 end = atStart ? moving.start : moving.end;
                bool endFound = false;
                float nearest = std::numeric_limits<float>::max();
                vec2 offset(0.f, 0.f);
                forEachTargetInCell(end, [&](const LineEdge& target) {
                    if (skips(target, moving, end, atStart))
                        return;
                    // The flags tell real line ends from the joints between the pieces of a curve,
                    // which are no snap points.
                    const std::pair<bool, vec2> ends[2] = {{target.startsLine, target.start},
                                                           {target.endsLine, target.end}};
                    for (const auto& [real, position] : ends) {
                        const float distance = Length(position - end);
                        if (real && distance <= radius && distance < nearest) {
                            nearest = distance;
                            offset = position - end;
                            endFound = true;
                        }
                    }
                });
                if (endFound && nearest < bestDistance) {
                    bestDistance = nearest;
                    bestOffset = offset;
                    found = true;
                }
            }
        }
        // A line end wins over a segment even when the segment is nearer: with both in reach, an
        // end at distance 5 beats a segment at distance 1. The offset is returned unscaled.
        if (found)
            return bestOffset;
    }

    // Shared by both phases and carried across the moving edges, so a later hit must be strictly
    // nearer to replace an earlier one.
    float bestDistance = std::numeric_limits<float>::max();
    vec2 segmentOffset(kNoOffset, kNoOffset);
    vec2 reverseOffset(kNoOffset, kNoOffset);
    bool hasPointSegment = false;
    vec2 pointSegmentOffset(0.f, 0.f);
    const Line* rememberedLine = nullptr;
    const LineEdge* rememberedEdge = nullptr;
    const Shape2D* rememberedShape = nullptr;
    bool hasReverseEnd = false;
    float rememberedPosition = 0.f;
    vec2 reverseTargetEnd(0.f, 0.f);
    const std::size_t count = m_MovingEdges.size();
    std::vector<Candidate> candidates;

    for (std::size_t j = 0; j < count; ++j) {
        const LineEdge& moving = m_MovingEdges[j];
        // Segment phase.
        for (const bool atStart : {true, false}) {
            if (!SnapsAt(moving, atStart) || (!atStart && IsPointEdge(moving)))
                continue;
            const bool movingSearch = Moves(moving, atStart);
            // An unselected end takes part only when it is a joint inside its line, since such a
            // joint shifts as the line bends. An unselected end at position 0 or 1 is a true line
            // end and is passed over.
            const bool insideLine = atStart ? moving.startPosition != 0.f : moving.endPosition != 1.f;
            if (!movingSearch && !insideLine)
                continue;
            // Joints that merely follow the bend get the small radius, so they catch a segment
            // only when almost on it.
            const float radius = movingSearch ? SnapRadius(12.f) : kMinRadius;
            const vec2 end = atStart ? moving.start : moving.end;
            // The index tests guarantee that the edges before and after exist when KeepsSegment
            // reads them.
            const bool middleBend = moving.endMode == 3 && j > 0 && j + 1 < count && !movingSearch;
            candidates.clear();
            forEachTargetInCell(end, [&](const LineEdge& target) {
                if (skips(target, moving, end, atStart))
                    return;
                if (middleBend &&
                    !KeepsSegment(m_MovingEdges[j - 1], m_MovingEdges[j + 1], target.start, target.end, end))
                    return;
                float t = 0.f;
                const vec2 q = ClosestPointOnSegment2D(target.start, target.end, end, t);
                const float distance = Length(q - end);
                if (distance > radius)
                    return;
                Candidate candidate;
                candidate.offset = q - end;
                candidate.distance = distance;
                candidate.edge = &target;
                // Maps the place on the piece to the whole line: a piece from 0.25 to 0.5 hit at t
                // 0.4 gives 0.35.
                candidate.position = target.startPosition + t * (target.endPosition - target.startPosition);
                candidates.push_back(candidate);
            });
            if (candidates.empty())
                continue;
            int corner = -1;
            const Candidate& nearest = candidates[Nearest(candidates, corner)];
            if (movingSearch) {
                // Keeps the offset of the latest selected end that hit a segment, even if it is
                // not the nearest so far; the final choice can fall back on it.
                hasPointSegment = true;
                pointSegmentOffset = nearest.offset;
            }
            if (nearest.distance < bestDistance) {
                bestDistance = nearest.distance;
                vec2 offset = nearest.offset;
                if (corner >= 0) {
                    const vec2 cornerOffset =
                        nearest.edge->GetSidePoint(*candidates[static_cast<std::size_t>(corner)].edge,
                                                   nearest.position) -
                        end;
                    // The corner is taken only if it costs less than twice the plain snap: at a
                    // distance of 0.3, a corner offset of 0.5 is used and one of 0.7 is not. An
                    // end already on the segment stays there.
                    if (nearest.distance >= 1e-5f && Length(cornerOffset) < 2.f * nearest.distance)
                        offset = cornerOffset;
                }
                segmentOffset = offset;
                rememberedLine = moving.line;
                rememberedEdge = &moving;
                rememberedShape = moving.shape;
            }
        }
        if (!reverse)
            continue;
        // Reverse phase: target ends onto this and the neighbouring moving segments.
        candidates.clear();
        const vec2 lo(moving.minX, moving.minY);
        const vec2 hi(moving.maxX, moving.maxY);
        m_SnapGrid.ForEachCellBucket2D(lo, hi, [&](std::uint32_t bucket) {
            for (std::uint32_t k = 0; k < m_SnapGrid.counts[bucket]; ++k) {
                const std::uint32_t index = m_SnapGrid.buckets[bucket][k];
                if (index >= m_SnapTargets.size())
                    continue;
                const LineEdge& target = m_SnapTargets[index];
                if (target.isOutline && moving.isOutline)
                    continue;
                // Covers the edges just before and after in the list as well, without wrapping
                // round at either end of it.
                for (std::size_t m = (j > 0 ? j - 1 : 0); m <= j + 1 && m < count; ++m) {
                    const LineEdge& other = m_MovingEdges[m];
                    // Both ends of the piece must be free to move, by being selected or by being
                    // joints inside the line; a piece held at a fixed line end is left out.
                    if (!((other.startSelected || other.startPosition != 0.f) &&
                          (other.endSelected || other.endPosition != 1.f)))
                        continue;
                    const float radius =
                        other.line != nullptr && other.line->IsSelected() ? SnapRadius(12.f) : kMinRadius;
                    const std::pair<const Point*, vec2> ends[2] = {{target.startPoint, target.start},
                                                                   {target.endPoint, target.end}};
                    for (const auto& [point, position] : ends) {
                        // Keeps an edge of mode 0 from being caught by a target that ends in one
                        // of its own points.
                        if (other.endMode == 0 && point != nullptr &&
                            (point == other.startPoint || point == other.endPoint))
                            continue;
                        float t = 0.f;
                        const vec2 q = ClosestPointOnSegment2D(other.start, other.end, position, t);
                        const float distance = Length(position - q);
                        if (distance > radius)
                            continue;
                        Candidate candidate;
                        // Points from the moving segment to the fixed end, so adding it carries
                        // the segment onto that end.
                        candidate.offset = position - q;
                        candidate.distance = distance;
                        candidate.edge = &other;
                        candidate.position = other.startPosition + t * (other.endPosition - other.startPosition);
                        candidate.targetEnd = position;
                        candidates.push_back(candidate);
                    }
                }
            }
        });
        if (candidates.empty())
            continue;
        int corner = -1;
        const Candidate& nearest = candidates[Nearest(candidates, corner)];
        // On equal distances the segment phase keeps its result.
        if (nearest.distance >= bestDistance)
            continue;
        bestDistance = nearest.distance;
        if (corner >= 0) {
            const Candidate& other = candidates[static_cast<std::size_t>(corner)];
            const vec2 cornerOffset = other.targetEnd - nearest.edge->GetSidePoint(*other.edge, nearest.position);
            if (nearest.distance >= 1e-5f && Length(cornerOffset) < 2.f * nearest.distance) {
                reverseOffset = cornerOffset;
                rememberedLine = nullptr;
                rememberedEdge = nullptr;
                rememberedShape = nullptr;
                continue;
            }
        }
        reverseOffset = nearest.offset;
        rememberedLine = nearest.edge->line;
        rememberedEdge = nearest.edge;
        rememberedShape = nearest.edge->shape;
        rememberedPosition = nearest.position;
        reverseTargetEnd = nearest.targetEnd;
        hasReverseEnd = true;
    }

    if (rememberedLine == nullptr || rememberedShape == nullptr)
        return vec2(0.f, 0.f);
    // A phase without a hit still holds the huge offset and loses here; equal lengths favour the
    // segment phase.
    const vec2 offset = Length(segmentOffset) <= Length(reverseOffset) ? segmentOffset : reverseOffset;
    const bool startMoves = rememberedLine->m_StartPoint != nullptr && rememberedLine->m_StartPoint->IsSelected();
    const bool endMoves = rememberedLine->m_EndPoint != nullptr && rememberedLine->m_EndPoint->IsSelected();
    // The line travels as a whole, so each of its points takes the full offset. A curve with two
    // selected ends is not assumed to do so and goes on to the tests below.
    if (rememberedLine->IsSelected() || (!rememberedLine->IsCurved() && startMoves && endMoves))
        return offset;
    const Matrix3& matrix = rememberedEdge->matrix;
    // A selected end's own snap is preferred unless a reverse hit holds up, meaning that the
    // remembered place on the line lies within 0.55 of the target end.
    if (hasPointSegment &&
        (!hasReverseEnd ||
         Length(matrix.TransformPoint(rememberedLine->GetPointAt(rememberedPosition)) - reverseTargetEnd) > kMinRadius))
        return pointSegmentOffset;
    // One end of the remembered line stays: the motion is scaled down by how far along the outline
    // the snapped place lies from that end. An end stays only when the lines on both sides of it
    // stay too: an end point of a dragged neighbour moves with it although it is not selected.
    if (rememberedEdge->lines == nullptr)
        return offset;
    const LineList& outline = *rememberedEdge->lines;
    const std::vector<const Point*> still = outline.CollectStillPoints();
    const auto stays = [&](const Point* point) {
        return point != nullptr && std::find(still.begin(), still.end(), point) != still.end();
    };
    const bool startStays = stays(rememberedLine->m_StartPoint);
    const bool endStays = stays(rememberedLine->m_EndPoint);
    // With both ends still, or neither, there is no single pivot to measure from, so the offset
    // stays as it is.
    if (startStays == endStays)
        return offset;
    const float position = hasReverseEnd ? rememberedPosition : 0.f;
    const float d =
        std::fabs(outline.DistanceAlongOutline(*rememberedLine, position, *rememberedLine, startStays ? 0.f : 1.f));
    // A snapped place almost on the still end can hardly move, and dividing by so small a distance
    // would throw the line far away.
    if (d < 0.1f)
        return vec2(0.f, 0.f);
    // Points move in proportion to their distance from the still end. On a line of length 10 with
    // the place 4 from that end, an offset of 1 becomes 2.5, which moves the place itself by 1.
    return offset * (rememberedLine->GetLength(matrix) / d);
}

} // namespace Velira
