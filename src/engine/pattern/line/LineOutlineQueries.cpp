#include "engine/core/Assert.h"
#include "engine/core/math/GeometricQueries.h"
#include "engine/pattern/line/Line.h"

#include <cfloat>
#include <cmath>

namespace Velira {

namespace detail_lineoutline {

// The polyline the queries work on: the sample polyline of a sampled curve, else the chord.
std::vector<vec2> Pieces(const Line& line, const Matrix3& matrix)
{
    std::vector<vec2> polyline;
    if (line.IsCurved() && line.m_Samples.size() >= 2) {
        polyline.reserve(line.m_Samples.size());
        for (const vec2& s : line.m_Samples)
            polyline.push_back(matrix.TransformPoint(s));
    } else if (line.m_StartPoint != nullptr && line.m_EndPoint != nullptr) {
        polyline = {matrix.TransformPoint(line.m_StartPoint->position),
                    matrix.TransformPoint(line.m_EndPoint->position)};
    }
    return polyline;
}

// Two segments meet when an end lies within 1e-5 of the other segment or they cross properly.
bool SegmentsMeet(const vec2& p, const vec2& q, const vec2& r, const vec2& s)
{
    if (SegmentDistance2D(p, q, r, s) < 1e-5f)
        return true;
    const vec2 d1 = Normalized2(q - p);
    const vec2 d2 = Normalized2(s - r);
    return Cross(d1, r - p) * Cross(d1, s - p) < -1e-5f && Cross(d2, p - r) * Cross(d2, q - r) < -1e-5f;
}

template <typename Crosses>
int CountCrossings(const Line& line, const vec2& point, bool& degenerate, const Crosses& crosses)
{
    if (line.IsCurved() && line.m_Samples.size() == 1)
        return 0;
    const std::vector<vec2> polyline = Pieces(line, Matrix3::Identity());
    int count = 0;
    for (std::size_t i = 0; i + 1 < polyline.size(); ++i) {
        if (crosses(polyline[i], polyline[i + 1], point, degenerate))
            ++count;
    }
    return count;
}

} // namespace detail_lineoutline

void Line::FindNearestPoint(const vec2& point, vec2& nearest, float& parameter) const
{
    if (IsCurved() && m_Samples.size() == 1)
        return;
    if (!IsCurved() || m_Samples.empty()) {
        if (m_StartPoint == nullptr || m_EndPoint == nullptr)
            return;
        nearest = ClosestPointOnSegment2D(m_StartPoint->position, m_EndPoint->position, point, parameter);
        return;
    }
    float best = FLT_MAX;
    for (std::size_t i = 0; i + 1 < m_Samples.size(); ++i) {
        float u = 0.f;
        const vec2 candidate = ClosestPointOnSegment2D(m_Samples[i], m_Samples[i + 1], point, u);
        const float distance = Length(candidate - point);
        if (distance < best) {
            best = distance;
            nearest = candidate;
            parameter = (1.f - u) * SampleParameter(i) + u * SampleParameter(i + 1);
        }
    }
}

int Line::CountCrossingsLeft(const vec2& point, bool& degenerate) const
{
    return detail_lineoutline::CountCrossings(*this, point, degenerate, CrossesHorizontalRay2D);
}

int Line::CountCrossingsBelow(const vec2& point, bool& degenerate) const
{
    return detail_lineoutline::CountCrossings(*this, point, degenerate, CrossesVerticalRay2D);
}

bool Line::Intersects(const Line& other, const Matrix3& matrix, const Matrix3& otherMatrix) const
{
    const std::vector<vec2> a = detail_lineoutline::Pieces(*this, matrix);
    const std::vector<vec2> b = detail_lineoutline::Pieces(other, otherMatrix);
    const std::size_t lastA = a.size() >= 2 ? a.size() - 2 : 0;
    const std::size_t lastB = b.size() >= 2 ? b.size() - 2 : 0;
    // A piece touches the start point when it is the first, the end point when it is the last.
    const auto touches = [](const Point* p, std::size_t i, std::size_t last, const Point* start, const Point* end) {
        return p != nullptr && ((i == 0 && p == start) || (i == last && p == end));
    };
    for (std::size_t i = 0; i + 1 < a.size(); ++i) {
        for (std::size_t j = 0; j + 1 < b.size(); ++j) {
            const bool shareEnd = (touches(m_StartPoint, i, lastA, m_StartPoint, nullptr) &&
                                   touches(m_StartPoint, j, lastB, other.m_StartPoint, other.m_EndPoint)) ||
                                  (touches(m_EndPoint, i, lastA, nullptr, m_EndPoint) &&
                                   touches(m_EndPoint, j, lastB, other.m_StartPoint, other.m_EndPoint));
            if (shareEnd)
                continue;
            if (detail_lineoutline::SegmentsMeet(a[i], a[i + 1], b[j], b[j + 1]))
                return true;
        }
    }
    return false;
}

void Line::DeselectLineOnly()
{
    if (IsSelected()) {
        Element::Deselect();
        if (m_Twin != nullptr && m_Twin->IsSelected())
            m_Twin->Deselect();
    }
    if (m_Kind == static_cast<qint32>(LineKind::QuadraticCurve) && !m_ControlPoints.empty())
        m_ControlPoints.front()->Select();
}

float Line::GetControlPointParameter(int index) const
{
    if (!vlAssert(index >= 0 && static_cast<std::size_t>(index) < m_ControlPoints.size() && !m_Samples.empty(),
                  __FILE__, __LINE__))
        return 0.f;
    const vec2 control = m_ControlPoints[static_cast<std::size_t>(index)]->position;
    vec2 nearest = control;
    float parameter = 0.f;
    FindNearestPoint(control, nearest, parameter);
    return parameter;
}

} // namespace Velira
