/*
 * Helps to trace outlines: it ranks candidate lines by how parallel they run to a given line,
 * writes out the points of a traced sequence, and tests whether a row of points touches a shape.
 * SortByAlignment computes one key per candidate and leaves the ordering to
 * SortIndicesByKeyDescending. AppendTracedLine handles one position of the sequence per call, so
 * calling it for positions in ascending order builds up the whole chain.
 */
#include "engine/core/math/GeometricQueries.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/LineEdge.h"
#include "engine/pattern/line/LineList.h"
#include "engine/pattern/line/Point.h"
#include "engine/pattern/shape/Shape2D.h"

#include <cmath>
#include <utility>

namespace Velira {

// Swaps keys and indices together, so they stay matched. Only strictly greater keys move forward,
// which keeps ties in order: keys 0.2, 0.9, 0.9 with indices 5, 7, 3 end as 7, 3, 5. Entries
// beyond the shorter list are left alone.
void SortIndicesByKeyDescending(std::vector<float>& keys, std::vector<quint32>& indices)
{
    const std::size_t n = std::min(keys.size(), indices.size());
    for (std::size_t pass = 0; pass + 1 < n; ++pass) {
        bool swapped = false;
        // Each pass carries the smallest remaining key to the end, so the next pass can stop one
        // earlier.
        for (std::size_t i = 0; i + 1 < n - pass; ++i) {
            if (keys[i + 1] > keys[i]) {
                std::swap(keys[i], keys[i + 1]);
                std::swap(indices[i], indices[i + 1]);
                swapped = true;
            }
        }
        if (!swapped)
            break;
    }
}

namespace {

vec2 TraceUnitDirection(const Line& line)
{
    if (line.m_StartPoint == nullptr || line.m_EndPoint == nullptr)
        return {1.f, 0.f};
    const vec2 d = line.m_StartPoint->position - line.m_EndPoint->position;
    const float length = Length(d);
    // Written as a negation so that a length that is not a number also takes the fallback
    // direction.
    if (!(length > 0.00001f))
        return {1.f, 0.f};
    return d / length;
}

} // namespace

// Curves are judged by their chord. An index without a line is not dropped but ranked as if it ran
// along the x axis.
void Line::SortByAlignment(const std::vector<Line*>& lines, std::vector<quint32>& candidates) const
{
    const vec2 u = TraceUnitDirection(*this);
    std::vector<float> keys;
    keys.reserve(candidates.size());
    for (quint32 index : candidates) {
        const Line* other = index < lines.size() ? lines[index] : nullptr;
        const vec2 v = other != nullptr ? TraceUnitDirection(*other) : vec2(1.f, 0.f);
        // The absolute cosine ignores which way a line was drawn: parallel gives 1, 60 degrees
        // 0.5, a right angle 0.
        keys.push_back(std::fabs(u.x * v.x + u.y * v.y));
    }
    SortIndicesByKeyDescending(keys, candidates);
}

} // namespace Velira

namespace Velira {

// The three lists grow in step, one entry per point. When the position or its index is out of
// range, nothing is added and forward keeps its value. The neighbouring entry read for the
// direction must be a valid index too.
void LineList::AppendTracedLine(const std::vector<quint32>& sequence, std::size_t position,
                                std::vector<vec2>& positions, std::vector<qint32>& kinds,
                                std::vector<std::vector<vec2>>& extraPositions, bool& forward) const
{
    const std::size_t n = sequence.size();
    if (position >= n || sequence[position] >= size())
        return;
    const Line* line = (*this)[sequence[position]];
    const auto endsOf = [this, &sequence, n](std::size_t at, const Point* point) {
        const Line* other = (*this)[sequence[at % n]];
        return other->m_StartPoint == point || other->m_EndPoint == point;
    };
    // The last line has no successor and looks back instead: it runs forward if its predecessor
    // touches its start. A sequence of one line compares with itself and so runs forward.
    if (position + 1 == n)
        forward = endsOf(position + n - 1, line->m_StartPoint);
    else
        forward = !endsOf(position + 1, line->m_StartPoint);
    const auto append = [&](const Point* point) {
        positions.push_back(point->position);
        kinds.push_back(point->kind);
        extraPositions.push_back(point->sizePositions);
    };
    // The far end is left out because the next line in the chain adds that point as its own near
    // end.
    append(forward ? line->m_StartPoint : line->m_EndPoint);
    const std::size_t controls = line->m_ControlPoints.size();
    for (std::size_t k = 0; k < controls; ++k)
        append(line->m_ControlPoints[forward ? k : controls - 1 - k]);
}

} // namespace Velira

namespace Velira {

bool Shape2D::TouchesPoints(const std::vector<vec2>& points) const
{
    if (m_LineList.empty())
        return false;
    const Matrix3 toLocal = Matrix3Inverse(GetGlobalMatrix());
    std::vector<vec2> local;
    local.reserve(points.size());
    for (const vec2& p : points)
        local.push_back(toLocal.TransformPoint(p));
    for (std::size_t i = 0; i < local.size(); ++i) {
        if (IsPointInside(local[i]))
            return true;
        // Catches a step that spans the shape: between x = -4 and x = 12, a shape from 0 to 10
        // holds neither point but does hold the middle, 4.
        if (i + 1 < local.size() && IsPointInside(0.5f * (local[i] + local[i + 1])))
            return true;
    }
    for (const vec2& p : local) {
        for (const Line* line : m_LineList) {
            if (line == nullptr || line->m_StartPoint == nullptr || line->m_EndPoint == nullptr)
                continue;
            float t = 0.f;
            const vec2 nearest =
                ClosestPointOnSegment2D(line->m_StartPoint->position, line->m_EndPoint->position, p, t);
            // Points just outside count as touching within 0.1, in the shape's local units. Curved
            // lines are measured by their chord here.
            if (Length(nearest - p) <= 0.1f)
                return true;
        }
    }
    return false;
}

} // namespace Velira
