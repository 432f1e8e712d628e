/*
 * Builds the outline of a new shape from a cyclic list of boundary segments. BuildFromSegments
 * drives the work: neighbouring segments on one source line are merged into a run, and each run
 * becomes one point and one line. Two arrays then describe line i by the entries 2i and 2i + 1:
 * runs holds its first and last segment index, directions its unit tangents at both ends.
 * Stretches that the list passes in both directions are paired through runs and pulled apart along
 * directions, which leaves a slit open. Numbering, parameters and bounds are refreshed last, since
 * they depend on the moved points.
 */
#include "engine/core/Assert.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/Shape2D.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace Velira {

namespace detail_shape2dcutoutlines {

// Where a run of segments meets its source line: the line, its shape and the local positions of
// the run's first and last point on it.
struct RunOnLine
{
    Line* line = nullptr;
    Shape2D* shape = nullptr;
    // from is larger than to when the run passes its line backwards, so code that needs a range
    // has to order the two first.
    float from = 0.f;
    float to = 0.f;
};

// The local position on line of a boundary position h (the boundary positions of the segments'
// points); h is expected on the line, small rounding is tolerated.
float LocalPosition(const Line& line, float h)
{
    // Maps the line's range of boundary positions to 0..1: on a line from 0.25 to 0.5, h = 0.375
    // gives 0.5.
    const float s = line.m_BoundaryStart;
    const float e = line.m_BoundaryEnd;
    vlAssert(s - 1e-5f <= h && h <= e + 1e-5f, __FILE__, __LINE__);
    // An empty range would divide by zero; the line's start stands in.
    if (!(e > s))
        return 0.f;
    return std::clamp((h - s) / (e - s), 0.f, 1.f);
}

vec2 UnitOrX(const vec2& v)
{
    // A vector too short to have a reliable direction becomes the x axis, so callers always get
    // unit length and no division by zero.
    const float length = Length(v);
    return length > 1e-5f ? v / length : vec2(1.f, 0.f);
}

// The direction that moves a point between two paired lines off the slit: along the bisector turned
// by a right angle; none when the lines run exactly back on each other. Angles are whole degrees.
vec2 OpeningDirection(const vec2& arriving, const vec2& leaving)
{
    // With angles 0 and 90, d is 90 and theta is 45 + 0 + 90 = 135 degrees: a right angle on from
    // the mean direction of travel.
    const float a1 = std::trunc(GetAngle2D(arriving.x, arriving.y));
    const float a2 = std::trunc(GetAngle2D(leaving.x, leaving.y));
    float d = a2 - a1;
    // The exact comparison works because both angles were cut to whole degrees. It covers both
    // signs and so has to come before d is wrapped.
    if (std::fabs(d) == 180.f)
        return vec2(0.f, 0.f);
    // Takes the short way round. Angles 350 and 10 give d = -340, wrapped to 20, and theta = 10 +
    // 350 + 90 = 450, that is 90 degrees; unwrapped, the result would point the opposite way.
    if (d > 180.f)
        d -= 360.f;
    else if (d < -180.f)
        d += 360.f;
    const float theta = (0.5f * d + a1 + 90.f) * 3.1415927f / 180.f;
    return vec2(std::cos(theta), std::sin(theta));
}

// The notches of the run's stretch of its source line go onto the line made from that stretch, where
// they stood: a cut keeps the marks of the outline each piece inherits. A notch where two pieces'
// stretches meet goes to both. toMade takes the source line's frame to the made line's.
void CarryRunNotches(const RunOnLine& run, const Matrix3& toMade, Line& made)
{
    const float lo = std::min(run.from, run.to);
    const float hi = std::max(run.from, run.to);
    for (const Notch& notch : run.line->m_Notches) {
        // Both bounds are widened by the same tolerance, so a notch exactly at a cut passes for
        // the run on either side of it.
        if (notch.position < lo - 1e-5f || notch.position > hi + 1e-5f)
            continue;
        vec2 nearest;
        float along = 0.f;
        // The position has to be found anew: the made line covers just a part of the source,
        // perhaps backwards, so the source parameter does not hold on it.
        made.FindNearestPoint(toMade.TransformPoint(run.line->GetPointAt(notch.position)), nearest, along);
        made.m_Notches.emplace_back(&made, std::clamp(along, 0.f, 1.f));
    }
}

// Moves one point (mode 0) or control point (mode 2) of the shape by a global offset through the
// selection, as the drag of that point alone would.
void NudgePoint(Shape2D& shape, Point* point, const vec2& offset, int mode)
{
    // The move acts through the shape's selection and picked point, so both are set first. The
    // picked position is read before the move, as the place the offset starts from. Afterwards the
    // point is deselected, but the picked point is not reset here.
    point->Select();
    shape.m_PickedPoint = point;
    shape.m_PickedPosition = point->position;
    shape.MoveSelectedPoints(offset, mode, false);
    point->Deselect();
}

} // namespace detail_shape2dcutoutlines

