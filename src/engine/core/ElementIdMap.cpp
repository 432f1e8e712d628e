/*
 * Keeps the map from id to element that Element's constructors and Clear maintain through Register
 * and Unregister. Find and IsLive read that same map, so they stop reporting an element once Clear
 * has run. Removals are counted beside it.
 */
#include "engine/core/ElementIdMap.h"

#include "engine/core/Element.h"

namespace Velira {

ElementIdMap::Map& ElementIdMap::Storage()
{
    // Built on first use so that elements constructed during static initialisation find it.
    static Map map;
    return map;
}

quint64& ElementIdMap::DeletionCount()
{
    static quint64 count = 0;
    return count;
}

quint64 ElementIdMap::Deletions()
{
    return DeletionCount();
}

Element* ElementIdMap::Find(quint32 id)
{
    const Map& map = Storage();
    const auto it = map.find(id);
    return it == map.end() ? nullptr : it->second;
}

bool ElementIdMap::IsLive(const Element* element, quint32 id)
{
    // Compares addresses only and never dereferences element, so a pointer to a deleted element
    // may be passed.
    return element != nullptr && Find(id) == element;
}

const ElementIdMap::Map& ElementIdMap::Entries()
{
    return Storage();
}

std::size_t ElementIdMap::Size()
{
    return Storage().size();
}

void ElementIdMap::DeselectAll()
{
    for (const auto& entry : Storage()) {
        if (entry.second != nullptr)
            entry.second->selected = false;
    }
}

void ElementIdMap::Register(Element* element)
{
    Storage()[element->id] = element;
}

void ElementIdMap::Unregister(const Element* element)
{
    Map& map = Storage();
    const auto it = map.find(element->id);
    // Counts only an entry that really goes, so a second Clear of the same element changes nothing
    // here.
    if (it != map.end() && it->second == element) {
        map.erase(it);
        ++DeletionCount();
    }
}

} // namespace Velira
