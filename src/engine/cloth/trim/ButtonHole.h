#pragma once

#include "engine/cloth/trim/ButtonBase.h"
#include "engine/pattern/shape/FabricShape2D.h"

namespace Velira {

// A buttonhole placed on a piece, with a render shape of its own.
class ButtonHole : public FabricShape2D, public ButtonBase
{};

} // namespace Velira
