#pragma once

#include "engine/core/Element.h"
#include "engine/core/ElementType.h"

namespace Velira {

// Two seam lines sewn together. Pairs are shared: the library owns them, and garment item sets,
// editors and undo records hold a reference on each pair they keep.
class SeamLinePair : public Element
{
public:
    SeamLinePair() { type = ElementType::SeamLinePair; }
};

} // namespace Velira
