#pragma once

#include <algorithm>
#include <vector>

namespace Velira {

// Removes from a library list every element whose reference count is 0 and deletes it, closing the
// gaps; the order of the remaining elements is kept. Null slots are dropped as well.
template <typename T>
void DeleteUnreferencedElements(std::vector<T*>& list)
{
    auto kept = list.begin();
    for (auto it = list.begin(); it != list.end(); ++it) {
        T* element = *it;
        if (!element)
            continue;
        if (element->referCount == 0) {
            *it = nullptr;
            delete element;
        } else {
            *kept++ = element;
        }
    }
    list.erase(kept, list.end());
}

// The purge of the program's element library: deletes the shared elements nobody holds any more
// (the pattern list, or the seam-line pair list when seamLinePairList is set, then the material
// lists). Holders below the library that give references back run it through PurgeLibrary; the
// wiring puts the library's purge in its service slot. Without one nothing is deleted.
using LibraryPurgeFunction = void (*)(bool seamLinePairList);

void PurgeLibrary(bool seamLinePairList);

} // namespace Velira
