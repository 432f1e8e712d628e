/*
 * Feeds raw bytes to the avatar meta reader and checks the version limit and the member name
 * filter. Reading alone does not refuse an unsuitable member name here; IsSafeMemberName judges it
 * separately, so the check is on names that pass this filter. The seeds combine one file from the
 * current writer with hand-made texts of older versions, whose sets of records differ.
 */
#include "FuzzTarget.h"

#include "engine/project/AvatarMetaFile.h"

using namespace Velira;

namespace VeliraFuzz {

namespace AvatarMetaTarget {
namespace {

bool Run(const std::uint8_t* data, std::size_t size)
{
    AvatarMetaFile meta;
    // The byte array only borrows the buffer, so data must stay valid while it is being read.
    const AvatarMetaFile::Result result =
        meta.Read(QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (result == AvatarMetaFile::Result::Read && meta.version > AvatarMetaFile::kVersion)
        OracleFailed("avatar_meta", "a file of a higher version was read");
    // Runs whatever the result was, so names left by a read that was refused are checked as well.
    for (const QString& name : meta.members) {
        // The loader joins accepted names to the extraction folder: they must stay inside it.
        if (AvatarMetaFile::IsSafeMemberName(name) &&
            (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name == QLatin1String("..")))
            OracleFailed("avatar_meta", "a member name with a folder part passed as safe");
    }
    return result == AvatarMetaFile::Result::Read;
}

void WriteSeeds(std::vector<QByteArray>& seeds)
{
    // The avatar file writer's records, with every member named.
    AvatarMetaFile written;
    written.avatarId = QStringLiteral("Kim");
    written.useOldPose = false;
    written.scale = 10.0f;
    // A permutation with no axis in its own place, so the seed differs from the plain 0, 1, 2
    // order at each position.
    written.axes = {2, 0, 1};
    written.property = {3.0f, 0.8f, 0.05f};
    // Indexed by member number in the loop below: the names must follow the order of the members,
    // and there must be at least MemberCount of them, or the loop reads past the end.
    const char* const names[] = {"body.dae", "hair.zacs", "shoes.zacs", "shoes.zacs", "kim.avs",
                                 "kim.pan",  "kim.arr",   "kim.pos",    "kim.mea",    "kim.tap"};
    for (int member = 0; member < AvatarMetaFile::MemberCount; ++member)
        written.members[std::size_t(member)] = QLatin1String(names[member]);
    seeds.push_back(written.Write());
    // Laid out by hand as older writers wrote them.
    seeds.push_back("Version: 6|^^|AvatarID: Kim|^^|UseOldPose: 0|^^|ExportOBJ: 1|^^|Model: body.obj|^^|"
                    "ModelParameter: 10.000000 1 2 0 1 1 0 1|^^|Property: 3.000000 0.800000 0.050000|^^|"
                    "Size: kim.avs|^^|Pose: kim.pos|^^|ArrangementBV: kim.pan|^^|ArrangementPoint: kim.arr|^^|"
                    "Accessory: 0 hair.zacs|^^|Accessory: 1 shoes.zacs|^^|Accessory: 2 shoes.zacs|^^|"
                    "Measure: kim.mea|^^|AvatarTape: kim.tap|^^|");
    // Compared with the version 6 text, this has no AvatarID and no UseOldPose record, and it
    // writes NULL where a member has no file.
    seeds.push_back("Version: 5|^^|ExportOBJ: 0|^^|Model: body.dae|^^|ModelParameter: 1.000000 0 0 1 2 0 0 0|^^|"
                    "Property: 3.000000 0.800000 0.050000|^^|Size: NULL|^^|Pose: old.pos|^^|ArrangementBV: NULL|^^|"
                    "ArrangementPoint: NULL|^^|Accessory: 0 NULL|^^|Accessory: 1 NULL|^^|Accessory: 2 NULL|^^|"
                    "Measure: NULL|^^|AvatarTape: old.tap|^^|");
    // Version 2 also goes without the ExportOBJ and AvatarTape records, so the reader must cope
    // with their absence.
    seeds.push_back("Version: 2|^^|Model: body.obj|^^|ModelParameter: 1.000000 0 0 1 2 0 0 0|^^|"
                    "Property: 3.000000 0.800000 0.050000|^^|Size: NULL|^^|Pose: NULL|^^|ArrangementBV: NULL|^^|"
                    "ArrangementPoint: NULL|^^|Accessory: 0 NULL|^^|Accessory: 1 NULL|^^|Accessory: 2 NULL|^^|"
                    "Measure: old.mea|^^|");
}

} // namespace
} // namespace AvatarMetaTarget

const Target kAvatarMeta = {"avatar_meta", AvatarMetaTarget::Run, AvatarMetaTarget::WriteSeeds};

} // namespace VeliraFuzz
