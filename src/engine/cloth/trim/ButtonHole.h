#pragma once

#include "engine/cloth/trim/ButtonBase.h"
#include "engine/cloth/trim/ButtonHoleStyle.h"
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

    // The style the buttonhole is made from (it holds a reference on it), or none.
    ButtonHoleStyle* style = nullptr;
    // Gives the buttonhole a new style, moving its reference from the old style to the new one.
    void SetStyle(ButtonHoleStyle* newStyle) { MoveStyleReference(style, newStyle); }

    // ---- Holding the buttonhole on its pattern in the simulation ----------------------------------
    std::vector<std::unique_ptr<Tack>> tacks;
    // The chain of the buttonhole's records; a buttonhole has no tack of its own.
    void RebuildTacks() override
    {
        if (!IsPlacementValid())
            return;
        tacks.clear();
        AppendChainTacks(tacks);
    }
    // Every tack over the cloth while the placement is valid, in the tack line colour, faint unless
    // the buttonhole is selected, with its ends while selected.
    void DrawTacks(const std::vector<Mesh*>& bodies) const;
    // ---------------------------------------------------------------------------------------
};

} // namespace Velira
