#include "engine/avatar/animation/Animation.h"

namespace Velira {

Animation::Animation()
{
    ++animationCounter;
}

void Animation::RecordFrame(float /*t*/) {}

void Animation::ApplyAtTime(float /*t*/, float /*step*/, AnimationPass& /*pass*/) {}

void Animation::ResetTarget() {}

void Animation::PrepareTargets() {}

void Animation::CollectTargets(std::set<Transformer3D*>& /*targets*/) {}

bool Animation::IsTimeInRange(float /*t*/) const
{
    return false;
}

bool Animation::IsClothAnimation() const
{
    return false;
}

bool Animation::IsBodyAnimation() const
{
    return false;
}

bool Animation::IsCameraAnimation() const
{
    return false;
}

void Animation::ShiftTime(float /*delta*/) {}

void Animation::Save(std::FILE* /*stream*/, float /*from*/, float /*to*/) {}

void Animation::SaveMotion(std::FILE* /*stream*/, float /*from*/, float /*to*/, bool /*whole*/) {}

bool Animation::Load(std::FILE* /*stream*/, int /*version*/, const std::map<QString, Transformer3D*>& /*nodeMap*/)
{
    return true;
}

} // namespace Velira
