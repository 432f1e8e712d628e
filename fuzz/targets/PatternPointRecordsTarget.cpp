#include "FuzzGarment.h"
#include "FuzzTarget.h"

#include "engine/core/util/BinaryRecord.h"
#include "engine/pattern/line/ParametricChalkPoint.h"
#include "engine/pattern/line/Point.h"
#include "engine/pattern/line/SolidParametricPoint.h"

#include <algorithm>

using namespace Velira;

namespace VeliraFuzz {

namespace {

constexpr unsigned kCurrentVersion = 261;
// The older chalk records number their pattern from the first pattern of the file, here the
// garment's second.
constexpr qint32 kChalkBaseIndex = 1;

const char* const kTarget = "pattern_point_records";

enum Reader : unsigned
{
    PointRecord,       // Point::Read: text up to version 49, binary after
    ChalkRecord,       // ParametricChalkPoint::Read on a known pattern
    ChalkWithIndex,    // ParametricChalkPoint::ReadWithPatternIndex
    SolidAnchorRecord, // SolidParametricPoint::Read
    ReaderCount,
};

void CheckPointInvariant(const Point& point)
{
    if (point.sizePositions.empty())
        OracleFailed(kTarget, "a point was read without graded positions");
}

bool Run(const std::uint8_t* data, std::size_t size)
{
    RecordReaderInput input = OpenRecordInput(data, size, ReaderCount);
    if (!input.stream)
        return false;
    const QuietMessages quiet(kTarget);
    // Reading points at the garment's patterns but changes none of them, so every run shares one.
    static const FuzzGarment garment;
    Pattern* const owner = garment.patterns.front();
    std::FILE* stream = input.stream.get();
    const auto readChalkOn = [owner](ParametricChalkPoint& point, std::FILE* s) {
        return point.Read(s, kCurrentVersion, owner);
    };
    switch (input.reader) {
    case PointRecord: {
        Point point;
        if (!point.Read(stream, input.version, owner))
            return false;
        CheckPointInvariant(point);
        CheckWrittenReadsBack(kTarget, point,
                              [owner](Point& again, std::FILE* s) { return again.Read(s, kCurrentVersion, owner); });
        return true;
    }
    case ChalkRecord: {
        ParametricChalkPoint point;
        if (!point.Read(stream, input.version, owner))
            return false;
        CheckPointInvariant(point);
        if (point.pattern != owner)
            OracleFailed(kTarget, "a chalk point is not on the pattern it was read for");
        CheckWrittenReadsBack(kTarget, point, readChalkOn);
        return true;
    }
    case ChalkWithIndex: {
        ParametricChalkPoint point;
        if (!point.ReadWithPatternIndex(stream, input.version, garment.patterns, kChalkBaseIndex))
            return false;
        CheckPointInvariant(point);
        if (std::find(garment.patterns.begin(), garment.patterns.end(), point.pattern) == garment.patterns.end())
            OracleFailed(kTarget, "a chalk point names a pattern outside the garment");
        CheckWrittenReadsBack(kTarget, point, readChalkOn);
        return true;
    }
    default: {
        SolidParametricPoint point;
        if (!point.Read(stream, input.version))
            return false;
        CheckWrittenReadsBack(kTarget, point,
                              [](SolidParametricPoint& again, std::FILE* s) { return again.Read(s, kCurrentVersion); });
        return true;
    }
    }
}

void WriteSeeds(std::vector<QByteArray>& seeds)
{
    const FuzzGarment garment;
    const Point graded(vec2(12.5f, -3.25f), false, 0, {vec2(12.f, -3.f), vec2(12.5f, -3.25f), vec2(13.f, -3.5f)});
    const QByteArray point = WrittenRecord(graded);
    seeds.push_back(RecordInput(PointRecord, kCurrentVersion, point));
    // Versions 50 to 90 hold the position alone, the writer's first eight bytes.
    seeds.push_back(RecordInput(PointRecord, 90, point.left(8)));
    // Nothing writes the text points of versions up to 49 any more.
    seeds.push_back(RecordInput(PointRecord, 49, "12.5 -3.25 "));

    ParametricChalkPoint chalk(garment.patterns[0], vec2(1.f, 1.f), 0, vec3(0.2f, 0.3f, 0.5f), 0,
                               {vec2(1.f, 1.f), vec2(1.5f, 1.25f)});
    chalk.triangleIndex = 1;
    chalk.patternPosition = vec2(4.f, 5.f);
    seeds.push_back(RecordInput(ChalkRecord, kCurrentVersion, WrittenRecord(chalk)));
    // The older chalk record has no writer any more: the point record, the pattern index (counted
    // from the file's first pattern), then the anchor as the chalk point's writer ends with it.
    const QByteArray pointPart = Written([&chalk](std::FILE* s) { chalk.Point::Write(s); });
    const QByteArray anchor = WrittenRecord(chalk).mid(pointPart.size());
    const QByteArray index = Written([](std::FILE* s) { BinaryRecord::Write(s, qint32(0)); });
    seeds.push_back(RecordInput(ChalkWithIndex, kCurrentVersion, pointPart + index + anchor));

    SolidParametricPoint solid;
    solid.triangleIndex = 7;
    solid.weights = vec3(0.25f, 0.25f, 0.5f);
    solid.meshIndex = 1;
    solid.meshTriangleCount = 120;
    solid.meshVertexCount = 64;
    solid.onAvatar = true;
    solid.measureIndex = 2;
    solid.measurePointCount = 40;
    solid.segmentIndex = 3;
    solid.segmentFraction = 0.75f;
    const QByteArray anchorRecord = WrittenRecord(solid);
    seeds.push_back(RecordInput(SolidAnchorRecord, kCurrentVersion, anchorRecord));
    // Before version 242 the record ends before the measure fields, after 28 bytes.
    seeds.push_back(RecordInput(SolidAnchorRecord, 241, anchorRecord.left(28)));
}

} // namespace

const Target kPatternPointRecords = {"pattern_point_records", Run, WriteSeeds};

} // namespace VeliraFuzz
