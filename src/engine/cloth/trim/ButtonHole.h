#pragma once

#include "engine/cloth/trim/ButtonBase.h"
#include "engine/pattern/line/Tack.h"
#include "engine/pattern/shape/FabricShape2D.h"

#include <memory>
#include <vector>

namespace Velira {

// A buttonhole placed on a piece, with a render shape of its own.
class ButtonHole : public FabricShape2D, public ButtonBase
{
public:
    // Reordering a pattern's graphics never moves a buttonhole below one of them.
    bool StaysAboveGraphics() const override { return true; }

    // ---- Holding the buttonhole on its pattern in the simulation ----------------------------------
    std::vector<std::unique_ptr<Tack>> tacks;
    // ---------------------------------------------------------------------------------------
};

} // namespace Velira
