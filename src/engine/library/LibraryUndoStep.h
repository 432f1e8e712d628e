#pragma once

#include "engine/core/Services.h"
#include "engine/core/selection/SelectedElement.h"
#include "engine/material/IFabricUndoStack.h"

#include <memory>
#include <utility>
#include <vector>

namespace Velira {

class Element;

// An undo step of a library command: the selection before and after the command, put back by
// undo and redo, and the element references the step keeps.
class LibraryUndoStep : public FabricUndoStep
{
public:
    LibraryUndoStep(SelectionList before, SelectionList after);

    // Makes the step and hands it to the pattern editor's undo stack. Without a stack no step is
    // made: a step lets go of what it holds when it goes, which would purge what the command just
    // added.
    template <typename Step, typename... Args>
    static void Record(Args&&... args)
    {
        if (IFabricUndoStack* stack = Services::Get<IFabricUndoStack>())
            stack->PushBackUndoStack(std::make_unique<Step>(std::forward<Args>(args)...));
    }

protected:
    // Deselects everything, then selects what the list held.
    static void ApplySelection(const SelectionList& selection);
    // Lets go of one reference on each element (nulls skipped).
    static void Release(const std::vector<Element*>& elements);

    SelectionList m_SelectionBefore;
    SelectionList m_SelectionAfter;
};

} // namespace Velira
