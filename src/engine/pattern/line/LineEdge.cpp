/*
 * Ties a piece of an outline line to its end points, its list and a global matrix, and answers
 * questions of nearness and adjacency for it. The constructor looks the line up by index, and most
 * methods test for a missing line before they use it. Windows are built from the neighbours that
 * the list returns, and points are matched by address, not by position. Marks are measured along
 * the outline, whereas points are searched by straight distance in shape-local coordinates.
 * ReplacePoint and AddPointToLine write to the line itself, so other holders of that line see the
 * change.
 */
#include "engine/pattern/line/LineEdge.h"

#include "engine/pattern/line/LineList.h"
#include "engine/pattern/line/Point.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace Velira {

LineEdge::LineEdge(Shape2D* onShape, Point* fromPoint, Point* toPoint, float fromPosition, float toPosition,
                   bool startsTheLine, bool endsTheLine, LineList* lineList, int indexInList, qint32 edgeId,
                   const Matrix3& globalMatrix, bool outline, bool fromSelected, bool toSelected)
    : startPoint(fromPoint), endPoint(toPoint), lines(lineList), shape(onShape), lineIndex(indexInList),
      startPosition(fromPosition), endPosition(toPosition), matrix(globalMatrix), startsLine(startsTheLine),
      endsLine(endsTheLine), startSelected(fromSelected), endSelected(toSelected)
{
    // An end inside a curve is one of the line's samples, a position and no point: the edge keeps
    // no point there and its builder sets that end's global position.
    if (fromPoint != nullptr)
        start = globalMatrix.TransformPoint(fromPoint->position);
    // Each end is handled by itself, so an edge may have a point at one end and a bare curve
    // position at the other.
    if (toPoint != nullptr)
        end = globalMatrix.TransformPoint(toPoint->position);
    id = edgeId;
    isOutline = outline;
    // An index outside the list leaves line null while lineIndex keeps the value given.
    if (lines != nullptr && indexInList >= 0 && static_cast<std::size_t>(indexInList) < lines->size())
        line = (*lines)[static_cast<std::size_t>(indexInList)];
}

Line* LineEdge::LineBefore() const
{
    return lines != nullptr ? lines->GetPreviousLine(lineIndex) : nullptr;
}

Line* LineEdge::LineAfter() const
{
    return lines != nullptr ? lines->GetNextLine(lineIndex) : nullptr;
}

// Compares this line's two ends with the window of the other edge. For neighbouring lines A, B and
// C with the other edge on B, the window before runs from A's start to B's end, the window after
// from B's start to C's end.
bool LineEdge::TouchesWindowOf(const LineEdge& other, bool before) const
{
    if (line == nullptr || other.line == nullptr)
        return false;
    const Line* neighbour = before ? other.LineBefore() : other.LineAfter();
    const Point* windowStart =
        before ? (neighbour != nullptr ? neighbour->m_StartPoint : nullptr) : other.line->m_StartPoint;
    const Point* windowEnd = before ? other.line->m_EndPoint : (neighbour != nullptr ? neighbour->m_EndPoint : nullptr);
    // The null test comes first, so a missing end of this line never matches a missing window end.
    const auto isWindowEnd = [&](const Point* p) { return p != nullptr && (p == windowStart || p == windowEnd); };
    return isWindowEnd(line->m_StartPoint) || isWindowEnd(line->m_EndPoint);
}

// Each edge chooses its own side, so a window before can be tested against a window after. A
// shared end counts in either role, start against end included.
bool LineEdge::WindowsTouch(bool before, const LineEdge& other, bool otherBefore) const
{
    if (line == nullptr || other.line == nullptr)
        return false;
    const auto window = [](const LineEdge& edge, bool beforeWindow, const Point*& from, const Point*& to) {
        if (beforeWindow) {
            const Line* previous = edge.LineBefore();
            from = previous != nullptr ? previous->m_StartPoint : nullptr;
            to = edge.line->m_EndPoint;
        } else {
            const Line* next = edge.LineAfter();
            from = edge.line->m_StartPoint;
            to = next != nullptr ? next->m_EndPoint : nullptr;
        }
    };
    const Point* q = nullptr;
    const Point* p = nullptr;
    const Point* s = nullptr;
    const Point* r = nullptr;
    // Fills q and p with this window's start and end, s and r with the other's. A missing
    // neighbour leaves a null, which the tests below do not count as a shared point.
    window(*this, before, q, p);
    window(other, otherBefore, s, r);
    return (q != nullptr && (q == s || q == r)) || (p != nullptr && (p == s || p == r));
}

