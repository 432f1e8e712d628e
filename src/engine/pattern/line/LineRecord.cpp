/*
 * Moves lines between memory and their stored forms: the binary garment record, the older text
 * record, XML output and the line elements of an interchange file. Read picks the binary or text
 * reader by file version and then evens out the strength. The readers look the ends up in the
 * shape's point list, which the line does not own, while control points and pins are created here
 * and entered in the line's owned lists. A reader that returns false leaves the line partly
 * filled, so callers must drop it. Fields carry no tags, so reading and writing must keep the same
 * order.
 */
#include "engine/core/Assert.h"
#include "engine/core/interchange/PacxRecords.h"
#include "engine/core/math/CoordinateBound.h"
#include "engine/core/util/BinaryRecord.h"
#include "engine/material/Fabric.h"
#include "engine/pattern/line/InterchangeGid.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/TextRecord.h"

#include <QtCore/QXmlStreamWriter>
#include <algorithm>
#include <cstring>
#include <memory>

namespace Velira {

namespace detail_linerecord {

using BinaryRecord::Fits;
using BinaryRecord::ReadFlag;

// One binary field (Line's own Read would hide BinaryRecord::Read inside its members).
template <typename T>
bool Get(FILE* stream, T& value)
{
    return BinaryRecord::Read(stream, value);
}

// Strength given on reading to a line that is not elastic, and the least strength a line from a
// file up to version 211 ends up with.
constexpr float kUnlimitedStrength = 1e7f;

// The point of the shape at a stored index; none when the index is outside the list.
Point* PointAt(const PointList& points, qint32 index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= points.size())
        return nullptr;
    return points[static_cast<std::size_t>(index)];
}

// A stored count: not negative, and count records of recordSize bytes still fit in the stream.
bool ReadCount(FILE* stream, quint64 recordSize, qint32& count)
{
    // The size test comes before anything is allocated, so a damaged count cannot ask for a huge
    // list. With 40 bytes left and 8 bytes per record, a count of 5 passes and 6 fails.
    return Get(stream, count) && count >= 0 && Fits(stream, static_cast<quint64>(count), recordSize);
}

// The point kind that control points read from a garment file get for the line kind.
qint32 ControlPointKind(qint32 lineKind)
{
    if (lineKind == static_cast<qint32>(LineKind::QuadraticCurve))
        return 1;
    if (lineKind == static_cast<qint32>(LineKind::CubicCurve) || lineKind == static_cast<qint32>(LineKind::CubicBezier))
        return 2;
    // Also covers kinds the program does not know, which the binary reader lays out like an arc.
    return 4;
}

using TextRecord::Scan;

// A text count: not negative, and at least one byte per entry left in the stream.
bool ScanCount(FILE* stream, qint32& count)
{
    // Entries of a text list vary in length, so one byte each is the only lower bound that holds
    // for all of them.
    return Scan(stream, count) && count >= 0 && Fits(stream, static_cast<quint64>(count), 1);
}

// A text list of indices: its count, then the entries.
bool ScanIndexList(FILE* stream, std::vector<quint32>& indices)
{
    qint32 count = 0;
    indices.clear();
    if (!ScanCount(stream, count))
        return false;
    for (qint32 i = 0; i < count; ++i) {
        qint32 index = 0;
        if (!Scan(stream, index))
            return false;
        // A negative entry wraps to a very large index, -1 to 4294967295, which range checks such
        // as the one in SegmentSpring then turn away.
        indices.push_back(static_cast<quint32>(index));
    }
    return true;
}

} // namespace detail_linerecord

using namespace detail_linerecord;

