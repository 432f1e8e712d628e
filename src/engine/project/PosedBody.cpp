#include "engine/project/PosedBody.h"

#include "engine/avatar/Avatar.h"
#include "engine/avatar/animation/AnimationController.h"
#include "engine/avatar/animation/ArticulatedBodyAnimation.h"
#include "engine/core/ElementType.h"
#include "engine/library/Library.h"
#include "engine/scene/Transformer3D.h"

#include <set>

namespace Velira {

PosedBody::PosedBody()
{
    AnimationController& timeLine = Library::GetMainTimeLine();
    if (!timeLine.HasJointMotion())
        return;
    std::set<Transformer3D*> targets;
    timeLine.CollectTargets(targets);
    for (Transformer3D* joint : targets)
        kept.emplace_back(joint, joint->local);
}

PosedBody::~PosedBody()
{
    if (kept.empty())
        return;
    for (const auto& [joint, local] : kept)
        joint->SetLocalTransform(local);
    Skin(0.f);
    // The body's next step starts from where it stands, not from the last frame written.
    Library::GetAvatar().ResetSkinHistory();
}

void PosedBody::PoseAt(float t, float step)
{
    if (kept.empty())
        return;
    AnimationController& timeLine = Library::GetMainTimeLine();
    timeLine.ApplyAnimations(AnimationController::JointMotions, t, step);
    for (AnimationInstance& instance : timeLine.instances)
        if (dynamic_cast<ArticulatedBodyAnimation*>(instance.animation) != nullptr)
            instance.animation->ResetTarget();
    Skin(step);
}

void PosedBody::Skin(float step)
{
    Library::SimulateControllers(ElementType::SkinController, step);
}

} // namespace Velira
