#pragma once

#include "engine/core/Element.h"

namespace Velira {

// A piping along garment lines: one of the cloth items of a garment.
class Piping : public Element
{
public:
    // True when the piping is hidden.
    bool IsHidden() const { return hidden; }

protected:
    bool hidden = false;
};

} // namespace Velira
