/*
 * Measures graph edges in the garment's 3D positions, averaging over the patterns that share an
 * edge.
 */
#include "engine/scene/graph/MergedGraphEdge.h"

#include "engine/scene/graph/MergedGraphGarment.h"

namespace Velira {

void MergedGraphEdge::ComputeLength(const MergedGraphGarment* garment)
{
    if (garment == nullptr)
        return;
    float sum = 0.0f;
    int measured = 0;
    // Parts 2 and 4 long give 3; a part with one end unknown changes neither sum nor count.
    for (const MeshEdge& part : parts) {
        vec3 a, b;
        if (garment->Position3D(part.ends.first.pattern, static_cast<std::uint32_t>(part.ends.first.vertex), a) &&
            garment->Position3D(part.ends.second.pattern, static_cast<std::uint32_t>(part.ends.second.vertex), b)) {
            sum += Length(b - a);
            ++measured;
        }
    }
    length = measured > 0 ? sum / static_cast<float>(measured) : 0.0f;
}

} // namespace Velira
