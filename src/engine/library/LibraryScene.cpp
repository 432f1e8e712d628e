// The library's avatar-side records and the derived views of the garment: scene props, the reset
// after an avatar change, the 3D view's camera, and the garment's pieces and graphics.
#include "engine/avatar/Avatar.h"
#include "engine/cloth/ClothController.h"
#include "engine/cloth/trim/ButtonHole.h"
#include "engine/core/Assert.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/library/Library.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/IPatternEditorContext.h"
#include "engine/scene/Transformer3D.h"
#include "engine/scene/camera/Camera.h"

#include <algorithm>
#include <set>

namespace Velira {

void Library::CollectGarmentPatterns(std::vector<Pattern*>& garmentPatterns)
{
    // The editor's pieces in list order, then the cloth's that the editor does not hold: each once,
    // and the same order on every run.
    std::set<Pattern*> listed;
    const auto add = [&](Pattern* piece) {
        if (piece != nullptr && listed.insert(piece).second)
            garmentPatterns.push_back(piece);
    };
    if (const IPatternEditorContext* editor = Services::Get<IPatternEditorContext>())
        for (Pattern* piece : editor->GetPatterns())
            add(piece);
    if (ClothController* cloth = GetClothController())
        for (Pattern* piece : cloth->patterns)
            add(piece);
}

void Library::CollectPrintTextures(std::vector<FabricShape2D*>& graphics)
{
    std::vector<Pattern*> pieces;
    CollectGarmentPatterns(pieces);
    for (Pattern* piece : pieces)
        for (FabricShape2D* graphic : piece->PrintTextures)
            if (graphic != nullptr && dynamic_cast<ButtonHole*>(graphic) == nullptr)
                graphics.push_back(graphic);
}

void Library::RegisterSceneProp(std::uint32_t nodeId, const QString& path)
{
    sceneProps[nodeId] = std::make_unique<SceneProp>();
    FileRecord record;
    record.SetFile(path);
    GetState().scenePropFiles[nodeId] = record;
}

std::uint32_t Library::GetScenePropIdAt(std::int32_t index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= sceneProps.size())
        return 0;
    return std::next(sceneProps.begin(), index)->first;
}

SceneProp* Library::GetSceneProp(std::uint32_t nodeId)
{
    const auto found = sceneProps.find(nodeId);
    return found != sceneProps.end() ? found->second.get() : nullptr;
}

void Library::RemoveAllSceneProps()
{
    GetState().scenePropFiles.clear();
    // A COLLADA prop's motion goes with the nodes it moves: left on the time line, the next seek
    // would move deleted nodes.
    std::set<Transformer3D*> propNodes;
    for (const auto& [id, prop] : sceneProps) {
        std::vector<Transformer3D*> nodes;
        if (prop->rootNode != nullptr)
            prop->rootNode->CollectSubtree(nodes);
        propNodes.insert(nodes.begin(), nodes.end());
    }
    if (!propNodes.empty())
        GetMainTimeLine().RemoveAnimationsMoving(propNodes);
    while (!sceneProps.empty()) {
        const auto first = sceneProps.begin();
        if (Transformer3D* node = first->second->rootNode) {
            first->second->rootNode = nullptr;
            node->DeleteChildrenRecursive();
            node->DetachFromParent();
            delete node;
            PurgeUnreferencedElements(false);
        }
        sceneProps.erase(first);
    }
    // A COLLADA prop's skins go with the joints they move: one left listed would be skinned again
    // over deleted joints by the next COLLADA import.
    PurgeControllers();
}

void Library::ResetAvatarState()
{
    AnimationController& timeLine = GetMainTimeLine();
    const std::size_t held = timeLine.instances.size();
    timeLine.RemoveBodyAnimations();
    timeLine.RemoveCameraAnimations();
    if (timeLine.instances.size() != held) {
        // The range was the removed motions' as much as the rest's: it fits what stays (an empty
        // time line has none, as a new one), and the animation editor shows it.
        if (timeLine.instances.empty()) {
            timeLine.rangeStart = timeLine.rangeEnd = timeLine.currentTime = -1.0f;
        } else {
            timeLine.FitRangeToAnimations();
            timeLine.currentTime = std::clamp(timeLine.currentTime, timeLine.rangeStart, timeLine.rangeEnd);
        }
        if (MainFrameBase* frame = GetMainFrame())
            frame->UpdateTimeline();
    }
    if (IAvatarScene* scene = GetAvatarScene()) {
        // The avatars go once their motions are off the time line.
        scene->CloseAvatars();
        scene->ReleaseAvatarDependents();
        scene->RemoveImportedCameras();
    }
    // What the avatars leave goes after them: the avatar node with the skeleton display it carries,
    // the cut lines, and the display settings, which the next avatar starts from afresh. The files
    // they came from are forgotten, so that the same file loads again; the volumes and points were
    // placed on the bodies that went.
    GetAvatar().ResetAvatar();
    for (const CurrentFile kind : {CurrentFile::ArrangementVolumes, CurrentFile::ArrangementPoints, CurrentFile::Avatar,
                                   CurrentFile::AvatarModelMesh, CurrentFile::AvatarSize, CurrentFile::HairAccessory,
                                   CurrentFile::LeftShoeAccessory, CurrentFile::RightShoeAccessory, CurrentFile::Pose})
        GetCurrentFile(kind).SetFile(QStringLiteral("NULL"));
    ForgetArrangements();
    if (IPatternEditorLink* editor = Services::Get<IPatternEditorLink>())
        editor->RemoveAvatarUndoRecords();
}

Camera* Library::GetCurrentCamera()
{
    const IAvatarScene* scene = GetAvatarScene();
    if (!vlAssert(scene != nullptr))
        return nullptr;
    for (Camera* camera : scene->GetSceneCameras())
        if (camera != nullptr && camera->isActive)
            return camera;
    vlAssert(false);
    return nullptr;
}

} // namespace Velira
