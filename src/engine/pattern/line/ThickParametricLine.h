#pragma once

#include "engine/core/ElementType.h"
#include "engine/pattern/line/ParametricLine.h"

namespace Velira {

class TopStitchStyleProperty;

// A line of a pattern that carries a band (a topstitch) drawn in its topstitch style.
class ThickParametricLine : public ParametricLine
{
public:
    ThickParametricLine() { type = ElementType::ParametricLine; }

    // The style the band is drawn in, or none; the line holds a reference on it.
    TopStitchStyleProperty* style = nullptr;
};

} // namespace Velira
