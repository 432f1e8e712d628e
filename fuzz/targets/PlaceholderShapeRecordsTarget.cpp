#include "FuzzGarment.h"
#include "FuzzTarget.h"

#include "engine/core/util/BinaryRecord.h"
#include "engine/pattern/line/DummyShape2D.h"
#include "engine/pattern/line/ParametricChalkPoint.h"
#include "engine/pattern/line/ParametricPoint.h"
#include "support/RecordBytes.h"

#include <algorithm>

using namespace Velira;

namespace VeliraFuzz {

namespace PlaceholderShapeRecordsTarget {
namespace {

constexpr unsigned kCurrentVersion = 265;
// The older chalk shapes number their pattern from the file's first pattern, here the garment's
// second.
constexpr qint32 kChalkBaseIndex = 1;

const char* const kTarget = "placeholder_shape_records";

enum Reader : unsigned
{
    PlaceholderRecord, // DummyShape2D::Read: text up to version 49, binary after
    OlderChalkShape,   // DummyShape2D::ReadChalkShape
    ReaderCount,
};

void WriteShape(const DummyShape2D& shape, std::FILE* stream)
{
    // Writing renumbers the points and lines, which changes nothing the record holds.
    const_cast<DummyShape2D&>(shape).Write(stream);
}

void CheckShape(const DummyShape2D& shape)
{
    const PointList& points = shape.m_PointList;
    for (const Point* point : points) {
        if (dynamic_cast<const ParametricChalkPoint*>(point) == nullptr)
            OracleFailed(kTarget, "a placeholder shape was read with a point that is no chalk point");
    }
    for (const Line* line : shape.m_LineList) {
        if (std::find(points.begin(), points.end(), line->m_StartPoint) == points.end() ||
            std::find(points.begin(), points.end(), line->m_EndPoint) == points.end())
            OracleFailed(kTarget, "a placeholder shape was read with a line ending outside its points");
    }
    if (shape.m_OwnedPointList.size() != points.size() || shape.m_OwnedLineList.size() != shape.m_LineList.size())
        OracleFailed(kTarget, "a placeholder shape was read with points or lines it does not own");
}

// What was accepted, written in the current form, reads back on the shape's pattern.
void CheckReadsBack(const DummyShape2D& shape, Pattern* pattern)
{
    CheckWrittenReadsBack(kTarget, shape, WriteShape, [pattern](DummyShape2D& again, std::FILE* s) {
        return again.Read(s, kCurrentVersion, pattern, QString(), 0);
    });
}

bool Run(const std::uint8_t* data, std::size_t size)
{
    RecordReaderInput input = OpenRecordInput(data, size, ReaderCount);
    if (!input.stream)
        return false;
    const QuietMessages quiet(kTarget);
    // Reading hangs shapes under the garment's patterns but changes none of them.
    static FuzzGarment garment;
    std::FILE* stream = input.stream.get();
    DummyShape2D shape;
    if (input.reader == PlaceholderRecord) {
        if (!shape.Read(stream, input.version, &garment.first, QString(), 0))
            return false;
        CheckShape(shape);
        CheckReadsBack(shape, &garment.first);
        return true;
    }
    if (!shape.ReadChalkShape(stream, input.version, garment.patterns, kChalkBaseIndex))
        return false;
    CheckShape(shape);
    auto* pattern = dynamic_cast<Pattern*>(shape.parent);
    if (pattern == nullptr ||
        std::find(garment.patterns.begin(), garment.patterns.end(), pattern) == garment.patterns.end())
        OracleFailed(kTarget, "an older chalk shape hangs outside the garment");
    CheckReadsBack(shape, pattern);
    return true;
}

void WriteSeeds(std::vector<QByteArray>& seeds)
{
    FuzzGarment garment;
    Pattern* piece = &garment.first;
    // A reference outline with a curve, a marker and a chalk shape, each with a tag.
    DummyShape2D outline({{1, 1}, {5, 1}, {7, 3}, {5, 6}, {1, 6}}, {0, 0, 2, 0, 0}, piece, 1, true);
    outline.dummyTag = 12;
    DummyShape2D marker({{4, 4}, {6, 4}, {6, 6}}, {0, 0, 0}, piece, 3, true);
    std::vector<ParametricPoint> picked(3);
    for (std::size_t i = 0; i < picked.size(); ++i) {
        picked[i].pattern = piece;
        picked[i].position = vec2(2.f + 3.f * static_cast<float>(i), 2.f);
        picked[i].triangleIndex = 0;
        picked[i].weights = vec3(0.2f, 0.3f, 0.5f);
    }
    const DummyShape2D chalk(piece, picked);
    for (const DummyShape2D* shape : std::vector<const DummyShape2D*>{&outline, &marker, &chalk})
        seeds.push_back(
            RecordInput(PlaceholderRecord, kCurrentVersion, Written([shape](std::FILE* s) { WriteShape(*shape, s); })));
    // Nothing writes the older forms any more. Text records of versions 49 and 40.
    seeds.push_back(RecordInput(PlaceholderRecord, 49,
                                "DummyType: 4\nIsHole: 0\nFolded: 1\nTransformer: 1 0 5 0 1 0\nPointCount: 3\n"
                                "0 0 10 0 10 10 LineCount: 2\nLINE 0 1 0 0 0 10000000 0.8 CUBIC_CURVE 1 1 2 "
                                "12 5 0 0 0 10000000 0.8 \n"));
    seeds.push_back(RecordInput(PlaceholderRecord, 40,
                                "Color: 0.25 0.5 0.75\nIsHole: 1\nTransformer: 1 0 0 0 1 0\nPointCount: 2\n"
                                "1 2 3 4 LineCount: 1\nLINE 0 1 0 0 0 10000000 0.8 \n"));
    // A binary record of version 64: shape head, matrix, two points of positions alone, no lines,
    // no texts, then the kind without a tag.
    VeliraTest::RecordBytes old;
    old.Flag(false).Flag(true) << 1.f << 0.f << quint32(0);
    for (float value : {1.f, 0.f, 0.f, 0.f, 1.f, 0.f, 0.f, 0.f, 1.f})
        old << value;
    old << quint32(2) << vec2(1, 2) << vec2(3, 4) << quint32(0) << quint32(0) << qint32(3);
    seeds.push_back(RecordInput(PlaceholderRecord, 64, ToByteArray(old.data)));

    // The older chalk shape of versions 240 to 262: chalk points that name their pattern by index,
    // then the lines.
    QByteArray older = Written([](std::FILE* s) { BinaryRecord::Write(s, quint32(2)); });
    for (std::size_t i = 0; i < 2; ++i) {
        const auto& point = static_cast<const ParametricChalkPoint&>(*chalk.m_PointList[i]);
        const QByteArray pointPart = Written([&point](std::FILE* s) { point.Point::Write(s); });
        const QByteArray anchor = WrittenRecord(point).mid(pointPart.size());
        older += pointPart + Written([](std::FILE* s) { BinaryRecord::Write(s, qint32(0)); }) + anchor;
    }
    LineList lines(true);
    lines.push_back(new Line(chalk.m_PointList[0], chalk.m_PointList[1]));
    older += WrittenRecord(lines);
    seeds.push_back(RecordInput(OlderChalkShape, 262, older));
}

} // namespace
} // namespace PlaceholderShapeRecordsTarget

const Target kPlaceholderShapeRecords = {PlaceholderShapeRecordsTarget::kTarget, PlaceholderShapeRecordsTarget::Run,
                                         PlaceholderShapeRecordsTarget::WriteSeeds};

} // namespace VeliraFuzz
