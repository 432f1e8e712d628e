#pragma once

#include "engine/pattern/line/DummyShape2D.h"
#include "engine/scene/TransformerVector.h"

namespace Velira {

// The placeholder shapes of a pattern piece.
class DummyShape2DList : public TransformerVector<DummyShape2D*>
{
public:
    explicit DummyShape2DList(bool owningElements = false) : TransformerVector<DummyShape2D*>(owningElements) {}
};

} // namespace Velira
