/*
 * Passes a style to a stitch pair, skipping null so the pair keeps its current one.
 */
#include "engine/undo/UnReChangeSeamLineStitchByPointerList.h"

#include "engine/seam/SeamLineStitchPair.h"

namespace Velira {

void UnReChangeSeamLineStitchByPointerList::GiveStyle(SeamLineStitchPair& pair, TopStitchStyleProperty* style)
{
    if (style != nullptr)
        pair.SetStitchProperty(style, true);
}

} // namespace Velira
