#pragma once

#include "engine/core/ElementType.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/Point.h"
#include "engine/pattern/shape/Transformer2D.h"

namespace Velira {

// A shape of pattern space: a pattern outline (type 15) or an internal shape (type 17). The
// selection code walks its point list and outline line list by index.
class Shape2D : public Transformer2D
{
public:
    Shape2D() { type = ElementType::InternalShape; }

    PointList points;
    LineList lines;
};

} // namespace Velira
