#pragma once

#include "engine/avatar/animation/Animation.h"
#include "engine/avatar/animation/TransformerAnimation.h"

#include <memory>

namespace Velira {

// Camera motion: one owned transform channel whose target is a camera node, played like a joint
// motion with one channel.
class CameraAnimation : public Animation
{
public:
    // Without channel (the animation-file loader fills it).
    explicit CameraAnimation(const QString& animationName = QString());
    // Takes the channel over and sets the range from its keys.
    CameraAnimation(const QString& animationName, std::unique_ptr<TransformerAnimation> cameraChannel);
    ~CameraAnimation() override = default;

    // Appends the camera's current pose at t when t lies after the end.
    void RecordFrame(float t) override;
    void ApplyAtTime(float t, float step, AnimationPass& pass) override;
    void ResetTarget() override;
    void PrepareTargets() override;
    void CollectTargets(std::set<Transformer3D*>& targets) override;
    bool IsTimeInRange(float t) const override;
    bool IsCameraAnimation() const override { return true; }
    void ShiftTime(float delta) override;
    // The camera record of the animation file: the name, a count of 1 and the channel.
    void Save(std::FILE* stream, float a, float b) override;
    // False when the record holds no channel or its camera is not in the scene, or is corrupted.
    bool Load(std::FILE* stream, int version, const std::map<QString, Transformer3D*>& nodes) override;
    // start and end from the channel's first and last key; FLT_MAX and -1 without keys.
    void RecomputeTimeRange();

    std::unique_ptr<TransformerAnimation> channel;
};

} // namespace Velira
