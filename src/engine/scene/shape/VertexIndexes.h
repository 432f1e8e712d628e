#pragma once

#include <map>

namespace Velira {

// One merged vertex of geometry optimisation: the element index it takes from each source
// (by the source's position in the shape's source list) and the vertex number it was given.
class VertexIndexes
{
public:
    virtual ~VertexIndexes() = default;

    // Ordering of the set of merged vertices: the first source both records name with different
    // element indices decides. Records that agree on every source they share are the same vertex,
    // whatever sources only one of them names.
    static bool Covers(const VertexIndexes& a, const VertexIndexes& b);

    // Writes every entry of from into this record, overwriting entries of the same source.
    void Merge(const VertexIndexes& from);

    std::map<int, int> indices;
    int vertex = 0;
};

struct VertexIndexesLess
{
    bool operator()(const VertexIndexes* a, const VertexIndexes* b) const { return VertexIndexes::Covers(*a, *b); }
};

} // namespace Velira
