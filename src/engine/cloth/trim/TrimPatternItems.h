#pragma once

#include "engine/material/graphic/PatternGraphicItems.h"

namespace Velira {

class ButtonHead;
class ButtonHeadStyle;
class ButtonHole;
class ButtonHoleStyle;

// The items of pattern pieces as the program knows them once the trims are there: the graphics as
// the graphics module makes them, and button heads made here. Button records name their style by
// its position in the library's button-style list; the library sits above the trims, so the
// wiring gives the two look-ups.
class TrimPatternItems : public PatternGraphicItems
{
public:
    Pattern* CreateButtonHead() override;
    // A buttonhole is copied as a buttonhole (its records still on the source's pieces); other
    // graphics as the graphics module copies them.
    FabricShape2D* CopyGraphic(const FabricShape2D& source, Pattern& owner) override;
    // A buttonhole's slit, lock point and further layers' marks; other graphics as the base draws
    // them.
    void DrawButtonHole2D(FabricShape2D& buttonHole, int drawMode) override;
    // A buttonhole's record (its style, its graphic, its placements); other graphics as the base
    // writes and reads them.
    void WriteGraphic(FILE* stream, const FabricShape2D& graphic) override;
    FabricShape2D* ReadGraphic(FILE* stream, unsigned int fileVersion, bool buttonHole, Pattern& pattern,
                               const GraphicRecordBases& bases) override;
    bool ResolveButtonHole(FabricShape2D& buttonHole, unsigned int fileVersion, const std::vector<Pattern*>& pieces,
                           qint32 firstIndex) override;

    // The style a read record's position names in the library's list, or none; the position a
    // record writes for a style (its place in the garment's style block), or -1.
    using HeadStyleAt = ButtonHeadStyle* (*)(int position);
    using HeadStylePosition = int (*)(const ButtonHeadStyle* style);
    HeadStyleAt headStyleAt = nullptr;
    HeadStylePosition headStylePosition = nullptr;
    // The same for the library's buttonhole-style list.
    using HoleStyleAt = ButtonHoleStyle* (*)(int position);
    using HoleStylePosition = int (*)(const ButtonHoleStyle* style);
    HoleStyleAt holeStyleAt = nullptr;
    HoleStylePosition holeStylePosition = nullptr;
    // The style for a read record whose position names no style of its file's block (earlier
    // releases stored the style's place in the whole list), with the reader's base: the block's one
    // style when it held one (the block holds the styles in use, so that is the record's style),
    // else the library's default style, with guessed set; none without either. Each guess counts
    // in stylesGuessed, which the garment reader reports.
    using FallbackHeadStyle = ButtonHeadStyle* (*)(int base, bool& guessed);
    using FallbackHoleStyle = ButtonHoleStyle* (*)(int base, bool& guessed);
    FallbackHeadStyle fallbackHeadStyle = nullptr;
    FallbackHoleStyle fallbackHoleStyle = nullptr;
    int stylesGuessed = 0;
    // The garment's fastened pairs live with the 2D editor, above the trims: the button fastened
    // through a buttonhole and the buttonhole a button is fastened through, or none.
    using FastenedButtonOf = ButtonHead* (*)(const ButtonHole* buttonHole);
    using FastenedHoleOf = ButtonHole* (*)(const ButtonHead* button);
    FastenedButtonOf fastenedButtonOf = nullptr;
    FastenedHoleOf fastenedHoleOf = nullptr;

    // The trims' items in the program's slot, or none (without the wiring).
    static TrimPatternItems* Current();
};

} // namespace Velira
