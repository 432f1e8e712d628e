#include "FuzzTarget.h"

#include "engine/avatar/Avatar.h"
#include "engine/avatar/AvatarRoot.h"
#include "engine/avatar/animation/AnimationController.h"
#include "engine/core/FileInfoHeader.h"
#include "engine/core/util/Archives.h"
#include "engine/library/Library.h"
#include "engine/project/AccessoryMetaFile.h"
#include "engine/project/ProjectTestScene.h"
#include "engine/scene/Transformer3D.h"
#include "support/AccessoryModel.h"
#include "support/ColladaStrip.h"

#include <set>

using namespace Velira;

namespace VeliraFuzz {

namespace AccessoryFileTarget {
namespace {

constexpr const char* kTarget = "accessory_file";

// The accessory nodes hanging anywhere below the node.
std::size_t AttachedBelow(Transformer3D& node)
{
    std::vector<Transformer3D*> nodes;
    node.CollectSubtree(nodes);
    std::size_t attached = 0;
    for (const Transformer3D* below : nodes)
        attached += below != &node && below->attached ? 1 : 0;
    return attached;
}

// The input is a whole accessory file (".zacs"), loaded as File > Open loads it onto an avatar that
// has a head joint: the container, the archive, the meta file, the model and the mapping it names.
// A refused file attaches nothing to the avatar.
bool Run(const std::uint8_t* data, std::size_t size)
{
    const QuietMessages quiet(kTarget);
    const QString folder = FreshWorkFolder();
    const QString path = folder + QStringLiteral("fuzz.zacs");
    QByteArray avatarModel = VeliraTest::ColladaStrip();
    avatarModel.replace("\"Tip\"", "\"Head\"");
    avatarModel.replace("Root Tip", "Root Head");
    const QString avatarPath = folder + QStringLiteral("avatar.dae");
    if (!WriteBytes(path, data, size) || !WriteBytes(avatarPath, avatarModel))
        return false;
    SceneGraphTest::ProjectLibraryState libraryState;
    SceneGraphTest::WindowlessScene scene;
    bool loaded = false;
    if (scene.ImportAvatar(avatarPath, 1.f, false, 0, 1, 2, false, false, false, 3.f, 0.8f, 0.05f, false, QString(),
                           false, true)) {
        AvatarRoot* avatar = Avatar::Instance().GetCurrentAvatarRoot();
        loaded = scene.LoadAccessory(path, 1.f, false, 0, 1, 2, false, false, false);
        if (!loaded && avatar != nullptr && AttachedBelow(*avatar) != 0)
            OracleFailed(kTarget, "a refused accessory file attached something to the avatar");
    } else {
        OracleFailed(kTarget, "the avatar with a head joint does not import");
    }
    for (AvatarRoot* root : SceneGraphTest::AvatarRoots())
        scene.DeleteAvatar(root);
    AnimationController::GetMainTimeLine().ClearAnimations();
    return loaded;
}

// An accessory file as the accessory maker packs it: a hair model with its meta file, zipped flat
// into the accessory container.
void WriteSeeds(std::vector<QByteArray>& seeds)
{
    const QString folder = FreshWorkFolder();
    const AccessoryMetaFile meta = VeliraTest::HairAccessoryMeta();
    const QByteArray model = VeliraTest::AccessoryModel("VL_Hair");
    const QByteArray metaText = meta.Write();
    const QString modelPath = folder + meta.modelName;
    const QString metaPath = folder + QStringLiteral("hair.amf");
    const QString containerPath = folder + QStringLiteral("hair.zacs");
    if (!WriteBytes(modelPath, model) || !WriteBytes(metaPath, metaText))
        return;
    FileInfoHeader header(containerPath, FileInfoHeader::AccessQtFile, FileKindNumber::ZACS, QStringLiteral("w"));
    if (ZipFiles(containerPath, std::set<QString>{modelPath, metaPath}) && header.TakeContentFromFile(containerPath) &&
        header.Write())
        seeds.push_back(ReadBytes(containerPath));
}

} // namespace
} // namespace AccessoryFileTarget

const Target kAccessoryFile = {AccessoryFileTarget::kTarget, AccessoryFileTarget::Run, AccessoryFileTarget::WriteSeeds};

} // namespace VeliraFuzz
