/*
 * Resolves both matched places to boundary points and merges their roots; a null on either side
 * changes nothing.
 */
#include "engine/pattern/line/VirtualSeamPointPair.h"

#include "engine/pattern/line/UBP.h"

namespace Velira {

void VirtualSeamPointPair::Apply()
{
    UBP* a = first.GetUBP();
    UBP* b = second.GetUBP();
    if (a == nullptr || b == nullptr || a->IsNeighbourOf(b))
        return;
    a->GetRoot()->Merge(b->GetRoot());
}

} // namespace Velira
