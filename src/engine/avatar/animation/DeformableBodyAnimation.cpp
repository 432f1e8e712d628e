#include "engine/avatar/animation/DeformableBodyAnimation.h"

#include "engine/solver/InteractiveMesh.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace Velira {

DeformableBodyAnimation::DeformableBodyAnimation(const QString& animationName)
{
    name = animationName;
}

DeformableBodyAnimation::DeformableBodyAnimation(const QString& animationName, InteractiveMesh* targetMesh)
    : target(targetMesh)
{
    name = animationName;
    vertexCount = target != nullptr ? target->GetVertexCount() : 0;
    if (target != nullptr)
        target->vertexAnimated = 1;
}

DeformableBodyAnimation::DeformableBodyAnimation(const QString& animationName, InteractiveMesh* targetMesh,
                                                 const float* const* frames, const float* times, uint32_t count,
                                                 uint32_t frameVertexCount)
    : kind(kBodyAnimation), target(targetMesh), vertexCount(frameVertexCount)
{
    name = animationName;
    if (target != nullptr)
        target->vertexAnimated = 1;
    for (uint32_t k = 0; k < count; ++k) {
        frameTimes.push_back(times[k]);
        for (uint32_t v = 0; v < vertexCount; ++v)
            framePositions.emplace_back(frames[k][3 * v], frames[k][3 * v + 1], frames[k][3 * v + 2]);
    }
    if (count > 0) {
        startTime = frameTimes.front();
        endTime = frameTimes.back();
    }
}

uint32_t DeformableBodyAnimation::GetFrameRate() const
{
    if (frameTimes.size() < 2 || morph)
        return 30;
    std::map<uint32_t, int> counts;
    for (size_t i = 0; i + 1 < frameTimes.size(); ++i) {
        const double interval = static_cast<double>(frameTimes[i + 1]) - static_cast<double>(frameTimes[i]);
        ++counts[static_cast<uint32_t>(std::floor(1.0 / interval + 0.5))];
    }
    uint32_t rate = 30;
    int best = 0;
    for (const auto& [candidate, count] : counts) {
        if (count > best) {
            best = count;
            rate = candidate;
        }
    }
    return rate;
}

bool DeformableBodyAnimation::GetNextFrameTime(float t, float& out) const
{
    for (const float time : frameTimes) {
        if (time > t + kAnimationTimeTolerance) {
            out = time;
            return true;
        }
    }
    return false;
}

void DeformableBodyAnimation::RecomputeTimeRange()
{
    if (frameTimes.size() < 2)
        return;
    startTime = frameTimes.front();
    endTime = frameTimes.back();
}

void DeformableBodyAnimation::RecordFrame(float t)
{
    if (kind != kRecordedCloth || (!frameTimes.empty() && t <= endTime))
        return;
    endTime = t;
    frameTimes.push_back(t);
    if (target != nullptr) {
        vertexCount = target->GetVertexCount();
        framePositions.insert(framePositions.end(), target->positions.begin(),
                              target->positions.begin() + static_cast<std::ptrdiff_t>(vertexCount));
    }
    startTime = frameTimes.front();
}

void DeformableBodyAnimation::ApplyAtTime(float t, float /*step*/, AnimationPass& pass)
{
    // Playing a recorded garment back goes through the cloth's patterns, not through its mesh.
    if (!enabled || target == nullptr || frameTimes.size() < 2 || kind != kBodyAnimation ||
        framePositions.size() < frameTimes.size() * vertexCount || target->positions.size() < vertexCount)
        return;
    const float clamped = std::clamp(t, frameTimes.front(), frameTimes.back());
    for (size_t i = 0; i + 1 < frameTimes.size(); ++i) {
        if (clamped < frameTimes[i] || clamped > frameTimes[i + 1])
            continue;
        const float span = frameTimes[i + 1] - frameTimes[i];
        const float u = span > 0.0f ? (clamped - frameTimes[i]) / span : 0.0f;
        const vec3* current = framePositions.data() + i * vertexCount;
        const vec3* next = current + vertexCount;
        for (uint32_t v = 0; v < vertexCount; ++v)
            target->positions[v] = current[v] + (next[v] - current[v]) * u;
        pass.frameApplied = true;
        return;
    }
}

bool DeformableBodyAnimation::IsTimeInRange(float /*t*/) const
{
    return target != nullptr && frameTimes.size() >= 2;
}

void DeformableBodyAnimation::ShiftTime(float delta)
{
    for (float& time : frameTimes)
        time -= delta;
    RecomputeTimeRange();
}

} // namespace Velira