// Writes the newest layout, the one ReadBinary expects for versions above 260. There is no version
// argument here, so a field added or moved needs a matching version branch in the reader.
void Line::Write(FILE* stream) const
{
    using BinaryRecord::Write;
    using BinaryRecord::WriteFlag;
    Write(stream, m_Kind);
    Write(stream, m_LineGID.shapeGID);
    // An end that is missing is stored as index 0 and so comes back as the first point of the
    // shape.
    const qint32 start = m_StartPoint != nullptr ? m_StartPoint->m_Index : 0;
    const qint32 end = m_EndPoint != nullptr ? m_EndPoint->m_Index : 0;
    switch (GetKind()) {
    case LineKind::Straight:
        Write(stream, start);
        Write(stream, end);
        break;
    case LineKind::QuadraticCurve: {
        Write(stream, start);
        Write(stream, end);
        const bool hasControl = vlAssert(!m_ControlPoints.empty(), __FILE__, __LINE__);
        // A position is written even without a control point, because the reader takes exactly one
        // for this kind and would otherwise read the following fields shifted.
        Write(stream, hasControl ? m_ControlPoints.front()->position : vec2());
        break;
    }
    case LineKind::CubicCurve:
    case LineKind::CubicBezier:
    case LineKind::Arc:
    default:
        // The reader takes a kind it does not know for an arc, so such a line is written as one too
        // and comes back with its control points.
        Write(stream, static_cast<qint32>(m_ControlPoints.size()));
        Write(stream, start);
        Write(stream, end);
        for (const Point* point : m_ControlPoints) {
            Write(stream, point->position);
            Write(stream, static_cast<qint32>(point->sizePositions.size()));
            for (const vec2& p : point->sizePositions)
                Write(stream, p);
        }
        break;
    }

    vlAssert(m_MeshPointFlags.size() == m_MeshPointIndexes.size(), __FILE__, __LINE__);
    Write(stream, static_cast<qint32>(m_MeshPointIndexes.size()));
    for (std::size_t i = 0; i < m_MeshPointIndexes.size(); ++i) {
        Write(stream, static_cast<qint32>(m_MeshPointIndexes[i]));
        // A flag missing from a shorter flag list is written as false, so that each index still
        // has its flag and the record keeps the length its count promises.
        WriteFlag(stream, i < m_MeshPointFlags.size() && m_MeshPointFlags[i]);
    }
    Write(stream, static_cast<qint32>(m_SolverSpringIndexes.size()));
    for (const quint32 spring : m_SolverSpringIndexes)
        Write(stream, static_cast<qint32>(spring));
    WriteFlag(stream, m_Elastic);
    Write(stream, m_Strength);
    Write(stream, m_ElasticRatio);

    Write(stream, static_cast<qint32>(m_Pins.size()));
    for (const Pin* pin : m_Pins)
        pin->Write(stream);
    WriteFlag(stream, m_LineGID.flag1);
    Write(stream, m_LineGID.patternGID);
    Write(stream, static_cast<qint32>(m_Notches.size()));
    // Only the position is stored; the reader ties each notch to the line again.
    for (const Notch& notch : m_Notches)
        Write(stream, notch.position);
    WriteFlag(stream, m_SeamTaping);
    Write(stream, m_AvatarTapeIndex);
    Write(stream, m_AvatarTapePointCount);
    Write(stream, m_Curvature);
    Write(stream, m_DoubleSided);
    WriteFlag(stream, m_CurvedSideGeometry);
    Write(stream, m_SeamTapeWidth);
    // The tape fabric's record is always there; a line without one writes a default fabric (without
    // a name, so that the record does not change with the placeholder's element id).
    if (m_SeamTapeFabric != nullptr) {
        m_SeamTapeFabric->WriteBinary(stream);
    } else {
        const Fabric placeholder(QString(), false);
        placeholder.WriteBinary(stream);
    }
}

// The pin owner matters to the binary form alone, as text records hold no pins. Strength is
// settled last, once version and elasticity are known: an elastic line with strength 5000 keeps it
// from version 212 on, but is raised to 10000000 when it comes from version 211.
bool Line::Read(FILE* stream, unsigned int fileVersion, const PointList& shapePoints, qint32 pinOwner)
{
    const bool read = fileVersion >= 50 ? ReadBinary(stream, fileVersion, shapePoints, pinOwner)
                                        : ReadText(stream, fileVersion, shapePoints);
    if (!read)
        return false;
    if (fileVersion <= 211 && m_Strength < kUnlimitedStrength)
        m_Strength = kUnlimitedStrength;
    if (!m_Elastic)
        m_Strength = kUnlimitedStrength;
    return true;
}

