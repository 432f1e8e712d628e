#include "engine/avatar/animation/CameraAnimation.h"

#include "engine/scene/Transformer3D.h"

namespace Velira {

CameraAnimation::CameraAnimation(const QString& animationName)
{
    name = animationName;
}

void CameraAnimation::ApplyAtTime(float t, float /*step*/, AnimationPass& /*pass*/)
{
    if (enabled)
        channel.ApplyAtTime(t);
}

void CameraAnimation::ResetTarget()
{
    if (enabled)
        channel.CommitTarget();
}

void CameraAnimation::PrepareTargets()
{
    channel.PrepareTarget();
}

void CameraAnimation::CollectTargets(std::set<Transformer3D*>& targets)
{
    if (channel.target != nullptr)
        targets.insert(channel.target);
}

bool CameraAnimation::IsTimeInRange(float t) const
{
    return !channel.keys.empty() && startTime - kAnimationTimeTolerance <= t && t <= endTime + kAnimationTimeTolerance;
}

void CameraAnimation::ShiftTime(float delta)
{
    channel.ShiftTime(delta);
    RecomputeTimeRange();
}

void CameraAnimation::RecomputeTimeRange()
{
    if (channel.keys.empty())
        return;
    startTime = channel.keys.front().time;
    endTime = channel.keys.back().time;
}

} // namespace Velira
