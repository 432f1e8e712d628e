#pragma once

#include "engine/core/Element.h"

namespace Velira {

class PipingPattern;

// A piping along garment lines: one of the cloth items of a garment.
class Piping : public Element
{
public:
    // True when the piping is hidden.
    bool IsHidden() const { return hidden; }

    // The strip of cloth generated for the piping (not owned here); none before it is generated.
    PipingPattern* pipingPattern = nullptr;

protected:
    bool hidden = false;
};

} // namespace Velira
