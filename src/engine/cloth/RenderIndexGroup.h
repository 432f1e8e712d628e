#pragma once

#include <cstdint>
#include <vector>

namespace Velira {

// The index lists of one primitive kind of a pattern's render shape: for a two-sided shape the
// front, the back and the thickness rim; for a one-sided shape the pattern's own faces.
struct RenderIndexGroup
{
    std::vector<uint32_t> indexCounts;   // indices of each list, in list order
    std::vector<uint32_t> ownFaceCounts; // index counts of the lists that are the pattern's own faces
    std::vector<std::vector<uint32_t>> indexLists;
    uint32_t frontVertexCount = 0; // F: front render vertices (two-sided only)
    uint32_t rimPointCount = 0;    // R: rim points of one ring (two-sided only)
    uint32_t faceCount = 0;        // triangles or quads of the pattern
    uint32_t faceSize = 3;         // 3 triangles, 4 quads
};

} // namespace Velira