// Fields newer than the file's version are not touched and keep what the line held before. Control
// points and notches are appended without clearing, so the line has to start without them. The
// version tests must stay in the order of the stored fields, since each read begins where the last
// one ended.
bool Line::ReadBinary(FILE* stream, unsigned int fileVersion, const PointList& shapePoints, qint32 pinOwner)
{
    if (!Get(stream, m_Kind))
        return false;
    if (fileVersion >= 64 && !Get(stream, m_LineGID.shapeGID))
        return false;

    // Geometry: the ends by their index in the shape's point list, then the control points.
    qint32 start = 0;
    qint32 end = 0;
    qint32 controlCount = 0;
    // Straight lines and quadratic curves store no count, as their kind fixes it at 0 or 1. The
    // other kinds, unknown ones included, store the count ahead of the two ends.
    if (m_Kind == static_cast<qint32>(LineKind::Straight) || m_Kind == static_cast<qint32>(LineKind::QuadraticCurve)) {
        if (!Get(stream, start) || !Get(stream, end))
            return false;
        controlCount = m_Kind == static_cast<qint32>(LineKind::QuadraticCurve) ? 1 : 0;
    } else if (!ReadCount(stream, sizeof(vec2), controlCount) || !Get(stream, start) || !Get(stream, end)) {
        return false;
    }
    m_StartPoint = PointAt(shapePoints, start);
    m_EndPoint = PointAt(shapePoints, end);
    // The later code may rely on both ends, so one index outside the shape's list fails the whole
    // line.
    if (m_StartPoint == nullptr || m_EndPoint == nullptr)
        return false;
    // Quadratic curves have no positions per size in the record, just as Write leaves them out;
    // the other kinds have them from version 91 on.
    const bool graded = m_Kind != static_cast<qint32>(LineKind::QuadraticCurve) && fileVersion >= 91;
    for (qint32 i = 0; i < controlCount; ++i) {
        vec2 position;
        // A control point as far out as a point may lie (Point::Read).
        if (!Get(stream, position) || !IsWithinBound(position))
            return false;
        // Owned from the start, so that a damaged record leaves nothing behind.
        auto* point = new Point(position, false, ControlPointKind(m_Kind));
        m_ControlPoints.push_back(point);
        m_OwnedControlPoints.push_back(point);
        qint32 sizeCount = 0;
        if (graded && !ReadCount(stream, sizeof(vec2), sizeCount))
            return false;
        // With no sizes there is nothing to read, and the list stays empty. Otherwise the
        // positions are read in one block and each is held to the same bound as the control point
        // itself.
        if (sizeCount > 0) {
            point->sizePositions.resize(static_cast<std::size_t>(sizeCount));
            if (std::fread(point->sizePositions.data(), sizeof(vec2), point->sizePositions.size(), stream) !=
                    point->sizePositions.size() ||
                !std::all_of(point->sizePositions.begin(), point->sizePositions.end(),
                             [](const vec2& p) { return IsWithinBound(p); }))
                return false;
        }
    }
    if (m_Kind != static_cast<qint32>(LineKind::Straight) && m_Kind != static_cast<qint32>(LineKind::QuadraticCurve))
        m_ControlPoints.Renumber();

    const bool meshFlags = fileVersion >= 72;
    qint32 count = 0;
    m_MeshPointIndexes.clear();
    m_MeshPointFlags.clear();
    // An entry takes 5 bytes, four for the index and one for the flag, or 4 before version 72,
    // when no flags were stored and each point counts as flagged. With 20 bytes left that allows 4
    // entries or 5.
    if (!ReadCount(stream, meshFlags ? 5 : 4, count))
        return false;
    for (qint32 i = 0; i < count; ++i) {
        qint32 index = 0;
        bool flag = true;
        if (!Get(stream, index) || (meshFlags && !ReadFlag(stream, flag)))
            return false;
        m_MeshPointIndexes.push_back(static_cast<quint32>(index));
        m_MeshPointFlags.push_back(flag);
    }
    if (!ReadCount(stream, sizeof(qint32), count))
        return false;
    m_SolverSpringIndexes.resize(static_cast<std::size_t>(count));
    for (quint32& spring : m_SolverSpringIndexes) {
        if (!Get(stream, spring))
            return false;
    }
    if (!ReadFlag(stream, m_Elastic) || !Get(stream, m_Strength) || !Get(stream, m_ElasticRatio))
        return false;

    if (fileVersion >= 70) {
        m_Pins.clear();
        // The smallest size that fits the version is needed here: measuring old pins by the newer
        // record size could refuse a valid list near the end of the stream.
        const quint64 pinSize = fileVersion >= 209 ? Pin::kRecordSize : Pin::kRecordSizeWithoutGroup;
        if (!ReadCount(stream, pinSize, count))
            return false;
        for (qint32 i = 0; i < count; ++i) {
            auto* pin = new Pin;
            // The pin is listed as owned before its fields are read, so a failed read does not
            // lose it.
            m_Pins.push_back(pin);
            m_OwnedPins.push_back(pin);
            if (!pin->ReadFields(stream, fileVersion, Pin::groupCounter))
                return false;
            // The owner comes from the caller and is set once the fields are in.
            pin->patternId = pinOwner;
        }
    }
    if (fileVersion >= 85) {
        qint32 skipped = 0;
        // Versions 85 to 225 hold one more integer between the flag and the pattern GID. It is
        // read only to step over it. The conditions run left to right and stop at the first
        // failure, so their order is the order in the file.
        if (!ReadFlag(stream, m_LineGID.flag1) || (fileVersion <= 225 && !Get(stream, skipped)) ||
            !Get(stream, m_LineGID.patternGID))
            return false;
    }
    if (fileVersion >= 214) {
        if (!ReadCount(stream, sizeof(float), count))
            return false;
        for (qint32 i = 0; i < count; ++i) {
            float position = 0.f;
            if (!Get(stream, position))
                return false;
            m_Notches.emplace_back(this, position);
        }
    }
    if (fileVersion >= 241) {
        if (!ReadFlag(stream, m_SeamTaping))
            return false;
        if (m_SeamTaping) {
            // The fabric has to exist before the tape record further down is reached, because that
            // code decides by this pointer whether to keep the record or discard it.
            DeleteTapeFabric();
            m_SeamTapeFabric = MakeTapeFabric();
        }
    }
    if (fileVersion >= 242 && (!Get(stream, m_AvatarTapeIndex) || !Get(stream, m_AvatarTapePointCount)))
        return false;
    if (fileVersion >= 253) {
        if (!Get(stream, m_Curvature) || !Get(stream, m_DoubleSided))
            return false;
        // For versions 253 to 256 the stored curvature is read to move the stream on, then
        // replaced by 80.
        if (fileVersion <= 256)
            m_Curvature = 80;
    }
    if (fileVersion >= 258) {
        if (!ReadFlag(stream, m_CurvedSideGeometry))
            return false;
    } else if (fileVersion == 257) {
        // Version 257 has a curvature but no flag, so a curvature other than 0 turns the flag on.
        // Older versions leave the flag as it was, and while it is off ProfileRadius counts the
        // curvature as 0.
        m_CurvedSideGeometry = m_Curvature != 0;
    }
    if (fileVersion >= 260) {
        if (!Get(stream, m_SeamTapeWidth))
            return false;
        // Version 260 stores just the physical properties, later versions a whole fabric. Either
        // is present for untaped lines too and must be read in full, or whatever follows the line
        // in the stream would be misread.
        if (fileVersion == 260) {
            PatternPhysicalProperty property;
            if (!property.Read(stream, QString(), true))
                return false;
            if (m_SeamTapeFabric != nullptr)
                m_SeamTapeFabric->physical = property;
        } else if (m_SeamTapeFabric != nullptr) {
            if (!m_SeamTapeFabric->ReadBinary(stream, QString(), fileVersion))
                return false;
        } else {
            Fabric dropped;
            if (!dropped.ReadBinary(stream, QString(), fileVersion))
                return false;
        }
    }
    return true;
}

