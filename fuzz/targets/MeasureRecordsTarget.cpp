/*
 * Turns fuzzer bytes into measure and avatar tape records and checks that a refused input leaves
 * its target as it was. Run splits the input into a reader number, a version and a stream, then
 * hands the stream to the chosen reader. Accepted single records and record lists are also written
 * out, read again and compared; whole files get only the check on refusal. Whole files go through
 * the shared Avatar instance, so FuzzAvatar resets it before and after each of those runs.
 * WriteSeeds builds valid inputs for the same seven readers.
 */
#include "FuzzTarget.h"

#include "engine/avatar/Avatar.h"
#include "engine/avatar/AvatarRoot.h"
#include "engine/avatar/CircumAvatarTape.h"
#include "engine/avatar/HeightMeasure.h"
#include "engine/avatar/LinearAvatarTape.h"
#include "engine/avatar/Measure.h"
#include "engine/avatar/TapeMeasure.h"
#include "engine/core/FileInfoHeader.h"
#include "engine/core/util/BinaryRecord.h"

#include <QtCore/QDir>

using namespace Velira;

namespace VeliraFuzz {

namespace MeasureRecordsTarget {
namespace {

// 0 paths block; after their kind field: 1 tape, 2 circumference, 3 height record; the records
// part of 4 a measure file and 5 an avatar tape file; 6 a whole measure file or (odd version) avatar
// tape file.
constexpr unsigned kReaders = 7;
// Used both for the root that FuzzAvatar sets up and for the root whose files WriteSeeds saves, so
// the two carry the same id.
constexpr const char* kAvatarId = "FuzzAvatar";
// RunFileRecords reads its own output back under this version, whatever version the input was read
// with.
constexpr int kWrittenVersion = 4;

// Holds for a measure with nothing in either path list, the state that a refused read has to leave
// behind.
bool NoPaths(const Measure& measure)
{
    return measure.committedPaths[0].empty() && measure.committedPaths[1].empty();
}

// Gives the member call the plain function form that CheckWrittenReadsBack takes as its writer.
void WriteTape(const TapeMeasure& tape, std::FILE* stream)
{
    tape.WriteBinary(stream);
}

// WriteBinary puts a 32-bit kind in front of the record and Read starts behind it, so the kind is
// consumed first. Its value is not compared with anything; a stream too short for it fails before
// the tape is touched.
bool ReadTape(TapeMeasure& tape, std::FILE* stream, int version)
{
    std::int32_t kind = 0;
    return BinaryRecord::Read(stream, kind) && tape.Read(stream, version);
}

// The counterpart of ReadTape for circumference and height measures: skips the kind field, then
// reads the record.
template <class Kind>
bool ReadKind(Kind& measure, std::FILE* stream, int version)
{
    std::int32_t kind = 0;
    return BinaryRecord::Read(stream, kind) && measure.Read(stream, version);
}

// A circumference or height record: a refused one changes nothing, an accepted one is written back
// and read again to the same bytes.
template <class Kind>
bool RunRecord(std::FILE* stream, int version, bool (*unchanged)(const Kind&))
{
    // Starts from a default measure, so the unchanged callback can compare against default values
    // instead of a saved copy.
    Kind measure;
    if (!measure.Read(stream, version)) {
        if (!unchanged(measure) || !NoPaths(measure))
            OracleFailed("measure_records", "a refused measure record changed the measure");
        return false;
    }
    // The second read uses the input's version, not kWrittenVersion, so the lambda has to capture
    // it.
    CheckWrittenReadsBack(
        "measure_records", measure, [](const Kind& m, std::FILE* out) { m.WriteBinary(out); },
        [version](Kind& again, std::FILE* in) { return ReadKind(again, in, version); });
    return true;
}

// Lays out a 32-bit count and then the records in list order, each with its kind field. An empty
// list gives just a count of zero.
void WriteRecords(const ElementVector<Measure*>& list, std::FILE* stream)
{
    BinaryRecord::Write(stream, static_cast<std::int32_t>(list.size()));
    for (const Measure* measure : list)
        measure->WriteBinary(stream);
}

// The records part of a measure or avatar tape file, read by an avatar root without a body.
bool RunFileRecords(std::FILE* stream, int version, bool avatarTapes)
{
    const auto read = [avatarTapes](AvatarRoot& root, std::FILE* in, int fileVersion) {
        return avatarTapes ? root.ReadAvatarTapes(in, fileVersion) : root.ReadMeasures(in, fileVersion, false);
    };
    // The explicit reference return type matters: without it the lambda would return a copy of the
    // whole list.
    const auto list = [avatarTapes](const AvatarRoot& root) -> const ElementVector<Measure*>& {
        return avatarTapes ? root.avatarTapes : root.measures;
    };
    AvatarRoot root;
    if (!read(root, stream, version)) {
        // All four lists are checked whichever kind was read, so a record left in the other kind's
        // list, or in an owning list alone, is noticed too.
        if (!root.measures.empty() || !root.avatarTapes.empty() || !root.ownedMeasures.empty() ||
            !root.ownedAvatarTapes.empty())
            OracleFailed("measure_records", "a refused file changed the avatar's lists");
        return false;
    }
    // The comparison is between two written forms, not with the input. A list accepted as version
    // 2 is written here, read as version 4 into a second root and written again; the two byte
    // arrays must match.
    const QByteArray written = Written([&](std::FILE* out) { WriteRecords(list(root), out); });
    AvatarRoot again;
    File in = StreamOver(written);
    // The writers write every record whole, as the current version reads it.
    if (!read(again, in.get(), kWrittenVersion) ||
        Written([&](std::FILE* out) { WriteRecords(list(again), out); }) != written)
        OracleFailed("measure_records", "the records of an accepted file do not read back the same");
    return true;
}

// The program's avatar with one avatar root, for the whole-file reader.
struct FuzzAvatar
{
    FuzzAvatar()
    {
        // The avatar is one shared instance, so whatever an earlier run left is dropped before the
        // new node goes in.
        Avatar::Instance().ResetAvatar();
        auto* node = new Transformer3D;
        Avatar::Instance().SetAvatarNode(node);
        // Nothing in this struct deletes the node or the root; the destructor only resets the
        // avatar. The root member is a plain pointer for looking at the lists after a load.
        root = new AvatarRoot(QString::fromLatin1(kAvatarId));
        root->avatarId = QString::fromLatin1(kAvatarId);
        node->AddChild(root);
    }
    ~FuzzAvatar() { Avatar::Instance().ResetAvatar(); }
    // A copy would reset the shared avatar a second time when destroyed, while the first object
    // might still be in use.
    FuzzAvatar(const FuzzAvatar&) = delete;
    FuzzAvatar& operator=(const FuzzAvatar&) = delete;

