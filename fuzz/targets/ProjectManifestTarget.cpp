/*
 * Parses the input as a project manifest and checks that whatever Parse accepts keeps its
 * promises: a known version, no more entries than input bytes, and text values that are neither
 * empty nor too long. A refused text ends the run without further checks. The seeds cover the
 * present form through ProjectManifestText and the older layouts as literal text.
 */
#include "FuzzTarget.h"

#include "engine/project/ProjectManifest.h"

#include "support/ProjectArchive.h"

using namespace Velira;

namespace VeliraFuzz {

namespace ProjectManifestTarget {
namespace {

bool Run(const std::uint8_t* data, std::size_t size)
{
    // fromRawData does not copy: the text points into the fuzzer's buffer, which has to outlive
    // it, and no terminating zero is promised behind the last byte.
    const QByteArray text = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    ProjectManifest manifest;
    if (manifest.Parse(text) != ProjectManifest::Status::Read)
        return false;
    if (manifest.version < 1 || manifest.version > ProjectManifest::kNewestVersion)
        OracleFailed("project_manifest", "an accepted manifest has a version no program wrote");
    // Every entry came out of the text: no more entries than bytes, no value longer than allowed.
    if (std::size_t(manifest.avatars.size()) > size || manifest.sceneProps.size() > size)
        OracleFailed("project_manifest", "more entries than the text holds");
    // Gathers the text values in one list so that a single loop can check them. Appending to this
    // copy leaves manifest.avatars as it was. An empty string fails that loop, so an absent field
    // must add no entry here.
    QStringList values = manifest.avatars;
    values << manifest.avatarSize << manifest.pose << manifest.garment << manifest.animation
           << manifest.pointCacheShapeName << manifest.arrangementVolume << manifest.arrangementPoint;
    for (const ProjectManifest::SceneProp& prop : manifest.sceneProps)
        values << prop.path;
    for (const QString& value : values) {
        // The limit counts encoded bytes, not characters: in a UTF-8 locale a value of 10 accented
        // letters can take 20 bytes.
        if (value.isEmpty() || value.toLocal8Bit().size() > ProjectManifest::kMaxTextBytes)
            OracleFailed("project_manifest", "a text value is empty or longer than its field");
    }
    return true;
}

void WriteSeeds(std::vector<QByteArray>& seeds)
{
    // The version 9 form the project writer makes.
    VeliraTest::ProjectManifestText written;
    // The text is taken before any field is filled in, so this seed is the writer's default form.
    seeds.push_back(written.Text());
    written.avatars = {QStringLiteral("scene_0.avt"), QStringLiteral("scene_1.avt")};
    written.garment = QStringLiteral("scene.zpac");
    VeliraTest::ProjectManifestText::Prop prop;
    prop.name = QStringLiteral("chair.obj");
    prop.placement[12] = 250.f;
    // The same prop twice gives the reader a list with more than one entry, and a repeated one.
    written.props = {prop, prop};
    written.animation = QStringLiteral("scene.anm");
    written.pointCacheShapeName = QStringLiteral("PLZ");
    seeds.push_back(written.Text());
    // The older forms, which nothing writes any more, laid out by hand.
    seeds.push_back("body: body.obj\nmotion: walk.mtn\npose: stand.pos\nskn: body.skn\ncloth: dress.pac\n");
    // Version 2 puts one field on each line, writes NULL for an absent value and names two props
    // in one comma-separated value.
    seeds.push_back("OSW File Version: 2\nAvatarModel: /models/body.obj\n"
                    "AvatarModelParameter: 1.000000 0 0 1 2 0 0 0\nAvatarSize: NULL\nAvatarPose: stand.pos\n"
                    "ClothModel: dress.pac\nScenePropModel: a.obj, b.obj\n"
                    "ScenePropModelParameter: 1.000000 0 0 1 2 0 0 0\nAnimation: walk.anm\n"
                    "AnimationParameter: 1.000000 0 1 2 0 0 0 0 30.000000\nPointCacheShapeName: NULL\n");
    // From here on fields end in a mark instead of a line break, and link flags stand before the
    // values they belong to.
    seeds.push_back("OSW File Version: 5|^^|Avatar link: 1|^^|AvatarModel: body.obj|^^|"
                    "AvatarModelParameter: 1.000000 0 0 1 2 0 0 0|^^|AvatarSize link: 1|^^|AvatarSize: size.avs|^^|"
                    "Cloth link: 1|^^|ClothModel: dress.zpac|^^|SceneProp link: 0|^^|ScenePropModel: NULL|^^|"
                    "ScenePropModelParameter: 1.000000 0 0 1 2 0 0 0|^^|Animation link: 1|^^|Animation: NULL|^^|"
                    "AnimationParameter: 1.000000 0 1 2 0 0 0 0 30.000000 1.000000|^^|PointCacheShapeName: NULL|^^|"
                    "Pan link: 1|^^|Pan: body.pan|^^|Arrangement point link: 1|^^|Arrangement point: body.arr|^^|");
    // Version 7 here has no avatar size, pan or arrangement fields, and again lists two props
    // beside a single set of parameters.
    seeds.push_back("OSW File Version: 7|^^|Avatar link: 1|^^|AvatarModel: body.avt|^^|Cloth link: 1|^^|"
                    "ClothModel: dress.zpac|^^|SceneProp link: 0|^^|ScenePropModel: /props/a.obj, /props/b.obj|^^|"
                    "ScenePropModelParameter: 1.000000 0 0 1 2 0 0 0|^^|Animation link: 1|^^|Animation: NULL|^^|"
                    "AnimationParameter: 1.000000 0 1 2 0 0 0 0 30.000000 1.000000|^^|PointCacheShapeName: NULL|^^|");
}

} // namespace
} // namespace ProjectManifestTarget

const Target kProjectManifest = {"project_manifest", ProjectManifestTarget::Run, ProjectManifestTarget::WriteSeeds};

} // namespace VeliraFuzz
