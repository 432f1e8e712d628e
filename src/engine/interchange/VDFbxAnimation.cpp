/*
 * Turns one take of an FBX scene into engine animation on the main time line. Skeletons go one
 * way: the key times of each mapped node give whole-matrix joint keys, gathered into one motion.
 * Node motion, blend shapes and vertex caches go another: each builds flat x, y, z frames with a
 * list of times and hands both to PlaceVertexAnimation. Both ways end in Place, which also resets
 * the clock. The importers read node, shape, scale and placement from the object, so these must be
 * set before a call, and they share the skin controller that FindSkinController keeps.
 */
#include "engine/interchange/VDFbxAnimation.h"

#include "engine/avatar/SkinController.h"
#include "engine/avatar/animation/AnimationController.h"
#include "engine/avatar/animation/ArticulatedBodyAnimation.h"
#include "engine/avatar/animation/DeformableBodyAnimation.h"
#include "engine/avatar/animation/TransformerAnimation.h"
#include "engine/core/Messages.h"
#include "engine/core/util/TemporaryFolders.h"
#include "engine/interchange/FbxMatrices.h"
#include "engine/scene/shape/Shape.h"
#include "platform/fbx/FbxImporter.h"
#include "platform/fbx/FbxScene.h"

#include <limits>

namespace Velira {

namespace VDFbxAnimationDetail {

// Puts the animation on the main time line at the time given and rewinds the clock to the
// range's start.
void Place(Animation* animation, float start)
{
    AnimationController& timeLine = AnimationController::GetMainTimeLine();
    timeLine.AddAnimation(animation, start, true);
    // Read after the animation is added, so that a range changed by the adding is the one the
    // clock goes back to.
    timeLine.currentTime = timeLine.rangeStart;
}

// The frames (three numbers a point each) at their times as one vertex animation of the skin mesh
// on the main time line, placed at 0 or at its own start.
void PlaceVertexAnimation(const QString& takeName, SkinController* skin, const std::vector<std::vector<float>>& frames,
                          const std::vector<float>& times, uint32_t points, bool atOwnStart)
{
    // The pointers lead into the caller's frames, so those vectors must stay unchanged while the
    // animation is built from them. Each frame must hold points * 3 floats, and times must have
    // one entry per frame, because only the frame count and the point count are passed along.
    std::vector<const float*> framePointers;
    for (const std::vector<float>& frame : frames)
        framePointers.push_back(frame.data());
    auto animation = std::make_unique<DeformableBodyAnimation>(takeName, skin, framePointers.data(), times.data(),
                                                               static_cast<uint32_t>(frames.size()), points);
    // The start is read while the unique_ptr still holds the animation; after release() it is null
    // and could not be asked.
    const float start = atOwnStart ? animation->startTime : 0.0f;
    Place(animation.release(), start);
}

} // namespace VDFbxAnimationDetail

std::vector<FbxTime> FirstAnimatedKeyTimes(const FbxAnimLayer* layer, const FbxNode* node,
                                           std::vector<int>* interpolations)
{
    // The result stays empty for a null layer, for a node without keys on it and for one whose
    // three lists are all empty. Callers take an empty list to mean that the node is not animated.
    std::vector<FbxTime> times;
    const FbxNodeKeys* keys = layer != nullptr ? layer->FindKeys(node) : nullptr;
    if (keys == nullptr)
        return times;
    // Appends one time and, if asked for, one interpolation per key, so the two lists stay in step
    // and can share an index. An empty list adds nothing and gives false, which lets the next
    // channel be tried.
    const auto take = [&times, interpolations](const auto& list) {
        for (const auto& key : list) {
            times.push_back(FbxTime::FromSeconds(key.time));
            if (interpolations != nullptr)
                interpolations->push_back(key.interpolation);
        }
        return !list.empty();
    };
    // The short circuit stops at the first list with keys. With 3 translation keys and 10 rotation
    // keys the result is the 3 translation times; the rotation is then sampled at those times
    // only.
    if (!take(keys->translations) && !take(keys->rotations))
        take(keys->scalings);
    return times;
}

uint32_t InterpolationCode(int interpolation)
{
    // The flags are tested as bits, linear before cubic, so a value with both set counts as linear
    // and one with neither falls through to constant.
    if ((interpolation & FbxAnimCurve::eInterpolationLinear) != 0)
        return 1;
    if ((interpolation & FbxAnimCurve::eInterpolationCubic) != 0)
        return 2;
    return 0;
}

FbxAMatrix LocalMatrixAt(const FbxNode* node, FbxTime time)
{
    // A node without a parent is measured against the identity, so its local matrix is its global
    // one. Otherwise the parent's inverse takes the parent's share out: a parent moved 10 along x
    // and a node at 13 leave a local move of 3.
    const FbxNode* parent = node->GetParent();
    const FbxAMatrix above = parent != nullptr ? parent->EvaluateGlobalTransform(time) : FbxAMatrix();
    return above.Inverse() * node->EvaluateGlobalTransform(time);
}

SkinController* VDFbxAnimation::FindSkinController()
{
    // Looked up from the shape's owner while no controller is known. An owner of another type
    // makes the cast give null, so callers must check the result, and the next call tries again.
    if (skinController == nullptr && shape != nullptr)
        skinController = dynamic_cast<SkinController*>(shape->owner);
    return skinController;
}

void VDFbxAnimation::ImportSkeletonAnimation(const QString& takeName, FbxAnimLayer* animationLayer, FbxNode* root,
                                             const std::map<const FbxNode*, Transformer3D*>& nodeMap)
{
    if (animationLayer == nullptr || nodeMap.empty())
        return;
    std::vector<std::unique_ptr<TransformerAnimation>> animations;
    // Walks the tree first, so that a take that animates none of the mapped nodes adds no empty
    // motion to the time line.
    CollectJointAnimations(animationLayer, root, nodeMap, animations);
    if (animations.empty())
        return;
    auto motion = std::make_unique<ArticulatedBodyAnimation>(takeName);
    motion->AddTransformerAnimations(std::move(animations));
    // Taken before release() empties the pointer. The motion is placed at its own start time, so
    // its keys keep the times they have in the take.
    const float start = motion->startTime;
    VDFbxAnimationDetail::Place(motion.release(), start);
}

void VDFbxAnimation::CollectJointAnimations(FbxAnimLayer* animationLayer, FbxNode* from,
                                            const std::map<const FbxNode*, Transformer3D*>& nodeMap,
                                            std::vector<std::unique_ptr<TransformerAnimation>>& animations) const
{
    if (from == nullptr)
        return;
    // A node that gives no animation is left out, but its children are still visited: an unmapped
    // node between two joints does not cut off the lower one. Parents come before their children
    // in the list.
    if (std::unique_ptr<TransformerAnimation> animation = CreateJointAnimation(animationLayer, from, nodeMap))
        animations.push_back(std::move(animation));
    for (int i = 0; i < from->GetChildCount(); ++i)
        CollectJointAnimations(animationLayer, from->GetChild(i), nodeMap, animations);
}

std::unique_ptr<TransformerAnimation>
VDFbxAnimation::CreateJointAnimation(FbxAnimLayer* animationLayer, FbxNode* from,
                                     const std::map<const FbxNode*, Transformer3D*>& nodeMap) const
{
    const auto mapped = nodeMap.find(from);
    if (mapped == nodeMap.end() || mapped->second == nullptr)
        return nullptr;
    std::vector<int> interpolations;
    const std::vector<FbxTime> times = FirstAnimatedKeyTimes(animationLayer, from, &interpolations);
    if (times.empty())
        return nullptr;
    auto animation = std::make_unique<TransformerAnimation>(mapped->second);
    animation->kind = TransformerAnimation::WholeMatrix;
    animation->component = TransformerAnimation::Element;
    // All keys are made first, one per time, since SetKey below fills them by index.
    animation->AddIdentityKeys(static_cast<uint32_t>(times.size()));
    for (std::size_t i = 0; i < times.size(); ++i) {
        // Converted with a factor of 1 because the import scale is handed to SetKey on the next
        // step; scaling here too would bring it in twice.
        const Matrix4 local = ToEngineMatrix(LocalMatrixAt(from, times[i]), 1.0f);
        animation->SetKey(static_cast<float>(times[i].GetSecondDouble()), local, scale, static_cast<uint32_t>(i),
                          InterpolationCode(interpolations[i]));
    }
    return animation;
}

void VDFbxAnimation::ImportNodeAnimation(const QString& takeName, FbxAnimLayer* animationLayer)
{
    const std::vector<FbxTime> times = FirstAnimatedKeyTimes(animationLayer, node);
    if (times.empty())
        return;
    SkinController* skin = FindSkinController();
    if (skin == nullptr || skin->positions.empty())
        return;
    // The rest positions already stand where placement put them, and every frame is computed from
    // them rather than from the frame before, so errors do not add up over the keys.
    const std::vector<vec3>& rest = skin->positions;
    const auto count = static_cast<uint32_t>(rest.size());
    std::vector<std::vector<float>> frames;
    std::vector<float> frameTimes;
    for (const FbxTime time : times) {
        // Read from the right: the inverse of placement takes a point back to the mesh's own
        // space, then the geometric and global transforms carry it to its place at this time. With
        // placement at x = 5 and the node at x = 8, points move by 3, not by 8. A pose equal to
        // placement leaves them where they are.
        const Matrix4 local = ToEngineMatrix(
            node->EvaluateGlobalTransform(time) * node->GetGeometricTransform() * placement.Inverse(), scale);
        std::vector<float>& frame = frames.emplace_back(std::size_t{count} * 3);
        for (uint32_t k = 0; k < count; ++k) {
            const vec3 moved = local.TransformPoint(rest[k]);
            frame[3 * k] = moved.x;
            frame[3 * k + 1] = moved.y;
            frame[3 * k + 2] = moved.z;
        }
        frameTimes.push_back(static_cast<float>(time.GetSecondDouble()));
    }
    VDFbxAnimationDetail::PlaceVertexAnimation(takeName, skin, frames, frameTimes, count, false);
}

} // namespace Velira

