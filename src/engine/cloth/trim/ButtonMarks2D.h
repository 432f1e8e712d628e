#pragma once

#include "engine/core/math/Vector.h"

#include <vector>

namespace Velira {

// What buttons and buttonholes draw in the 2D window, in its coordinates: lines and points, each
// with its colour and width or size. Kept apart from the drawing so that the marks can be checked
// without a GL context.
struct ButtonMarks2D
{
    struct Line
    {
        vec2 from;
        vec2 to;
        vec4 colour;
        float width = 1.f;
    };
    struct Dot
    {
        vec2 at;
        vec4 colour;
        float size = 1.f;
    };

    void AddLine(const vec2& from, const vec2& to, const vec4& colour, float width)
    {
        lines.push_back({from, to, colour, width});
    }

    // Draws the lines, then the points; the caller saves and restores the line, point and colour
    // state.
    void Draw() const;

    std::vector<Line> lines;
    std::vector<Dot> dots;
};

} // namespace Velira