bool Shape2D::BuildFromSegments(Shape2D& source, SegmentList& segments, const std::vector<bool>& forward,
                                Pattern* pattern)
{
    // All input is checked before any member changes, so a false result leaves the shape as it
    // was. forward holds one entry for each segment, telling whether the outline passes it in its
    // own direction.
    if (!vlAssert(segments.size() >= 2 && segments.size() == forward.size(), __FILE__, __LINE__))
        return false;
    for (const Segment* segment : segments) {
        if (!vlAssert(segment != nullptr && segment->line != nullptr && segment->shape != nullptr &&
                          segment->points.size() >= 2,
                      __FILE__, __LINE__))
            return false;
    }
    std::vector<vec2> directions;
    std::vector<int> runs;
    BuildOutlineFromSegments(source, segments, forward, directions, runs);
    // The new points are in source's local frame. Without a pattern the shape takes over source's
    // matrix; with one it becomes a hole of that pattern with an identity matrix of its own. The
    // matrix is set before the twin lines are separated because those moves are given as global
    // offsets.
    if (pattern != nullptr) {
        m_Matrix = Matrix3::Identity();
        m_IsHole = true;
        m_Pattern = pattern;
    } else {
        m_Matrix = source.m_Matrix;
    }
    std::vector<int> twin;
    if (FindTwinLines(segments, runs, twin))
        SeparateTwinLines(segments, twin, directions);
    // Follows the separation, so that the rebuilt points, parameters and bounds describe the final
    // positions.
    RenumberChildren();
    m_LineList.pointLink = &m_PointList;
    m_LineList.RebuildAllPoints();
    m_LineList.UpdateParameters(GetGlobalMatrix());
    UpdateBounds(true);
    ResetColorToDefault();
    return true;
}

