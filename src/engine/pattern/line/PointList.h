#pragma once

#include "engine/core/SuperVector.h"
#include "engine/pattern/line/Point.h"

namespace Velira {

class Shape2D;

// An ordered list of points: a shape's point list, or a line's control points.
class PointList : public SuperVector<Point*>
{
public:
    explicit PointList(bool owningElements = false) : SuperVector<Point*>(owningElements) {}

    // Appends the mirror image of source across the axis through axisPoint with the direction
    // axisDirection (normalised here; a near-zero one is (1, 0)). The position and every size
    // position are mirrored in the global frame of shape and brought back into its local frame.
    Point* AddMirroredPoint(const Shape2D& shape, const Point& source, vec2 axisDirection, const vec2& axisPoint,
                            qint32 pointKind, bool isSelected);

    // Writes each point's position in the list into its m_Index.
    void Renumber();
};

} // namespace Velira
