#pragma once

#include "engine/cloth/trim/ButtonBase.h"
#include "engine/pattern/line/Tack.h"
#include "engine/pattern/piece/Pattern.h"

#include <memory>
#include <vector>

namespace Velira {

class Element;
class IndexedMesh;

// A placed button. Its render shape follows its style's head mesh, and it draws that mesh under
// its placement.
class ButtonHead : public Pattern, public ButtonBase
{
public:
    // A button's render shape takes its coordinates from the head when it is built.
    void RefreshRenderTextureCoordinates(int /*unused*/) override {}

    Element* style = nullptr; // a ButtonHeadStyle for buttons with a 3D head; not owned

    // Buttons are drawn above the other pieces of the 2D window.
    bool IsButtonHead() const override { return true; }
    // The piece of the first placement point: the button sits on it.
    Pattern* GetButtonHostPattern() const override { return placements.empty() ? nullptr : placements.front().pattern; }

    // Draws the mesh's position list under the button's placement matrix when the button is shown.
    virtual void DrawWithMesh(IndexedMesh* mesh) = 0;

    // ---- Holding the button on its pattern in the simulation --------------------------------------
    // Length of the thread between the button and the cloth, mm.
    float threadLength = 0.f;
    // The tacks that hold the button on the cloth.
    std::vector<std::unique_ptr<Tack>> tacks;
    // ---------------------------------------------------------------------------------------
};

} // namespace Velira
