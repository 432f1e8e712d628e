/*
 * Orders and combines merged-vertex records through their source-to-element maps; the ordering
 * weighs only sources that both records name, while merging takes in every entry of the other
 * record.
 */
#include "engine/scene/shape/VertexIndexes.h"

namespace Velira {

bool VertexIndexes::Covers(const VertexIndexes& a, const VertexIndexes& b)
{
    // Both maps are ordered by source index: walk them together.
    auto ia = a.indices.begin();
    auto ib = b.indices.begin();
    while (ia != a.indices.end() && ib != b.indices.end()) {
        if (ia->first < ib->first) {
            ++ia;
        } else if (ib->first < ia->first) {
            ++ib;
        } else {
            // With {0:4, 2:7} and {1:3, 2:9}, source 2 decides: 7 is below 9, so a comes first.
            if (ia->second != ib->second)
                return ia->second < ib->second;
            ++ia;
            ++ib;
        }
    }
    return false;
}

void VertexIndexes::Merge(const VertexIndexes& from)
{
    for (const auto& [source, element] : from.indices)
        indices[source] = element;
}

} // namespace Velira
