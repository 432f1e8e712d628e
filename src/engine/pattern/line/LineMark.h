#pragma once

namespace Velira {

class Line;

// A mark drawn across a line of the outline in the 2D window: the line it lies on (not owned) and
// the parameter along that line.
struct LineMark
{
    Line* line = nullptr;
    float parameter = 0.f;
};

} // namespace Velira
