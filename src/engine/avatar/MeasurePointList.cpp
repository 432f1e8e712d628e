/*
 * Measures, reverses and fills a polyline held as a plain vector of points.
 */
#include "engine/avatar/MeasurePointList.h"

#include <algorithm>

namespace Velira {

float MeasurePointList::GetLength() const
{
    float length = 0.0f;
    for (size_t i = 1; i < points.size(); ++i)
        length += Length(points[i].position - points[i - 1].position);
    return length;
}

void MeasurePointList::Reverse()
{
    std::reverse(points.begin(), points.end());
}

// The points are cleared before from is read, so from must be another list. Indices may repeat but
// must lie within from.
void MeasurePointList::AssignSelected(const MeasurePointList& from, const std::vector<int>& selection)
{
    points.clear();
    for (const int i : selection)
        points.push_back(from.points[static_cast<size_t>(i)]);
}

} // namespace Velira
