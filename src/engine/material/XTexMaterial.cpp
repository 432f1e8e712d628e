/*
 * Reads an XML material description into plain fields. Load first finds the size, texture and
 * shading groups, then runs small tables that pair an element name with the field it fills. Groups
 * that are absent travel on as null elements with empty text, so no separate check is needed for
 * them.
 */
#include "engine/material/XTexMaterial.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QStringList>
#include <QtXml/QDomDocument>

namespace Velira {

namespace {

// A null parent gives a null child, which lets lookups be chained through groups the file may not
// have.
QDomElement Child(const QDomElement& parent, const char* name)
{
    return parent.isNull() ? QDomElement() : parent.firstChildElement(QString::fromLatin1(name));
}

// QString::toFloat reads with the C locale and gives 0 for text that is not a number.
float Number(const QDomElement& element)
{
    return element.text().toFloat();
}

} // namespace

// Load does not call this, so an object used for a second file keeps the first one's values
// wherever the second is silent, unless it is reset in between.
void XTexMaterial::Reset()
{
    m_FilePath.clear();
    m_Width = 0.f;
    m_Height = 0.f;
    m_ColorPath.clear();
    m_ColorCombinedPath.clear();
    m_SpecularPath.clear();
    m_NormalPath.clear();
    m_DisplacementPath.clear();
    m_AlphaPath.clear();
    m_Roughness = 0.f;
    m_Bump = 0.f;
    m_DisplacementHeight = 0.f;
    m_DiffuseColor = vec3(1.f, 1.f, 1.f);
    m_SpecularColor = vec3(0.59f, 0.59f, 0.59f);
    m_EmissiveColor = vec3(1.f, 1.f, 1.f);
    m_Refraction = 0.f;
    m_Anisotropy = 0.f;
    m_Fresnel = 0.f;
    m_SubsurfaceScattering = 0.f;
}

void XTexMaterial::ParseColor(const QDomElement& element, vec3& colour)
{
    const QStringList parts = element.text().split(QLatin1Char(','));
    // Only the number of parts is checked: "0.2,0.4,0.6" is taken, "0.2,0.4" leaves the colour
    // alone, and a part that is not a number counts as 0.
    if (parts.size() != 3)
        return;
    colour = vec3(parts[0].toFloat(), parts[1].toFloat(), parts[2].toFloat());
}

bool XTexMaterial::Load(const QString& path)
{
    QDomDocument document;
    QFile file(path);
    // Every way to fail is tested before the first field is written, so a false result leaves the
    // earlier values whole.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text) || !document.setContent(&file) ||
        document.documentElement().isNull())
        return false;
    const QDomElement root = document.documentElement();
    const QDomElement size = Child(root, "size");
    const QDomElement parameters = Child(root, "parameters");
    const QDomElement textures = Child(parameters, "textures");
    const QDomElement shading = Child(parameters, "shading");

    m_FilePath = path;
    // For "a/b.xml" an image named "c.png" becomes "a/textures/c.png".
    const QString textureFolder = QFileInfo(path).path() + QStringLiteral("/textures/");
    m_Width = Number(Child(size, "width"));
    m_Height = Number(Child(size, "height"));

    const std::pair<const char*, QString*> images[] = {
        {"color", &m_ColorPath},   {"color_combined", &m_ColorCombinedPath}, {"specular", &m_SpecularPath},
        {"normal", &m_NormalPath}, {"displacement", &m_DisplacementPath},    {"alpha", &m_AlphaPath},
    };
    for (const auto& [name, field] : images) {
        const QString text = Child(textures, name).text();
        // Without this test an empty element would set the field to the bare folder path.
        if (!text.isEmpty())
            *field = textureFolder + text;
    }
    const std::pair<const char*, vec3*> colours[] = {
        {"color_diffuse", &m_DiffuseColor}, {"color_specular", &m_SpecularColor}, {"color_emissive", &m_EmissiveColor}};
    for (const auto& [name, field] : colours) {
        const QDomElement element = Child(shading, name);
        if (!element.text().isEmpty())
            ParseColor(element, *field);
    }
    const std::pair<const char*, float*> values[] = {
        {"roughness", &m_Roughness},
        {"bump", &m_Bump},
        {"disp_height", &m_DisplacementHeight},
        {"refraction", &m_Refraction},
        {"anisotropy", &m_Anisotropy},
        {"fresnel", &m_Fresnel},
        {"subsurface_scattering", &m_SubsurfaceScattering},
    };
    for (const auto& [name, field] : values) {
        const QDomElement element = Child(shading, name);
        // Empty text would read as 0 and wipe the current value, whereas a written "0" is meant to
        // be stored.
        if (!element.text().isEmpty())
            *field = Number(element);
    }
    return true;
}

} // namespace Velira
