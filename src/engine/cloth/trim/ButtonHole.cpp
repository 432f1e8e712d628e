#include "engine/cloth/trim/ButtonHole.h"

#include "engine/cloth/trim/ButtonMarks2D.h"

#include "engine/core/Assert.h"
#include "engine/core/math/GeometricQueries.h"
#include "engine/pattern/line/Point.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/scene/ColorAndStyle.h"

#include <cmath>

namespace Velira {

namespace detail_button_hole {

// Layers closer than this on the cloth lie on each other: the ray through them follows the top
// triangle's normal instead of the direction between them.
constexpr float kCoincidentLayers = 0.01f;

// The rectangle's corners in the 2D window's coordinates; fewer when the outline has fewer points.
std::vector<vec2> GlobalCorners(const ButtonHole& hole)
{
    const Matrix3 global = hole.GetGlobalMatrix();
    std::vector<vec2> corners;
    for (std::size_t i = 0; i < hole.m_PointList.size() && i < 4; ++i) {
        if (const Point* point = hole.m_PointList[i])
            corners.push_back(global.TransformPoint(point->position));
    }
    return corners;
}

// The short line of a further layer's record at global position at, along the hole's own x axis,
// in the 2D window.
void SubsequentLine(const ButtonHole& hole, const vec2& at, vec2& from, vec2& to)
{
    const Matrix3 global = hole.GetGlobalMatrix();
    const vec2 local = hole.GetInverseGlobalMatrix().TransformPoint(at);
    const float half = ColorAndStyle::ButtonHoleSubsequentLineLength;
    from = global.TransformPoint(local - vec2(half, 0.f));
    to = global.TransformPoint(local + vec2(half, 0.f));
}

float DistanceToSegment(const vec2& a, const vec2& b, const vec2& p)
{
    float t = 0.f;
    return Length(p - ClosestPointOnSegment2D(a, b, p, t));
}

} // namespace detail_button_hole

vec2 ButtonHole::GetSlitPoint(float percent) const
{
    const std::vector<vec2> c = detail_button_hole::GlobalCorners(*this);
    if (!vlAssert(c.size() == 4 && m_PointList.size() == 4, __FILE__, __LINE__))
        return GetGlobalMatrix().TransformPoint(vec2());
    return c[0] + (c[1] - c[0]) * (percent * 0.01f) + (c[3] - c[0]) * 0.5f;
}

ParametricPoint ButtonHole::GetSlitParametricPoint(float percent) const
{
    ParametricPoint found;
    if (placements.empty())
        return found;
    Pattern* pattern = placements.front().point.pattern;
    if (pattern == nullptr)
        return found;
    const vec2 slit = GetSlitPoint(percent);
    const std::size_t triangleCount = std::min<std::size_t>(pattern->triangleCount, pattern->triangles.size() / 3);
    for (std::size_t t = 0; t < triangleCount; ++t) {
        const quint32* corner = &pattern->triangles[3 * t];
        if (corner[0] >= pattern->positions.size() || corner[1] >= pattern->positions.size() ||
            corner[2] >= pattern->positions.size())
            continue;
        vec3 weights;
        if (!GetBarycentric2D(pattern->positions[corner[0]], pattern->positions[corner[1]],
                              pattern->positions[corner[2]], slit, weights))
            continue;
        if (weights.x >= -1e-6f && weights.y >= -1e-6f && weights.z >= -1e-6f &&
            weights.x + weights.y + weights.z <= 1.000001f) {
            found.SetOnTriangle(pattern, qint32(t), weights);
            return found;
        }
    }
    return found;
}

void ButtonHole::UpdatePlacement(bool /*followButton*/)
{
    for (ButtonPlacementPoint& placement : placements) {
        if (placement.point.pattern != nullptr)
            placement.point.UpdateTriangle();
    }
    const float bind = style != nullptr ? style->GetBindPosition() : 50.f;
    const ParametricPoint top = GetSlitParametricPoint(bind);
    topLockPoint = top;
    bottomLockPoint = top;
    if (placements.size() < 2 || !top.IsValid())
        return;
    // The last layer: the pattern of the highest record that gives one, and its last record.
    Pattern* last = nullptr;
    for (std::size_t i = placements.size(); i-- > 0 && last == nullptr;)
        last = GetPlacementPattern(int(i));
    const int lastRecord = FindLastPlacementOn(last);
    if (!vlAssert(last != nullptr && lastRecord >= 0, __FILE__, __LINE__))
        return;
    const ParametricPoint& first = placements.front().point;
    const ParametricPoint& bottom = placements[std::size_t(lastRecord)].point;
    if (!first.IsValid() || !bottom.IsValid())
        return;
    vec3 direction = bottom.GetPosition3D() - first.GetPosition3D();
    if (Length(direction) <= detail_button_hole::kCoincidentLayers) {
        // Layers on each other: through the cloth along the top triangle's normal, into it from the
        // front.
        direction = first.GetNormal();
        if (placements.front().side == 0)
            direction = direction * -1.f;
    } else {
        direction = Normalized3(direction);
    }
    vec3 hit;
    const qint32 triangle = last->PickTriangle(top.GetPosition3D() - direction, direction, hit);
    if (triangle >= 0)
        bottomLockPoint.SetOnTriangle(last, triangle, vec3(1.f - hit.x - hit.y, hit.x, hit.y));
}

void ButtonHole::SetSize(float holeWidth, float holeHeight)
{
    if (m_PointList.empty())
        return;
    UpdateBounds();
    const vec2 centre = GetBoundsCentre();
    RotateAboutPoint(-angle, centre);
    const Matrix3 global = GetGlobalMatrix();
    const Matrix3 inverse = GetInverseGlobalMatrix();
    vec2 centroid;
    std::size_t count = 0;
    for (const Point* point : m_PointList) {
        if (point != nullptr) {
            centroid += point->position;
            ++count;
        }
    }
    centroid = global.TransformPoint(centroid * (1.f / float(std::max<std::size_t>(count, 1))));
    // A rectangle without a size has nothing to scale from.
    const float sx = width > 0.f ? holeWidth / width : 1.f;
    const float sy = height > 0.f ? holeHeight / height : 1.f;
    for (Point* point : m_PointList) {
        if (point == nullptr)
            continue;
        const vec2 q = global.TransformPoint(point->position);
        point->position =
            inverse.TransformPoint(vec2(centroid.x + (q.x - centroid.x) * sx, centroid.y + (q.y - centroid.y) * sy));
    }
    width = holeWidth;
    height = holeHeight;
    RotateAboutPoint(angle, centre);
    MarkModified(5);
}

void ButtonHole::CollectMarks2D(ButtonMarks2D& marks) const
{
    if (!ButtonBase::IsPlacementValid())
        return;
    const Pattern* top = placements.front().point.pattern;
    const std::vector<vec2> c = detail_button_hole::GlobalCorners(*this);
    if (top == nullptr || top->IsButtonHead() || c.size() != 4)
        return;
    const vec4& colour = ColorAndStyle::ButtonHoleTopmostColor;
    const float width = ColorAndStyle::ButtonHoleLineWidth;
    marks.AddLine(c[0], c[3], colour, width);
    marks.AddLine(c[1], c[2], colour, width);
    marks.AddLine((c[0] + c[3]) * 0.5f, (c[1] + c[2]) * 0.5f, colour, width);
    if (IsPlacementValid())
        marks.dots.push_back({topLockPoint.GetGlobalPosition(), ColorAndStyle::ButtonHoleLockPositionColor,
                              ColorAndStyle::ButtonHoleLockPositionPointSize});
}

void ButtonHole::CollectSubsequentMarks2D(ButtonMarks2D& marks) const
{
    if (placements.empty() || !placements.front().point.IsValid() || placements.front().point.pattern->IsButtonHead() ||
        GetPlacementPattern(0) == nullptr)
        return;
    for (std::size_t i = 1; i < placements.size(); ++i) {
        if (!IsLive(placements[i]) || !placements[i].point.IsValid())
            continue;
        vec2 from;
        vec2 to;
        detail_button_hole::SubsequentLine(*this, placements[i].point.GetGlobalPosition(), from, to);
        marks.AddLine(from, to, ColorAndStyle::ButtonHoleSubsequentColor, ColorAndStyle::ButtonHoleLineWidth);
    }
}

float ButtonHole::DistanceTo(const vec2& point, int index) const
{
    using detail_button_hole::DistanceToSegment;
    if (index < 0 || static_cast<std::size_t>(index) >= placements.size())
        return ButtonBase::DistanceTo(point, index);
    if (index > 0) {
        vec2 from;
        vec2 to;
        detail_button_hole::SubsequentLine(*this, placements[std::size_t(index)].point.GetGlobalPosition(), from, to);
        return DistanceToSegment(from, to, point);
    }
    const std::vector<vec2> c = detail_button_hole::GlobalCorners(*this);
    if (c.size() != 4)
        return ButtonBase::DistanceTo(point, index);
    return std::min({DistanceToSegment((c[0] + c[3]) * 0.5f, (c[1] + c[2]) * 0.5f, point),
                     DistanceToSegment(c[0], c[3], point), DistanceToSegment(c[1], c[2], point)});
}

void ButtonHole::SetAngle(float degrees)
{
    UpdateBounds();
    const vec2 centre = GetBoundsCentre();
    RotateAboutPoint(-angle, centre);
    float wrapped = degrees;
    if (wrapped < 0.f)
        wrapped += 360.f;
    angle = wrapped - 360.f * float(int(wrapped) / 360);
    RotateAboutPoint(degrees, centre);
    UpdatePlacement(true);
}

} // namespace Velira
