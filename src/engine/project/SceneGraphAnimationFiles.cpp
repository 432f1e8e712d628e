// Animation files on the main time line, and pose files applied to the avatar they belong to.
#include "engine/avatar/Avatar.h"
#include "engine/avatar/AvatarPose.h"
#include "engine/avatar/AvatarRoot.h"
#include "engine/avatar/CurrentFileRecords.h"
#include "engine/avatar/animation/AnimationController.h"
#include "engine/avatar/animation/ArticulatedBodyAnimation.h"
#include "engine/cloth/ClothController.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/MessageGathering.h"
#include "engine/core/Messages.h"
#include "engine/core/VLProgressManager.h"
#include "engine/library/Library.h"
#include "engine/project/SceneGraph.h"
#include "engine/project/SceneGraphText.h"
#include "engine/scene/camera/Camera.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFileInfo>

#include <map>

namespace Velira {

namespace SceneGraphAnimationDetail {

void CopyPlayback(const AnimationControllerStatus& from, AnimationControllerStatus& to)
{
    to.loop = from.loop;
    to.realTimePlayback = from.realTimePlayback;
    to.playbackSpeed = from.playbackSpeed;
    to.frameRate = from.frameRate;
}

// Empties the time line and puts it back to its start, keeping its playback settings.
void ResetKeepingPlayback(AnimationController& timeLine)
{
    timeLine.ClearAnimations();
    AnimationControllerStatus playback;
    CopyPlayback(timeLine, playback);
    timeLine.ResetTimeLine();
    CopyPlayback(playback, timeLine);
}

} // namespace SceneGraphAnimationDetail

using namespace SceneGraphAnimationDetail;

bool SceneGraph::CheckAnimationFile(const QString& path, QString& refusal)
{
    refusal.clear();
    MessageGathering gathered(MessageGathering::Questions::AnsweredYes);
    const CurrentFileRecords records = CurrentFileRecords::Instance();
    std::map<QString, Transformer3D*> nodes;
    if (Transformer3D* avatarNode = Avatar::Instance().GetAvatarNode())
        avatarNode->CollectByName(nodes);
    AnimationController loaded;
    const bool read = loaded.LoadTimeLine(path, nodes);
    CurrentFileRecords::Instance() = records;
    if (!read)
        refusal = gathered.IsEmpty()
                      ? SceneGraphText(QT_TRANSLATE_NOOP("SceneGraph", "Failed to load. Corrupted file."))
                      : gathered.Joined();
    gathered.Drop();
    return read;
}

bool SceneGraph::LoadAnimation(const QString& path, bool fitRangeToCloth, bool /*spare*/)
{
    VLProgressManager::SetProgress(SceneGraphText(QT_TRANSLATE_NOOP("SceneGraph", "Loading Animation")), 1);
    AnimationController& mainTimeLine = Library::GetMainTimeLine();
    std::map<QString, Transformer3D*> nodes;
    if (Transformer3D* avatarNode = Avatar::Instance().GetAvatarNode())
        avatarNode->CollectByName(nodes);

    // The file is read onto a time line of its own first, so that a file that cannot be read
    // leaves the animations in the scene as they were.
    AnimationController loaded;
    CopyPlayback(mainTimeLine, loaded);
    if (!loaded.LoadTimeLine(path, nodes)) {
        VLProgressManager::SetProgress(SceneGraphText(QT_TRANSLATE_NOOP("SceneGraph", "Complete")), 100);
        return false;
    }

    ResetKeepingPlayback(mainTimeLine);
    // The animations change hands: the loaded time line owns them until here.
    mainTimeLine.instances = std::move(loaded.instances);
    loaded.instances.clear();
    mainTimeLine.rangeStart = loaded.rangeStart;
    mainTimeLine.rangeEnd = loaded.rangeEnd;
    mainTimeLine.currentTime = loaded.currentTime;
    mainTimeLine.frameRate = loaded.frameRate;
    mainTimeLine.SetTime(AnimationController::AllAnimations, mainTimeLine.currentTime,
                         mainTimeLine.frameRate > 0 ? 1.0f / static_cast<float>(mainTimeLine.frameRate) : 0.0f);

    if (fitRangeToCloth && mainTimeLine.HasClothAnimation()) {
        mainTimeLine.rangeStart = mainTimeLine.GetClothAnimationStartTime();
        mainTimeLine.rangeEnd = mainTimeLine.GetClothAnimationEndTime();
    }
    VLProgressManager::SetProgress(SceneGraphText(QT_TRANSLATE_NOOP("SceneGraph", "Loading Animation")), 98);
    if (currentCamera != nullptr)
        currentCamera->SetFrontView(3000.f);
    RefreshEditorAvatarDisplay();
    VLProgressManager::SetProgress(SceneGraphText(QT_TRANSLATE_NOOP("SceneGraph", "Complete")), 100);
    return true;
}

bool SceneGraph::SaveAnimation(const QString& path, bool whole)
{
    VLProgressManager::SetProgress(SceneGraphText(QT_TRANSLATE_NOOP("SceneGraph", "Saving Animation")), 1);
    Library::GetMainTimeLine().SaveTimeLine(path, whole);
    // The writer removes a file it could not finish.
    return QFileInfo::exists(path);
}

bool SceneGraph::ApplyPoseFile(const QString& path, int poseOption, bool askHow, bool useCurrentAvatar,
                               bool /*poseFlag*/, bool savedWithGarment)
{
    Avatar& avatar = Avatar::Instance();
    if (avatar.GetAvatarNode() == nullptr)
        return false;
    const int version = avatar.GetPoseFileVersion(path);
    if (version < 0) {
        // A file that is no pose, or a pose cut short, is refused in words as the reader refuses
        // one it cannot take; a pose a garment names that has gone since stays quiet.
        if (QFileInfo::exists(path))
            ShowMessage(QCoreApplication::translate("Avatar", "Failed to load. Corrupted file."));
        return false;
    }
    // Only files of the version written today name their avatar: older ones go on the current one,
    // whose load refuses a file of a later version in words.
    bool cancelled = false;
    AvatarRoot* target = version != kPoseFileVersion || useCurrentAvatar
                             ? avatar.GetCurrentAvatarRoot()
                             : avatar.FindAvatarRootForPoseFile(path, &cancelled);
    if (target == nullptr) {
        // The user who cancelled the choice among several matching avatars knows why nothing came.
        if (!cancelled)
            ShowMessage(SceneGraphText(QT_TRANSLATE_NOOP("SceneGraph", "No matching Avatar.")));
        return false;
    }
    int poseType = 0;
    // A garment's cloth lies where the body stood when it was saved, a walk's root joint far from
    // its rest among the rest: the avatar's own joint places (rotations only) would leave the cloth
    // hanging where the body no longer stands. On a skeleton it fits, that pose goes on whole.
    if (savedWithGarment && avatar.IsPoseCompatible(path, target))
        askHow = false;
    if (askHow) {
        // A file the reader refuses is refused once, before any question how it goes on.
        if (!avatar.ReadsAsPose(path, target))
            return false;
        if (MainFrameBase* mainFrame = Library::GetMainFrame()) {
            poseType = mainFrame->AskPoseType(path, target, false);
            if (poseType > 1)
                return false;
        }
    }
    ArticulatedBodyAnimation* transition = avatar.LoadPose(path, target, poseOption != 0, poseType);
    // Posed at once, the pose returns nothing to tell by: a file read as far as its version and
    // its avatar counts as applied. A transition asked for and not made is a failure.
    if (transition == nullptr)
        return poseOption == 0;

    // The garment follows the avatar into the pose in the simulation.
    AnimationController& mainTimeLine = Library::GetMainTimeLine();
    ResetKeepingPlayback(mainTimeLine);
    mainTimeLine.loop = false;
    mainTimeLine.AddAnimation(transition, 0.f, true);
    mainTimeLine.currentTime = mainTimeLine.rangeStart;
    SynchronizeWith3D(1);
    if (ClothController* cloth = Library::GetClothController())
        cloth->SetActive(true);
    return true;
}

} // namespace Velira
