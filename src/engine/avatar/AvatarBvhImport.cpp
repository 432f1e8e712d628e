// Importing a BVH motion capture as the main time line's joint motion, behind an optional
// transition.
#include "engine/avatar/Avatar.h"

#include "engine/avatar/AvatarPose.h"
#include "engine/avatar/CurrentFileRecords.h"
#include "engine/avatar/animation/AnimationController.h"
#include "engine/avatar/animation/ArticulatedBodyAnimation.h"
#include "engine/core/Messages.h"
#include "engine/scene/BvhMotion.h"
#include "engine/scene/Transformer3D.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFileInfo>

#include <algorithm>
#include <memory>

namespace Velira {

bool Avatar::LoadBVH(const QString& path, bool transition, float scale, int xAxis, int yAxis, int zAxis, bool invertX,
                     bool invertY, bool invertZ)
{
    if (avatarNode == nullptr)
        return false;
    const BvhMotion motion(path.toLocal8Bit());
    if (!motion.loaded) {
        ShowMessage(QStringLiteral("Failed to Load BVH!"));
        return false;
    }
    std::map<QString, Transformer3D*> nodes;
    avatarNode->CollectByName(nodes);
    auto animation = std::make_unique<ArticulatedBodyAnimation>(QFileInfo(path).fileName(), motion, scale, xAxis, yAxis,
                                                                zAxis, invertX, invertY, invertZ, nodes);
    // A motion none of whose joints the avatar has would replace the avatar's motion by one that
    // moves nothing: it is refused before anything changes.
    const bool moves =
        std::any_of(animation->channels.begin(), animation->channels.end(),
                    [](const std::unique_ptr<TransformerAnimation>& channel) { return channel->target != nullptr; });
    if (!moves) {
        ShowMessage(
            QStringLiteral("Failed to Load BVH!") + QLatin1Char('\n') +
            QCoreApplication::translate("Avatar", "No joint of the motion has the name of a joint of the avatar."));
        return false;
    }
    ResetSkinHistory();
    AnimationController& timeLine = AnimationController::GetMainTimeLine();
    timeLine.RemoveBodyAnimations();
    timeLine.AddAnimation(animation.release(), 0.0f, true);
    if (transition) {
        timeLine.DelayBodyAnimations(kPoseTransitionLength);
        timeLine.AddAnimation(CreateTransition(kPoseTransitionLength), 0.0f, true);
    }
    timeLine.currentTime = timeLine.rangeStart;
    CurrentFileRecords::Instance().motion.SetFile(path);
    motionImportTransition = transition;
    return true;
}

} // namespace Velira
