#pragma once

#include "engine/pattern/shape/Shape2D.h"
#include "engine/scene/TransformerVector.h"

namespace Velira {

// The texture-editing shapes on a pattern piece (element type 25). The texture shape kind belongs to
// the window tools above the pattern module, so the list holds them as shapes.
class TextureShapeList : public TransformerVector<Shape2D*>
{
public:
    explicit TextureShapeList(bool owningElements = false) : TransformerVector<Shape2D*>(owningElements) {}
};

} // namespace Velira
