#include "FuzzGarment.h"
#include "FuzzTarget.h"

#include "engine/core/util/BinaryRecord.h"
#include "engine/pattern/line/Basting.h"
#include "engine/pattern/line/ParametricChalkPoint.h"
#include "engine/pattern/line/ParametricPoint.h"
#include "engine/pattern/line/Point.h"
#include "engine/pattern/line/SolidParametricPoint.h"
#include "engine/pattern/line/Tack.h"
#include "engine/pattern/line/TackOnAvatar.h"

#include <algorithm>

using namespace Velira;

namespace VeliraFuzz {

namespace PatternPointRecordsTarget {
namespace {

constexpr unsigned kCurrentVersion = 261;
// The older chalk records, and the cloth anchors of a file read into a garment that already has
// pieces, number their pattern from the first pattern of the file, here the garment's second.
constexpr qint32 kBaseIndex = 1;

const char* const kTarget = "pattern_point_records";

enum Reader : unsigned
{
    PointRecord,        // Point::Read: text up to version 49, binary after
    ChalkRecord,        // ParametricChalkPoint::Read on a known pattern
    ChalkWithIndex,     // ParametricChalkPoint::ReadWithPatternIndex
    SolidAnchorRecord,  // SolidParametricPoint::Read
    ClothAnchor,        // ParametricPoint::Read against the garment's patterns, from its second
    BastingRecord,      // Basting::Read: the thread length alone
    TackRecord,         // Tack's reading constructor: pairs of cloth anchors
    TackOnAvatarRecord, // TackOnAvatar's reading constructor: avatar anchors with cloth anchors
    ReaderCount,
};

void CheckPointInvariant(const Point& point)
{
    if (point.sizePositions.empty())
        OracleFailed(kTarget, "a point was read without graded positions");
}

bool OnGarment(const ParametricPoint& end, const std::vector<Pattern*>& patterns)
{
    return std::find(patterns.begin(), patterns.end(), end.pattern) != patterns.end();
}

// A cloth anchor of a file whose first pattern is the garment's second. The writer stores the
// pattern's index in the whole garment, so what it writes reads back from the start of the list.
bool ReadClothAnchor(std::FILE* stream, const std::vector<Pattern*>& patterns)
{
    ParametricPoint point;
    if (!point.Read(stream, patterns, kBaseIndex))
        return false;
    if (!OnGarment(point, patterns) ||
        point.pattern != patterns[static_cast<std::size_t>(kBaseIndex + point.patternIndex)])
        OracleFailed(kTarget, "a cloth anchor names a pattern other than the one its index gives");
    CheckWrittenReadsBack(kTarget, point,
                          [&patterns](ParametricPoint& again, std::FILE* s) { return again.Read(s, patterns, 0); });
    return true;
}

bool ReadBasting(std::FILE* stream, unsigned version)
{
    Basting basting;
    if (!basting.Read(stream, version, {}, 0))
        return false;
    CheckWrittenReadsBack(kTarget, basting,
                          [](Basting& again, std::FILE* s) { return again.Read(s, kCurrentVersion, {}, 0); });
    return true;
}

// The ends of one side of a tack's pairs: one per pair, each on a pattern of the garment.
void CheckPatternEnds(const std::vector<ParametricPoint>& ends, std::size_t pairs,
                      const std::vector<Pattern*>& patterns)
{
    if (ends.size() != pairs)
        OracleFailed(kTarget, "a tack was read with ends that do not pair up");
    for (const ParametricPoint& end : ends) {
        if (!OnGarment(end, patterns))
            OracleFailed(kTarget, "a tack end names a pattern outside the garment");
    }
}

// A tack of the kind read as the garment reader reads it; checkEnds looks at the ends of one it
// accepted.
template <typename Tacks, typename CheckEnds>
bool ReadTacks(std::FILE* stream, unsigned version, const std::vector<Pattern*>& patterns, CheckEnds&& checkEnds)
{
    Tacks tacks;
    if (!tacks.Read(stream, version, patterns, 0))
        return false;
    checkEnds(tacks);
    CheckWrittenReadsBack(kTarget, tacks, [&patterns](Tacks& again, std::FILE* s) {
        return again.Read(s, kCurrentVersion, patterns, 0);
    });
    return true;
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
        if (!point.ReadWithPatternIndex(stream, input.version, garment.patterns, kBaseIndex))
            return false;
        CheckPointInvariant(point);
        if (std::find(garment.patterns.begin(), garment.patterns.end(), point.pattern) == garment.patterns.end())
            OracleFailed(kTarget, "a chalk point names a pattern outside the garment");
        CheckWrittenReadsBack(kTarget, point, readChalkOn);
        return true;
    }
    case SolidAnchorRecord: {
        SolidParametricPoint point;
        if (!point.Read(stream, input.version))
            return false;
        CheckWrittenReadsBack(kTarget, point,
                              [](SolidParametricPoint& again, std::FILE* s) { return again.Read(s, kCurrentVersion); });
        return true;
    }
    case ClothAnchor:
        return ReadClothAnchor(stream, garment.patterns);
    case BastingRecord:
        return ReadBasting(stream, input.version);
    case TackRecord:
        return ReadTacks<Tack>(stream, input.version, garment.patterns, [&](const Tack& tack) {
            CheckPatternEnds(tack.firstEnds, tack.firstEnds.size(), garment.patterns);
            CheckPatternEnds(tack.secondEnds, tack.firstEnds.size(), garment.patterns);
        });
    default:
        return ReadTacks<TackOnAvatar>(stream, input.version, garment.patterns, [&](const TackOnAvatar& tack) {
            CheckPatternEnds(tack.patternEnds, tack.avatarEnds.size(), garment.patterns);
        });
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

