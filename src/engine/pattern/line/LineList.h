#pragma once

#include "engine/core/SuperVector.h"
#include "engine/pattern/line/Line.h"

namespace Velira {

// The ordered lines of one outline, with the outline's length. Only what the outline segments and
// the shape record use of it is here; the outline queries build on it.
class LineList : public SuperVector<Line*>
{
public:
    explicit LineList(bool owningElements = false) : SuperVector<Line*>(owningElements) {}

    // True when the first line starts at the point where the last one ends; false when empty.
    bool IsClosed() const;
    // Rebuilds the samples of every line.
    void RebuildAllPoints();
    // The sample parameters, the outline length under the transform and each line's start and end
    // as fractions of it; the last line ends at exactly 1.
    void UpdateParameters(const Matrix3& transform);
    // Writes each line's position into its m_Index.
    void RenumberLines();
    // The line holding outline position x (clamped to 0..1) and the local position on it; none
    // (a failed consistency check) when no line holds it.
    Line* FindLineAt(float x, float& localPosition) const;

    // The point list the lines refer to (not owned).
    PointList* pointLink = nullptr;
    // Sum of the line lengths under the shape's global matrix, millimetres.
    float outlineLength = 0.f;
    // Length of the polyline through the boundary points, written by the shape's boundary points.
    float boundaryLength = 0.f;
};

} // namespace Velira
