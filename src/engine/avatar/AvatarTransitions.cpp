// The transition that carries the avatar into a motion or pose, and the refreshes of the skinned
// bodies after the skeleton jumped to a new pose.
#include "engine/avatar/Avatar.h"

#include "engine/avatar/SkinController.h"
#include "engine/avatar/animation/AnimationController.h"
#include "engine/avatar/animation/ArticulatedBodyAnimation.h"
#include "engine/scene/Transformer3D.h"

#include <set>

namespace Velira {

namespace AvatarTransitionsDetail {

// The step the collision surface is recomputed with; its velocities are reset to zero anyway.
constexpr float kRefreshStep = 0.0333f;

} // namespace AvatarTransitionsDetail

ArticulatedBodyAnimation* Avatar::CreateTransition(float length)
{
    if (avatarNode == nullptr)
        return nullptr;
    AnimationController& timeLine = AnimationController::GetMainTimeLine();
    std::set<Transformer3D*> targets;
    timeLine.CollectTargets(targets);
    timeLine.PrepareTargets();
    std::vector<Transformer3D*> joints;
    std::vector<Matrix4> matrices;
    joints.reserve(targets.size());
    matrices.reserve(targets.size());
    for (Transformer3D* joint : targets) {
        joints.push_back(joint);
        matrices.push_back(joint->TakeAnimatedLocal());
    }
    return new ArticulatedBodyAnimation(QStringLiteral("Transition"), joints, matrices, length);
}

std::vector<SkinController*> Avatar::CollectSkinControllers() const
{
    std::vector<SkinController*> controllers;
    if (avatarNode != nullptr)
        avatarNode->CollectControllers(controllers);
    return controllers;
}

void Avatar::ResetSkinHistory()
{
    for (SkinController* controller : CollectSkinControllers()) {
        controller->dirty = true;
        // A body outside the collision has no surface to reset.
        controller->Advance(true, AvatarTransitionsDetail::kRefreshStep);
    }
}

void Avatar::RefreshSkinning()
{
    for (SkinController* controller : CollectSkinControllers()) {
        controller->UpdateSkinning(true, AvatarTransitionsDetail::kRefreshStep);
        controller->Advance(true, AvatarTransitionsDetail::kRefreshStep);
    }
}

} // namespace Velira
