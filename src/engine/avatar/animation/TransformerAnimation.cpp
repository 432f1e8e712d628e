#include "engine/avatar/animation/TransformerAnimation.h"

#include "engine/avatar/animation/Animation.h"
#include "engine/scene/Transformer3D.h"

#include <cfloat>

namespace Velira {

Matrix4 TransformerAnimation::Evaluate(float t) const
{
    if (keys.empty())
        return Matrix4::Identity();
    if (t <= keys.front().time)
        return keys.front().matrix;
    if (t >= keys.back().time)
        return keys.back().matrix;
    for (size_t k = 0; k + 1 < keys.size(); ++k) {
        const KeyPose& a = keys[k];
        const KeyPose& b = keys[k + 1];
        if (t > b.time)
            continue;
        const float span = b.time - a.time;
        if (span <= 0.0f)
            return b.matrix;
        return Matrix4Interpolate(a.matrix, b.matrix, (t - a.time) / span);
    }
    return keys.back().matrix;
}

void TransformerAnimation::ApplyAtTime(float t)
{
    if (target == nullptr || keys.empty())
        return;
    target->SetAnimatedChannel(static_cast<int>(channelIndex), Evaluate(t), true, 0, 0.0f);
}

void TransformerAnimation::PrepareTarget()
{
    if (!keys.empty())
        ApplyAtTime(keys.front().time);
}

void TransformerAnimation::CommitTarget()
{
    if (target != nullptr && target->animationPending)
        target->SetLocalTransform(target->TakeAnimatedLocal());
}

void TransformerAnimation::InsertHold(float a, float b)
{
    const Matrix4 held = Evaluate(a);
    std::vector<KeyPose> result;
    result.reserve(keys.size() + 2);
    for (const KeyPose& key : keys) {
        if (key.time < a - kAnimationTimeTolerance)
            result.push_back(key);
    }
    result.emplace_back(a, held);
    result.emplace_back(b, held);
    for (const KeyPose& key : keys) {
        if (key.time > a + kAnimationTimeTolerance)
            result.emplace_back(key.time + (b - a), key.matrix);
    }
    keys.swap(result);
}

void TransformerAnimation::ShiftTime(float delta)
{
    for (KeyPose& key : keys)
        key.time -= delta;
}

void TransformerAnimation::AppendCurrentPose(float t)
{
    if (target != nullptr)
        keys.emplace_back(t, target->local);
}

} // namespace Velira
