#pragma once

#include <utility>
#include <vector>

namespace Velira {

class SymmetricElement;

// Mirror links between patterns, lines and points for the symmetry operations of the 2D editor.
// Never deletes the elements.
class SymmetricPairList : public std::vector<std::pair<SymmetricElement*, SymmetricElement*>>
{
public:
    SymmetricPairList() = default;
    SymmetricPairList(const SymmetricPairList&) = default;
    SymmetricPairList& operator=(const SymmetricPairList&) = default;
    virtual ~SymmetricPairList() = default;
};

} // namespace Velira