// The text form starts with a keyword for the kind, followed by the ends, the control points and
// the index lists. As in the binary form, control points are appended, so the line has to start
// without them.
bool Line::ReadText(FILE* stream, unsigned int fileVersion, const PointList& shapePoints)
{
    // The longest keyword, QUADRATIC_CURVE, has 15 letters and fills the buffer together with its
    // terminator. A longer one would need both a larger buffer and a larger width in the format.
    char keyword[16] = {};
    if (std::fscanf(stream, "%15s ", keyword) != 1)
        return false;
    qint32 start = 0;
    qint32 end = 0;
    qint32 controlCount = 0;
    if (std::strcmp(keyword, "LINE") == 0 || std::strcmp(keyword, "STRAIGHT") == 0) {
        m_Kind = static_cast<qint32>(LineKind::Straight);
        if (!Scan(stream, start) || !Scan(stream, end))
            return false;
    } else if (std::strcmp(keyword, "CURVE") == 0 || std::strcmp(keyword, "QUADRATIC_CURVE") == 0) {
        m_Kind = static_cast<qint32>(LineKind::QuadraticCurve);
        if (!Scan(stream, start) || !Scan(stream, end))
            return false;
        controlCount = 1;
    } else if (std::strcmp(keyword, "CUBIC_CURVE") == 0 || std::strcmp(keyword, "CUBIC_BEZIER") == 0) {
        // Both cubic kinds share one layout, with the count ahead of the ends, and differ only in
        // the kind they set.
        const bool throughPoints = std::strcmp(keyword, "CUBIC_CURVE") == 0;
        m_Kind = static_cast<qint32>(throughPoints ? LineKind::CubicCurve : LineKind::CubicBezier);
        if (!ScanCount(stream, controlCount) || !Scan(stream, start) || !Scan(stream, end))
            return false;
    } else {
        // An unknown keyword leaves the line without ends: no line can be made of it.
        return false;
    }
    m_StartPoint = PointAt(shapePoints, start);
    m_EndPoint = PointAt(shapePoints, end);
    if (m_StartPoint == nullptr || m_EndPoint == nullptr)
        return false;
    for (qint32 i = 0; i < controlCount; ++i) {
        vec2 position;
        if (!Scan(stream, position.x) || !Scan(stream, position.y) || !IsWithinBound(position))
            return false;
        auto* point = new Point(position, false, ControlPointKind(m_Kind));
        m_ControlPoints.push_back(point);
        m_OwnedControlPoints.push_back(point);
    }
    if (m_Kind != static_cast<qint32>(LineKind::QuadraticCurve))
        m_ControlPoints.Renumber();

    m_MeshPointFlags.clear();
    if (!ScanIndexList(stream, m_MeshPointIndexes))
        return false;
    // Text records hold no flags, so each mesh point gets true and the two lists stay equally
    // long, as Write expects.
    m_MeshPointFlags.assign(m_MeshPointIndexes.size(), true);
    // Before version 35 the record ends with the mesh points, and springs, elasticity, strength
    // and ratio keep the values the line already had.
    if (fileVersion >= 35) {
        if (!ScanIndexList(stream, m_SolverSpringIndexes))
            return false;
        qint32 elastic = 0;
        if (!Scan(stream, elastic) || !Scan(stream, m_Strength) || !Scan(stream, m_ElasticRatio))
            return false;
        m_Elastic = elastic != 0;
    }
    return true;
}

