#pragma once

#include "engine/core/ElementType.h"
#include "engine/core/LibraryPurge.h"
#include "engine/garment/ElementPointerLibrary.h"
#include "engine/garment/TopStitchStylePropertyLibrary.h"

#include <type_traits>

namespace Velira {

// Moves the elements of kind T between an element library and the program's list of that kind
// (the one the global library holds); the undo records of the style list take and restore snapshots with it. Only
// topstitch styles have such a list: for any other kind the operations do nothing.
template <typename T>
class ElementLibraryFunction
{
public:
    virtual ~ElementLibraryFunction() = default;

    // Appends every element of the global list to library, in order (pointers only).
    virtual void CollectElements(ElementPointerLibrary<T>& library) const
    {
        TopStitchStylePropertyLibrary* list = StyleList();
        if (list == nullptr)
            return;
        if constexpr (std::is_same_v<T, TopStitchStyleProperty>)
            library.insert(library.end(), list->begin(), list->end());
    }

    // Makes the global list hold exactly the given elements, in order. A list that owns its
    // elements deletes the old ones first; missing entries are skipped.
    virtual void RestoreElements(const ElementPointerLibrary<T>& elements) const
    {
        TopStitchStylePropertyLibrary* list = StyleList();
        if (list == nullptr)
            return;
        if constexpr (std::is_same_v<T, TopStitchStyleProperty>) {
            if (&elements == static_cast<const ElementPointerLibrary<T>*>(list))
                return;
            list->Clear(false);
            for (T* element : elements) {
                if (element != nullptr)
                    list->push_back(element);
            }
        }
    }

    // Deletes the unreferenced elements of the owning store behind the global list, then refills
    // the list from the store, in order. Nothing without a store.
    virtual void SyncFromLibrary() const
    {
        TopStitchStylePropertyLibrary* list = StyleList();
        if (list == nullptr || list->linkedLibrary == nullptr)
            return;
        if constexpr (std::is_same_v<T, TopStitchStyleProperty>) {
            ElementPointerLibrary<TopStitchStyleProperty>& store = *list->linkedLibrary;
            DeleteUnreferencedElements(store);
            // The list refers to the store's styles: forget them, never delete them here.
            list->clear();
            for (TopStitchStyleProperty* style : store) {
                if (style != nullptr)
                    list->push_back(style);
            }
        }
    }

private:
    // The global list for T's kind; a default T tells the kind.
    static TopStitchStylePropertyLibrary* StyleList()
    {
        if constexpr (!std::is_same_v<T, TopStitchStyleProperty>) {
            return nullptr;
        } else {
            const T probe;
            if (probe.type != ElementType::TopStitchStyleProperty)
                return nullptr;
            return TopStitchStylePropertyLibrary::GetProgramList();
        }
    }
};

} // namespace Velira