namespace Velira {

bool BlendShapeChannelPoints(const FbxBlendShapeChannel& channel, double weight, const FbxVector4* base, int count,
                             std::vector<FbxVector4>& work)
{
    // The full weights are expected to rise from target to target. With targets at 50 and 100, a
    // weight of 25 gives half of the first target's offset from the base, 50 gives the first
    // target itself, and 75 lies halfway between the two.
    const int n = channel.GetTargetShapeCount();
    const double* full = channel.GetTargetShapeFullWeights();
    // A target whose point count differs from the mesh's is treated as missing, since points are
    // matched by index and the loops below read count of them.
    const auto points = [&channel, count](int target) -> const FbxVector4* {
        const FbxShape* shape = channel.GetTargetShape(target);
        return shape != nullptr && shape->GetControlPointsCount() == count ? shape->GetControlPoints() : nullptr;
    };
    // The test for n comes first because full[0] exists only with a target. A weight above 0 and
    // not above full[0] also means that the division by full[0] cannot be by zero.
    if (n >= 1 && weight > 0.0 && weight <= full[0]) {
        const FbxVector4* first = points(0);
        if (first == nullptr)
            return false;
        for (int v = 0; v < count; ++v)
            work[static_cast<std::size_t>(v)] = base[v] + (first[v] - base[v]) * (weight / full[0]);
        return true;
    }
    for (int i = 0; i + 1 < n; ++i) {
        // Both comparisons are strict, so the two full weights differ and the divisor of u is
        // above zero.
        if (!(full[i] < weight && weight < full[i + 1]))
            continue;
        const FbxVector4* low = points(i);
        const FbxVector4* high = points(i + 1);
        if (low == nullptr || high == nullptr)
            return false;
        const double u = (weight - full[i]) / (full[i + 1] - full[i]);
        for (int v = 0; v < count; ++v)
            work[static_cast<std::size_t>(v)] = low[v] + (high[v] - low[v]) * u;
        return true;
    }
    return false;
}

void VDFbxAnimation::ImportBlendShapeAnimation(const QString& takeName, FbxAnimLayer* animationLayer,
                                               const FbxAMatrix& local)
{
    // Set before any check, so it tells that a take was handed in, not that an animation came of
    // it.
    blendShapesRead = true;
    layer = animationLayer;
    name = takeName;
    const FbxMesh* mesh = node != nullptr ? node->GetMesh() : nullptr;
    SkinController* skin = mesh != nullptr ? FindSkinController() : nullptr;
    if (skin == nullptr)
        return;
    const int count = mesh->GetControlPointsCount();
    // Skin positions and control points are paired by index, so the import goes on only when there
    // are equally many.
    if (count <= 0 || static_cast<std::size_t>(count) != skin->positions.size())
        return;
    const FbxVector4* base = mesh->GetControlPoints();
    // One buffer serves all keys. It is read only after BlendShapeChannelPoints returns true, and
    // by then every point in it has been rewritten.
    std::vector<FbxVector4> work(base, base + count);

    // Key frame 0 is the skin mesh's own points at time 0.
    std::vector<std::vector<float>> keyFrames;
    std::vector<float> keyTimes;
    // These positions are copied as they are, while the frames made from control points below
    // still need local and scale. The reference must be filled before the next emplace_back, which
    // may move the list's elements.
    std::vector<float>& rest = keyFrames.emplace_back(std::size_t(count) * 3);
    for (int v = 0; v < count; ++v)
        for (int k = 0; k < 3; ++k)
            rest[std::size_t(3 * v + k)] = skin->positions[std::size_t(v)][k];
    keyTimes.push_back(0.0f);

    for (int i = 0; i < mesh->GetDeformerCount(FbxMesh::eBlendShape); ++i) {
        const FbxBlendShape* blendShape = mesh->GetBlendShape(i);
        for (int j = 0; j < blendShape->GetBlendShapeChannelCount(); ++j) {
            const FbxBlendShapeChannel* channel = blendShape->GetBlendShapeChannel(j);
            const FbxAnimCurve* curve = channel != nullptr ? mesh->GetShapeChannel(i, j, animationLayer) : nullptr;
            if (curve == nullptr)
                continue;
            BlendShapeChannelTrack track;
            track.keyCount = curve->KeyGetCount();
            track.blendShapeIndex = i;
            track.channelIndex = j;
            for (int k = 0; k < curve->KeyGetCount(); ++k) {
                const double weight = curve->KeyGetValue(k);
                const float time = static_cast<float>(curve->KeyGetTime(k).GetSecondDouble());
                // Weight and time are kept before the frame is tried, so the track holds every key
                // of the curve, even one such as weight 0 for which no frame is made.
                track.weights.push_back(weight);
                track.times.push_back(time);
                if (!BlendShapeChannelPoints(*channel, weight, base, count, work))
                    continue;
                std::vector<float>& frame = keyFrames.emplace_back(std::size_t(count) * 3);
                for (int v = 0; v < count; ++v) {
                    const FbxVector4 placed = local.MultT(work[std::size_t(v)]);
                    for (int c = 0; c < 3; ++c)
                        frame[std::size_t(3 * v + c)] = static_cast<float>(placed[c]) * scale;
                }
                keyTimes.push_back(time);
            }
            channelTracks.push_back(std::move(track));
        }
    }
    // With only the rest frame there is no segment to sample. The channel tracks gathered above
    // are kept all the same.
    if (keyFrames.size() < 2)
        return;

    // Resampled at 30 a second; the sample time carries over from segment to segment, so a
    // segment that ends before it makes no sample.
    std::vector<std::vector<float>> frames;
    std::vector<float> times;
    float s = 0.0f;
    for (std::size_t i = 0; i + 1 < keyFrames.size(); ++i) {
        const float span = keyTimes[i + 1] - keyTimes[i];
        // The loop ends only once s is past the segment's end, which is the next segment's start,
        // so u stays between 0 and 1. For keys at 0 and 0.05 it samples 0 and about 0.033 (u about
        // 0.67), then carries 0.067 on. A channel key at time 0 makes a first segment of no
        // length, so the sample at 0 shows that key and not the rest frame.
        while (s <= keyTimes[i + 1]) {
            // A segment of no length holds its later frame.
            const float u = span > 0.0f ? (s - keyTimes[i]) / span : 1.0f;
            std::vector<float>& frame = frames.emplace_back(keyFrames[i].size());
            for (std::size_t c = 0; c < frame.size(); ++c)
                frame[c] = keyFrames[i][c] + (keyFrames[i + 1][c] - keyFrames[i][c]) * u;
            times.push_back(s);
            s += 0.033333335f;
        }
    }
    // Happens when every channel key lies before time 0: no segment then ends at or after the
    // first sample time.
    if (frames.empty())
        return;
    VDFbxAnimationDetail::PlaceVertexAnimation(takeName, skin, frames, times, static_cast<uint32_t>(count), true);
}

void VertexCacheRange(const FbxCache& cache, FbxTime& start, FbxTime& stop)
{
    // Starts from an inverted range, so the first channel with a range replaces both ends and a
    // cache without one leaves start above stop, which a loop from start to stop passes over.
    start = FbxTime(std::numeric_limits<std::int64_t>::max());
    stop = FbxTime(std::numeric_limits<std::int64_t>::min() + 1);
    for (int c = 0; c < cache.GetChannelCount(); ++c) {
        FbxTime from;
        FbxTime to;
        if (!cache.GetAnimationRange(c, from, to))
            continue;
        start = std::min(start, from);
        stop = std::max(stop, to);
    }
}

void VDFbxAnimation::ImportVertexCacheAnimation(const QString& takeName, FbxAnimLayer* /*animationLayer*/,
                                                FbxTime::EMode timeMode, FbxAMatrix local)
{
    SkinController* skin = FindSkinController();
    const FbxMesh* mesh = node != nullptr ? node->GetMesh() : nullptr;
    if (skin == nullptr || mesh == nullptr || mesh->GetDeformerCount(FbxMesh::eVertexCache) == 0)
        return;
    const FbxVertexCacheDeformer* deformer = mesh->GetVertexCacheDeformer(0);
    FbxCache* cache = deformer != nullptr ? deformer->GetCache() : nullptr;
    if (cache == nullptr)
        return;

    FbxStatus status;
    QString shown;
    if (deformer->IsActive()) {
        // The converted files go to a folder of the program's own, never beside the user's file.
        cache->conversionFolder = GetNewTemporaryFolderPath();
        const double frameRate = FbxTime::GetFrameRate(timeMode);
        bool converted = true;
        if (cache->GetCacheFileFormat() == FbxCache::eMaxPointCacheV2)
            converted = cache->ConvertFromPC2ToMC(FbxCache::eMCOneFile, frameRate, FbxCache::eMCX, &status);
        else if (cache->GetCacheFileFormat() == FbxCache::eMayaCache)
            converted = cache->ConvertFromMCToPC2(frameRate, 0, &status);
        if (!converted) {
            // Kept so that the opening below, which may fail for the same reason, can compare its
            // own message with it.
            shown = status.GetErrorString();
            ShowMessage(shown);
        }
    }
    // The same inverted range as in VertexCacheRange: if the cache does not open, the sampling
    // loop runs no turn and the method ends without an animation.
    FbxTime start(std::numeric_limits<std::int64_t>::max());
    FbxTime stop(std::numeric_limits<std::int64_t>::min() + 1);
    if (cache->OpenFileForRead(&status))
        VertexCacheRange(*cache, start, stop);
    else if (status.GetErrorString() != shown) // a missing or damaged file fails both: told once
        ShowMessage(status.GetErrorString());

    const int count = mesh->GetControlPointsCount();
    if (count <= 0 || static_cast<std::size_t>(count) != skin->positions.size())
        return;
    const auto points = static_cast<unsigned int>(count);
    FbxTime step;
    step.SetSecondDouble(0.033333333333333);
    // Asked only after the conversion, which can change the format and with it the way to read: by
    // channel and time for a Maya cache, by frame number otherwise.
    const bool byChannel = cache->GetCacheFileFormat() == FbxCache::eMayaCache;
    const int channel = byChannel ? cache->GetChannelIndex(deformer->GetCacheChannel()) : -1;
    std::vector<std::vector<float>> frames;
    std::vector<float> times;
    // A read fails far from every sample, so where one fails the walk goes on at the last step
    // before the next sample can be read (half a frame and the reads' reach ahead of it): the same
    // frames as stepping through, but a damaged cache's samples hours apart cost no more than the
    // samples themselves.
    const int sampled = byChannel ? channel : 0;
    FbxTime margin;
    margin.SetSecondDouble(1.0 / 60.0 + FbxCache::kReadReachSeconds);
    // There is no step in the loop header because the body picks the next time. Every t is start
    // plus a whole number of steps, also after a jump.
    for (FbxTime t = start; t <= stop;) {
        std::vector<double> buffer(std::size_t(points) * 3);
        // Checked against the unsigned range before the cast below; a negative time would
        // otherwise wrap round to a huge frame number.
        const std::int64_t frameIndex = t.GetFrameCount();
        const bool read = byChannel ? channel >= 0 && cache->Read(channel, t, buffer.data(), points)
                                    : frameIndex >= 0 && frameIndex <= std::numeric_limits<unsigned int>::max() &&
                                          cache->Read(static_cast<unsigned int>(frameIndex), buffer.data(), points);
        if (read) {
            std::vector<float>& frame = frames.emplace_back(std::size_t(points) * 3);
            for (std::size_t k = 0; k < points; ++k) {
                const FbxVector4 point(static_cast<float>(buffer[3 * k]), static_cast<float>(buffer[3 * k + 1]),
                                       static_cast<float>(buffer[3 * k + 2]));
                const FbxVector4 placed = local.MultT(point);
                for (std::size_t c = 0; c < 3; ++c)
                    frame[3 * k + c] = scale * static_cast<float>(placed[static_cast<int>(c)]);
            }
            times.push_back(static_cast<float>(t.GetSecondDouble()));
        }
        FbxTime next = t + step;
        FbxTime sample;
        // Without a channel no later read can succeed either, so the walk stops at once.
        if (!read && byChannel && channel < 0)
            break;
        if (!read) {
            // The first sample a read from the next step on can reach.
            if (!cache->NextSampleTime(sampled, next + FbxTime(-margin.Get()), sample))
                break;
            // Times stay within +-9.2e18 ticks: their differences fit unsigned 64 bits.
            const std::int64_t target = sample.Get() - margin.Get();
            // Jumps only when the target lies beyond the next step, and the division rounds down,
            // so t stays on the step grid and does not pass the target. In round numbers, with
            // start 0, step 33, a sample at 1000 and a margin of 20, the target is 980, which is
            // 29 whole steps, and the walk goes on at 957.
            if (target > next.Get()) {
                const std::uint64_t span = std::uint64_t(target) - std::uint64_t(start.Get());
                const std::uint64_t steps = span / std::uint64_t(step.Get());
                next =
                    FbxTime(static_cast<std::int64_t>(std::uint64_t(start.Get()) + steps * std::uint64_t(step.Get())));
            }
        }
        // The saturating sum ends the walk at the latest time there is.
        if (next <= t)
            break;
        t = next;
    }
    if (frames.empty())
        return;
    VDFbxAnimationDetail::PlaceVertexAnimation(takeName, skin, frames, times, points, false);
}

} // namespace Velira
