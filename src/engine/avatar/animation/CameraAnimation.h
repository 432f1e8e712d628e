#pragma once

#include "engine/avatar/animation/Animation.h"
#include "engine/avatar/animation/TransformerAnimation.h"

namespace Velira {

// Camera motion: one transform channel of a camera node, played like a joint motion with one
// channel.
class CameraAnimation : public Animation
{
public:
    explicit CameraAnimation(const QString& animationName = QString());
    ~CameraAnimation() override = default;

    void ApplyAtTime(float t, float step, AnimationPass& pass) override;
    void ResetTarget() override;
    void PrepareTargets() override;
    void CollectTargets(std::set<Transformer3D*>& targets) override;
    bool IsTimeInRange(float t) const override;
    bool IsCameraAnimation() const override { return true; }
    void ShiftTime(float delta) override;
    // start and end from the channel's first and last key.
    void RecomputeTimeRange();

    TransformerAnimation channel;
};

} // namespace Velira
