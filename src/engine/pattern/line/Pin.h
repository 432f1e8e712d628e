#pragma once

#include "engine/core/Element.h"
#include "engine/core/ElementType.h"

namespace Velira {

// A pin that holds garment items together. Restoring a stored selection of a pin re-selects the
// cloth items that carry the pin's id; finding them is the cloth controller's business.
class Pin : public Element
{
public:
    Pin() { type = ElementType::Pin; }

    // Selects every item of the cloth controller's patterns that carries this pin's id.
    virtual void SelectWithClothItems() = 0;
};

} // namespace Velira
