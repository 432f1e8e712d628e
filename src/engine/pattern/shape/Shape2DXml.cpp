// A shape in the XML documents other programs read: the pattern interchange file's shape element,
// and the metadata element of an OBJ export that names the exported vertices along each line.
#include "engine/pattern/shape/Shape2D.h"

#include "engine/pattern/line/Line.h"
#include "engine/pattern/piece/PacxWriting.h"
#include "engine/pattern/piece/Pattern.h"

#include <QtCore/QStringList>
#include <QtCore/QXmlStreamWriter>

namespace Velira {

namespace detail_shape2dxml {

QString Number(float value)
{
    return QString::number(value, 'g', 6);
}

QString Flag(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace detail_shape2dxml

using namespace detail_shape2dxml;

void Shape2D::WritePacxShape(QXmlStreamWriter& writer, PacxWriting& writing)
{
    m_PointList.Renumber();
    m_LineList.RenumberLines();

    // The outline points, then every line's control points: a control point's running number is
    // its place in this list. One list per size, in the garment's order of sizes.
    for (int k = 0; k < writing.SizeCount(); ++k) {
        writer.writeStartElement(QStringLiteral("PointList"));
        writer.writeAttribute(QStringLiteral("Size"), writing.Text(writing.SizeName(k)));
        m_PointList.WriteXml(writer, writing.PointSizeIndex(k));
        m_LineList.WriteControlPointsXml(writer, writing.PointSizeIndex(k));
        writer.writeEndElement();
    }

    auto counter = static_cast<quint32>(m_PointList.size());
    for (const Line* line : m_LineList)
        line->WriteXml(writer, counter, writing.IdOf(*line));
}

void Shape2D::WritePacxMatrix(QXmlStreamWriter& writer) const
{
    writer.writeAttribute(QStringLiteral("R0"), Number(m_Matrix[0]));
    writer.writeAttribute(QStringLiteral("R1"), Number(m_Matrix[3]));
    writer.writeAttribute(QStringLiteral("R2"), Number(m_Matrix[1]));
    writer.writeAttribute(QStringLiteral("R3"), Number(m_Matrix[4]));
    writer.writeAttribute(QStringLiteral("X"), Number(m_Matrix[6]));
    writer.writeAttribute(QStringLiteral("Y"), Number(m_Matrix[7]));
}

void Shape2D::WriteXml(QXmlStreamWriter& writer, bool asInternalShape)
{
    if (asInternalShape) {
        writer.writeStartElement(QStringLiteral("InternalShape"));
        writer.writeAttribute(QStringLiteral("GID"), QString::number(GetGID().patternGID));
        writer.writeAttribute(QStringLiteral("Hole"), Flag(m_IsHole));
        WritePacxMatrix(writer);
    }
    // A shape on its own is written in the file's plain form: one point list of the size "M".
    PacxWriting plain;
    WritePacxShape(writer, plain);
    if (asInternalShape)
        writer.writeEndElement();
}

void Shape2D::WriteInternalShapesXml(QXmlStreamWriter& writer, const std::map<qint32, qint32>& vertexOffsets,
                                     const std::map<std::pair<qint32, qint32>, qint32>& mergedVertices,
                                     bool offsetMode) const
{
    writer.writeStartElement(QStringLiteral("InternalShape"));
    writer.writeAttribute(QStringLiteral("FoldAngle"), Number(m_FoldValue));
    writer.writeAttribute(QStringLiteral("Hole"), Flag(m_IsHole));
    writer.writeAttribute(QStringLiteral("RenderFold"), Flag(m_RenderFold));
    writer.writeAttribute(QStringLiteral("InnerBKScale"), Number(m_BendingScale));
    const Pattern* pattern = GetPattern();
    const int patternIndex = pattern != nullptr ? pattern->patternIndex : -1;
    for (const Line* line : m_LineList) {
        if (line->m_MeshPointIndexes.empty())
            continue;
        QStringList numbers;
        for (const quint32 index : line->m_MeshPointIndexes) {
            long long number = 0;
            if (offsetMode) {
                const auto offset = vertexOffsets.find(patternIndex);
                number = (offset != vertexOffsets.end() ? offset->second : 0) + static_cast<long long>(index);
            } else {
                const auto merged = mergedVertices.find({patternIndex, static_cast<qint32>(index)});
                number = merged != mergedVertices.end() ? merged->second : 0;
            }
            numbers.push_back(QString::number(number + 1));
        }
        writer.writeEmptyElement(QStringLiteral("Line"));
        writer.writeAttribute(QStringLiteral("MeshPointIndexes"), numbers.join(QLatin1Char('/')));
    }
    writer.writeEndElement();
}

} // namespace Velira
