/*
 * Builds the outline from corners or from another shape, and pairs the reference the first
 * constructor adds to a texture with the one the destructor gives back.
 */
#include "engine/material/graphic/TextureShape.h"

#include "engine/core/ElementType.h"
#include "engine/core/Services.h"
#include "engine/material/IFabricHost.h"
#include "engine/material/Texture.h"
#include "engine/pattern/piece/Pattern.h"

namespace Velira {

TextureShape::TextureShape(const std::vector<vec2>& corners, Pattern* owner, Texture* texture) : texture(texture)
{
    type = ElementType::TextureShape;
    BuildOutline(corners, std::vector<qint32>(corners.size(), 0), owner, true, false, true);
    if (texture != nullptr)
        ++texture->referCount;
}

TextureShape::TextureShape(const Shape2D& source, Pattern& owner)
{
    Shape2D::CopyFrom(const_cast<Shape2D&>(source), false, vec2(), vec2(), &owner, false, false);
    // Set after the copy, so it holds whatever type the source has.
    type = ElementType::TextureShape;
}

TextureShape::~TextureShape()
{
    if (texture == nullptr)
        return;
    // The reference is released before the purge, so this shape no longer counts as a holder.
    texture->MinusRefer();
    texture = nullptr;
    // The texture and its image go once no shape or material holds them.
    if (IFabricHost* host = Services::Get<IFabricHost>())
        host->PurgeUnreferencedMaterials();
}

} // namespace Velira
