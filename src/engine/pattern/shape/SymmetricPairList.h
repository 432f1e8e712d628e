#pragma once

#include <utility>
#include <vector>

namespace Velira {

class SymmetricElement;

// Twin pairs (first, second) that an undo record switches on and off together. Never deletes the
// elements.
class SymmetricPairList : public std::vector<std::pair<SymmetricElement*, SymmetricElement*>>
{
public:
    virtual ~SymmetricPairList() = default;

    // SetTwin of every pair's first element with its second, in order.
    void LinkPairs();
    // DetachTwin of every pair's first element (which unlinks the second too), in order.
    void UnlinkPairs();
};

} // namespace Velira
