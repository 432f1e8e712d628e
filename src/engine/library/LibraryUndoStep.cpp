/*
 * Gives library undo steps two shared helpers: one replaces the current selection with a recorded
 * list, the other drops one reference per listed element.
 */
#include "engine/library/LibraryUndoStep.h"

#include "engine/core/Element.h"
#include "engine/garment/GarmentSelection.h"
#include "engine/library/Library.h"

namespace Velira {

LibraryUndoStep::LibraryUndoStep(SelectionList before, SelectionList after)
    : m_SelectionBefore(std::move(before)), m_SelectionAfter(std::move(after))
{}

void LibraryUndoStep::ApplySelection(const SelectionList& selection)
{
    // Without this, elements selected since then would stay selected beside the restored ones.
    Library::DeselectAll();
    for (const SelectedElement& entry : selection)
        RestoreSelection(entry);
}

void LibraryUndoStep::Release(const std::vector<Element*>& elements)
{
    for (Element* element : elements)
        if (element != nullptr)
            element->MinusRefer();
}

} // namespace Velira
