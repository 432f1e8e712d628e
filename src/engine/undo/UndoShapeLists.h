#pragma once

#include "engine/core/MainFrameBase.h"
#include "engine/core/selection/SelectedElement.h"
#include "engine/undo/Editor2D.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace Velira {

class Pattern;

// A live list and an undo record's saved one change places: their pointers and their owning flags,
// so that whichever side owns its elements keeps owning them after the exchange.
template <typename List>
void ExchangeOwningLists(List& a, List& b)
{
    using Base = typename List::Base;
    std::swap(static_cast<Base&>(a), static_cast<Base&>(b));
    std::swap(a.owning, b.owning);
}

// After a record added or removed elements: the object browser is built again, so that it lists
// them as they are now, with the selection's first element current (nothing when nothing is
// selected, or when that element is gone).
inline void RefreshBrowserOfSelection(Editor2D* editor, const SelectionList& selection)
{
    if (MainFrameBase* frame = editor != nullptr ? editor->GetMainFrame() : nullptr)
        frame->RefreshObjectBrowser(selection.empty() ? nullptr : selection.front().GetElement());
}

// An addition record's created shapes (one list per pattern) leave it with the record: while the
// addition is in effect (done) they are handed to the owned list of their pattern, which frees them
// with it; while it is undone nobody else holds them and they are deleted.
template <typename List, typename OwnedList>
void HandBackCreatedShapes(std::vector<List>& created, const std::vector<Pattern*>& patterns, bool done,
                           OwnedList Pattern::*owned)
{
    for (std::size_t k = 0; k < created.size(); ++k) {
        for (auto* shape : created[k]) {
            if (shape == nullptr)
                continue;
            if (done && k < patterns.size() && patterns[k] != nullptr)
                (patterns[k]->*owned).push_back(shape);
            else
                delete shape;
        }
        created[k].clear();
    }
}

} // namespace Velira
