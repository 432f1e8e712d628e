// Least forms of shape operations whose full versions belong to other parts of the shape code:
// the outline winding, the control points of split curves and the move of selected points. Each
// gives what cutting and the rim need and no more.
#include "engine/pattern/shape/Shape2D.h"

#include <cfloat>

namespace Velira {

namespace detail_shape2dstandins {

// The curve parameter of the line's point nearest to a local position.
float NearestParameter(const Line& line, const vec2& position)
{
    vec2 nearest;
    float parameter = 0.f;
    line.FindNearestPoint(position, nearest, parameter);
    return parameter;
}

vec2 QuadraticAt(const vec2& a, const vec2& c, const vec2& e, float t)
{
    const float s = 1.f - t;
    return s * s * a + 2.f * s * t * c + t * t * e;
}

} // namespace detail_shape2dstandins

bool Shape2D::GetOutlineWinding() const
{
    // Stand-in until Outline winding and segment containment: the sign of the outline polygon's
    // area in the global frame.
    if (!m_LineList.IsClosed())
        return false;
    std::vector<double> xy;
    m_LineList.FillPolygon(xy);
    const Matrix3 global = GetGlobalMatrix();
    const std::size_t count = xy.size() / 2;
    double area = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t j = (i + 1) % count;
        const vec2 a = global.TransformPoint(vec2(static_cast<float>(xy[2 * i]), static_cast<float>(xy[2 * i + 1])));
        const vec2 b = global.TransformPoint(vec2(static_cast<float>(xy[2 * j]), static_cast<float>(xy[2 * j + 1])));
        area += double(a.x) * b.y - double(b.x) * a.y;
    }
    return area > 0.0;
}

void Shape2D::SplitQuadraticControlPoints(Line* line, const std::vector<Point*>& newPoints,
                                          std::vector<vec2>& controlPoints)
{
    // Stand-in until Adding points and splitting outline lines: the exact subdivision of the
    // quadratic Bezier at the parameters nearest to the new points.
    using detail_shape2dstandins::QuadraticAt;
    controlPoints.clear();
    if (line == nullptr || line->m_ControlPoints.empty() || line->m_StartPoint == nullptr ||
        line->m_EndPoint == nullptr)
        return;
    vec2 start = line->m_StartPoint->position;
    vec2 control = line->m_ControlPoints[0]->position;
    const vec2 end = line->m_EndPoint->position;
    for (const Point* cut : newPoints) {
        float best = FLT_MAX;
        float t = 0.5f;
        constexpr int kSteps = 256;
        for (int i = 1; i < kSteps; ++i) {
            const float candidate = static_cast<float>(i) / kSteps;
            const float distance = Length(QuadraticAt(start, control, end, candidate) - cut->position);
            if (distance < best) {
                best = distance;
                t = candidate;
            }
        }
        controlPoints.push_back(start + t * (control - start));
        start = QuadraticAt(start, control, end, t);
        control = control + t * (end - control);
    }
    controlPoints.push_back(control);
}

void Shape2D::SplitCurveControlPoints(Line* line, bool startsAtLineStart, bool endsAtLineEnd, Point* start, Point* end,
                                      std::vector<vec2>& controlPoints)
{
    // Stand-in until Adding points and splitting outline lines: the piece keeps the line's control
    // points that lie strictly between its ends and more than 0.55 from both.
    using detail_shape2dstandins::NearestParameter;
    controlPoints.clear();
    if (line == nullptr)
        return;
    const float from = startsAtLineStart ? 0.f : NearestParameter(*line, start->position);
    const float to = endsAtLineEnd ? 1.f : NearestParameter(*line, end->position);
    for (const Point* control : line->m_ControlPoints) {
        if (startsAtLineStart && endsAtLineEnd) {
            controlPoints.push_back(control->position);
            continue;
        }
        const float p = NearestParameter(*line, control->position);
        if (p > from && p < to && Length(control->position - start->position) > 0.55f &&
            Length(control->position - end->position) > 0.55f)
            controlPoints.push_back(control->position);
    }
}

void Shape2D::MoveSelectedPoints(const vec2& offset, int mode, bool /*unused*/)
{
    // Stand-in until Transforms with the mirror twin: the move, the refresh and the twin brought in
    // step.
    MoveSelectedPointsBy(offset, mode);
    RefreshGeometry(true);
}

} // namespace Velira
