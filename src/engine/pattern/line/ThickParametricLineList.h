#pragma once

#include "engine/core/SuperVector.h"
#include "engine/pattern/line/ThickParametricLine.h"

namespace Velira {

// The thick parametric lines (topstitches, hems, seam allowances) of a shape. Its block of the
// garment file is written and read by WriteThickLineList, ReadThickLineList and
// ReadLegacyThickLineList.
class ThickParametricLineList : public SuperVector<ThickParametricLine*>
{
public:
    explicit ThickParametricLineList(bool owningElements = false) : SuperVector<ThickParametricLine*>(owningElements) {}
};

} // namespace Velira
