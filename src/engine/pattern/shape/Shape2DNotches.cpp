/*
 * Puts one notch per given point on the nearest of the given lines, at the parameter nearest to
 * the point.
 */
#include "engine/pattern/shape/Shape2D.h"

#include <cfloat>

namespace Velira {

void Shape2D::AddNotchesAtPoints(const std::vector<vec2>& points, const LineList& lines)
{
    for (const vec2& point : points) {
        Line* nearestLine = nullptr;
        float nearestParameter = 0.f;
        float best = FLT_MAX;
        for (Line* line : lines) {
            if (line == nullptr)
                continue;
            vec2 nearest(FLT_MAX, FLT_MAX);
            float parameter = 0.f;
            line->FindNearestPoint(point, nearest, parameter);
            const float distance = Length(nearest - point);
            // The strict comparison lets the earlier line win a tie, such as at a corner shared by
            // two lines. Without a usable line the point gets no notch.
            if (distance < best) {
                best = distance;
                nearestLine = line;
                nearestParameter = parameter;
            }
        }
        if (nearestLine != nullptr)
            nearestLine->m_Notches.emplace_back(nearestLine, nearestParameter);
    }
}

} // namespace Velira