// The window before starts on the previous line, the window after on this one, so only the former
// needs a neighbour here. GetWindowEnd is the mirror image.
vec2 LineEdge::GetWindowStart(bool before, bool& valid) const
{
    const Line* from = before ? LineBefore() : line;
    valid = from != nullptr;
    return valid ? matrix.TransformPoint(from->m_StartPoint->position) : vec2();
}

vec2 LineEdge::GetWindowEnd(bool before, bool& valid) const
{
    const Line* to = before ? line : LineAfter();
    valid = to != nullptr;
    return valid ? matrix.TransformPoint(to->m_EndPoint->position) : vec2();
}

// Compares straight distances in global coordinates, with the reference's distance as the limit.
// An end that has no line behind it is passed over, so a window with neither end counts as
// farther.
bool LineEdge::IsWindowFartherThan(bool before, const vec2& position, const vec2& reference) const
{
    const float d = Length(reference - position);
    bool valid = false;
    const vec2 from = GetWindowStart(before, valid);
    if (valid && Length(from - position) <= d)
        return false;
    const vec2 to = GetWindowEnd(before, valid);
    if (!valid)
        return true;
    return !(Length(to - position) < d);
}

bool LineEdge::IsStartSide(const LineEdge& other, float localPosition) const
{
    // Two lines that close an outline share both their points, so a shared point cannot decide.
    // The nearer edge position does: with the edge from 0 to 1, a local position of 0.2 is 0.8
    // from the end and 0.2 from the start, which gives true.
    if (lines != nullptr && lines->size() == 2)
        return std::fabs(endPosition - localPosition) > std::fabs(startPosition - localPosition);
    if (line == nullptr || other.line == nullptr)
        return false;
    // The start is compared with both ends of the other line, since the two lines may run in
    // opposite directions.
    return line->m_StartPoint == other.line->m_StartPoint || line->m_StartPoint == other.line->m_EndPoint;
}

vec2 LineEdge::GetSidePoint(const LineEdge& other, float localPosition) const
{
    // The line is tested first, so IsStartSide is asked only when there is a line whose ends can
    // be chosen from.
    const Point* side = line == nullptr                     ? nullptr
                        : IsStartSide(other, localPosition) ? line->m_StartPoint
                                                            : line->m_EndPoint;
    return matrix.TransformPoint(side != nullptr ? side->position : start);
}

// Local positions are turned into outline parameters before they are subtracted, so the result is
// a length and can be compared across lines. A difference of -0.1 on an outline of length 200
// gives 20.
float LineEdge::DistanceAlongOutline(float u, float v) const
{
    if (line == nullptr || lines == nullptr)
        return 0.f;
    const float difference = lines->ParameterDifference(line->ToOutlineParameter(u), line->ToOutlineParameter(v));
    return std::fabs(difference) * lines->outlineLength;
}

bool LineEdge::IsNearMark(float localPosition, float distance) const
{
    if (line == nullptr)
        return false;
    // The line's two ends count as marks at 0 and 1, so a line without markers can still answer
    // true. A distance equal to the limit counts as near.
    if (DistanceAlongOutline(localPosition, 0.f) <= distance || DistanceAlongOutline(localPosition, 1.f) <= distance)
        return true;
    return std::any_of(line->m_MarkerParameters.begin(), line->m_MarkerParameters.end(),
                       [&](float mark) { return DistanceAlongOutline(localPosition, mark) <= distance; });
}

bool LineEdge::FindNearestMark(float localPosition, float distance, float& mark) const
{
    if (line == nullptr)
        return false;
    const float toStart = DistanceAlongOutline(localPosition, 0.f);
    const float toEnd = DistanceAlongOutline(localPosition, 1.f);
    // The search starts from the nearer end, and a tie between the ends goes to the end at 1. With
    // 3 to the start, 8 to the end and a marker at 2, the marker wins.
    float best = toStart < toEnd ? toStart : toEnd;
    mark = toStart < toEnd ? 0.f : 1.f;
    for (float candidate : line->m_MarkerParameters) {
        const float d = DistanceAlongOutline(localPosition, candidate);
        if (d < best) {
            best = d;
            mark = candidate;
        }
    }
    // mark is filled in even when the result is false, so a caller has to test the result before
    // using it.
    return best <= distance;
}

Point* LineEdge::FindNearestLinePoint(const vec2& localPosition, float radius) const
{
    Point* best = nullptr;
    float bestDistance = radius;
    const auto consider = [&](Point* candidate) {
        if (candidate == nullptr)
            return;
        const float d = Length(candidate->position - localPosition);
        // The radius itself is excluded, and a later point must be strictly nearer to win, so of
        // two equally near points the one considered first is kept.
        if (d < radius && (best == nullptr || d < bestDistance)) {
            best = candidate;
            bestDistance = d;
        }
    };
    consider(startPoint);
    consider(endPoint);
    if (line != nullptr) {
        // The loop ends at the first null that GetPointByIndex returns. The edge's own ends may
        // come up again here, which changes nothing, as an equal distance does not win.
        for (int i = 0; Point* point = line->GetPointByIndex(i); ++i)
            consider(point);
        if (best == nullptr) {
            for (Point* placed : line->m_PointsOnLine)
                consider(placed);
        }
    }
    return best;
}

