#include "engine/solver/InteractiveMesh.h"

#include <cmath>
#include <cstring>

namespace Velira {

namespace OldBlockDetail {

// Reads `count` thickness values "%f " into the records' thickness fields.
template <class Record>
bool ReadThicknesses(std::FILE* file, std::vector<Record>& records, uint32_t count)
{
    if (records.size() < count)
        return false;
    for (uint32_t i = 0; i < count; ++i) {
        if (std::fscanf(file, "%f", &records[i].thickness) != 1 || !std::isfinite(records[i].thickness))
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
    return ReadMarker(file, "InteractiveMesh") && ReadThicknesses(file, vertexInfo, vertexCount) &&
           ReadThicknesses(file, edgeInfo, edgeCount) && ReadThicknesses(file, triangleInfo, triangleCount) &&
           ReadMarker(file, "/InteractiveMesh");
}

} // namespace Velira
