#pragma once

namespace Velira {

class Line;
class Shape2D;

// A point on an outline that the 2D editor matched with a point of another outline lying on top of
// it: the shape, the line and the line's local parameter there. Not owning.
class VirtualSeamPoint
{
public:
    Shape2D* shape = nullptr;
    float position = 0.f; // local parameter on line, 0 to 1
    Line* line = nullptr;
};

} // namespace Velira
