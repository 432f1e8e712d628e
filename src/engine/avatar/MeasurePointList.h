#pragma once

#include "engine/avatar/MeasurePoint.h"

#include <vector>

namespace Velira {

// One polyline of a measure's path, in walking order.
class MeasurePointList
{
public:
    virtual ~MeasurePointList() = default;

    // Sum of the distances between consecutive points; 0 with fewer than two points.
    float GetLength() const;
    void Reverse();
    // Replaces the points by the points of from at the selected indices, in selection order.
    void AssignSelected(const MeasurePointList& from, const std::vector<int>& selection);

    std::vector<MeasurePoint> points;
};

} // namespace Velira
