#include "engine/core/Assert.h"
#include "engine/material/Fabric.h"
#include "engine/pattern/line/BinaryRecord.h"
#include "engine/pattern/line/IFabricHandler.h"
#include "engine/pattern/line/LineList.h"

#include <cstring>

namespace Velira {

namespace detail_linerecord {

using BinaryRecord::Fits;
using BinaryRecord::Read;

constexpr float kRigidStrength = 1e7f;

// The point of the list at a stored index, or none for an index the list does not hold.
Point* PointAt(const PointList& points, qint32 index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= points.size())
        return nullptr;
    return points[static_cast<std::size_t>(index)];
}

// The point kind control points of a line kind are read with.
qint32 ControlPointKind(qint32 lineKind)
{
    if (lineKind == static_cast<qint32>(LineKind::QuadraticCurve))
        return 1;
    if (lineKind == static_cast<qint32>(LineKind::CubicCurve) || lineKind == static_cast<qint32>(LineKind::CubicBezier))
        return 2;
    return 4;
}

bool ReadInt32List(FILE* stream, std::vector<quint32>& values)
{
    qint32 count = 0;
    if (!Read(stream, count) || count < 0 || !Fits(stream, static_cast<quint64>(count), sizeof(qint32)))
        return false;
    values.clear();
    values.reserve(static_cast<std::size_t>(count));
    for (qint32 i = 0; i < count; ++i) {
        qint32 value = 0;
        if (!Read(stream, value))
            return false;
        values.push_back(static_cast<quint32>(value));
    }
    return true;
}

// A count of "%d " tokens: each takes at least two characters of the rest of the stream.
bool ReadTextCount(FILE* stream, qint32& count)
{
    return std::fscanf(stream, "%d ", &count) == 1 && count >= 0 && Fits(stream, static_cast<quint64>(count), 2);
}

bool ReadTextIndexList(FILE* stream, std::vector<quint32>& values)
{
    qint32 count = 0;
    if (!ReadTextCount(stream, count))
        return false;
    values.clear();
    for (qint32 i = 0; i < count; ++i) {
        qint32 value = 0;
        if (std::fscanf(stream, "%d ", &value) != 1)
            return false;
        values.push_back(static_cast<quint32>(value));
    }
    return true;
}

} // namespace detail_linerecord