void Shape2D::BuildOutlineFromSegments(Shape2D& reference, SegmentList& segments, const std::vector<bool>& forward,
                                       std::vector<vec2>& directions, std::vector<int>& runs)
{
    using namespace detail_shape2dcutoutlines;
    // Empties the outline lists alone; the owned lists keep their earlier entries.
    m_PointList.clear();
    m_LineList.clear();
    const int count = static_cast<int>(segments.size());
    if (count == 0 || forward.size() != segments.size())
        return;
    // Starting after the run that holds segment 0 keeps a run that wraps from the end of the list
    // into its start in one piece; a run over the whole list starts at 0.
    int at = segments.CountRunOnLine(0);
    if (at >= count)
        at = 0;
    const Matrix3 toReference = reference.GetInverseGlobalMatrix();
    std::vector<RunOnLine> made;
    // For five segments on lines A A B B A the walk starts at 2 and makes the runs 2 to 3 and 4 to
    // 1, so runs becomes 2, 3, 4, 1. A wrapped run thus has a last index below its first.
    for (int covered = 0; covered < count;) {
        const Segment* first = segments[static_cast<std::size_t>(at)];
        RunOnLine run{first->line, first->shape};
        if (!vlAssert(run.line != nullptr && run.shape != nullptr, __FILE__, __LINE__))
            return;
        // A segment passed backwards is entered at its last position and left at its first; g
        // below is the mirror case.
        const float h = forward[static_cast<std::size_t>(at)] ? first->GetFirstPosition() : first->GetLastPosition();
        run.from = LocalPosition(*run.line, h);
        const vec2 start = (toReference * run.shape->GetGlobalMatrix()).TransformPoint(run.line->GetPointAt(run.from));
        // Each run adds just its start point. Its end is the start point of the next run, which
        // keeps the numbers of points and lines equal.
        auto* point = new Point(start, false);
        m_OwnedPointList.push_back(point);
        m_PointList.push_back(point);

        // Limited to the segments still uncovered, so a run that is counted round the end of the
        // list cannot take a segment twice.
        const int length = std::min(segments.CountRunOnLine(at), count - covered);
        const int lastIndex = (at + length - 1) % count;
        const Segment* last = segments[static_cast<std::size_t>(lastIndex)];
        const float g =
            forward[static_cast<std::size_t>(lastIndex)] ? last->GetLastPosition() : last->GetFirstPosition();
        run.to = LocalPosition(*run.line, g);
        made.push_back(run);
        runs.push_back(at);
        runs.push_back(lastIndex);
        at = (at + length) % count;
        covered += length;
    }
    const Matrix3 referenceGlobal = reference.GetGlobalMatrix();
    // A second pass is needed because line i ends at point i + 1, which exists only once all runs
    // have their start points.
    for (std::size_t i = 0; i < made.size(); ++i) {
        const RunOnLine& run = made[i];
        std::vector<vec2> positions;
        // Curves through points and quadratic curves keep their bend; any other curve's part becomes
        // a straight line.
        if (run.line->m_Kind == static_cast<qint32>(LineKind::CubicCurve) ||
            run.line->m_Kind == static_cast<qint32>(LineKind::QuadraticCurve))
            CollectRunControlPoints(reference, run.line, run.shape, run.from, run.to, positions);
        AppendRunLine(static_cast<int>(i), positions, run.line->m_Kind, directions, referenceGlobal);
        if (!vlAssert(i < m_LineList.size(), __FILE__, __LINE__))
            return;
        // Notches are placed by searching the made line, so this has to come after AppendRunLine
        // has added line i.
        CarryRunNotches(run, toReference * run.shape->GetGlobalMatrix(), *m_LineList[i]);
        SetLineSegments(segments, runs, static_cast<int>(i));
    }
}

void Shape2D::CollectRunControlPoints(Shape2D& reference, Line* source, Shape2D* sourceShape, float a, float b,
                                      std::vector<vec2>& positions)
{
    if (!vlAssert(!m_PointList.empty() && source != nullptr && sourceShape != nullptr, __FILE__, __LINE__))
        return;
    // The split functions work in the source line's own direction, so the range is ordered here
    // and the direction remembered.
    const bool reversed = b <= a;
    const float lo = std::min(a, b);
    const float hi = std::max(a, b);
    // Temporary points in the source line's frame that end with this call, so nothing may keep
    // their addresses.
    Point low(source->GetPointAt(lo), false);
    Point high(source->GetPointAt(hi), false);
    const Matrix3 toReference = reference.GetInverseGlobalMatrix() * sourceShape->GetGlobalMatrix();
    if (source->m_Kind == static_cast<qint32>(LineKind::CubicCurve)) {
        std::vector<vec2> part;
        SplitCurveControlPoints(source, lo < 1e-5f, std::fabs(hi - 1.f) < 1e-5f, &low, &high, part);
        // The order of control points matters on a curve with several of them, so a backwards run
        // turns them round. The quadratic case below yields one control point and needs no such
        // step.
        if (reversed)
            std::reverse(part.begin(), part.end());
        for (const vec2& p : part)
            positions.push_back(toReference.TransformPoint(p));
        return;
    }
    if (!vlAssert(source->m_Kind == static_cast<qint32>(LineKind::QuadraticCurve), __FILE__, __LINE__))
        return;
    // An end of the range that coincides with an end of the line is no cut. A range of 0.25 to 1
    // has one cut and takes the second of two pieces, 0 to 0.4 takes the first of two, 0.25 to
    // 0.75 the middle of three, and the whole line its single piece.
    std::vector<Point*> cuts;
    const bool lowIsCut = lo >= 1e-5f;
    if (lowIsCut)
        cuts.push_back(&low);
    if (std::fabs(hi - 1.f) >= 1e-5f)
        cuts.push_back(&high);
    std::vector<vec2> pieces;
    SplitQuadraticControlPoints(source, cuts, pieces);
    std::size_t chosen = 0;
    if (pieces.size() == 2)
        chosen = lowIsCut ? 1 : 0;
    else if (pieces.size() == 3)
        chosen = 1;
    else if (!vlAssert(pieces.size() == 1, __FILE__, __LINE__))
        return;
    positions.push_back(toReference.TransformPoint(pieces[chosen]));
}

