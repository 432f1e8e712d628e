#pragma once

#include "engine/core/Element.h"

#include <QtCore/QtGlobal>

namespace Velira {

class Material;

// Stand-in until Stitch property: the fields and the material a band region reads of the stitch
// it draws.
class StitchProperty : public Element
{
public:
    // Distance of the first stitch line from the pattern line, mm.
    float m_Offset = 0.f;
    // Distance between the parallel lines of the stitch, mm.
    float m_Distance = 0.f;
    // Width of one stitch across the line, mm.
    float m_StitchWidth = 0.f;
    // Length of one stitch repeat along the line, mm.
    float m_Period = 0.f;
    // 0 "Both", 1 "Front", 2 "Back".
    qint32 m_Face = 0;
    // The thread material of the current colorway; none when the stitch has none.
    Material* GetMaterial() const { return material; }
    using Element::GetMaterial;
    Material* material = nullptr;
};
// ---------------------------------------------------------------------------------------------

} // namespace Velira
