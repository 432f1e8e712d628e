#pragma once

#include "engine/core/SuperVector.h"
#include "engine/pattern/line/SeamLine.h"

namespace Velira {

// A list of seam lines, as undo records keep them; non-owning unless told.
class SeamLineList : public SuperVector<SeamLine*>
{
public:
    explicit SeamLineList(bool owningElements = false) : SuperVector<SeamLine*>(owningElements) {}
};

} // namespace Velira
