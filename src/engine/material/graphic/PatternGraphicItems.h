#pragma once

#include "engine/pattern/piece/IPatternItems.h"

namespace Velira {

// The items a pattern piece carries that the pattern module cannot make itself, as the graphics
// module knows them: printed graphics are copied, mirrored, written and read here, and
// texture-editing shapes are copied as plain shapes of their kind. Buttonholes belong to the trims
// above: this implementation makes no buttonhole, and a garment record that holds one reads as
// damaged.
class PatternGraphicItems : public IPatternItems
{
public:
    FabricShape2D* CopyGraphic(const FabricShape2D& source, Pattern& owner) override;
    Shape2D* CopyTextureShape(const Shape2D& source, Pattern& owner) override;
    void DrawButtonHole2D(FabricShape2D& buttonHole, int drawMode) override;

    void WriteGraphic(FILE* stream, const FabricShape2D& graphic) override;
    FabricShape2D* ReadGraphic(FILE* stream, unsigned int fileVersion, bool buttonHole, Pattern& pattern,
                               const GraphicRecordBases& bases) override;

    FabricShape2D* MirrorGraphic(const FabricShape2D& source, const vec2& axisStart, const vec2& axisEnd,
                                 Pattern& owner) override;
};

} // namespace Velira
