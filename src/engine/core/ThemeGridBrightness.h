#pragma once

#include <cstdint>

namespace Velira {

// Grey levels of the 3D grid lines and axis lines from the theme's style; the theme reader sets
// them, the 3D view reads them when it is made.
struct ThemeGridBrightness
{
    static inline std::uint8_t grid = 60;
    static inline std::uint8_t axis = 120;
};

} // namespace Velira
