#include "FuzzTarget.h"

#include "engine/avatar/Measure.h"
#include "engine/avatar/TapeMeasure.h"
#include "engine/core/util/BinaryRecord.h"

using namespace Velira;

namespace VeliraFuzz {

namespace {

constexpr unsigned kReaders = 2; // 0 paths block, 1 tape record (after its kind field)

bool NoPaths(const Measure& measure)
{
    return measure.committedPaths[0].empty() && measure.committedPaths[1].empty();
}

void WriteTape(const TapeMeasure& tape, std::FILE* stream)
{
    tape.WriteBinary(stream);
}

bool ReadTape(TapeMeasure& tape, std::FILE* stream, int version)
{
    std::int32_t kind = 0;
    return BinaryRecord::Read(stream, kind) && tape.Read(stream, version);
}

bool Run(const std::uint8_t* data, std::size_t size)
{
    QuietMessages quiet("measure_records");
    RecordReaderInput input = OpenRecordInput(data, size, kReaders);
    if (!input.stream)
        return false;
    if (input.reader == 0) {
        Measure measure;
        if (!measure.ReadPaths(input.stream.get())) {
            if (!NoPaths(measure))
                OracleFailed("measure_records", "a refused paths block changed the measure");
            return false;
        }
        CheckWrittenReadsBack(
            "measure_records", measure, [](const Measure& m, std::FILE* stream) { m.WriteBinary(stream); },
            [](Measure& again, std::FILE* stream) { return again.ReadPaths(stream); });
        return true;
    }
    const int version = static_cast<int>(input.version);
    TapeMeasure tape;
    const QString before = tape.name;
    if (!tape.Read(input.stream.get(), version)) {
        if (tape.name != before || !tape.controlRecords.empty() || !NoPaths(tape))
            OracleFailed("measure_records", "a refused tape record changed the tape");
        return false;
    }
    CheckWrittenReadsBack("measure_records", tape, WriteTape, [version](TapeMeasure& again, std::FILE* stream) {
        return ReadTape(again, stream, version);
    });
    return true;
}

MeasurePointList SeedPolyline(std::uint32_t firstTriangle, int count)
{
    MeasurePointList list;
    for (int i = 0; i < count; ++i) {
        MeasurePoint point;
        point.triangle = firstTriangle + static_cast<std::uint32_t>(i);
        point.vertices[0] = 3, point.vertices[1] = 4, point.vertices[2] = 5;
        point.weights[0] = 0.2f, point.weights[1] = 0.3f, point.weights[2] = 0.5f;
        point.normal = vec3(0.f, 0.f, 1.f);
        list.points.push_back(point);
    }
    return list;
}

void WriteSeeds(std::vector<QByteArray>& seeds)
{
    Measure measure;
    seeds.push_back(RecordInput(0, 0, Written([&measure](std::FILE* s) { measure.WriteBinary(s); })));
    measure.committedPaths[0].push_back(SeedPolyline(7, 2));
    measure.committedPaths[1].push_back(SeedPolyline(7, 4));
    measure.committedPaths[1].push_back(MeasurePointList());
    seeds.push_back(RecordInput(0, 0, Written([&measure](std::FILE* s) { measure.WriteBinary(s); })));

    TapeMeasure tape;
    tape.measurementType = Measure::kSurface;
    for (std::uint32_t i = 0; i < 3; ++i) {
        TrianglePointRecord record;
        record.triangle = 40 + i;
        record.vertices[0] = 1, record.vertices[1] = 2, record.vertices[2] = 3;
        record.weights[0] = 0.5f, record.weights[1] = 0.25f, record.weights[2] = 0.25f;
        tape.controlRecords.push_back(record);
    }
    tape.committedPaths[0].push_back(SeedPolyline(40, 2));
    tape.committedPaths[1].push_back(SeedPolyline(40, 5));
    const QByteArray written = Written([&tape](std::FILE* s) { WriteTape(tape, s); });
    // The reader starts after the kind field.
    seeds.push_back(RecordInput(1, 1, written.mid(4)));
    seeds.push_back(RecordInput(1, 2, written.mid(4)));
}

} // namespace

const Target kMeasureRecords = {"measure_records", Run, WriteSeeds};

} // namespace VeliraFuzz
