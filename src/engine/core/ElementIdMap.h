#pragma once

#include <QtCore/QtGlobal>
#include <map>

namespace Velira {

class Element;

// The program-wide registry from element id to live element. Every element registers itself when
// it is constructed and removes itself when it is destroyed; the map owns nothing. A reference kept
// as (pointer, id) is live exactly when the map maps the id to that same pointer: ids are never
// reused, so this also tells a deleted element from a new one that took its memory.
// GUI thread only.
class ElementIdMap
{
public:
    using Map = std::map<quint32, Element*>;

    // The registered element of the id, or nullptr when there is none (the element was deleted).
    static Element* Find(quint32 id);

    // True when the element with this id is still the one at this address.
    static bool IsLive(const Element* element, quint32 id);

    // Ordered view of every registered element, for walks over all elements. Lookups never add
    // entries, so every value is a live element.
    static const Map& Entries();

    static std::size_t Size();

    // How many elements have left the map since the program started: a holder of (pointer, id)
    // references needs to look at them again only when it changed.
    static quint64 Deletions();

    // Clears the selected flag of every live element directly (no element's Deselect runs).
    static void DeselectAll();

private:
    friend class Element;
    static Map& Storage();
    static quint64& DeletionCount();
    static void Register(Element* element);
    static void Unregister(const Element* element);
};

} // namespace Velira
