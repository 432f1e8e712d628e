#pragma once

#include "engine/scene/graph/PLIndex.h"

namespace Velira {

// A pair of values: the two ends of a mesh edge (over PLIndex) or the two nodes of a graph edge.
template <typename T>
class IndexPair
{
public:
    IndexPair() = default;
    IndexPair(const T& first_, const T& second_) : first(first_), second(second_) {}
    virtual ~IndexPair() = default;
    IndexPair(const IndexPair&) = default;
    IndexPair& operator=(const IndexPair&) = default;

    T first{};
    T second{};
};

// Lexicographic: first, then second.
template <typename T>
bool operator<(const IndexPair<T>& a, const IndexPair<T>& b)
{
    if (a.first < b.first)
        return true;
    if (b.first < a.first)
        return false;
    return a.second < b.second;
}

// The two orders of the same two vertices are one edge: such pairs compare equal, others
// lexicographically. This is a strict order only over pairs that never hold both orders of one
// edge, as the oriented parts of a graph edge do.
inline bool operator<(const IndexPair<PLIndex>& a, const IndexPair<PLIndex>& b)
{
    if ((a.first == b.first && a.second == b.second) || (a.first == b.second && a.second == b.first))
        return false;
    if (a.first < b.first)
        return true;
    if (b.first < a.first)
        return false;
    return a.second < b.second;
}

} // namespace Velira