void Line::Write(FILE* stream) const
{
    // Block-scope declarations, so that the record helpers hide this member's own name.
    using BinaryRecord::Write;
    using BinaryRecord::WriteFlag;
    vlAssert(m_MeshPointIndexes.size() == m_MeshPointFlags.size(), __FILE__, __LINE__);
    const auto indexOf = [](const Point* p) { return p != nullptr ? p->m_Index : qint32(-1); };
    Write(stream, m_Kind);
    Write(stream, static_cast<quint32>(m_LineGID.shapeGID));
    switch (m_Kind) {
    case static_cast<qint32>(LineKind::Straight):
        Write(stream, indexOf(m_StartPoint));
        Write(stream, indexOf(m_EndPoint));
        break;
    case static_cast<qint32>(LineKind::QuadraticCurve): {
        Write(stream, indexOf(m_StartPoint));
        Write(stream, indexOf(m_EndPoint));
        const bool hasControl = vlAssert(!m_ControlPoints.empty(), __FILE__, __LINE__);
        Write(stream, hasControl ? m_ControlPoints.front()->position : vec2());
        break;
    }
    case static_cast<qint32>(LineKind::CubicCurve):
    case static_cast<qint32>(LineKind::CubicBezier):
    case static_cast<qint32>(LineKind::Arc):
        Write(stream, static_cast<qint32>(m_ControlPoints.size()));
        Write(stream, indexOf(m_StartPoint));
        Write(stream, indexOf(m_EndPoint));
        for (const Point* control : m_ControlPoints) {
            Write(stream, control->position);
            Write(stream, static_cast<qint32>(control->sizePositions.size()));
            for (const vec2& p : control->sizePositions)
                Write(stream, p);
        }
        break;
    default:
        break;
    }
    const std::size_t meshCount = std::min(m_MeshPointIndexes.size(), m_MeshPointFlags.size());
    Write(stream, static_cast<qint32>(meshCount));
    for (std::size_t i = 0; i < meshCount; ++i) {
        Write(stream, static_cast<qint32>(m_MeshPointIndexes[i]));
        WriteFlag(stream, m_MeshPointFlags[i]);
    }
    Write(stream, static_cast<qint32>(m_SolverSpringIndexes.size()));
    for (quint32 spring : m_SolverSpringIndexes)
        Write(stream, static_cast<qint32>(spring));
    WriteFlag(stream, m_Elastic);
    Write(stream, m_Strength);
    Write(stream, m_ElasticRatio);
    // No pin record can be written here: the pins' own records come with the pins.
    vlAssert(m_Pins.empty(), __FILE__, __LINE__);
    Write(stream, qint32(0));
    WriteFlag(stream, m_LineGID.flag1);
    Write(stream, static_cast<qint32>(m_LineGID.patternGID));
    Write(stream, static_cast<qint32>(m_Notches.size()));
    for (const Notch& notch : m_Notches)
        Write(stream, notch.position);
    WriteFlag(stream, m_SeamTaping);
    Write(stream, m_AvatarTapeIndex);
    Write(stream, m_AvatarTapePointCount);
    Write(stream, m_Curvature);
    Write(stream, m_DoubleSided);
    WriteFlag(stream, m_CurvedSideGeometry);
    Write(stream, m_SeamTapeWidth);
    // The record always carries a fabric: a default one when the line has no seam tape.
    IFabricHandler* handler = IFabricHandler::Get();
    const bool written = handler != nullptr && handler->WriteFabricRecord(stream, m_SeamTapeFabric);
    vlAssert(written, __FILE__, __LINE__);
}