void Line::WriteControlPointsXml(QXmlStreamWriter& writer, int sizeIndex) const
{
    for (const Point* point : m_ControlPoints)
        point->WriteXml(writer, sizeIndex);
}

// Control points are referred to by running numbers, not by their own index. With counter at 12
// and two control points the line writes 12 and 13 and leaves 14 for the next line. The caller
// must therefore emit the points in the same line order, as WriteControlPointsXml does within a
// line.
void Line::WriteXml(QXmlStreamWriter& writer, quint32& counter, quint32 gid) const
{
    const auto indexElement = [&](quint32 index) {
        writer.writeEmptyElement(QStringLiteral("PointIndex"));
        writer.writeAttribute(QStringLiteral("Index"), QString::number(index));
    };
    writer.writeStartElement(QStringLiteral("Line"));
    writer.writeAttribute(QStringLiteral("GID"), QString::number(gid));
    writer.writeAttribute(QStringLiteral("Type"), QString::number(m_Kind));
    indexElement(m_StartPoint != nullptr ? static_cast<quint32>(m_StartPoint->m_Index) : 0);
    for (std::size_t i = 0; i < m_ControlPoints.size(); ++i)
        indexElement(counter++);
    indexElement(m_EndPoint != nullptr ? static_cast<quint32>(m_EndPoint->m_Index) : 0);
    writer.writeEndElement();
}

