#pragma once

#include "engine/core/Element.h"
#include "engine/core/ElementType.h"
#include "engine/core/math/Vector.h"

namespace Velira {

// A pin that holds garment items together. Restoring a stored selection of a pin re-selects the
// cloth items that carry the pin's id; finding them is the cloth controller's business.
class Pin : public Element
{
public:
    Pin() { type = ElementType::Pin; }

    // Selects every item of the cloth controller's patterns that carries this pin's id. The pins of
    // the cloth controller answer it; a pin that lives only on a pattern selects nothing more.
    virtual void SelectWithClothItems() {}

    // ---- Where the pin holds a pattern piece's cloth ---------------------------------------------
    // A pin of a line (at a line parameter) or of a piece (at a local 2D position) holding a mesh
    // vertex; everything else zero.
    Pin(float parameter, const vec2& position, quint32 vertex, quint32 number, quint32 owner)
        : lineParameter(parameter), position2D(position), vertexIndex(vertex), pinNumber(number), ownerId(owner)
    {
        type = ElementType::Pin;
    }

    float lineParameter = 0.f; // along the line of a line pin
    vec2 position2D;           // in the piece's local frame, for a pin of the piece
    quint32 vertexIndex = 0;   // the mesh vertex held
    quint32 pinNumber = 0;     // program-wide running number
    quint32 ownerId = 0;       // element id of the pattern piece
    qint32 group = 0;
    // Set by re-meshing that keeps the drape: the held vertex goes back to savedPosition when the
    // cloth controller applies the pins again (and clears the flag).
    bool keepPosition = false;
    vec3 savedPosition;
};

} // namespace Velira
