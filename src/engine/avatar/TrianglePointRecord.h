#pragma once

#include <cstdint>

namespace Velira {

// A point on a mesh triangle as the 3D picking delivers it and as measure files keep it: the
// triangle, its three vertex indices in the triangle's order and the barycentric weights. Measures
// keep the records of their clicked points so that they can be laid again on a changed mesh.
struct TrianglePointRecord
{
    std::uint32_t triangle = 0;
    std::uint32_t vertices[3] = {0, 0, 0};
    float weights[3] = {0.0f, 0.0f, 0.0f};
};

} // namespace Velira
