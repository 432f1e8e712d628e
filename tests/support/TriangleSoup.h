#pragma once

#include "engine/core/math/Vector.h"

#include <cstdint>
#include <vector>

namespace VeliraTest {

// Positions and triangles, three vertex indices each: the geometry the tests and benchmarks
// build their meshes, cloths and bodies from.
struct TriangleSoup
{
    std::vector<Velira::vec3> positions;
    std::vector<std::uint32_t> indices; // three per triangle

    std::uint32_t vertexCount() const { return static_cast<std::uint32_t>(positions.size()); }
    std::uint32_t triangleCount() const { return static_cast<std::uint32_t>(indices.size() / 3); }
};

} // namespace VeliraTest
