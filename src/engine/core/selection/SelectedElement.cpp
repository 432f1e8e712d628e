/*
 * Compares stored selections entry by entry, resolving each element through the id map so that a
 * destroyed one reads as null. Bits and vertex ids are compared only once the elements agree.
 */
#include "engine/core/selection/SelectedElement.h"

#include "engine/core/Element.h"
#include "engine/core/ElementIdMap.h"

namespace Velira {

namespace detail_selection {

// Runs over the bits of first only, so the argument order matters: {1} matches a longer {1, 0},
// but not the other way round.
bool SameBits(const std::vector<bool>& first, const std::vector<bool>& second)
{
    for (std::size_t i = 0; i < first.size(); ++i) {
        if (i >= second.size() || first[i] != second[i])
            return false;
    }
    return true;
}

bool SameEntry(const SelectedElement& a, const SelectedElement& b)
{
    // Two deleted entries both give null here and still need matching bits and vertices.
    if (a.GetElement() != b.GetElement())
        return false;
    if (!SameBits(a.pointBits, b.pointBits) || !SameBits(a.lineBits, b.lineBits))
        return false;
    for (std::size_t i = 0; i < a.controlPointBits.size(); ++i) {
        if (i >= b.controlPointBits.size() || !SameBits(a.controlPointBits[i], b.controlPointBits[i]))
            return false;
    }
    if (!SameBits(a.placementBits, b.placementBits))
        return false;
    return a.vertexIds == b.vertexIds;
}

} // namespace detail_selection

// The id is read from the element once, so a non-null pointer must be alive at this point.
SelectedElement::SelectedElement(Element* selectedElement)
    : element(selectedElement), elementId(selectedElement != nullptr ? selectedElement->id : 0)
{}

SelectedElement::~SelectedElement() = default;

Element* SelectedElement::GetElement() const
{
    if (element == nullptr || !ElementIdMap::IsLive(element, elementId))
        return nullptr;
    return element;
}

bool IsSameSelection(const SelectionList& first, const SelectionList& second)
{
    if (first.size() != second.size())
        return false;
    for (std::size_t i = 0; i < first.size(); ++i) {
        if (!detail_selection::SameEntry(first[i], second[i]))
            return false;
    }
    return true;
}

} // namespace Velira
