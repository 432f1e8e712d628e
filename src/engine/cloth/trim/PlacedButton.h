#pragma once

#include "engine/cloth/trim/ButtonHead.h"

namespace Velira {

// A button as the program places it: it draws its style's render mesh under its placement matrix.
class PlacedButton : public ButtonHead
{
public:
    void DrawWithMesh(IndexedMesh* mesh) override;
};

} // namespace Velira
