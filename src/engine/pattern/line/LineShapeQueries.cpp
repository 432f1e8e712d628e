/*
 * Answers geometric questions about a line: whether it is nearly straight, what lies near a
 * parameter, how far its points extend, and how it runs between two parameters. For curves the
 * answers rest on m_Samples, so the samples must be rebuilt after a point moves, and
 * GetNeighbourSample also needs the sample parameters updated after that. The const queries work
 * on straight lines without samples. BuildEdgeGrid is the one method that changes the line,
 * replacing its stored grid.
 */
#include "engine/core/Assert.h"
#include "engine/core/math/GeometricQueries.h"
#include "engine/pattern/line/Line.h"

#include <algorithm>
#include <cfloat>

namespace Velira {

namespace detail_lineshapequeries {

// Samples farther than this from the chord make a curve more than nearly straight.
constexpr float kStraightTolerance = 0.1f;
// A point nearer than this to a line point is at it (strictly).
constexpr float kNearPoint = 0.55f;

} // namespace detail_lineshapequeries

using namespace detail_lineshapequeries;

// A curve without samples counts as straight, since nothing departs from the chord.
bool Line::IsNearlyStraight() const
{
    if (!IsCurved())
        return true;
    const vec2 start = m_StartPoint != nullptr ? m_StartPoint->position : vec2();
    const vec2 end = m_EndPoint != nullptr ? m_EndPoint->position : vec2();
    vec2 direction = end - start;
    const float length = Normalize2(direction);
    for (const vec2& sample : m_Samples) {
        // Projection clamped to the chord's ends.
        const float along = std::clamp(Dot(sample - start, direction), 0.f, length);
        // A sample that runs past the chord is off it too: with a chord from 0 to 10 on the x
        // axis, a sample at 12 is clamped to 10 and lies 2 away.
        if (Length(sample - (start + along * direction)) > kStraightTolerance)
            return false;
    }
    return true;
}

// The distance is taken after the matrix, so the tolerance holds in the target space: under a
// scale of 2, points 0.3 apart measure 0.6 and are not near.
bool Line::IsPointNearEnd(const Matrix3& matrix, float t) const
{
    const vec2 p = matrix.TransformPoint(GetPointAt(t));
    for (const Point* end : {m_StartPoint, m_EndPoint}) {
        if (end != nullptr && Length(p - matrix.TransformPoint(end->position)) < kNearPoint)
            return true;
    }
    return false;
}

bool Line::IsPointNearLinePoint(const Matrix3& matrix, float t) const
{
    const vec2 p = matrix.TransformPoint(GetPointAt(t));
    const int count = static_cast<int>(m_ControlPoints.size()) + 2;
    for (int i = 0; i < count; ++i) {
        const Point* point = GetPointByIndex(i);
        if (point != nullptr && Length(p - matrix.TransformPoint(point->position)) < kNearPoint)
            return true;
    }
    return false;
}

// Both outputs are overwritten. Without any point they stay inverted, least above most. The box
// holds the points, not the course of the curve: an arc can bulge out of it.
void Line::GetControlBounds(vec2& least, vec2& most, const Matrix3& matrix) const
{
    least = vec2(FLT_MAX, FLT_MAX);
    most = vec2(-FLT_MAX, -FLT_MAX);
    const auto extend = [&](const Point* point) {
        if (point == nullptr)
            return;
        const vec2 p = matrix.TransformPoint(point->position);
        least = vec2(std::min(least.x, p.x), std::min(least.y, p.y));
        most = vec2(std::max(most.x, p.x), std::max(most.y, p.y));
    };
    extend(m_StartPoint);
    extend(m_EndPoint);
    for (const Point* point : m_ControlPoints)
        extend(point);
}

vec2 Line::GetNeighbourSample(float t) const
{
    if (!IsCurved()) {
        const Point* point = t <= 0.f ? m_EndPoint : m_StartPoint;
        return point != nullptr ? point->position : vec2();
    }
    // Every curve the outline shows is sampled and measured; one without parameters cannot say
    // where t lies.
    if (!vlAssert(!m_SampleParameters.empty() && m_SampleParameters.size() == m_Samples.size(), __FILE__, __LINE__))
        return GetPointAt(t);
    if (t <= 0.f)
        return m_Samples.front();
    if (t >= 1.f)
        return m_Samples.back();
    // The sample must lie strictly beyond t: with parameters 0, 0.4 and 1, t = 0.4 gives the last
    // one.
    for (std::size_t i = 0; i < m_Samples.size(); ++i) {
        if (m_SampleParameters[i] > t)
            return m_Samples[i];
    }
    // With the last parameter at 1, as UpdateSampleParameters leaves it, only a t that is not a
    // number gets here.
    return m_Samples.back();
}

void Line::GetNotchPositions(std::vector<vec2>& positions) const
{
    // A notch without a line still adds an entry, so the added positions stay in step with
    // m_Notches.
    for (const Notch& notch : m_Notches)
        positions.push_back(notch.line != nullptr ? notch.line->GetPointAt(notch.position) : vec2());
}

void Line::CollectSegmentsBetween(float a, float b, std::vector<vec2>& points) const
{
    vlAssert(0.f <= a && a <= 1.f && 0.f <= b && b <= 1.f, __FILE__, __LINE__);
    if (a == b)
        return;
    const vec2 pa = GetPointAt(a);
    const vec2 pb = GetPointAt(b);
    const auto pair = [&](const vec2& p, const vec2& q) {
        points.push_back(p);
        points.push_back(q);
    };
    if (!IsCurved() || m_Samples.empty()) {
        pair(pa, pb);
        return;
    }
    if (!vlAssert(m_Samples.size() > 1, __FILE__, __LINE__))
        return;
    // FindSampleSegment gives the last sample's index at t = 1, where no segment starts: with 5
    // samples, 4 becomes 3.
    const int last = static_cast<int>(m_Samples.size()) - 2;
    const int ia = std::min(FindSampleSegment(a), last);
    const int ib = std::min(FindSampleSegment(b), last);
    const auto s = [&](int k) { return m_Samples[static_cast<std::size_t>(k)]; };
    if (ia == ib) {
        pair(pa, pb);
    } else if (b > a) {
        // With samples at 0, 0.25, 0.5, 0.75 and 1, going from 0.1 to 0.6 gives ia = 0 and ib = 2,
        // hence pa to s(1), s(1) to s(2), s(2) to pb. An end exactly on a sample can add a segment
        // of no length.
        pair(pa, s(ia + 1));
        for (int k = ia + 1; k <= ib - 1; ++k)
            pair(s(k), s(k + 1));
        pair(s(ib), pb);
    } else {
        // Going back from 0.6 to 0.1 starts at the lower sample of the segment: pa to s(2), s(2)
        // to s(1), s(1) to pb.
        pair(pa, s(ia));
        for (int k = ia - 1; k >= ib + 1; --k)
            pair(s(k + 1), s(k));
        pair(s(ib + 1), pb);
    }
}

void Line::BuildEdgeGrid(float cellSize, const Matrix3& matrix)
{
    // Without samples the earlier grid stays as it was.
    if (m_Samples.empty())
        return;
    m_EdgeGrid.Free();
    m_EdgeGrid.Initialize(static_cast<std::int32_t>(m_Samples.size()),
                          static_cast<std::uint32_t>(std::max(5, 5 * static_cast<int>(cellSize))));
    std::vector<vec2> points(m_Samples.size());
    for (std::size_t i = 0; i < m_Samples.size(); ++i)
        points[i] = matrix.TransformPoint(m_Samples[i]);
    std::vector<vec2> mins;
    std::vector<vec2> maxs;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const vec2& p = points[i];
        const vec2& q = points[i + 1];
        // The margin of 1 gives level and upright edges a box with some area: (0, 0) to (10, 0)
        // gets (-1, -1) to (11, 1). Box i belongs to the edge from point i to i + 1.
        mins.emplace_back(std::min(p.x, q.x) - 1.f, std::min(p.y, q.y) - 1.f);
        maxs.emplace_back(std::max(p.x, q.x) + 1.f, std::max(p.y, q.y) + 1.f);
    }
    m_EdgeGrid.cellSize = cellSize;
    m_EdgeGrid.built = true;
    if (m_EdgeGrid.bucketCount > 0)
        m_EdgeGrid.InsertEdges(points, mins, maxs);
}

} // namespace Velira
