#pragma once

#include <cstdint>

namespace Velira {

// A mesh vertex of one pattern of the garment: the pattern's position in the cloth controller's
// pattern list and the vertex index in that pattern's mesh. Ordered by pattern, then vertex.
struct PLIndex
{
    std::int32_t pattern = 0;
    std::int32_t vertex = 0;

    constexpr bool operator==(const PLIndex&) const = default;
    constexpr bool operator<(const PLIndex& other) const
    {
        return pattern != other.pattern ? pattern < other.pattern : vertex < other.vertex;
    }
};

} // namespace Velira
