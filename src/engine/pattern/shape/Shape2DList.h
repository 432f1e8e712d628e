#pragma once

#include "engine/pattern/shape/Shape2D.h"
#include "engine/scene/TransformerVector.h"

namespace Velira {

// A list of shapes: the internal shapes of a pattern piece (its current list, and the owning list
// through which the piece deletes them).
class Shape2DList : public TransformerVector<Shape2D*>
{
public:
    explicit Shape2DList(bool owningElements = false) : TransformerVector<Shape2D*>(owningElements) {}
};

} // namespace Velira
