#include "engine/material/graphic/PatternGraphicItems.h"
#include "engine/material/graphic/TextureShape.h"

#include "engine/core/Assert.h"
#include "engine/core/ElementType.h"
#include "engine/material/graphic/PrintTexture.h"
#include "engine/pattern/piece/Pattern.h"

#include <memory>

namespace Velira {

FabricShape2D* PatternGraphicItems::CopyGraphic(const FabricShape2D& source, Pattern& owner)
{
    // Graphics copy themselves through their own shape operations, which renumber the source.
    auto* graphic = dynamic_cast<PrintTexture*>(const_cast<FabricShape2D*>(&source));
    if (graphic == nullptr)
        return nullptr;
    auto* copy = new PrintTexture(*graphic, Matrix3::Identity());
    // The owner adopts the copy as its child.
    copy->parent = nullptr;
    copy->m_Pattern = &owner;
    return copy;
}

Shape2D* PatternGraphicItems::CopyTextureShape(const Shape2D& source, Pattern& owner)
{
    // The copy keeps the outline; its texture stays with the source.
    return new TextureShape(source, owner);
}

void PatternGraphicItems::DrawButtonHole2D(FabricShape2D& /*buttonHole*/, int /*drawMode*/)
{
    // No buttonhole is made here, so there is none of ours to draw.
}

void PatternGraphicItems::WriteGraphic(FILE* stream, const FabricShape2D& graphic)
{
    auto* printed = dynamic_cast<PrintTexture*>(const_cast<FabricShape2D*>(&graphic));
    if (!vlAssert(printed != nullptr, __FILE__, __LINE__))
        return;
    printed->Write(stream);
}

FabricShape2D* PatternGraphicItems::ReadGraphic(FILE* stream, unsigned int fileVersion, bool buttonHole,
                                                Pattern& pattern, const GraphicRecordBases& bases)
{
    if (buttonHole)
        return nullptr;
    return PrintTexture::ReadNew(stream, fileVersion, pattern, bases);
}

FabricShape2D* PatternGraphicItems::MirrorGraphic(const FabricShape2D& source, const vec2& axisStart,
                                                  const vec2& axisEnd, Pattern& owner)
{
    const auto* graphic = dynamic_cast<const PrintTexture*>(&source);
    if (graphic == nullptr)
        return nullptr;
    auto* mirrored = new PrintTexture(*graphic, axisStart, axisEnd, owner);
    mirrored->m_Pattern = &owner;
    return mirrored;
}

} // namespace Velira
