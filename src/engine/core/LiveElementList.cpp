/*
 * Stores pointers with their ids and drops dead entries lazily, when a read finds that the
 * registry's deletion count has moved.
 */
#include "engine/core/LiveElementList.h"

#include "engine/core/Element.h"
#include "engine/core/ElementIdMap.h"

namespace Velira {

void LiveElementList::Assign(const std::vector<Element*>& given)
{
    elements = given;
    ids.clear();
    ids.reserve(given.size());
    for (const Element* element : given)
        ids.push_back(element != nullptr ? element->id : 0u);
    deletionsSeen = ElementIdMap::Deletions();
}

const std::vector<Element*>& LiveElementList::Live() const
{
    const quint64 deletions = ElementIdMap::Deletions();
    if (deletions == deletionsSeen)
        return elements;
    deletionsSeen = deletions;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < elements.size(); ++i) {
        // Passes the stored id, since reading it from a deleted element would touch freed memory.
        if (elements[i] != nullptr && !ElementIdMap::IsLive(elements[i], ids[i]))
            continue;
        // With A, B, C and B deleted, C moves to slot 1 and the size becomes 2.
        elements[kept] = elements[i];
        ids[kept] = ids[i];
        ++kept;
    }
    elements.resize(kept);
    ids.resize(kept);
    return elements;
}

} // namespace Velira
