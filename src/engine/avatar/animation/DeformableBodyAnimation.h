#pragma once

#include "engine/avatar/animation/Animation.h"
#include "engine/core/math/Vector.h"

#include <cstdint>
#include <vector>

namespace Velira {

class InteractiveMesh;

// A vertex animation of one collision mesh: a recorded cloth animation (kind 1), or an avatar mesh
// moved by vertex data (kind 0). Frame times are ascending; every frame holds one position per
// vertex of the target.
class DeformableBodyAnimation : public Animation
{
public:
    static constexpr int32_t kBodyAnimation = 0;
    static constexpr int32_t kRecordedCloth = 1;

    // A recorded cloth animation without target or frames (the time-line reader fills it).
    explicit DeformableBodyAnimation(const QString& animationName);
    // A recorded cloth animation of the target.
    DeformableBodyAnimation(const QString& animationName, InteractiveMesh* targetMesh);
    // A body animation of the target from count frames of vertexCount positions each (x, y, z
    // floats), frame k at times[k]. The frames are copied.
    DeformableBodyAnimation(const QString& animationName, InteractiveMesh* targetMesh, const float* const* frames,
                            const float* times, uint32_t count, uint32_t vertexCount);
    ~DeformableBodyAnimation() override = default;

    // Frames per second: the most frequent rounded 1 / interval between neighbouring frames (a tie
    // goes to the smaller rate); 30 without intervals or for a morph.
    uint32_t GetFrameRate() const;
    // The first frame time after t + 1e-5 into out; false when there is none.
    bool GetNextFrameTime(float t, float& out) const;
    // start and end from the first and last frame time, when there are two or more.
    void RecomputeTimeRange();

    // Records the target's positions at t when t lies after the end (recorded cloth only).
    void RecordFrame(float t) override;
    // Writes the blend of the frames around t into a body animation's target.
    void ApplyAtTime(float t, float step, AnimationPass& pass) override;
    bool IsTimeInRange(float t) const override;
    bool IsClothAnimation() const override { return kind == kRecordedCloth; }
    bool IsBodyAnimation() const override { return !IsClothAnimation(); }
    void ShiftTime(float delta) override;

    int32_t kind = kRecordedCloth;
    // The animated mesh (not owned), or none.
    InteractiveMesh* target = nullptr;
    std::vector<float> frameTimes;
    // One position per vertex and frame, frame after frame.
    std::vector<vec3> framePositions;
    uint32_t vertexCount = 0;
    // A two-frame morph: its frame rate is always 30.
    bool morph = false;
};

} // namespace Velira
