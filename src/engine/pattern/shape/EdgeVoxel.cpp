/*
 * Pairs the sample edges of a line with their boxes and hands them to the base grid's builder.
 */
#include "engine/pattern/shape/EdgeVoxel.h"

namespace Velira {

void EdgeVoxel::InsertEdges(const std::vector<vec2>& points, const std::vector<vec2>& boxMins,
                            const std::vector<vec2>& boxMaxs)
{
    struct EdgeBox
    {
        vec2 boxMin;
        vec2 boxMax;
    };
    // Four points give three edges; an empty list is caught because size() - 1 would wrap around.
    const std::size_t count = points.size() > 1 ? points.size() - 1 : 0;
    if (bucketCount == 0 || boxMins.size() < count || boxMaxs.size() < count)
        return;
    std::vector<EdgeBox> boxes(count);
    for (std::size_t i = 0; i < count; ++i)
        boxes[i] = {boxMins[i], boxMaxs[i]};
    BuildFromBoxes2D(boxes);
    kind = Edges;
}

} // namespace Velira
