/*
 * Plays, records and stores the motion of one camera by forwarding the work to a single owned
 * transform channel. The time range kept here has to follow the channel's keys whenever they are
 * replaced, shifted or appended to. A missing channel is a normal state: playback, recording and
 * shifting then do nothing, and saving writes an empty channel in its place.
 */
#include "engine/avatar/animation/CameraAnimation.h"

#include "engine/core/StringRecord.h"
#include "engine/core/VLProgressManager.h"
#include "engine/core/util/BinaryRecord.h"
#include "engine/scene/Transformer3D.h"

#include <cfloat>

namespace Velira {

CameraAnimation::CameraAnimation(const QString& animationName)
{
    name = animationName;
}

CameraAnimation::CameraAnimation(const QString& animationName, std::unique_ptr<TransformerAnimation> cameraChannel)
    : channel(std::move(cameraChannel))
{
    name = animationName;
    if (channel)
        RecomputeTimeRange();
}

void CameraAnimation::RecordFrame(float t)
{
    // A time at or before the end is ignored, so recorded keys keep ascending: after a key at 2.0,
    // a call with 2.0 or 1.5 adds nothing.
    if (!channel || t <= endTime)
        return;
    endTime = t;
    channel->AppendCurrentPose(t);
    if (!channel->keys.empty())
        startTime = channel->keys.front().time;
}

void CameraAnimation::ApplyAtTime(float t, float /*step*/, AnimationPass& /*pass*/)
{
    if (enabled && channel)
        channel->ApplyAtTime(t);
}

void CameraAnimation::ResetTarget()
{
    if (enabled && channel)
        channel->CommitTarget();
}

void CameraAnimation::PrepareTargets()
{
    if (channel)
        channel->PrepareTarget();
}

void CameraAnimation::CollectTargets(std::set<Transformer3D*>& targets)
{
    if (channel && channel->target != nullptr)
        targets.insert(channel->target);
}

bool CameraAnimation::IsTimeInRange(float t) const
{
    return channel && startTime - kAnimationTimeTolerance <= t && t <= endTime + kAnimationTimeTolerance;
}

void CameraAnimation::ShiftTime(float delta)
{
    if (!channel)
        return;
    channel->ShiftTime(delta);
    RecomputeTimeRange();
}

void CameraAnimation::RecomputeTimeRange()
{
    // Without keys the range stays inverted, so IsTimeInRange fails for ordinary times, and the
    // end of -1 lets RecordFrame accept a first key at 0.
    startTime = FLT_MAX;
    endTime = -1.0f;
    if (channel && !channel->keys.empty()) {
        startTime = channel->keys.front().time;
        endTime = channel->keys.back().time;
    }
}

void CameraAnimation::Save(std::FILE* stream, float a, float b)
{
    const QString progress = QStringLiteral("Saving Camera Animation");
    VLProgressManager::SetProgress(progress, 5);
    WriteString(stream, name);
    // The count is 1 even without a channel, because an empty one follows it and Load reads a
    // channel after that count.
    BinaryRecord::Write(stream, static_cast<uint32_t>(1));
    (channel ? *channel : TransformerAnimation()).Write(stream, a, b);
    VLProgressManager::SetProgress(progress, 100);
}

bool CameraAnimation::Load(std::FILE* stream, int version, const std::map<QString, Transformer3D*>& nodes)
{
    uint32_t count = 0;
    if (!ReadString(stream, name) || !BinaryRecord::Read(stream, count)) {
        damagedRecord = true;
        return false;
    }
    if (count == 1) {
        auto read = std::make_unique<TransformerAnimation>();
        const ChannelReadResult result = read->Read(stream, version, nodes);
        // A good read clears an earlier mark. The channel is replaced just when its camera was
        // found; otherwise the one held before stays.
        damagedRecord = result == ChannelReadResult::Corrupt;
        if (result == ChannelReadResult::TargetFound)
            channel = std::move(read);
        VLProgressManager::SetProgress(QStringLiteral("Loading Motion"), 90);
    }
    if (channel)
        RecomputeTimeRange();
    VLProgressManager::SetProgress(QStringLiteral("Complete"), 100);
    return channel != nullptr;
}

} // namespace Velira