// Builds the line from an interchange record whose ends are given as positions in the outline. The
// outline's points become the ends directly, while control points are made anew from the record
// and belong to the line. The outline's own copies of those control points are only marked by
// kind, so that they can be told from corners.
void Line::InitFromLineElement(const LineElement& record, int first, int last, const PointList& outlinePoints,
                               bool closed, bool lastRecord, const ElementGID& shapeGid)
{
    Reset();
    m_Kind = record.type;
    m_LineGID = ToElementGID(record.gid);
    // The pattern GID always comes from the shape and replaces the one converted from the record.
    m_LineGID.patternGID = shapeGid.patternGID;
    const int size = static_cast<int>(outlinePoints.size());
    // The last line of a closed outline ends where the first begins: with 4 points, a line from 3
    // to 4 ends at point 0.
    if (last >= size)
        last = 0;
    // An empty outline fails here too, since no start index is below a size of 0. The line then
    // stays reset, with a kind and GID but without ends.
    if (!vlAssert(first >= 0 && first < size && last >= 0, __FILE__, __LINE__))
        return;
    // The outline's points that follow the line's start are its control points there.
    const auto markFollowing = [&](int count, qint32 kind) {
        // Marking stops at the end of the list and does not wrap round to the first point.
        for (int j = 1; j <= count && first + j < size; ++j)
            outlinePoints[static_cast<std::size_t>(first + j)]->kind = kind;
    };
    const auto setEnds = [&]() {
        m_StartPoint = outlinePoints[static_cast<std::size_t>(first)];
        m_EndPoint = outlinePoints[static_cast<std::size_t>(last)];
        // Kind 0 marks the points where lines meet, as opposed to the kinds given to control
        // points.
        m_StartPoint->kind = 0;
        m_EndPoint->kind = 0;
    };
    const auto addControl = [&](const PointElement& element, qint32 kind) {
        auto* point = new Point(vec2(element.x, element.y), false, kind, element.sizes);
        m_ControlPoints.push_back(point);
        m_OwnedControlPoints.push_back(point);
    };

    switch (record.type) {
    case static_cast<qint32>(LineKind::Straight):
        setEnds();
        break;
    case static_cast<qint32>(LineKind::QuadraticCurve):
        // A curve the file gives no control point for (its end shared with the next line's start
        // leaves it its start alone) runs straight between its ends: every line has both.
        if (record.points.size() < 2) {
            m_Kind = static_cast<qint32>(LineKind::Straight);
            setEnds();
            break;
        }
        // Entry 0 of the record is the line's start, so the control point is entry 1.
        addControl(*record.points[1], 1);
        setEnds();
        markFollowing(1, 1);
        break;
    case static_cast<qint32>(LineKind::CubicCurve):
    case static_cast<qint32>(LineKind::CubicBezier):
    case static_cast<qint32>(LineKind::Arc): {
        setEnds();
        // On the last line of an open outline the final record is the outline's end point.
        std::size_t controlEnd = record.points.size();
        // For a record of 5 points, entries 1 to 4 are control points. On the last line of an open
        // outline entry 4 is the end point instead, leaving 1 to 3. The test on the count keeps an
        // empty record from wrapping below zero.
        if (lastRecord && !closed && controlEnd > 1)
            --controlEnd;
        for (std::size_t i = 1; i < controlEnd; ++i)
            addControl(*record.points[i], record.type);
        markFollowing(static_cast<int>(m_ControlPoints.size()), record.type);
        m_ControlPoints.Renumber();
        break;
    }
    default: {
        // A kind the program does not draw joins its ends straight. The points the record gives
        // between them belong to the line, as a curve's control points do, and leave the outline
        // with those: they are no corners of the piece.
        m_Kind = static_cast<qint32>(LineKind::Straight);
        setEnds();
        // A record of 4 points has 3 after its start, or 2 when the last of them ends an open
        // outline. The size is tested first because it is unsigned and 0 - 1 would wrap to a huge
        // count.
        std::size_t between = record.points.size() > 0 ? record.points.size() - 1 : 0;
        if (lastRecord && !closed && between > 0)
            --between;
        // The points are only marked in the outline; no control points are created, which suits
        // the straight kind set above.
        markFollowing(static_cast<int>(between), static_cast<qint32>(LineKind::Arc));
        break;
    }
    }
}

} // namespace Velira
