#pragma once

#include "engine/core/SuperVector.h"

namespace Velira {

class Shape2D;

// An ordered list of shapes: a pattern piece's internal shapes or its placeholder shapes. Only the
// list itself is here; its records and drawing build on it.
class Shape2DList : public SuperVector<Shape2D*>
{
public:
    explicit Shape2DList(bool owningElements = false) : SuperVector<Shape2D*>(owningElements) {}
};

} // namespace Velira
