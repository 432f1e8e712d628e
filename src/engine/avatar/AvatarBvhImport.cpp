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

#include <QtCore/QFileInfo>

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
    ResetSkinHistory();
    std::map<QString, Transformer3D*> nodes;
    avatarNode->CollectByName(nodes);
    AnimationController& timeLine = AnimationController::GetMainTimeLine();
    timeLine.RemoveBodyAnimations();
    timeLine.AddAnimation(new ArticulatedBodyAnimation(QFileInfo(path).fileName(), motion, scale, xAxis, yAxis, zAxis,
                                                       invertX, invertY, invertZ, nodes),
                          0.0f, true);
    if (transition) {
        timeLine.DelayBodyAnimations(kPoseTransitionLength);
        timeLine.AddAnimation(CreateTransition(kPoseTransitionLength), 0.0f, true);
    }
    timeLine.currentTime = timeLine.rangeStart;
    CurrentFileRecords::Instance().motion.SetFile(path);
    return true;
}

} // namespace Velira
