#include "FuzzTarget.h"

#include "engine/scene/arrange/Arrangement.h"
#include "engine/scene/arrange/Pan.h"

#include <cstring>

using namespace Velira;

namespace VeliraFuzz {

namespace ArrangementRecordsTarget {
namespace {

const char* const kTarget = "arrangement_records";
constexpr unsigned kPanFileVersion = 3;
constexpr unsigned kGarmentVersion = 261;

enum Reader : unsigned
{
    VolumeRecord, // Pan::Read: text for versions 1 and 2, binary above
    PointRecord,  // Arrangement::Read: text below version 50, binary from it
    ReaderCount,
};

// Two joints of an avatar for volumes that name them: a thigh from the hips down to the knee.
struct Joints
{
    Joints()
    {
        hips.world = Matrix4::Translation(vec3(0.f, 900.f, 0.f));
        knee.world = Matrix4::Translation(vec3(30.f, 480.f, 10.f));
        byName = {{QStringLiteral("Hips"), &hips}, {QStringLiteral("Knee"), &knee}};
    }
    Transformer3D hips;
    Transformer3D knee;
    std::map<QString, Transformer3D*> byName;
};

bool ReadVolume(std::FILE* stream, unsigned version, const Joints& joints)
{
    Pan volume;
    if (!volume.Read(stream, static_cast<int>(version), joints.byName))
        return false;
    // Where pieces are laid: surface points and frames around the band read.
    const float perimeter = volume.GetPerimeter();
    for (const float u : {0.f, 0.3f * perimeter, -1.7f * perimeter})
        (void)volume.GetSurfacePoint(u, 0.25f * volume.height, 0.f);
    (void)volume.GetSurfaceFrame(0.5f * perimeter, 0.f);
    CheckWrittenReadsBack(
        kTarget, volume, [&joints](Pan& again, std::FILE* s) { return again.Read(s, kPanFileVersion, joints.byName); });
    return true;
}

bool ReadPoint(std::FILE* stream, unsigned version)
{
    Arrangement point;
    if (!point.Read(stream, static_cast<int>(version)))
        return false;
    CheckWrittenReadsBack(kTarget, point,
                          [](Arrangement& again, std::FILE* s) { return again.Read(s, kGarmentVersion); });
    return true;
}

bool Run(const std::uint8_t* data, std::size_t size)
{
    RecordReaderInput input = OpenRecordInput(data, size, ReaderCount);
    if (!input.stream)
        return false;
    const QuietMessages quiet(kTarget);
    if (input.reader == VolumeRecord) {
        static const Joints joints;
        return ReadVolume(input.stream.get(), input.version, joints);
    }
    return ReadPoint(input.stream.get(), input.version);
}

void WriteSeeds(std::vector<QByteArray>& seeds)
{
    Pan volume;
    volume.name = QStringLiteral("Thigh");
    volume.jointName0 = QStringLiteral("Hips");
    volume.jointName1 = QStringLiteral("Knee");
    volume.userOffset = Matrix4::Translation(vec3(0.f, 20.f, 5.f));
    volume.height = 420.f;
    volume.radiusX = 80.f;
    volume.radiusY = 65.f;
    seeds.push_back(RecordInput(VolumeRecord, kPanFileVersion, WrittenRecord(volume)));
    Pan unattached;
    unattached.name = QStringLiteral("Arm");
    seeds.push_back(RecordInput(VolumeRecord, kPanFileVersion, WrittenRecord(unattached)));
    // Nothing writes the text volume records of versions 1 and 2 any more: quoted names, two
    // matrices, then the reserved number, height, radii and the reserved factor; version 1 ends
    // with a number, version 2 with the record terminator.
    const QByteArray text = "\"Thigh\" \"Hips\" \"Knee\"\n1 0 0 0 0 1 0 0 0 0 1 0 0 20 5 1 "
                            "1 0 0 0 0 1 0 0 0 0 1 0 0 700 0 1 \n0 420 80 65 1";
    seeds.push_back(RecordInput(VolumeRecord, 1, text + " 0\n"));
    seeds.push_back(RecordInput(VolumeRecord, 2, text + "\n|^^|\n"));

    Arrangement point;
    point.name = QStringLiteral("Front");
    point.volumeName = QStringLiteral("Thigh");
    point.arrangementType = Arrangement::Flat;
    point.positionX = 0.25f;
    point.positionY = -0.125f;
    point.offset = 12.5f;
    point.orientation = 90.f;
    point.upDownReverse = true;
    point.wrapDirection = 2;
    const QByteArray binary = WrittenRecord(point);
    seeds.push_back(RecordInput(PointRecord, kGarmentVersion, binary));
    // Versions 50 to 87 end before the wrap direction, the writer's last four bytes.
    seeds.push_back(RecordInput(PointRecord, 87, binary.left(binary.size() - 4)));
    // Nothing writes the text points any more: quoted names, type, positions, offset and
    // orientation, from version 40 the two mirror flags.
    seeds.push_back(RecordInput(PointRecord, 39, "\"Front\" \"Thigh\" 0 0.25 -0.125 12.5 90\n"));
    seeds.push_back(RecordInput(PointRecord, 45, "\"Front\" \"Thigh\" 1 0.25 -0.125 12.5 90 1 0\n"));
}

} // namespace
} // namespace ArrangementRecordsTarget

const Target kArrangementRecords = {"arrangement_records", ArrangementRecordsTarget::Run,
                                    ArrangementRecordsTarget::WriteSeeds};

} // namespace VeliraFuzz