void Shape2D::AppendRunLine(int run, const std::vector<vec2>& positions, qint32 kind, std::vector<vec2>& directions,
                            const Matrix3& referenceGlobal)
{
    using detail_shape2dcutoutlines::UnitOrX;
    const int n = static_cast<int>(m_PointList.size());
    if (n == 0)
        return;
    // The index wraps, so the last run ends at point 0 and closes the outline.
    Point* start = m_PointList[static_cast<std::size_t>(run % n)];
    Point* end = m_PointList[static_cast<std::size_t>((run + 1) % n)];
    Line* line = nullptr;
    // Both tangents point from their end into the line, so the end tangent runs against the
    // direction of travel. SeparateTwinLines relies on this sign.
    vec2 startTangent = end->position - start->position;
    vec2 endTangent = -startTangent;
    if (kind != 0 && !positions.empty()) {
        line = new Line(start, end, positions, kind, ElementGID(), gid);
        const std::size_t k = line->m_Samples.size();
        // On a curve the chord can differ much from the tangent, so the first and last sample
        // steps replace it.
        if (vlAssert(k >= 2, __FILE__, __LINE__)) {
            startTangent = line->m_Samples[1] - line->m_Samples[0];
            endTangent = line->m_Samples[k - 2] - line->m_Samples[k - 1];
        }
    } else {
        line = new Line(start, end, ElementGID());
    }
    m_OwnedLineList.push_back(line);
    m_LineList.push_back(line);
    line->UpdateSampleParameters(Matrix3::Identity());
    // These two entries must be added for each line, in this order, since later code finds them at
    // 2i and 2i + 1.
    directions.push_back(UnitOrX(referenceGlobal.TransformVector(startTangent)));
    directions.push_back(UnitOrX(referenceGlobal.TransformVector(endTangent)));
}

void Shape2D::SetLineSegments(SegmentList& segments, const std::vector<int>& runs, int line)
{
    const auto index = static_cast<std::size_t>(line);
    if (2 * index + 1 >= runs.size() || index >= m_LineList.size() || segments.empty())
        return;
    const int count = static_cast<int>(segments.size());
    const int first = runs[2 * index];
    int last = runs[2 * index + 1];
    // Unrolls a wrapped run: first 4 and last 1 of five segments make last 6, and k % count visits
    // 4, 0 and 1.
    if (last < first)
        last += count;
    std::vector<Segment*>& sources = m_LineList[index]->m_Segments;
    sources.clear();
    for (int k = first; k <= last; ++k)
        sources.push_back(segments[static_cast<std::size_t>(k % count)]);
}

bool Shape2D::FindTwinLines(SegmentList& segments, const std::vector<int>& runs, std::vector<int>& twin) const
{
    const std::size_t lines = runs.size() / 2;
    // -1 means no twin. Pairs are entered on both sides, and a line that has one is passed over,
    // so each line gets at most one twin.
    twin.assign(lines, -1);
    const auto segmentAt = [&](std::size_t r) { return segments[static_cast<std::size_t>(runs[r])]; };
    bool found = false;
    for (std::size_t i = 0; i < lines; ++i) {
        if (twin[i] != -1)
            continue;
        for (std::size_t k = i + 1; k < lines; ++k) {
            if (twin[k] != -1)
                continue;
            // The same run passed the other way round.
            if (segmentAt(2 * k + 1) == segmentAt(2 * i) && segmentAt(2 * k) == segmentAt(2 * i + 1)) {
                twin[i] = static_cast<int>(k);
                twin[k] = static_cast<int>(i);
                found = true;
                break;
            }
        }
    }
    return found;
}

