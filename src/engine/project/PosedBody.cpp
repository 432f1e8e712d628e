/*
 * Saves the joints' local transforms on construction, poses joints and body vertices at whatever
 * time PoseAt is given, and undoes that on destruction. The joint half runs only if transforms
 * were saved, the vertex half only touches the instances gathered at the start. The time line's
 * currentTime is not written here, so the destructor can still return the vertex animations to it.
 */
#include "engine/project/PosedBody.h"

#include "engine/avatar/Avatar.h"
#include "engine/avatar/animation/AnimationController.h"
#include "engine/avatar/animation/ArticulatedBodyAnimation.h"
#include "engine/avatar/animation/DeformableBodyAnimation.h"
#include "engine/core/ElementType.h"
#include "engine/library/Library.h"
#include "engine/scene/Transformer3D.h"

#include <set>

namespace Velira {

PosedBody::PosedBody()
{
    AnimationController& timeLine = Library::GetMainTimeLine();
    for (AnimationInstance& instance : timeLine.instances) {
        auto* vertices = dynamic_cast<DeformableBodyAnimation*>(instance.animation);
        if (vertices != nullptr && vertices->IsBodyAnimation() && vertices->target != nullptr)
            bodyVertices.push_back(&instance);
    }
    // An empty kept list is what later tells PoseAt and the destructor to leave joints and skin
    // alone.
    if (!timeLine.HasJointMotion())
        return;
    // The set saves a joint once even if several motions drive it.
    std::set<Transformer3D*> targets;
    timeLine.CollectTargets(targets);
    for (Transformer3D* joint : targets)
        kept.emplace_back(joint, joint->local);
}

PosedBody::~PosedBody()
{
    if (!bodyVertices.empty())
        ApplyBodyVertices(Library::GetMainTimeLine().currentTime, 0.f);
    if (kept.empty())
        return;
    // Every joint is back before skinning, so the skin never sees a half-restored pose.
    for (const auto& [joint, local] : kept)
        joint->SetLocalTransform(local);
    Skin(0.f);
    // The body's next step starts from where it stands, not from the last frame written.
    Library::GetAvatar().ResetSkinHistory();
}

void PosedBody::PoseAt(float t, float step)
{
    if (!kept.empty()) {
        AnimationController& timeLine = Library::GetMainTimeLine();
        timeLine.ApplyAnimations(AnimationController::JointMotions, t, step);
        for (AnimationInstance& instance : timeLine.instances)
            if (dynamic_cast<ArticulatedBodyAnimation*>(instance.animation) != nullptr)
                instance.animation->ResetTarget();
        Skin(step);
    }
    // A skin moved by vertex data takes no skinning: the body stood as at the export's start.
    ApplyBodyVertices(t, step);
}

void PosedBody::ApplyBodyVertices(float t, float step)
{
    AnimationPass pass;
    // Time counts from the instance's own start: with startTime 2, t = 5 applies it at 3.
    for (AnimationInstance* instance : bodyVertices)
        instance->animation->ApplyAtTime(t - instance->startTime, step, pass);
    for (AnimationInstance* instance : bodyVertices)
        instance->animation->ResetTarget();
}

void PosedBody::Skin(float step)
{
    Library::SimulateControllers(ElementType::SkinController, step);
}

} // namespace Velira
