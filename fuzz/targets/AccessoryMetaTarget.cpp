/*
 * Feeds raw bytes to the accessory meta reader and checks rules on what it accepts. Refused input
 * ends the run at once; accepted input must keep to the version limit and to plain member names,
 * and must survive a write and a second read. The seeds come from the same writer the round trip
 * uses.
 */
#include "FuzzTarget.h"

#include "engine/project/AccessoryMetaFile.h"

using namespace Velira;

namespace VeliraFuzz {

namespace AccessoryMetaTarget {
namespace {

bool Run(const std::uint8_t* data, std::size_t size)
{
    AccessoryMetaFile meta;
    // fromRawData wraps the buffer without copying, so the array is valid only as long as data is.
    const AccessoryMetaFile::Result result =
        meta.Read(QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (result != AccessoryMetaFile::Result::Read)
        return false;
    if (meta.version > AccessoryMetaFile::kVersion)
        OracleFailed("accessory_meta", "a file of a higher version was read");
    // The loader joins the member names to the extraction folder: they must stay inside it.
    for (const QString& name : {meta.modelName, meta.mappingName, meta.skinTextureName}) {
        // ".." needs its own test because it holds no separator, while "../x.dae" is already
        // caught by the slash.
        if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name == QLatin1String(".."))
            OracleFailed("accessory_meta", "a member name with a folder part was read");
    }
    // What was read writes back to the same bytes.
    AccessoryMetaFile again;
    // The order matters: again is filled by the left operand before the right one writes it out
    // for comparison.
    if (again.Read(meta.Write()) != AccessoryMetaFile::Result::Read || again.Write() != meta.Write())
        OracleFailed("accessory_meta", "a meta file does not read back as written");
    return true;
}

void WriteSeeds(std::vector<QByteArray>& seeds)
{
    AccessoryMetaFile hair;
    hair.category = AccessoryMetaFile::kHair;
    hair.modelName = QStringLiteral("hair.dae");
    hair.avatarIds = {QStringLiteral("ALL")};
    hair.jointCount = 61;
    hair.vertexCount = 12000;
    hair.triangleCount = 23800;
    hair.hasSkinTexture = true;
    hair.skinTextureName = QStringLiteral("skin.png");
    seeds.push_back(hair.Write());

    // Covers what the hair seed leaves at its defaults: an explicit version 0, a mapping and more
    // than one avatar id.
    AccessoryMetaFile shoes;
    shoes.version = 0;
    shoes.category = AccessoryMetaFile::kShoes;
    shoes.modelName = QStringLiteral("shoes.dae");
    shoes.hasMapping = true;
    shoes.mappingName = QStringLiteral("shoes.acc");
    shoes.avatarIds = {QStringLiteral("Kim"), QStringLiteral("Lee")};
    seeds.push_back(shoes.Write());
}

} // namespace
} // namespace AccessoryMetaTarget

const Target kAccessoryMeta = {"accessory_meta", AccessoryMetaTarget::Run, AccessoryMetaTarget::WriteSeeds};

} // namespace VeliraFuzz
