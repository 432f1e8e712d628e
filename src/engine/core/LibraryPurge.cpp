#include "engine/core/LibraryPurge.h"

#include <utility>

namespace Velira {

namespace detail_library_purge {
// A plain pointer, constant-initialised: the library may register while other statics are built.
LibraryPurgeFunction registeredPurge = nullptr;
} // namespace detail_library_purge

LibraryPurgeFunction SetLibraryPurge(LibraryPurgeFunction purge)
{
    return std::exchange(detail_library_purge::registeredPurge, purge);
}

void PurgeLibrary(bool seamLinePairList)
{
    if (detail_library_purge::registeredPurge != nullptr)
        detail_library_purge::registeredPurge(seamLinePairList);
}

} // namespace Velira