    // Cloth anchors on both pieces; the first piece of the file is the garment's second.
    ParametricPoint onFirst;
    onFirst.SetOnTriangle(garment.patterns[0], 1, vec3(0.2f, 0.3f, 0.5f));
    ParametricPoint onSecond;
    onSecond.SetOnTriangle(garment.patterns[1], 0, vec3(0.6f, 0.2f, 0.2f));
    const QByteArray clothAnchor = WrittenRecord(onFirst);
    seeds.push_back(RecordInput(ClothAnchor, kCurrentVersion, clothAnchor));

    Basting basting;
    basting.threadLength = 12.5f;
    seeds.push_back(RecordInput(BastingRecord, kCurrentVersion, WrittenRecord(basting)));
    // Thread lengths are stored from version 247; before it the record is empty.
    seeds.push_back(RecordInput(BastingRecord, 246, QByteArray()));

    Tack tack(onFirst, onSecond);
    tack.firstEnds.push_back(onSecond);
    tack.secondEnds.push_back(onSecond);
    tack.threadLength = 4.f;
    const QByteArray tackRecord = WrittenRecord(tack);
    seeds.push_back(RecordInput(TackRecord, kCurrentVersion, tackRecord));
    seeds.push_back(RecordInput(TackRecord, 246, tackRecord.mid(4)));

    TackOnAvatar onAvatar(solid, onSecond);
    onAvatar.threadLength = 2.5f;
    seeds.push_back(RecordInput(TackOnAvatarRecord, kCurrentVersion, WrittenRecord(onAvatar)));
    // Before version 242 the avatar end has no measure fields; before 247 no thread length leads.
    const QByteArray count = Written([](std::FILE* s) { BinaryRecord::Write(s, qint32(1)); });
    seeds.push_back(RecordInput(TackOnAvatarRecord, 241, count + anchorRecord.left(28) + WrittenRecord(onSecond)));
}

} // namespace
} // namespace PatternPointRecordsTarget

const Target kPatternPointRecords = {"pattern_point_records", PatternPointRecordsTarget::Run,
                                     PatternPointRecordsTarget::WriteSeeds};

} // namespace VeliraFuzz
