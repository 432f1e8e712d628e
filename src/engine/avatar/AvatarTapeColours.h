#pragma once

#include "engine/core/math/Vector.h"

namespace Velira {

// The clicked points of an avatar tape that is neither selected nor drawn in the Basic type.
inline constexpr vec4 kAvatarTapePointColour(0.176f, 0.45f, 1.0f, 1.0f);
// The paths and rubber line of avatar tapes.
inline constexpr vec4 kAvatarTapeColour(0.254f, 0.254f, 0.254f, 1.0f);

} // namespace Velira
