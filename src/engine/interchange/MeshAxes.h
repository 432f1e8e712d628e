#pragma once

#include <algorithm>
#include <array>

namespace Velira {

// The axis choice of the mesh imports: the file axis (0 x, 1 y, 2 z) each scene axis takes, and
// whether the scene axis is negated.

// Every file axis is taken exactly once. The choice comes from project and avatar files too, so a
// reader checks it before indexing with it.
inline bool IsAxisPermutation(const std::array<int, 3>& axes)
{
    std::array<int, 3> sorted = axes;
    std::sort(sorted.begin(), sorted.end());
    return sorted == std::array<int, 3>{0, 1, 2};
}

// A choice that mirrors: an odd permutation, or an odd number of negated axes. Faces read through
// it must turn the other way round to keep facing outwards.
inline bool IsAxisReflection(const std::array<int, 3>& axes, const std::array<bool, 3>& negate)
{
    const bool oddPermutation =
        (axes[0] == 0 && !(axes[1] == 1 && axes[2] == 2)) || (axes[0] != 0 && (axes[1] == 1 || axes[2] == 2));
    const int flips = (oddPermutation ? 1 : 0) + (negate[0] ? 1 : 0) + (negate[1] ? 1 : 0) + (negate[2] ? 1 : 0);
    return flips % 2 == 1;
}

} // namespace Velira
