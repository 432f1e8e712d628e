/*
 * Stores a triangle point field by field in one fixed order, 4 + 12 + 12 = 28 bytes, so writer,
 * reader and kFileBytes have to change together.
 */
#include "engine/avatar/TrianglePointRecord.h"

#include "engine/core/util/BinaryRecord.h"

namespace Velira {

void WriteTrianglePointRecord(FILE* file, const TrianglePointRecord& record)
{
    BinaryRecord::Write(file, record.triangle);
    for (const std::uint32_t v : record.vertices)
        BinaryRecord::Write(file, v);
    for (const float w : record.weights)
        BinaryRecord::Write(file, w);
}

bool ReadTrianglePointRecord(FILE* file, TrianglePointRecord& record)
{
    // Once one read fails, the short-circuit skips all the later ones.
    bool ok = BinaryRecord::Read(file, record.triangle);
    for (std::uint32_t& v : record.vertices)
        ok = ok && BinaryRecord::Read(file, v);
    for (float& w : record.weights)
        ok = ok && BinaryRecord::Read(file, w);
    return ok;
}

} // namespace Velira
