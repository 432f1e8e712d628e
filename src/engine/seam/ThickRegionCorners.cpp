#include "engine/seam/ThickRegion.h"

#include "engine/core/Messages.h"
#include "engine/core/math/GeometricQueries.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/ThickParametricLine.h"
#include "engine/pattern/shape/Shape2D.h"

#include <QtCore/QCoreApplication>
#include <algorithm>
#include <cfloat>
#include <cmath>

namespace Velira {

namespace detail_thick_region_corners {

// Below this |cross product| two unit directions count as parallel.
constexpr float kParallel = 0.001f;
// An arc never takes more than this share of either edge.
constexpr float kLongestSetBack = 0.9f;
// Gaps longer than this between consecutive edges are bridged after rounding.
constexpr float kLongestGap = 1.f;

// Where the line through from and to meets a neighbouring outline line given as a polyline of
// global points: the meeting point on the first piece it lies in, with the piece's direction.
enum class Meeting
{
    None,    // some piece runs parallel to the line: nothing more is tried
    Outside, // no piece holds the meeting point
    Found,
};

Meeting MeetNeighbour(const std::vector<vec2>& pieces, const vec2& from, const vec2& to, vec2& point, int& piece)
{
    for (std::size_t j = 0; j + 1 < pieces.size(); ++j) {
        float s = 0.f;
        float u = 0.f;
        if (!IntersectLines2D(pieces[j], pieces[j + 1], from, to, s, u))
            return Meeting::None;
        if (ThickRegion::IsWithinSegment(s) && u > -1e-5f) {
            point = pieces[j] + s * (pieces[j + 1] - pieces[j]);
            piece = int(j);
            return Meeting::Found;
        }
    }
    return Meeting::Outside;
}

} // namespace detail_thick_region_corners

void ThickRegion::RoundStitchCorners()
{
    using namespace detail_thick_region_corners;
    if ((kind != 0 && kind != 5) || line == nullptr || !line->m_Curved || edges.size() < 2)
        return;
    const float w = GetWidth();
    // cos(170 degrees): flatter corners stay as they are.
    const float flattest = std::cos(2.9670596f);
    ForEachEdgePair([&](RegionEdge& n, std::list<RegionEdge*>::iterator nextEdge) {
        RegionEdge& l = **nextEdge;
        const vec2 nStart = PointPosition(n.start);
        const vec2 nEnd = PointPosition(n.end);
        const vec2 lStart = PointPosition(l.start);
        const vec2 lEnd = PointPosition(l.end);
        const vec2 nDirection = Normalized2(nEnd - nStart);
        const vec2 lDirection = Normalized2(lEnd - lStart);
        const float z = Dot(lDirection, -1.f * nDirection);
        if (!(z > flattest))
            return;
        // Set back by w / tan(angle / 2), so that the arc's radius is the band's width, unless an
        // edge is too short for that.
        const float tangent = std::sqrt((1.f - z) / (1.f + z));
        const float setBack =
            std::min({kLongestSetBack * Length(nEnd - nStart), kLongestSetBack * Length(lEnd - lStart),
                      tangent > 0.f ? w / tangent : FLT_MAX});
        const vec2 t1 = nEnd - setBack * nDirection;
        const vec2 t2 = lStart + setBack * lDirection;
        vec2 centre = 0.5f * (t1 + t2);
        float s = 0.f;
        float u = 0.f;
        if (IntersectLines2D(t1, t1 + n.normal, t2, t2 + l.normal, s, u)) {
            centre = t1 + s * n.normal;
        } else {
            // A corner that turns back on itself: rounded about the middle of its two ends.
            ShowMessage(QCoreApplication::translate("ThickRegion", "Stitch might appear in wrong shape around the "
                                                                   "corners of patterns. Please adjust the offset "
                                                                   "value of the Stitch Style."));
        }
        const float radius = std::max(Length(t1 - centre), Length(t2 - centre));
        // The arc bulges away from the centre.
        vec2 bisector = n.normal + l.normal;
        const vec2 nNormal = Normalized2(n.normal);
        const vec2 lNormal = Normalized2(l.normal);
        if (std::fabs(Cross(nNormal, lNormal)) > kParallel &&
            IntersectLines2D(t1, t1 + nNormal, t2, t2 + lNormal, s, u) && s > 0.f && u > 0.f)
            bisector = -1.f * bisector;
        bisector = Normalized2(bisector);
        const vec2 middle = centre + radius * bisector;
        const vec2 first = centre + radius * Normalized2(Normalized2(t1 - centre) + bisector);
        const vec2 second = centre + radius * Normalized2(Normalized2(t2 - centre) + bisector);
        const quint32 t1Index = quint32(FindOrAddPoint(t1, points)->index);
        const quint32 t2Index = quint32(FindOrAddPoint(t2, points)->index);
        const quint32 middleIndex = quint32(FindOrAddPoint(middle, points)->index);
        const quint32 firstIndex = quint32(FindOrAddPoint(first, points)->index);
        const quint32 secondIndex = quint32(FindOrAddPoint(second, points)->index);
        n.end = t1Index;
        l.start = t2Index;
        const vec2 reference = n.normal + l.normal;
        InsertEdgeBefore(nextEdge, t1Index, firstIndex, reference, false);
        InsertEdgeBefore(nextEdge, firstIndex, middleIndex, reference, false);
        InsertEdgeBefore(nextEdge, middleIndex, secondIndex, reference, false);
        InsertEdgeBefore(nextEdge, secondIndex, t2Index, reference, false);
    });
    // Corners the arcs left open (short edges that could not take a whole arc) are bridged.
    ForEachEdgePair([&](RegionEdge& q, std::list<RegionEdge*>::iterator nextEdge) {
        const RegionEdge& o = **nextEdge;
        if (Length(PointPosition(o.start) - PointPosition(q.end)) > kLongestGap)
            InsertEdgeBefore(nextEdge, q.end, o.start, q.normal + o.normal, false);
    });
}

void ThickRegion::ExtendEnds(bool skipStart, bool skipEnd)
{
    using namespace detail_thick_region_corners;
    if (edges.empty() || line == nullptr || IsFullLoop())
        return;
    const Shape2D* shape = GetShape();
    if (shape == nullptr)
        return;
    const LineList& outline = shape->m_LineList;
    const std::size_t count = outline.size();
    const Matrix3 global = shape->GetGlobalMatrix();
    const bool forward = line->isForward;
    // The neighbouring outline line as global points: its two ends, or its samples.
    bool straightNeighbour = false;
    const auto neighbourOf = [&](const Line* own, int step, std::vector<vec2>& polyline) {
        polyline.clear();
        const auto found = std::find(outline.begin(), outline.end(), own);
        if (found == outline.end())
            return false;
        const std::size_t index = (std::size_t(found - outline.begin()) + (step > 0 ? 1 : count - 1)) % count;
        const Line& neighbour = *outline[index];
        straightNeighbour = !neighbour.IsCurved();
        if (straightNeighbour) {
            if (neighbour.m_StartPoint == nullptr || neighbour.m_EndPoint == nullptr)
                return false;
            polyline = {global.TransformPoint(neighbour.m_StartPoint->position),
                        global.TransformPoint(neighbour.m_EndPoint->position)};
            return true;
        }
        for (const vec2& sample : neighbour.m_Samples)
            polyline.push_back(global.TransformPoint(sample));
        return polyline.size() >= 2;
    };
    std::vector<vec2> neighbour;
    vec2 meeting;
    int piece = 0;

    // The start: the line's prolonged first edge meets the outline line before the start line.
    const bool atStartCorner = forward ? line->startPosition == 0.f : line->startPosition == 1.f;
    if (line->m_ExtendStart && !skipStart && atStartCorner &&
        neighbourOf(line->startLine, forward ? -1 : 1, neighbour)) {
        RegionEdge& first = *edges.front();
        const Meeting found =
            MeetNeighbour(neighbour, PointPosition(first.end), PointPosition(first.start), meeting, piece);
        if (found == Meeting::None)
            return;
        if (found == Meeting::Found) {
            first.start = quint32(FindOrAddPoint(meeting, points)->index);
            const vec2& a = neighbour[std::size_t(piece)];
            const vec2& b = neighbour[std::size_t(piece) + 1];
            startExtension = Normalized2(straightNeighbour && forward ? b - a : a - b);
        }
    }
    // The end: the prolonged last edge meets the outline line after the end line.
    const bool atEndCorner = forward ? line->endPosition == 1.f : line->endPosition == 0.f;
    if (line->m_ExtendEnd && !skipEnd && atEndCorner && neighbourOf(line->endLine, forward ? 1 : -1, neighbour)) {
        RegionEdge& last = *edges.back();
        if (MeetNeighbour(neighbour, PointPosition(last.start), PointPosition(last.end), meeting, piece) ==
            Meeting::Found) {
            last.end = quint32(FindOrAddPoint(meeting, points)->index);
            const vec2& a = neighbour[std::size_t(piece)];
            const vec2& b = neighbour[std::size_t(piece) + 1];
            endExtension = Normalized2(straightNeighbour ? b - a : a - b);
        }
    }
}

} // namespace Velira
