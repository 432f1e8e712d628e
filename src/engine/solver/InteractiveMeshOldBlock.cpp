#include "engine/solver/InteractiveMesh.h"

#include <cmath>
#include <cstring>

namespace Velira {

namespace OldBlockDetail {

// Reads `count` thickness values "%f " into the first `count` of `thicknesses`.
bool ReadThicknesses(std::FILE* file, std::vector<float>& thicknesses, uint32_t count)
{
    if (thicknesses.size() < count)
        return false;
    for (uint32_t i = 0; i < count; ++i) {
        if (std::fscanf(file, "%f", &thicknesses[i]) != 1 || !std::isfinite(thicknesses[i]))
            return false;
    }
    return true;
}

bool ReadMarker(std::FILE* file, const char* marker)
{
    char word[32] = {};
    return std::fscanf(file, " %31s", word) == 1 && std::strcmp(word, marker) == 0;
}

} // namespace OldBlockDetail

bool InteractiveMesh::ReadOldBlock(std::FILE* file, int fileVersion, int threadCount)
{
    using namespace OldBlockDetail;
    ResetCollisionMembers();
    if (!ReadLegacyBlock(file, fileVersion))
        return false;
    BuildCollisionRecords(threadCount);
    // Only these versions wrote the collision thicknesses after the mesh; the others keep the default.
    if (fileVersion < 23 || fileVersion > 25)
        return true;
    return ReadMarker(file, "InteractiveMesh") && ReadThicknesses(file, vertexThickness, vertexCount) &&
           ReadThicknesses(file, edgeThickness, edgeCount) && ReadThicknesses(file, triangleThickness, triangleCount) &&
           ReadMarker(file, "/InteractiveMesh");
}

} // namespace Velira
