#pragma once

#include "engine/core/math/Vector.h"

#include <array>

namespace Velira {

// The colours successive seams cycle through: the code that creates seam-line pairs and seam lines
// picks entries by a running index. Filled by the library's start-up step; black until then.
class SeamColorPalette
{
public:
    static constexpr int kCount = 23;

    static void Fill();
    // RGB 0 to 1 of the entry for a running index, taken modulo kCount (negative indices too).
    static vec3 Get(int runningIndex);

private:
    static inline std::array<vec3, kCount> colours{};
};

} // namespace Velira
