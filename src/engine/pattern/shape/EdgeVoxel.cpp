#include "engine/pattern/shape/EdgeVoxel.h"

#include "engine/pattern/line/LineEdge.h"
#include "engine/pattern/line/SegmentEdge.h"

#include <algorithm>

namespace Velira {

template <class Box>
void EdgeVoxel::BuildFromBoxes(const std::vector<Box>& edges)
{
    FillBoxes2D(edges.size(), [&edges](std::size_t k, vec2& lo, vec2& hi) {
        lo = vec2(edges[k].minX, edges[k].minY);
        hi = vec2(edges[k].maxX, edges[k].maxY);
    });
}

void EdgeVoxel::BuildFromSegmentEdges(const std::vector<SegmentEdge>& edges)
{
    BuildFromBoxes(edges);
}

void EdgeVoxel::BuildFromLineEdges(const std::vector<LineEdge>& edges)
{
    BuildFromBoxes(edges);
}

void EdgeVoxel::BuildFromCorners(std::size_t count, const std::vector<vec2>& mins, const std::vector<vec2>& maxs)
{
    // A corner list shorter than the edge count enters only the edges it describes.
    const std::size_t described = std::min({count, mins.size(), maxs.size()});
    FillBoxes2D(described, [&mins, &maxs](std::size_t k, vec2& lo, vec2& hi) {
        lo = mins[k];
        hi = maxs[k];
    });
}

void EdgeVoxel::BuildFromSampleSegments(const std::vector<vec2>& points, const std::vector<vec2>& mins,
                                        const std::vector<vec2>& maxs)
{
    BuildFromCorners(points.size() > 1 ? points.size() - 1 : 0, mins, maxs);
}

} // namespace Velira
