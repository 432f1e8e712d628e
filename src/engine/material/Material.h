#pragma once

#include "engine/core/Element.h"

namespace Velira {

class Texture;

// Stand-in until Material: the texture a band region draws with.
class Material : public Element
{
public:
    // The texture of the map type (0 base texture); none when the material has none.
    Texture* FindTexture(int mapType) const { return mapType == 0 ? baseTexture : nullptr; }
    Texture* baseTexture = nullptr;
};
// ---------------------------------------------------------------------------------------------

} // namespace Velira
