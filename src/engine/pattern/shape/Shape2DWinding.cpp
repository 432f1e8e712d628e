#include "engine/core/Assert.h"
#include "engine/core/math/GeometricQueries.h"
#include "engine/pattern/shape/Shape2D.h"

#include <utility>
#include <vector>

namespace Velira {

namespace detail_shape2dwinding {

// A corner whose arms run straight within this tolerance (|cos| of the angle between them) is no
// corner; the window over every sample uses the finer one.
constexpr float kCornerTolerance = 0.001f;
constexpr float kFineCornerTolerance = 1e-5f;
// Points closer than this to the last one taken do not move the window.
constexpr float kDuplicateDistance = 0.001f;

bool HasInnerSamples(const Line& line)
{
    return line.IsCurved() && line.m_Samples.size() > 2;
}

// Crossings of the ray from q towards decreasing first coordinate with the polygon edges; the
// coordinate accessors choose the horizontal (x, y) or vertical (y, x) ray. Sets degenerate when a
// vertex lies level with q.
template <typename Along, typename Across>
int CountCrossings(const std::vector<std::pair<vec2, vec2>>& edges, const vec2& q, Along along, Across across,
                   bool& degenerate)
{
    int count = 0;
    for (const auto& [a, b] : edges) {
        const float da = across(a) - across(q);
        const float db = across(b) - across(q);
        if (da == 0.f || db == 0.f)
            degenerate = true;
        if (da == db || (da > 0.f) == (db > 0.f))
            continue;
        if (along(q) > along(a) - da / (db - da) * (along(b) - along(a)))
            ++count;
    }
    return count;
}

} // namespace detail_shape2dwinding

using namespace detail_shape2dwinding;

void Shape2D::FindFirstCorner(vec2& previous, vec2& corner, vec2& next) const
{
    if (!vlAssert(m_LineList.IsClosed(), __FILE__, __LINE__))
        return;
    // At every outline point, the neighbouring samples of curves stand for their direction.
    for (const Point* point : m_PointList) {
        const Line* incoming = m_PointList.size() == 1 ? m_LineList.front() : m_LineList.FindLineEndingAt(point);
        const Line* outgoing = m_PointList.size() == 1 ? m_LineList.front() : m_LineList.FindLineStartingAt(point);
        if (!vlAssert(incoming != nullptr && outgoing != nullptr, __FILE__, __LINE__))
            return;
        const vec2 p = HasInnerSamples(*incoming) ? incoming->m_Samples[incoming->m_Samples.size() - 2]
                                                  : incoming->m_StartPoint->position;
        const vec2 n = HasInnerSamples(*outgoing) ? outgoing->m_Samples[1] : outgoing->m_EndPoint->position;
        if (!IsCornerStraight(p, point->position, n, kCornerTolerance)) {
            previous = p;
            corner = point->position;
            next = n;
            return;
        }
    }
    // Every outline point runs straight: a window of three slides over all samples.
    vec2 window[3];
    int taken = 0;
    for (const Line* line : m_LineList) {
        std::vector<vec2> points;
        if (line->IsCurved() && !line->m_Samples.empty())
            points = line->m_Samples;
        else
            points = {line->m_StartPoint->position, line->m_EndPoint->position};
        for (const vec2& p : points) {
            if (taken > 0 && Length(p - window[2]) < kDuplicateDistance)
                continue;
            window[0] = window[1];
            window[1] = window[2];
            window[2] = p;
            ++taken;
            if (taken >= 3 && !IsCornerStraight(window[0], window[1], window[2], kFineCornerTolerance)) {
                previous = window[0];
                corner = window[1];
                next = window[2];
                return;
            }
        }
    }
    vlAssert(false, __FILE__, __LINE__);
}

bool Shape2D::GetOutlineWinding() const
{
    if (!m_LineList.IsClosed())
        return false;
    vec2 p;
    vec2 c;
    vec2 n;
    FindFirstCorner(p, c, n);
    // Inside is judged in the local frame and the turn in the global one, so a mirroring matrix
    // reverses the answer.
    const bool bisectorInside = IsPointInside(c + Normalized2(p - c) * 0.5f + Normalized2(n - c) * 0.5f);
    const Matrix3 global = GetGlobalMatrix();
    const vec2 gp = global.TransformPoint(p);
    const vec2 gc = global.TransformPoint(c);
    const vec2 gn = global.TransformPoint(n);
    const float turn = (gc.x - gp.x) * (gn.y - gp.y) - (gc.y - gp.y) * (gn.x - gp.x);
    return turn > 0.f ? bisectorInside : !bisectorInside;
}

bool Shape2D::IsPointInsideSegments(const vec2& localPoint) const
{
    const Matrix3 toLocal = GetInverseGlobalMatrix();
    std::vector<std::pair<vec2, vec2>> edges;
    for (const Segment* segment : m_SegmentList) {
        for (std::size_t k = 0; k + 1 < segment->points.size(); ++k) {
            edges.emplace_back(toLocal.TransformPoint(segment->points[k]->GetRoot()->position),
                               toLocal.TransformPoint(segment->points[k + 1]->GetRoot()->position));
        }
    }
    const auto x = [](const vec2& v) { return v.x; };
    const auto y = [](const vec2& v) { return v.y; };
    bool degenerate = false;
    const int crossings = CountCrossings(edges, localPoint, x, y, degenerate);
    if (!degenerate)
        return crossings % 2 == 1;
    // A vertex level with the point: the vertical ray decides.
    bool ignored = false;
    return CountCrossings(edges, localPoint, y, x, ignored) % 2 == 1;
}

bool Shape2D::IsSegmentOutside(const Segment& segment) const
{
    const UBPOnSegmentList& points = segment.points;
    if (points.size() < 2)
        return true;
    const Matrix3 toLocal = GetInverseGlobalMatrix();
    const auto local = [&](std::size_t k) { return toLocal.TransformPoint(points[k]->GetRoot()->position); };
    const UBP* first = points.front()->GetRoot();
    const UBP* last = points.back()->GetRoot();
    // A free end decides: the segment is outside unless that end lies inside.
    if (!first->isBoundary || !last->isBoundary) {
        const bool freeEndInside = (!first->isBoundary && IsPointInsideSegments(local(0))) ||
                                   (!last->isBoundary && IsPointInsideSegments(local(points.size() - 1)));
        return !freeEndInside;
    }
    vec2 probe;
    if (points.size() > 2) {
        probe = local(1);
    } else {
        // A straight segment between two boundary points that repeats one of the outline's own
        // two-point segments runs along the outline, not inside it.
        for (const Segment* own : m_SegmentList) {
            if (own->points.size() < 2)
                continue;
            const UBP* a = own->points[0]->GetRoot();
            const UBP* b = own->points[1]->GetRoot();
            const bool same = (a == first && b == last) || (a == last && b == first);
            if (same && own->points.size() == 2)
                return true;
        }
        probe = (local(0) + local(1)) * 0.5f;
    }
    return !IsPointInsideSegments(probe);
}

} // namespace Velira
