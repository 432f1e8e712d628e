/*
 * Stores an anchor as an untagged binary record and tells whether it still fits its surface. Write
 * and Read must keep the same field order, and Read checks no index against a range, so IsValid
 * has to pass before the indices are used.
 */
#include "engine/pattern/line/SolidParametricPoint.h"

#include "engine/pattern/line/BinaryRecord.h"
#include "engine/pattern/line/IMeasurePath.h"
#include "engine/scene/mesh/Mesh.h"

namespace Velira {

bool SolidParametricPoint::IsValid(const std::vector<Mesh*>& meshes,
                                   const std::vector<const IMeasurePath*>& measures) const
{
    if (onAvatar) {
        if (measureIndex < 0 || static_cast<std::size_t>(measureIndex) >= measures.size())
            return false;
        const IMeasurePath* measure = measures[static_cast<std::size_t>(measureIndex)];
        return measure != nullptr && measure->CountDistinctPoints() == measurePointCount;
    }
    if (meshIndex < 0 || static_cast<std::size_t>(meshIndex) >= meshes.size())
        return false;
    const Mesh* mesh = meshes[static_cast<std::size_t>(meshIndex)];
    // Only counts are compared: a mesh whose vertices moved while its counts stayed the same still
    // accepts the anchor.
    return mesh != nullptr && static_cast<qint64>(mesh->vertexCount) == meshVertexCount &&
           static_cast<qint64>(mesh->triangleCount) == meshTriangleCount;
}

void SolidParametricPoint::Write(FILE* stream) const
{
    using namespace BinaryRecord;
    // The first five fields take 28 bytes (weights 12, the others 4 each), the flag 1 and the last
    // four 16, which makes 45.
    BinaryRecord::Write(stream, triangleIndex);
    BinaryRecord::Write(stream, weights);
    BinaryRecord::Write(stream, meshIndex);
    BinaryRecord::Write(stream, meshTriangleCount);
    BinaryRecord::Write(stream, meshVertexCount);
    WriteFlag(stream, onAvatar);
    BinaryRecord::Write(stream, measureIndex);
    BinaryRecord::Write(stream, measurePointCount);
    BinaryRecord::Write(stream, segmentIndex);
    BinaryRecord::Write(stream, segmentFraction);
}

bool SolidParametricPoint::Read(FILE* stream, unsigned int fileVersion)
{
    using namespace BinaryRecord;
    if (!BinaryRecord::Read(stream, triangleIndex) || !BinaryRecord::Read(stream, weights) ||
        !BinaryRecord::Read(stream, meshIndex) || !BinaryRecord::Read(stream, meshTriangleCount) ||
        !BinaryRecord::Read(stream, meshVertexCount))
        return false;
    // Older records end here, and the measure fields keep what the object held before; on a fresh
    // object onAvatar stays false, so the anchor is on a mesh.
    if (fileVersion < 242)
        return true;
    return ReadFlag(stream, onAvatar) && BinaryRecord::Read(stream, measureIndex) &&
           BinaryRecord::Read(stream, measurePointCount) && BinaryRecord::Read(stream, segmentIndex) &&
           BinaryRecord::Read(stream, segmentFraction);
}

} // namespace Velira
