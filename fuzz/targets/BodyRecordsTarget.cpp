/*
 * Fuzzes the readers of two record types, a body and a body segment, with one input picking the
 * reader. A refused record must leave the object it was read into unchanged in the fields compared
 * here, and an accepted one goes to CheckWrittenReadsBack together with a lambda that repeats the
 * same read. The seeds come from the program's own writer, so fuzzing starts from records in the
 * form it writes.
 */
#include "FuzzTarget.h"

#include "engine/avatar/Body.h"
#include "engine/avatar/BodySegment.h"

using namespace Velira;

namespace VeliraFuzz {

namespace BodyRecordsTarget {
namespace {

constexpr unsigned kReaders = 2; // 0 body, 1 body segment

// Weights compare with ==, so a NaN weight makes a segment differ even from its own copy. That
// suits the one use here, where the other side is a copy of a new segment.
bool SameSegment(const BodySegment& a, const BodySegment& b)
{
    return a.name == b.name && a.vertices == b.vertices && a.weights == b.weights && a.joint0 == b.joint0 &&
           a.joint1 == b.joint1 && a.widthIndex == b.widthIndex;
}

bool Run(const std::uint8_t* data, std::size_t size)
{
    QuietMessages quiet("body_records");
    RecordReaderInput input = OpenRecordInput(data, size, kReaders);
    if (!input.stream)
        return false;
    if (input.reader == 0) {
        Body body;
        // A mark put in before the read: a reader that clears or replaces the name and then fails
        // is caught by it.
        body.name = QStringLiteral("before");
        if (!body.Read(input.stream.get(), static_cast<int>(input.version))) {
            if (body.name != QLatin1String("before") || !body.joints.empty() || !body.points.empty())
                OracleFailed("body_records", "a refused body record changed the body");
            return false;
        }
        // The second read gets the version that came with the input, so both reads run under the
        // same one.
        CheckWrittenReadsBack("body_records", body, [&input](Body& again, std::FILE* stream) {
            return again.Read(stream, static_cast<int>(input.version));
        });
        return true;
    }
    BodySegment segment;
    const BodySegment before = segment;
    if (!segment.Read(input.stream.get())) {
        if (!SameSegment(segment, before))
            OracleFailed("body_records", "a refused segment record changed the segment");
        return false;
    }
    CheckWrittenReadsBack("body_records", segment,
                          [](BodySegment& again, std::FILE* stream) { return again.Read(stream); });
    return true;
}

void WriteSeeds(std::vector<QByteArray>& seeds)
{
    Body body;
    seeds.push_back(RecordInput(0, 1, WrittenRecord(body)));
    body.name = QStringLiteral("Female_Sample");
    body.joints = {{QStringLiteral("Hips"), Matrix4::Translation(vec3(0.f, 950.f, 0.f))},
                   {QStringLiteral("Neck"), Matrix4::Translation(vec3(0.f, 1380.f, 12.f))}};
    // Lengths run 100, 200, 300 and so on, widths 300, 310, 320, so no two entries of a list are
    // equal.
    for (int i = 0; i < Body::kStandardLengthCount; ++i)
        body.lengths.push_back(100.f * static_cast<float>(i + 1));
    for (int i = 0; i < Body::kStandardWidthCount; ++i)
        body.widths.push_back(300.f + 10.f * static_cast<float>(i));
    body.points = {vec3(1.f, 2.f, 3.f), vec3(-4.f, 5.5f, 6.f), vec3(0.f, 1700.f, 0.f)};
    seeds.push_back(RecordInput(0, 3, WrittenRecord(body)));

    BodySegment segment;
    seeds.push_back(RecordInput(1, 0, WrittenRecord(segment)));
    segment.name = QStringLiteral("LeftForeArm");
    segment.vertices = {0, 1, 2};
    segment.weights = {1.f, 0.5f};
    segment.joint0 = 0;
    segment.joint1 = 1;
    segment.widthIndex = 9;
    seeds.push_back(RecordInput(1, 0, WrittenRecord(segment)));
}

} // namespace
} // namespace BodyRecordsTarget

const Target kBodyRecords = {"body_records", BodyRecordsTarget::Run, BodyRecordsTarget::WriteSeeds};

} // namespace VeliraFuzz
