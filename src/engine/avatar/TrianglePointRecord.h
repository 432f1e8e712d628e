#pragma once

#include <cstdint>
#include <cstdio>

namespace Velira {

// A point on a mesh triangle as the 3D picking delivers it and as measure files keep it: the
// triangle, its three vertex indices in the triangle's order and the barycentric weights. Measures
// keep the records of their clicked points so that they can be laid again on a changed mesh.
struct TrianglePointRecord
{
    // Bytes of one record in a file: triangle, three vertex indices, three weights.
    static constexpr std::uint64_t kFileBytes = 4 + 3 * 4 + 3 * 4;

    std::uint32_t triangle = 0;
    std::uint32_t vertices[3] = {0, 0, 0};
    float weights[3] = {0.0f, 0.0f, 0.0f};
};

// One record as measure records store it, little-endian.
void WriteTrianglePointRecord(FILE* file, const TrianglePointRecord& record);
// False on a short read; record may then be partly filled.
bool ReadTrianglePointRecord(FILE* file, TrianglePointRecord& record);

} // namespace Velira