    AvatarRoot* root = nullptr;
};

bool RunWholeFile(const std::uint8_t* data, std::size_t size, bool avatarTapes)
{
    // The loaders take a path rather than a stream, so the bytes go to disk first. If that fails
    // the input counts as refused and no avatar is set up.
    const QString path = FreshWorkFolder() + QStringLiteral("/input");
    if (!WriteBytes(path, data, size))
        return false;
    // Has to outlive the check on the lists below, since its destructor resets the avatar that
    // holds the root.
    FuzzAvatar avatar;
    const bool loaded =
        avatarTapes ? Avatar::Instance().LoadAvatarTapes(path) : Avatar::Instance().LoadMeasures(path, false);
    if (!loaded && (!avatar.root->measures.empty() || !avatar.root->avatarTapes.empty()))
        OracleFailed("measure_records", "a refused file changed the avatar's lists");
    return loaded;
}

bool Run(const std::uint8_t* data, std::size_t size)
{
    QuietMessages quiet("measure_records");
    RecordReaderInput input = OpenRecordInput(data, size, kReaders);
    if (!input.stream)
        return false;
    // The paths block is the one reader that takes no version, so it is handled before the version
    // is used.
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
    switch (input.reader) {
    case 2:
        return RunRecord<CircumMeasure>(input.stream.get(), version, [](const CircumMeasure& girth) {
            // The values a default CircumMeasure is expected to have; together with NoPaths they
            // stand for an untouched measure.
            return girth.pickRecords[0].triangle == 0 && girth.measurementType == Measure::kBasic;
        });
    case 3:
        return RunRecord<HeightMeasure>(input.stream.get(), version,
                                        [](const HeightMeasure& height) { return height.level == 0.0f; });
    case 4:
    case 5:
        return RunFileRecords(input.stream.get(), version, input.reader == 5);
    case 6:
        // Skips the three leading bytes, as the file loader needs the file's own content. The
        // lowest version bit picks the format: 0 loads measures, 1 loads avatar tapes.
        return RunWholeFile(data + 3, size - 3, (input.version & 1) != 0);
    // Reader 1, the tape record, has no case of its own and goes on to the code below the switch.
    default:
        break;
    }
    TapeMeasure tape;
    // Kept so that a refused read can be compared with whatever name a new tape starts with.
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

// Makes count points on consecutive triangles: SeedPolyline(40, 3) gives 40, 41 and 42. The corner
// weights add up to 1, and a count of zero gives an empty list.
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
    // An empty polyline inside a filled list, so the seeds also cover a point count of zero.
    measure.committedPaths[1].push_back(MeasurePointList());
    seeds.push_back(RecordInput(0, 0, Written([&measure](std::FILE* s) { measure.WriteBinary(s); })));

    TapeMeasure tape;
    tape.measurementType = Measure::kSurface;
    // Gives triangles 40, 41 and 42. The circumference seed copies all three records and the
    // height seed the first, so these must be filled before them.
    for (std::uint32_t i = 0; i < 3; ++i) {
        TrianglePointRecord record;
        record.triangle = 40 + i;
        record.vertices[0] = 1, record.vertices[1] = 2, record.vertices[2] = 3;
        record.weights[0] = 0.5f, record.weights[1] = 0.25f, record.weights[2] = 0.25f;
        tape.controlRecords.push_back(record);
    }
    tape.committedPaths[0].push_back(SeedPolyline(40, 2));
    tape.committedPaths[1].push_back(SeedPolyline(40, 5));
    // The leading kind takes four bytes, which is why mid(4) is what the record readers get.
    const QByteArray written = Written([&tape](std::FILE* s) { WriteTape(tape, s); });
    // The reader starts after the kind field.
    seeds.push_back(RecordInput(1, 1, written.mid(4)));
    seeds.push_back(RecordInput(1, 2, written.mid(4)));

    CircumMeasure girth;
    girth.measurementType = Measure::kSurface;
    for (std::uint32_t i = 0; i < 3; ++i)
        girth.pickRecords[i] = tape.controlRecords[i];
    girth.planeNormal = vec3(0.f, 1.f, 0.f);
    girth.committedPaths[0].push_back(SeedPolyline(40, 3));
    girth.committedPaths[1].push_back(SeedPolyline(40, 6));
    HeightMeasure height;
    height.level = 250.0f;
    height.baseRecord = tape.controlRecords[0];
    height.committedPaths[0].push_back(MeasurePointList());
    height.committedPaths[1].push_back(SeedPolyline(40, 2));
    for (const unsigned version : {1u, 2u, 4u}) {
        seeds.push_back(RecordInput(2, version, Written([&girth](std::FILE* s) { girth.WriteBinary(s); }).mid(4)));
        seeds.push_back(RecordInput(3, version, Written([&height](std::FILE* s) { height.WriteBinary(s); }).mid(4)));
    }

    // The records parts and the whole files, as the avatar root writes them.
    AvatarRoot root;
    root.avatarId = QString::fromLatin1(kAvatarId);
    for (Measure* made :
         {static_cast<Measure*>(new TapeMeasure(tape)), static_cast<Measure*>(new CircumMeasure(girth)),
          static_cast<Measure*>(new HeightMeasure(height))}) {
        // The same pointer goes into both lists, the one that is written and the owning one.
        root.measures.push_back(made);
        root.ownedMeasures.push_back(made);
    }
    auto* linear = new LinearAvatarTape;
    linear->CopyFrom(tape);
    auto* round = new CircumAvatarTape;
    round->CopyFrom(girth);
    for (Measure* avatarTape : {static_cast<Measure*>(linear), static_cast<Measure*>(round)}) {
        root.avatarTapes.push_back(avatarTape);
        root.ownedAvatarTapes.push_back(avatarTape);
    }
    // Records are written whole, as files from version 2 on hold them.
    for (const unsigned version : {2u, 4u}) {
        seeds.push_back(RecordInput(4, version, Written([&root](std::FILE* s) { WriteRecords(root.measures, s); })));
        seeds.push_back(RecordInput(5, version, Written([&root](std::FILE* s) { WriteRecords(root.avatarTapes, s); })));
    }
    const QString folder = FreshWorkFolder();
    root.SaveMeasures(folder + QStringLiteral("/seed.mea"));
    root.SaveAvatarTapes(folder + QStringLiteral("/seed.tap"));
    // The version byte serves only as the format choice here: 0 for the measure file, 1 for the
    // avatar tape file.
    seeds.push_back(RecordInput(6, 0, ReadBytes(folder + QStringLiteral("/seed.mea"))));
    seeds.push_back(RecordInput(6, 1, ReadBytes(folder + QStringLiteral("/seed.tap"))));
    // A hand-made file with a version 2 text header directly followed by the binary records,
    // beside the files that the root saves itself.
    const QByteArray oldFile =
        QByteArrayLiteral("version:2|^^|") + Written([&root](std::FILE* s) { WriteRecords(root.measures, s); });
    seeds.push_back(RecordInput(6, 0, oldFile));
}

} // namespace
} // namespace MeasureRecordsTarget

const Target kMeasureRecords = {"measure_records", MeasureRecordsTarget::Run, MeasureRecordsTarget::WriteSeeds};

} // namespace VeliraFuzz
