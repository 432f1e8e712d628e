/*
 * Stores the extra fields of curved and piping pieces ahead of the common pattern record, and
 * holds a few small members of both classes. Each Read takes the fields in exactly the order its
 * Write puts them, then passes the same stream on to Pattern, so a field added to one side must be
 * added at the same place on the other. The curved reader checks its two lists in local vectors
 * before storing them.
 */
#include "engine/core/util/BinaryRecord.h"
#include "engine/pattern/piece/CurvedPattern.h"
#include "engine/pattern/piece/PipingPattern.h"

namespace Velira {

void CurvedPattern::Write(FILE* stream)
{
    using BinaryRecord::Write;
    Write(stream, m_VertexCount);
    // Integer division drops an incomplete last triangle, so the count and the corners written
    // agree: 7 indices give 2 triangles and 6 corners.
    const std::size_t triangleCount = m_Indices.size() / 3;
    Write(stream, static_cast<quint32>(triangleCount));
    for (std::size_t i = 0; i < 3 * triangleCount; ++i)
        Write(stream, m_Indices[i]);
    BinaryRecord::WriteFlag(stream, m_IsNew);
    Write(stream, static_cast<quint32>(m_Values.size()));
    for (const qint32 value : m_Values)
        Write(stream, value);
    Pattern::Write(stream);
}

bool CurvedPattern::Read(FILE* stream, unsigned int fileVersion, const QString& filePath, qint32 startPosition,
                         int internalShapeBase, FabricLibrary* fabrics, int fabricBase, int buttonStyleBase,
                         int buttonHoleStyleBase, int redundantFabricAnswer, bool merge)
{
    using BinaryRecord::Fits;
    using BinaryRecord::Read;
    quint32 vertexCount = 0;
    quint32 triangleCount = 0;
    // Twelve is the size in bytes of one triangle, three corners of four bytes. The test comes
    // before the vector below is sized from the count.
    if (!Read(stream, vertexCount) || !Read(stream, triangleCount) || !Fits(stream, triangleCount, 12))
        return false;
    std::vector<quint32> corners(3 * static_cast<std::size_t>(triangleCount));
    if (!corners.empty() && std::fread(corners.data(), sizeof(quint32), corners.size(), stream) != corners.size())
        return false;
    // The 3D positions that follow in the pattern record are as many as the vertices.
    for (const quint32 corner : corners) {
        // Corners count from zero, so 4 vertices allow 0 to 3, and a record with no vertices can
        // hold no triangle.
        if (corner >= vertexCount)
            return false;
    }
    quint32 valueCount = 0;
    if (!BinaryRecord::ReadFlag(stream, m_IsNew) || !Read(stream, valueCount) || !Fits(stream, valueCount, 4))
        return false;
    std::vector<qint32> values(valueCount);
    if (!values.empty() && std::fread(values.data(), sizeof(qint32), values.size(), stream) != values.size())
        return false;
    // The vertex count must be in place before Pattern::Read, whose record holds one 3D position
    // per vertex.
    SetVertexCount(vertexCount);
    SetTriangleCount(triangleCount);
    m_Indices = std::move(corners);
    m_Values = std::move(values);
    return Pattern::Read(stream, fileVersion, filePath, startPosition, internalShapeBase, fabrics, fabricBase,
                         buttonStyleBase, buttonHoleStyleBase, redundantFabricAnswer, merge);
}

void PipingPattern::Write(FILE* stream)
{
    BinaryRecord::Write(stream, PipingLength);
    BinaryRecord::Write(stream, PipingWidth);
    Pattern::Write(stream);
}

bool PipingPattern::Read(FILE* stream, unsigned int fileVersion, const QString& filePath, qint32 startPosition,
                         int internalShapeBase, FabricLibrary* fabrics, int fabricBase, int buttonStyleBase,
                         int buttonHoleStyleBase, int redundantFabricAnswer, bool merge)
{
    // The chain stops at the first failed read, so the pattern record is not begun unless both
    // lengths were read.
    return BinaryRecord::Read(stream, PipingLength) && BinaryRecord::Read(stream, PipingWidth) &&
           Pattern::Read(stream, fileVersion, filePath, startPosition, internalShapeBase, fabrics, fabricBase,
                         buttonStyleBase, buttonHoleStyleBase, redundantFabricAnswer, merge);
}

} // namespace Velira

namespace Velira {

// One selected vertex is enough to make the piece count as selected, which is why Deselect has to
// empty the vertex set as well as reset the element.
bool CurvedPattern::IsSelected() const
{
    return Element::IsSelected() || !selectedVertices.empty();
}

void CurvedPattern::Select()
{
    Element::Select();
}

void CurvedPattern::Deselect()
{
    Element::Deselect();
    if (!selectedVertices.empty())
        selectedVertices.clear();
}

// Only type 1 is passed on as 1; type 2, for instance, reaches Pattern as 0 and gets sides 1 and
// 3.
PipingPattern::PipingPattern(float length, float width, qint32 type)
    : Pattern(vec2(0.f, 0.f), length, width, type == 1 ? 1 : 0)
{
    // A type 1 strip has no rectangle: its sewn sides (outline lines 2 and 5) belong to an outline
    // the strip does not make itself, and nothing meshes it (BuildPipingGeometry refuses it).
    PipingLength = length;
    PipingWidth = width;
    name = QStringLiteral("PipingPattern_%1").arg(id);
    PipingType = type;
    SideLineA = type == 1 ? 2 : 1;
    SideLineB = type == 1 ? 5 : 3;
}

} // namespace Velira
