#pragma once

#include <vector>

namespace Velira {

class Transformer;

// A plain list of scene-tree nodes (every undo record holds one). Never deletes the nodes.
class TransformerList : public std::vector<Transformer*>
{
public:
    TransformerList() = default;
    TransformerList(const TransformerList&) = default;
    TransformerList& operator=(const TransformerList&) = default;
    virtual ~TransformerList() = default;
};

} // namespace Velira