bool Line::Read(FILE* stream, unsigned int fileVersion, const PointList& points, quint32 /*pinOwner*/)
{
    using namespace detail_linerecord;
    // Block-scope declarations, so that the record helpers hide this member's own name.
    using BinaryRecord::Fits;
    using BinaryRecord::Read;
    using BinaryRecord::ReadFlag;
    const auto setEnds = [&](qint32 start, qint32 end) {
        m_StartPoint = PointAt(points, start);
        m_EndPoint = PointAt(points, end);
        return m_StartPoint != nullptr && m_EndPoint != nullptr;
    };
    const auto addControlPoint = [this](const vec2& position, qint32 pointKind) {
        Point* control = new Point(position, false, pointKind);
        m_ControlPoints.push_back(control);
        m_OwnedControlPoints.push_back(control);
        return control;
    };
    m_ControlPoints.owning = false;
    m_OwnedControlPoints.owning = true;

    if (fileVersion <= 49) {
        char keyword[16] = {};
        if (std::fscanf(stream, "%15s ", keyword) != 1)
            return false;
        qint32 start = 0, end = 0;
        if (std::strcmp(keyword, "LINE") == 0 || std::strcmp(keyword, "STRAIGHT") == 0) {
            m_Kind = static_cast<qint32>(LineKind::Straight);
            if (std::fscanf(stream, "%d %d ", &start, &end) != 2 || !setEnds(start, end))
                return false;
        } else if (std::strcmp(keyword, "CURVE") == 0 || std::strcmp(keyword, "QUADRATIC_CURVE") == 0) {
            m_Kind = static_cast<qint32>(LineKind::QuadraticCurve);
            vec2 c;
            if (std::fscanf(stream, "%d %d %f %f ", &start, &end, &c.x, &c.y) != 4 || !setEnds(start, end))
                return false;
            addControlPoint(c, 1);
        } else if (std::strcmp(keyword, "CUBIC_CURVE") == 0 || std::strcmp(keyword, "CUBIC_BEZIER") == 0) {
            m_Kind = static_cast<qint32>(std::strcmp(keyword, "CUBIC_CURVE") == 0 ? LineKind::CubicCurve
                                                                                  : LineKind::CubicBezier);
            qint32 count = 0;
            if (std::fscanf(stream, "%d %d %d ", &count, &start, &end) != 3 || count < 0 ||
                !Fits(stream, static_cast<quint64>(count), 4) || !setEnds(start, end))
                return false;
            for (qint32 i = 0; i < count; ++i) {
                vec2 c;
                if (std::fscanf(stream, "%f %f ", &c.x, &c.y) != 2)
                    return false;
                addControlPoint(c, 2);
            }
            m_ControlPoints.Renumber();
        } else {
            // A line without end points would break every outline walk.
            return false;
        }
        if (!ReadTextIndexList(stream, m_MeshPointIndexes))
            return false;
        m_MeshPointFlags.assign(m_MeshPointIndexes.size(), true);
        if (fileVersion >= 35) {
            qint32 elastic = 0;
            if (!ReadTextIndexList(stream, m_SolverSpringIndexes) ||
                std::fscanf(stream, "%d %f %f ", &elastic, &m_Strength, &m_ElasticRatio) != 3)
                return false;
            m_Elastic = elastic != 0;
        }
    } else {
        if (!Read(stream, m_Kind))
            return false;
        if (fileVersion >= 64) {
            quint32 gid = 0;
            if (!Read(stream, gid))
                return false;
            m_LineGID.shapeGID = static_cast<qint32>(gid);
        }
        qint32 start = 0, end = 0;
        if (m_Kind == static_cast<qint32>(LineKind::Straight)) {
            if (!Read(stream, start) || !Read(stream, end) || !setEnds(start, end))
                return false;
        } else if (m_Kind == static_cast<qint32>(LineKind::QuadraticCurve)) {
            vec2 c;
            if (!Read(stream, start) || !Read(stream, end) || !Read(stream, c) || !setEnds(start, end))
                return false;
            addControlPoint(c, 1);
        } else {
            qint32 count = 0;
            if (!Read(stream, count) || count < 0 || !Fits(stream, static_cast<quint64>(count), sizeof(vec2)) ||
                !Read(stream, start) || !Read(stream, end) || !setEnds(start, end))
                return false;
            const qint32 pointKind = ControlPointKind(m_Kind);
            for (qint32 i = 0; i < count; ++i) {
                vec2 c;
                if (!Read(stream, c))
                    return false;
                Point* control = addControlPoint(c, pointKind);
                if (fileVersion >= 91) {
                    qint32 sizes = 0;
                    if (!Read(stream, sizes) || sizes < 0 || !Fits(stream, static_cast<quint64>(sizes), sizeof(vec2)))
                        return false;
                    std::vector<vec2> read(static_cast<std::size_t>(sizes));
                    for (vec2& p : read) {
                        if (!Read(stream, p))
                            return false;
                    }
                    if (!read.empty())
                        control->sizePositions = std::move(read);
                }
            }
            m_ControlPoints.Renumber();
        }

        qint32 meshCount = 0;
        const quint64 meshEntrySize = fileVersion >= 72 ? 5 : 4;
        if (!Read(stream, meshCount) || meshCount < 0 || !Fits(stream, static_cast<quint64>(meshCount), meshEntrySize))
            return false;
        m_MeshPointIndexes.clear();
        m_MeshPointFlags.clear();
        for (qint32 i = 0; i < meshCount; ++i) {
            qint32 index = 0;
            bool flag = true;
            if (!Read(stream, index) || (fileVersion >= 72 && !ReadFlag(stream, flag)))
                return false;
            m_MeshPointIndexes.push_back(static_cast<quint32>(index));
            m_MeshPointFlags.push_back(flag);
        }
        if (!ReadInt32List(stream, m_SolverSpringIndexes) || !ReadFlag(stream, m_Elastic) ||
            !Read(stream, m_Strength) || !Read(stream, m_ElasticRatio))
            return false;
        if (fileVersion >= 70) {
            qint32 pins = 0;
            m_Pins.clear();
            // Pin records are read by the pins themselves, which this reader cannot make.
            if (!Read(stream, pins) || pins != 0)
                return false;
        }
        if (fileVersion >= 85) {
            qint32 skipped = 0, patternGid = 0;
            if (!ReadFlag(stream, m_LineGID.flag1) || (fileVersion <= 225 && !Read(stream, skipped)) ||
                !Read(stream, patternGid))
                return false;
            m_LineGID.patternGID = patternGid;
        }
        if (fileVersion >= 214) {
            qint32 count = 0;
            if (!Read(stream, count) || count < 0 || !Fits(stream, static_cast<quint64>(count), sizeof(float)))
                return false;
            m_Notches.clear();
            for (qint32 i = 0; i < count; ++i) {
                float position = 0.f;
                if (!Read(stream, position))
                    return false;
                m_Notches.emplace_back(this, position);
            }
        }
        IFabricHandler* handler = IFabricHandler::Get();
        if (fileVersion >= 241) {
            if (!ReadFlag(stream, m_SeamTaping))
                return false;
            if (m_SeamTaping && handler != nullptr)
                m_SeamTapeFabric = handler->CopyPhysicalValues(nullptr, Fabric());
        }
        if (fileVersion >= 242 && (!Read(stream, m_AvatarTapeIndex) || !Read(stream, m_AvatarTapePointCount)))
            return false;
        if (fileVersion >= 253) {
            if (!Read(stream, m_Curvature) || !Read(stream, m_DoubleSided))
                return false;
            if (fileVersion <= 256)
                m_Curvature = 80;
        }
        if (fileVersion >= 258) {
            if (!ReadFlag(stream, m_CurvedSideGeometry))
                return false;
        } else {
            m_CurvedSideGeometry = fileVersion == 257 && m_Curvature != 0;
        }
        if (fileVersion >= 260) {
            if (!Read(stream, m_SeamTapeWidth) || handler == nullptr)
                return false;
            if (fileVersion == 260) {
                if (!handler->ReadPhysicalPropertyRecord(stream, m_SeamTapeFabric))
                    return false;
            } else {
                Fabric* read = handler->ReadFabricRecord(stream, QString(), fileVersion);
                if (read == nullptr)
                    return false;
                if (m_SeamTapeFabric != nullptr)
                    handler->CopyPhysicalValues(m_SeamTapeFabric, *read);
                handler->DeleteFabric(read);
            }
        }
    }
    if (fileVersion <= 211 && m_Strength < kRigidStrength)
        m_Strength = kRigidStrength;
    if (!m_Elastic)
        m_Strength = kRigidStrength;
    return true;
}

void LineList::Write(FILE* stream) const
{
    BinaryRecord::Write(stream, static_cast<quint32>(size()));
    for (const Line* line : *this)
        line->Write(stream);
}

bool LineList::Read(FILE* stream, unsigned int fileVersion, const PointList& points, quint32 pinOwner)
{
    Clear(true);
    quint32 count = 0;
    if (fileVersion <= 49) {
        if (std::fscanf(stream, "LineCount: %u\n", &count) != 1)
            return false;
    } else if (!BinaryRecord::Read(stream, count)) {
        return false;
    }
    // Every line record takes at least a few bytes (two in the text form).
    if (!BinaryRecord::Fits(stream, count, fileVersion <= 49 ? 2 : 12))
        return false;
    for (quint32 i = 0; i < count; ++i) {
        auto* line = new Line;
        if (!line->Read(stream, fileVersion, points, pinOwner)) {
            delete line;
            return false;
        }
        push_back(line);
    }
    // In the text form the line end after the records went with the records' trailing blanks.
    return true;
}

} // namespace Velira
