#pragma once

#include "engine/pattern/shape/FabricShape2D.h"
#include "engine/scene/TransformerVector.h"

namespace Velira {

// The graphics placed on a pattern piece (printed graphics and buttonholes, element type 24). The
// graphic kinds live above the pattern module, so the list holds them as fabric-carrying shapes.
class PrintTextureList : public TransformerVector<FabricShape2D*>
{
public:
    explicit PrintTextureList(bool owningElements = false) : TransformerVector<FabricShape2D*>(owningElements) {}
};

} // namespace Velira
