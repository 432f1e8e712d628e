#pragma once

#include "engine/core/Element.h"
#include "engine/core/ElementType.h"
#include "engine/seam/StitchProperty.h"

namespace Velira {

// A stitch slot of a multi-stitch property: a stitch property with an element identity of its own.
class SewingStyleStitchProperty : public StitchProperty, public Element
{
public:
    SewingStyleStitchProperty() { InitializeElement(); }
    ~SewingStyleStitchProperty() override = default;

    // Type 28 and the name "Stitch_<id>".
    void InitializeElement()
    {
        type = ElementType::SewingStyleStitchProperty;
        name = QStringLiteral("Stitch_%1").arg(id);
    }

    using StitchProperty::GetMaterial;
    // The thread of the current colorway for the front (0), so that material pages can edit it.
    Material* GetMaterial(int side) override { return side == 0 ? StitchProperty::GetMaterial() : nullptr; }
};

} // namespace Velira
