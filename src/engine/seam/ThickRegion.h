#pragma once

#include "engine/pattern/shape/FabricShape2D.h"

namespace Velira {

// A band region of a piece (topstitch, hem, seam allowance) with a render shape of its own.
class ThickRegion : public FabricShape2D
{};

} // namespace Velira