// Collects the edge ids, then swaps the point in each edge found and in that edge's line: ends,
// control points and points placed on it. Ids without an edge are skipped, and a null point on
// either side changes nothing.
void LineEdge::ReplacePoint(std::vector<LineEdge>& edges, Point* newPoint, Point* oldPoint)
{
    if (newPoint == nullptr || oldPoint == nullptr)
        return;
    // The set drops repeated ids, and this edge's id is added in case the old point does not list
    // it.
    std::set<qint32> ids(oldPoint->auxValues.begin(), oldPoint->auxValues.end());
    ids.insert(id);
    const auto edgeOf = [&](qint32 wanted) -> LineEdge* {
        // Tries the id as an index first, since an edge often sits at the place its id names: id 7
        // is looked for at edges[7]. Only if another id is found there does the search run through
        // all edges.
        if (wanted >= 0 && static_cast<std::size_t>(wanted) < edges.size() &&
            edges[static_cast<std::size_t>(wanted)].id == wanted)
            return &edges[static_cast<std::size_t>(wanted)];
        const auto it =
            std::find_if(edges.begin(), edges.end(), [wanted](const LineEdge& e) { return e.id == wanted; });
        return it != edges.end() ? &*it : nullptr;
    };
    for (qint32 wanted : ids) {
        LineEdge* edge = edgeOf(wanted);
        if (edge == nullptr)
            continue;
        Line* onLine = edge->line;
        if (edge->startPoint == oldPoint) {
            edge->startPoint = newPoint;
            // The line's own start is changed only when the edge begins the line. An edge that
            // starts inside the line has a start point that is not the line's.
            if (edge->startsLine && onLine != nullptr)
                onLine->m_StartPoint = newPoint;
        } else if (edge->endPoint == oldPoint) {
            edge->endPoint = newPoint;
            if (edge->endsLine && onLine != nullptr)
                onLine->m_EndPoint = newPoint;
        }
        if (onLine == nullptr)
            continue;
        // Mirror is off, so the twin line keeps its points. The replacement keeps the list's
        // length, so the loop index stays valid.
        for (std::size_t k = 0; k < onLine->m_ControlPoints.size(); ++k) {
            if (onLine->m_ControlPoints[k] == oldPoint)
                onLine->ReplaceControlPoint(static_cast<int>(k), newPoint, false);
        }
        for (Point*& placed : onLine->m_PointsOnLine) {
            if (placed == oldPoint)
                placed = newPoint;
        }
    }
    // Appends to whatever the new point listed before, and includes ids for which no edge was
    // found.
    newPoint->auxValues.insert(newPoint->auxValues.end(), ids.begin(), ids.end());
}

void LineEdge::AddPointToLine(Point* point, float tolerance)
{
    if (line == nullptr || point == nullptr)
        return;
    // The end test runs only for an edge that reaches an end of the line, but it then compares the
    // point with both ends.
    if (startsLine || endsLine) {
        for (const Point* end : {line->m_StartPoint, line->m_EndPoint}) {
            if (end == nullptr)
                continue;
            if (point == end || Length(point->position - end->position) <= tolerance)
                return;
        }
    }
    PointList& placed = line->m_PointsOnLine;
    if (std::find(placed.begin(), placed.end(), point) != placed.end())
        return;
    // Parameters are not stored with the placed points, so each is found again by projecting its
    // position onto the line as it is now.
    const auto parameterOf = [this](const Point* p) {
        vec2 nearest;
        float t = 0.f;
        line->FindNearestPoint(p->position, nearest, t);
        return t;
    };
    const float t = parameterOf(point);
    std::size_t at = 0;
    for (std::size_t i = 0; i < placed.size(); ++i) {
        // The place ends up after the last point whose parameter is not greater. With points at
        // 0.2, 0.5 and 0.5, a new one at 0.3 goes to place 1 and one at 0.5 to place 3, behind its
        // equals.
        if (parameterOf(placed[i]) <= t)
            at = i + 1;
    }
    placed.insert(placed.begin() + static_cast<std::ptrdiff_t>(at), point);
}

// A vector of LineEdge does not convert to a vector of Edge, so this takes the derived type and
// passes it on with the average and the tolerance.
float UpdateEdgeBounds(std::vector<LineEdge>& edges, float& averageSize, float tolerance)
{
    return UpdateEdgeBoundsOf(edges, averageSize, tolerance);
}

} // namespace Velira
