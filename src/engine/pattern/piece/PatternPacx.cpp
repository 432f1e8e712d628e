// The pieces' part of the pattern interchange file: each piece as one "Pattern" element and the
// fabric textures of the pieces as the "FabricList".
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/piece/PatternList.h"

#include "engine/material/Fabric.h"
#include "engine/material/Material.h"
#include "engine/material/Texture.h"

#include <QtCore/QXmlStreamWriter>

namespace Velira {

namespace detail_pattern_pacx {

QString Number(float value)
{
    return QString::number(static_cast<double>(value), 'g', 6);
}

QString Unsigned(qint32 value)
{
    return QString::number(static_cast<quint32>(value));
}

// The row-vector matrix of the file: x' = x R0 + y R1 + X, y' = x R2 + y R3 + Y.
void WriteMatrix(QXmlStreamWriter& writer, const Matrix3& m)
{
    writer.writeAttribute(QStringLiteral("R0"), Number(m[0]));
    writer.writeAttribute(QStringLiteral("R1"), Number(m[3]));
    writer.writeAttribute(QStringLiteral("R2"), Number(m[1]));
    writer.writeAttribute(QStringLiteral("R3"), Number(m[4]));
    writer.writeAttribute(QStringLiteral("X"), Number(m[6]));
    writer.writeAttribute(QStringLiteral("Y"), Number(m[7]));
}

} // namespace detail_pattern_pacx

using namespace detail_pattern_pacx;

void Pattern::WritePacx(QXmlStreamWriter& writer)
{
    writer.writeStartElement(QStringLiteral("Pattern"));

    writer.writeStartElement(QStringLiteral("Instance"));
    writer.writeAttribute(QStringLiteral("GID"), Unsigned(GetGID().patternGID));
    writer.writeAttribute(QStringLiteral("PatternName"), GetName());
    WriteMatrix(writer, m_Matrix);
    PrintTextures.WriteXML(writer);
    arrangement.WriteXml(writer);
    writer.writeEndElement();

    writer.writeStartElement(QStringLiteral("BoundaryShape"));
    WriteXml(writer, false);
    writer.writeEndElement();

    for (Shape2D* shape : InternalShapes) {
        if (shape != nullptr)
            shape->WriteXml(writer, true);
    }
    // The notch list holds start and end pairs.
    for (std::size_t i = 0; i + 1 < NotchPoints.size(); i += 2) {
        writer.writeEmptyElement(QStringLiteral("NotchPoint"));
        writer.writeAttribute(QStringLiteral("StartPointX"), Number(NotchPoints[i].x));
        writer.writeAttribute(QStringLiteral("StartPointY"), Number(NotchPoints[i].y));
        writer.writeAttribute(QStringLiteral("EndPointX"), Number(NotchPoints[i + 1].x));
        writer.writeAttribute(QStringLiteral("EndPointY"), Number(NotchPoints[i + 1].y));
    }
    writer.writeEndElement();
}

void Pattern::WritePacxFabric(QXmlStreamWriter& writer) const
{
    // A piece may be written before it was given a fabric.
    Fabric* shown = fabric;
    Material* front = shown != nullptr ? shown->GetMaterial(0) : nullptr;
    const Texture* base = front != nullptr ? front->FindTexture(Texture::kBaseTexture) : nullptr;
    if (base == nullptr)
        return;
    // The texture's offset is given in the piece's frame; the file places it where the piece lies.
    const Matrix3& m = m_Matrix;
    const float a = base->m_OffsetU;
    const float b = base->m_OffsetV;
    writer.writeEmptyElement(QStringLiteral("Fabric"));
    writer.writeAttribute(QStringLiteral("InstanceGID"), Unsigned(GetGID().patternGID));
    writer.writeAttribute(QStringLiteral("Path"), base->GetImagePath());
    writer.writeAttribute(QStringLiteral("TranslationX"), Number(a * m[0] + b * m[3] + m[6]));
    writer.writeAttribute(QStringLiteral("TranslationY"), Number(a * m[1] + b * m[4] + m[7]));
    writer.writeAttribute(QStringLiteral("Angle"), Number(base->m_Angle));
    writer.writeAttribute(QStringLiteral("ScaleX"), Number(base->m_Width));
    writer.writeAttribute(QStringLiteral("ScaleY"), Number(base->m_Height));
}

void PatternList::WritePacxPatterns(QXmlStreamWriter& writer) const
{
    for (Pattern* pattern : *this) {
        if (pattern != nullptr)
            pattern->WritePacx(writer);
    }
}

void PatternList::WritePacxFabricList(QXmlStreamWriter& writer) const
{
    writer.writeStartElement(QStringLiteral("FabricList"));
    for (const Pattern* pattern : *this) {
        if (pattern != nullptr)
            pattern->WritePacxFabric(writer);
    }
    writer.writeEndElement();
}

} // namespace Velira
