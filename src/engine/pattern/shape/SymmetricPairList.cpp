/*
 * Switches twin pairs on or off through each pair's first element, which therefore must not be
 * null.
 */
#include "engine/pattern/shape/SymmetricPairList.h"

#include "engine/scene/SymmetricElement.h"

namespace Velira {

void SymmetricPairList::LinkPairs()
{
    for (auto& [first, second] : *this)
        first->SetTwin(second);
}

void SymmetricPairList::UnlinkPairs()
{
    for (auto& pair : *this)
        pair.first->DetachTwin();
}

} // namespace Velira
