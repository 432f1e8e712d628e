#pragma once

#include "engine/material/graphic/PatternGraphicItems.h"

namespace Velira {

class ButtonHeadStyle;

// The items of pattern pieces as the program knows them once the trims are there: the graphics as
// the graphics module makes them, and button heads made here. Button records name their style by
// its position in the library's button-style list; the library sits above the trims, so the
// wiring gives the two look-ups.
class TrimPatternItems : public PatternGraphicItems
{
public:
    Pattern* CreateButtonHead() override;
    // A buttonhole's slit, lock point and further layers' marks; other graphics as the base draws
    // them.
    void DrawButtonHole2D(FabricShape2D& buttonHole, int drawMode) override;

    // The style at a position of the library's list, or none; the position of a style, or -1.
    using HeadStyleAt = ButtonHeadStyle* (*)(int position);
    using HeadStylePosition = int (*)(const ButtonHeadStyle* style);
    HeadStyleAt headStyleAt = nullptr;
    HeadStylePosition headStylePosition = nullptr;

    // The trims' items in the program's slot, or none (without the wiring).
    static TrimPatternItems* Current();
};

} // namespace Velira
