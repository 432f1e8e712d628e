#include "FuzzGarment.h"
#include "FuzzTarget.h"

#include "engine/core/util/BinaryRecord.h"
#include "engine/material/Fabric.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/LineList.h"
#include "engine/pattern/line/ParametricLine.h"
#include "engine/pattern/line/Pin.h"
#include "support/RecordBytes.h"

#include <algorithm>
#include <limits>
#include <memory>

using namespace Velira;

namespace VeliraFuzz {

namespace PatternLineRecordsTarget {
namespace {

constexpr unsigned kCurrentVersion = 261;
constexpr qint32 kPinOwner = 5;

enum Reader : unsigned
{
    LineRecord,     // Line::Read: text up to version 49, binary after
    LineBlock,      // LineList::Read
    PathLine,       // ParametricLine::Read through the garment tree
    LineOnShape,    // ParametricLine::ReadBinaryOnShape
    PinWithCounter, // Pin::ReadFields: the program's group counter (4 bytes), then the pin record
    ReaderCount,
};

const char* const kTarget = "pattern_line_records";

void WriteParametricLine(const ParametricLine& line, std::FILE* stream)
{
    line.WriteBinary(stream);
}

QByteArray ParametricLineBytes(const ParametricLine& line)
{
    return Written([&line](std::FILE* stream) { WriteParametricLine(line, stream); });
}

// A line list that owns its lines, as the one a line block is read into must.
struct OwningLineList : LineList
{
    OwningLineList() : LineList(true) {}
};

bool Contains(const LineList& lines, const Line* line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

void CheckLine(const Line& line, const PointList& points)
{
    if (std::find(points.begin(), points.end(), line.m_StartPoint) == points.end() ||
        std::find(points.begin(), points.end(), line.m_EndPoint) == points.end())
        OracleFailed(kTarget, "a line was read with an end outside its shape's points");
    if (line.m_MeshPointFlags.size() != line.m_MeshPointIndexes.size())
        OracleFailed(kTarget, "a line was read with mesh flags that do not match its mesh points");
    if (line.m_OwnedControlPoints.size() != line.m_ControlPoints.size() ||
        line.m_OwnedPins.size() != line.m_Pins.size())
        OracleFailed(kTarget, "a line was read with control points or pins it does not own");
    for (const Point* point : line.m_ControlPoints) {
        if (point->sizePositions.empty())
            OracleFailed(kTarget, "a control point was read without graded positions");
    }
}

bool ReadLine(std::FILE* stream, unsigned version, const Pattern& piece)
{
    Line line;
    if (!line.Read(stream, version, piece.m_PointList, kPinOwner))
        return false;
    CheckLine(line, piece.m_PointList);
    CheckWrittenReadsBack(kTarget, line, [&piece](Line& again, std::FILE* s) {
        return again.Read(s, kCurrentVersion, piece.m_PointList, kPinOwner);
    });
    return true;
}

bool ReadLineBlock(std::FILE* stream, unsigned version, const Pattern& piece)
{
    OwningLineList lines;
    if (!lines.Read(stream, version, piece.m_PointList, kPinOwner)) {
        if (!lines.empty())
            OracleFailed(kTarget, "a refused line block left lines behind");
        return false;
    }
    for (const Line* line : lines)
        CheckLine(*line, piece.m_PointList);
    CheckWrittenReadsBack(kTarget, lines, [&piece](OwningLineList& again, std::FILE* s) {
        return again.Read(s, kCurrentVersion, piece.m_PointList, kPinOwner);
    });
    return true;
}

void CheckPlacedOn(const ParametricLine& line, const Shape2D* shape)
{
    if (line.shape != shape || !Contains(shape->m_LineList, line.startLine) ||
        !Contains(shape->m_LineList, line.endLine))
        OracleFailed(kTarget, "a parametric line was placed on lines outside its shape");
}

bool ReadPathLine(std::FILE* stream, unsigned version, FuzzGarment& garment)
{
    ParametricLine line;
    if (!line.Read(stream, version, &garment.root, 0))
        return false;
    const Shape2D* shapes[] = {&garment.first, &garment.second, &garment.internal};
    if (std::find(std::begin(shapes), std::end(shapes), line.shape) == std::end(shapes))
        OracleFailed(kTarget, "a parametric line was placed outside the garment");
    CheckPlacedOn(line, line.shape);
    CheckWrittenReadsBack(kTarget, line, WriteParametricLine, [&garment](ParametricLine& again, std::FILE* s) {
        return again.Read(s, kCurrentVersion, &garment.root, 0);
    });
    return true;
}

bool ReadLineOnShape(std::FILE* stream, unsigned version, FuzzGarment& garment)
{
    // A line already placed on the internal shape, read onto the first piece.
    ParametricLine line;
    line.Set(&garment.internal, garment.internal.m_LineList[0], garment.internal.m_LineList[2], 0.5f, 0.5f, true);
    Line* const formerStart = line.startLine;
    Line* const formerEnd = line.endLine;
    if (!line.ReadBinaryOnShape(stream, version, &garment.first)) {
        if (line.shape != &garment.internal || line.startLine != formerStart || line.endLine != formerEnd)
            OracleFailed(kTarget, "a refused parametric line moved");
        return false;
    }
    CheckPlacedOn(line, &garment.first);
    CheckWrittenReadsBack(kTarget, line, WriteParametricLine, [&garment](ParametricLine& again, std::FILE* s) {
        return again.ReadBinaryOnShape(s, kCurrentVersion, &garment.first);
    });
    return true;
}

bool ReadPin(std::FILE* stream, unsigned version)
{
    qint32 counter = 0;
    if (!BinaryRecord::Read(stream, counter))
        return false;
    const qint32 before = counter;
    Pin pin;
    if (!pin.ReadFields(stream, version, counter))
        return false;
    // The counter only grows, and stays above every group handed out below the largest number.
    if (counter < before || (counter <= pin.groupId && counter != std::numeric_limits<qint32>::max()))
        OracleFailed(kTarget, "a pin left the group counter at a group already in use");
    CheckWrittenReadsBack(kTarget, pin, [](Pin& again, std::FILE* s) {
        qint32 unused = 0;
        return again.ReadFields(s, kCurrentVersion, unused);
    });
    return true;
}

bool Run(const std::uint8_t* data, std::size_t size)
{
    RecordReaderInput input = OpenRecordInput(data, size, ReaderCount);
    if (!input.stream)
        return false;
    const QuietMessages quiet(kTarget);
    // Pins drawn from the program-wide counter start from the same number in every run.
    Pin::groupCounter = 0;
    // Reading places lines on the garment but changes none of it, so every run shares one.
    static FuzzGarment garment;
    std::FILE* stream = input.stream.get();
    switch (input.reader) {
    case LineRecord:
        return ReadLine(stream, input.version, garment.first);
    case LineBlock:
        return ReadLineBlock(stream, input.version, garment.first);
    case PathLine:
        return ReadPathLine(stream, input.version, garment);
    case LineOnShape:
        return ReadLineOnShape(stream, input.version, garment);
    default:
        return ReadPin(stream, input.version);
    }
}

// A line of the first piece from its point 1 to point 3 of the kind, with every field its record
// holds.
std::unique_ptr<Line> FullLine(const Pattern& piece, LineKind kind, const std::vector<vec2>& controls)
{
    auto line = std::make_unique<Line>(piece.m_PointList[1], piece.m_PointList[3], controls, static_cast<qint32>(kind),
                                       ElementGID(QString(), 0, 77), ElementGID(QString(), 41, 0));
    if (kind == LineKind::CubicCurve)
        line->m_ControlPoints[1]->sizePositions = {{19, 8}, {20, 8}, {21, 9}};
    line->m_LineGID.flag1 = true;
    line->m_MeshPointIndexes = {4, 8, 15};
    line->m_MeshPointFlags = {true, false, true};
    line->m_SolverSpringIndexes = {100, 101};
    line->m_Elastic = true;
    line->m_Strength = 2.5e6f;
    line->m_ElasticRatio = 0.7f;
    auto* pin = new Pin;
    pin->vertexIndex = 8;
    pin->weights = vec3(0.2f, 0.3f, 0.5f);
    pin->groupId = 6;
    line->m_Pins.push_back(pin);
    line->m_OwnedPins.push_back(pin);
    line->m_Notches.emplace_back(line.get(), 0.25f);
    line->m_SeamTaping = true;
    line->m_SeamTapeFabric = new Fabric;
    line->m_SeamTapeFabric->physical.name = QStringLiteral("Strong tape");
    line->m_SeamTapeFabric->physical.stretchWeft = 1234.f;
    line->m_SeamTapeWidth = 12.5f;
    line->m_AvatarTapeIndex = 2;
    line->m_AvatarTapePointCount = 40;
    line->m_Curvature = 35;
    line->m_DoubleSided = 1;
    line->m_CurvedSideGeometry = true;
    return line;
}

void WriteSeeds(std::vector<QByteArray>& seeds)
{
    FuzzGarment garment;
    const Pattern& piece = garment.first;
    const std::pair<LineKind, std::vector<vec2>> kinds[] = {
        {LineKind::Straight, {}},
        {LineKind::QuadraticCurve, {{15, 10}}},
        {LineKind::CubicCurve, {{12, 5}, {20, 8}}},
        {LineKind::CubicBezier, {{12, 5}, {20, 8}, {25, 4}}},
        {LineKind::Arc, {{15, 10}}},
        // A kind the program does not know, which it reads and writes as an arc.
        {static_cast<LineKind>(6), {{15, 10}, {18, 12}}},
    };
    LineList block(true);
    for (const auto& [kind, controls] : kinds) {
        std::unique_ptr<Line> line = FullLine(piece, kind, controls);
        seeds.push_back(RecordInput(LineRecord, kCurrentVersion, WrittenRecord(*line)));
        if (kind == LineKind::Straight || kind == LineKind::QuadraticCurve)
            block.push_back(line.release());
    }
    seeds.push_back(RecordInput(LineBlock, kCurrentVersion, WrittenRecord(block)));
    // Older records have no writer any more. A straight line of version 80: kind, line GID,
    // ends, mesh points with their flags, springs, elasticity, pins; the GID flag comes from 85.
    VeliraTest::RecordBytes old;
    old << qint32(0) << qint32(77) << qint32(0) << qint32(1);
    old << qint32(1) << qint32(3);
    old.Flag(false);
    old << qint32(1) << qint32(9);
    old.Flag(true) << 5e6f << 0.5f;
    old << qint32(0);
    seeds.push_back(RecordInput(LineRecord, 80, ToByteArray(old.data)));
    // Text records of versions up to 49: a keyword, the ends (and control points), the mesh
    // indices, from version 35 the springs and elasticity.
    seeds.push_back(RecordInput(LineRecord, 40, "CUBIC_CURVE 2 0 1 12 5 20 8 3 4 8 15 2 100 101 1 2500000 0.7 "));
    seeds.push_back(RecordInput(LineRecord, 30, "CURVE 1 2 15 10 1 4 "));
    seeds.push_back(
        RecordInput(LineBlock, 40, "LineCount: 2\nLINE 0 1 0 0 1 2500000 0.8 STRAIGHT 1 2 0 0 0 10000000 0.8 \n"));

    // Parametric lines on the second piece and on its internal shape, and one read onto a shape
    // the caller knows.
    ParametricLine onPiece;
    onPiece.Set(&garment.second, garment.second.m_LineList[1], garment.second.m_LineList[3], 0.25f, 0.75f, false);
    onPiece.m_Color = vec3(0.1f, 0.2f, 0.3f);
    seeds.push_back(RecordInput(PathLine, kCurrentVersion, ParametricLineBytes(onPiece)));
    ParametricLine onInternal;
    onInternal.Set(&garment.internal, garment.internal.m_LineList[0], garment.internal.m_LineList[2], 0.5f, 0.5f, true);
    seeds.push_back(RecordInput(PathLine, kCurrentVersion, ParametricLineBytes(onInternal)));
    // The text record: path length and position, from version 13 the colour, then the lines,
    // their positions and the direction.
    seeds.push_back(RecordInput(PathLine, 13, "1 0 0.5 0.5 0.5 0 2 0.1 0.9 1 "));
    ParametricLine onFirst;
    onFirst.Set(&garment.first, garment.first.m_LineList[0], garment.first.m_LineList[2], 0.2f, 0.6f, true);
    seeds.push_back(RecordInput(LineOnShape, kCurrentVersion, ParametricLineBytes(onFirst)));

    Pin pin;
    pin.lineParam = 0.5f;
    pin.position2D = vec2(4.f, 6.f);
    pin.vertexIndex = 12;
    pin.attached = true;
    pin.meshIndex = 1;
    pin.triangleIndex = 30;
    pin.weights = vec3(0.2f, 0.3f, 0.5f);
    pin.meshTriangleCount = 200;
    pin.meshVertexCount = 110;
    pin.groupId = 9;
    const QByteArray counter = Written([](std::FILE* s) { BinaryRecord::Write(s, qint32(4)); });
    const QByteArray record = Written([&pin](std::FILE* s) { pin.Write(s); });
    seeds.push_back(RecordInput(PinWithCounter, kCurrentVersion, counter + record));
    // Before version 209 the record ends before the group.
    seeds.push_back(
        RecordInput(PinWithCounter, 208, counter + record.left(static_cast<qsizetype>(Pin::kRecordSizeWithoutGroup))));
}

} // namespace
} // namespace PatternLineRecordsTarget

const Target kPatternLineRecords = {"pattern_line_records", PatternLineRecordsTarget::Run,
                                    PatternLineRecordsTarget::WriteSeeds};

} // namespace VeliraFuzz
