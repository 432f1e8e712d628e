#pragma once

#include <cstdint>

namespace Velira {

// What holds a cloth vertex in a step. The values are the stored 32-bit codes; Stuck and Fixed
// share the bit of value 4 that marks a held vertex, and any other value (old saved states hold
// some) keeps its bits and is treated by them.
enum class ConstraintCode : int32_t
{
    Free = 0,
    Contact = 1, // touches a body: the solve removes the motion along the contact normal
    Line = 2,    // bound to a line: the solve keeps only the motion along the line's direction
    Stuck = 4,   // held by static friction
    Fixed = 12,  // never moves: pinned vertices and every vertex from activeVertexCount on
};

// Stuck or fixed: the solve leaves the vertex where its constraint puts it.
inline bool IsHeld(ConstraintCode code)
{
    return (static_cast<int32_t>(code) & 4) != 0;
}

} // namespace Velira
