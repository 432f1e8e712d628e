#pragma once

#include "engine/core/Element.h"

#include <QtCore/QtGlobal>

namespace Velira {

class Texture;

// Stand-in until Puckering property: the fields a band region reads of the puckering it draws.
class PuckeringProperty : public Element
{
public:
    // 0 "Both", 1 "Front", 2 "Back".
    qint32 m_Face = 1;
    // Preset number, 0 none; a seam allowance's puckering of preset 1 has the built-in look.
    qint32 m_Preset = 1;
    // Strength handed to the shader, -100..100.
    qint32 m_Intensity = 5;
    // Repeat along the band: m_Density x 0.2 x the image width.
    qint32 m_Density = 5;
    // Band width: m_Width x 0.2 x the image height.
    qint32 m_Width = 5;
    // The base texture of the property's face material; none when it has none.
    Texture* m_Texture = nullptr;
    // Distance of the band's path from the line, mm.
    float m_Offset = 0.f;
};
// ---------------------------------------------------------------------------------------------

} // namespace Velira
