/*
 * Looks the purge function up at every call; an empty slot deletes nothing.
 */
#include "engine/core/LibraryPurge.h"
#include "engine/core/Services.h"

namespace Velira {

void PurgeLibrary(bool seamLinePairList)
{
    if (LibraryPurgeFunction purge = Services::Get<LibraryPurgeFunction>())
        purge(seamLinePairList);
}

} // namespace Velira
