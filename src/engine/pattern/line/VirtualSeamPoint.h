#pragma once

namespace Velira {

class Line;
class Shape2D;
class UBP;

// A point on an outline that the 2D editor matched with a point of another outline lying on top of
// it: the shape, the line and the line's local parameter there. Not owning.
class VirtualSeamPoint
{
public:
    VirtualSeamPoint() = default;
    VirtualSeamPoint(Shape2D* onShape, float localPosition, Line* onLine)
        : shape(onShape), position(localPosition), line(onLine)
    {}
    VirtualSeamPoint(const VirtualSeamPoint&) = default;
    VirtualSeamPoint& operator=(const VirtualSeamPoint&) = default;
    virtual ~VirtualSeamPoint() = default;

    // The boundary point (as its segment holds it, not its root) that starts or ends one of the
    // line's segments at the point's outline position (within 1e-7); none, a failed consistency
    // check, without a line or when no segment end lies there.
    UBP* GetUBP() const;

    Shape2D* shape = nullptr;
    float position = 0.f; // local parameter on line, 0 to 1
    Line* line = nullptr;
};

} // namespace Velira
