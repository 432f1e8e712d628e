#pragma once

#include "engine/core/math/Vector.h"

#include <cstdint>
#include <vector>

namespace Velira {

// One piece of a mesh that the 3D cut-line tool cut: its vertices with their normals and its
// triangles (three 0-based vertex indices each). The OBJ reader turns a piece into a model, from
// which the tool makes a pattern.
struct TriangleMeshRecord
{
    std::uint32_t vertexCount = 0;
    std::vector<vec3> positions; // vertexCount entries
    std::vector<vec3> normals;   // vertexCount entries
    std::uint32_t triangleCount = 0;
    std::vector<std::int32_t> triangles; // 3 x triangleCount corners
};

} // namespace Velira
