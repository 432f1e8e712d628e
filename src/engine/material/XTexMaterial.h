#pragma once

#include "engine/core/math/Vector.h"

#include <QtCore/QString>

class QDomElement;

namespace Velira {

// A scanned material described by an xTex XML file: the physical size of one texture tile (in
// centimetres), the images kept in the "textures/" folder beside the file and its shading values.
// Reading changes nothing but these fields; the fabric's import puts them on its faces.
class XTexMaterial
{
public:
    XTexMaterial() { Reset(); }
    virtual ~XTexMaterial() = default;

    void Reset();
    // Reads the file over the current values: an element that is missing or empty keeps its field,
    // except the tile size, which is always taken (0 without it). A file that cannot be opened or
    // is no XML document changes nothing and gives false.
    bool Load(const QString& path);
    QString GetColorPath() const { return m_ColorPath; }
    // Three numbers separated by "," become the colour's red, green and blue; any other text leaves
    // it.
    static void ParseColor(const QDomElement& element, vec3& colour);

    QString m_FilePath;
    float m_Width = 0.f;
    float m_Height = 0.f;
    QString m_ColorPath;
    QString m_ColorCombinedPath;
    QString m_SpecularPath;
    QString m_NormalPath;
    QString m_DisplacementPath;
    QString m_AlphaPath;
    float m_Roughness = 0.f;
    float m_Bump = 0.f;
    float m_DisplacementHeight = 0.f;
    vec3 m_DiffuseColor;
    vec3 m_SpecularColor;
    vec3 m_EmissiveColor;
    float m_Refraction = 0.f;
    float m_Anisotropy = 0.f;
    float m_Fresnel = 0.f;
    float m_SubsurfaceScattering = 0.f;
};

} // namespace Velira
