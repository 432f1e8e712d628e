/*
 * Runs a body's joint motion by passing each call on to the owned channels, which hold the keys.
 * ApplyAtTime hands the channels a time; ResetTarget commits their targets and then brings the
 * moved nodes' world transforms up to date. The time range is a cache of the channels' outer key
 * times: the methods that add, shift or stretch keys rebuild it, while RecordFrame moves it along
 * itself.
 */
#include "engine/avatar/animation/ArticulatedBodyAnimation.h"

#include "engine/core/Assert.h"
#include "engine/scene/Transformer3D.h"

#include <algorithm>
#include <cfloat>
#include <set>

namespace Velira {

ArticulatedBodyAnimation::ArticulatedBodyAnimation(const QString& animationName)
{
    name = animationName;
}

ArticulatedBodyAnimation::ArticulatedBodyAnimation(const QString& animationName,
                                                   const std::vector<Transformer3D*>& joints,
                                                   const std::vector<Matrix4>& matrices, float duration)
{
    name = animationName;
    if (!vlAssert(joints.size() == matrices.size()))
        return;
    for (size_t i = 0; i < joints.size(); ++i) {
        auto channel = std::make_unique<TransformerAnimation>(joints[i]);
        channel->keys.emplace_back(0.0f, joints[i] != nullptr ? joints[i]->local : Matrix4::Identity());
        channel->keys.emplace_back(duration, matrices[i]);
        channels.push_back(std::move(channel));
    }
    RecomputeTimeRange();
}

void ArticulatedBodyAnimation::AddTransformerAnimations(std::vector<std::unique_ptr<TransformerAnimation>> added)
{
    for (std::unique_ptr<TransformerAnimation>& channel : added)
        channels.push_back(std::move(channel));
    RecomputeTimeRange();
}

void ArticulatedBodyAnimation::RecomputeTimeRange()
{
    // The range starts inverted so that the first keyed channel sets it: channels keyed 0 to 2 and
    // 0.5 to 3 give 0 to 3. Only the first and last keys are read, so each channel's keys must
    // stand in time order.
    startTime = FLT_MAX;
    endTime = -1.0f;
    for (const std::unique_ptr<TransformerAnimation>& channel : channels) {
        if (channel->keys.empty())
            continue;
        startTime = std::min(startTime, channel->keys.front().time);
        endTime = std::max(endTime, channel->keys.back().time);
    }
}

void ArticulatedBodyAnimation::InsertHold(float a, float b)
{
    for (std::unique_ptr<TransformerAnimation>& channel : channels)
        channel->InsertHold(a, b);
    RecomputeTimeRange();
}

void ArticulatedBodyAnimation::RecordFrame(float t)
{
    // Only a time past the end is recorded, which keeps the keys ascending: with the end at 2, a
    // second call for 2 adds nothing.
    if (channels.empty() || t <= endTime)
        return;
    endTime = t;
    for (std::unique_ptr<TransformerAnimation>& channel : channels)
        channel->AppendCurrentPose(t);
    if (!channels.front()->keys.empty())
        startTime = channels.front()->keys.front().time;
}

void ArticulatedBodyAnimation::ApplyAtTime(float t, float /*step*/, AnimationPass& /*pass*/)
{
    if (!enabled)
        return;
    for (std::unique_ptr<TransformerAnimation>& channel : channels)
        channel->ApplyAtTime(t);
}

void ArticulatedBodyAnimation::ResetTarget()
{
    if (!enabled)
        return;
    // A set, so a node driven by several channels is refreshed once.
    std::set<Transformer3D*> moved;
    for (std::unique_ptr<TransformerAnimation>& channel : channels) {
        channel->CommitTarget();
        if (channel->target != nullptr)
            moved.insert(channel->target);
    }
    // The window draws a node by its world transform. A skinned body's skin computes its joints'
    // before it deforms, but the nodes of a prop have no skin: without this a prop's motion stayed
    // in its nodes' locals and the prop stood still. Each topmost moved node brings its subtree.
    for (Transformer3D* node : moved) {
        // Walks up through unmoved ancestors too: if a hip and its ankle moved but not the knee
        // between, the ankle still counts as below the hip and is left to the hip's update.
        bool below = false;
        for (auto* up = dynamic_cast<Transformer3D*>(node->parent); up != nullptr && !below;
             up = dynamic_cast<Transformer3D*>(up->parent))
            below = moved.count(up) != 0;
        if (!below) {
            node->UpdateWorldFromAncestors();
            node->UpdateWorldTransform();
        }
    }
}

void ArticulatedBodyAnimation::PrepareTargets()
{
    for (std::unique_ptr<TransformerAnimation>& channel : channels)
        channel->PrepareTarget();
}

void ArticulatedBodyAnimation::CollectTargets(std::set<Transformer3D*>& targets)
{
    for (const std::unique_ptr<TransformerAnimation>& channel : channels) {
        if (channel->target != nullptr)
            targets.insert(channel->target);
    }
}

bool ArticulatedBodyAnimation::IsTimeInRange(float t) const
{
    // The channel check matters because a motion-capture motion can have an end time set and yet
    // hold no channels.
    return !channels.empty() && startTime - kAnimationTimeTolerance <= t && t <= endTime + kAnimationTimeTolerance;
}

void ArticulatedBodyAnimation::ShiftTime(float delta)
{
    for (std::unique_ptr<TransformerAnimation>& channel : channels)
        channel->ShiftTime(delta);
    // Adding delta to both ends instead would spoil the markers of an unkeyed motion: a shift by 5
    // would turn its end of -1 into 4.
    RecomputeTimeRange();
}

} // namespace Velira