void Shape2D::SeparateTwinLines(SegmentList& /*segments*/, const std::vector<int>& twin,
                                const std::vector<vec2>& directions)
{
    using namespace detail_shape2dcutoutlines;
    const int n = static_cast<int>(m_LineList.size());
    if (!vlAssert(static_cast<int>(m_PointList.size()) == n && static_cast<int>(twin.size()) == n &&
                      directions.size() == 2 * static_cast<std::size_t>(n),
                  __FILE__, __LINE__))
        return;
    // Where a slit turns back on itself: that point stays.
    int tip = -1;
    // A line followed directly by its twin turns back at the point between them, the closed end of
    // the slit. The search stops at the first such point.
    for (int i = 0; i < n; ++i) {
        if (twin[static_cast<std::size_t>(i)] == (i + 1) % n) {
            tip = (i + 1) % n;
            break;
        }
    }
    // The points are moved through pointers: a move does not reorder the lists.
    const std::vector<Point*> points(m_PointList.begin(), m_PointList.end());
    const std::vector<Line*> lines(m_LineList.begin(), m_LineList.end());
    std::set<const Point*> moved;
    for (int i = 0; i < n; ++i) {
        // Line f arrives at point i and line i leaves it.
        const int f = (i + n - 1) % n;
        const int twinBefore = twin[static_cast<std::size_t>(f)];
        const int twinAfter = twin[static_cast<std::size_t>(i)];
        Point* point = points[static_cast<std::size_t>(i)];
        // A point with no twin line on either side is not part of a slit and keeps its place.
        if ((twinBefore == -1 && twinAfter == -1) || moved.count(point) != 0 || i == tip)
            continue;
        vec2 v;
        // At the mouth of a slit one neighbour is an ordinary line, and the point slides along it,
        // away from the slit. The stored tangents already point into that line, so they are used
        // as they are.
        if (twinBefore == -1)
            v = directions[2 * static_cast<std::size_t>(f) + 1];
        else if (twinAfter == -1)
            v = directions[2 * static_cast<std::size_t>(i)];
        else
            v = OpeningDirection(-directions[2 * static_cast<std::size_t>(f) + 1],
                                 directions[2 * static_cast<std::size_t>(i)]);
        // Half a unit for this point; the matching point on the other side gets its own half, so
        // the sides part by about one unit.
        NudgePoint(*this, point, 0.5f * v, 0);
        moved.insert(point);

        Line* line = lines[static_cast<std::size_t>(i)];
        if (line->m_Kind != static_cast<qint32>(LineKind::CubicCurve) || line->m_Samples.empty())
            continue;
        // Control points of a cubic curve are moved too, or the curve would keep its old bend
        // between shifted ends.
        const std::vector<Point*> controls(line->m_ControlPoints.begin(), line->m_ControlPoints.end());
        for (std::size_t j = 0; j < controls.size(); ++j) {
            const float t = line->GetControlPointParameter(static_cast<int>(j));
            const int s = line->FindSampleSegment(t);
            const auto sample = [line](int k) { return line->m_Samples[static_cast<std::size_t>(k)]; };
            const int lastSample = static_cast<int>(line->m_Samples.size()) - 1;
            // The steps before and after the sample, both in the direction of travel, so neither
            // is negated here. Beyond the first or last sample the line's end point serves as the
            // neighbour.
            const vec2 before = sample(s) - (s == 0 ? line->m_StartPoint->position : sample(s - 1));
            const vec2 after = (s >= lastSample ? line->m_EndPoint->position : sample(s + 1)) - sample(s);
            const vec2 w = OpeningDirection(UnitOrX(before), UnitOrX(after));
            NudgePoint(*this, controls[j], 0.5f * w, 2);
        }
    }
}

bool Shape2D::HasLineFromSegment(const Segment* segment) const
{
    // Compares addresses, so it finds the very segments that SetLineSegments stored and not equal
    // copies.
    return std::any_of(m_LineList.begin(), m_LineList.end(), [segment](const Line* line) {
        return std::find(line->m_Segments.begin(), line->m_Segments.end(), segment) != line->m_Segments.end();
    });
}

bool IsShapeInRegions(const Shape2D* shape, const std::vector<SegmentList>& regions)
{
    for (const SegmentList& region : regions) {
        for (const Segment* segment : region) {
            if (segment != nullptr && segment->shape == shape)
                return true;
        }
    }
    return false;
}

} // namespace Velira
