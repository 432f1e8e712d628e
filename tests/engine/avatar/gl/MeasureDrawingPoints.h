#pragma once

// Points and colours for the measure drawing tests: points facing the viewer (normal +z), rows of
// them, and colours as the 8-bit levels a framebuffer reads back.
#include "engine/avatar/CircumMeasure.h"
#include "engine/avatar/MeasurePointList.h"
#include "engine/core/math/Vector.h"

#include <vector>

namespace MeasureDrawingPoints {

inline Velira::MeasurePoint FacingPoint(float x, float y)
{
    Velira::MeasurePoint point;
    point.position = Velira::vec3(x, y, 0.0f);
    point.normal = Velira::vec3(0.0f, 0.0f, 1.0f);
    return point;
}

// Points at x = 2, 16 and 30 along the height y.
inline Velira::MeasurePointList FacingRow(float y)
{
    Velira::MeasurePointList list;
    for (const float x : {2.0f, 16.0f, 30.0f})
        list.points.push_back(FacingPoint(x, y));
    return list;
}

// A circumference (or circumference tape) with its one pick at (16, 14) and the mouse at (28, 14):
// the rubber line runs along y = 14.
inline void PlaceOnePick(Velira::CircumMeasure& girth)
{
    girth.SetPickPoint(FacingPoint(16.0f, 14.0f), Velira::TrianglePointRecord());
    girth.pickCount = 1;
    girth.rubberPoint = FacingPoint(28.0f, 14.0f);
}

inline std::vector<int> Rgb(float r, float g, float b)
{
    return {static_cast<int>(r * 255.0f + 0.5f), static_cast<int>(g * 255.0f + 0.5f),
            static_cast<int>(b * 255.0f + 0.5f)};
}

inline std::vector<int> Rgb(const Velira::vec4& colour)
{
    return Rgb(colour.x, colour.y, colour.z);
}

} // namespace MeasureDrawingPoints
