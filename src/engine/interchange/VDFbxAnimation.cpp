#include "engine/interchange/VDFbxAnimation.h"

#include "engine/avatar/SkinController.h"
#include "engine/avatar/animation/AnimationController.h"
#include "engine/avatar/animation/ArticulatedBodyAnimation.h"
#include "engine/avatar/animation/DeformableBodyAnimation.h"
#include "engine/avatar/animation/TransformerAnimation.h"
#include "engine/interchange/FbxMatrices.h"
#include "engine/scene/shape/Shape.h"
#include "platform/fbx/FbxScene.h"

namespace Velira {

namespace VDFbxAnimationDetail {

// Puts the animation on the main time line at the time given and rewinds the clock to the
// range's start.
void Place(Animation* animation, float start)
{
    AnimationController& timeLine = AnimationController::GetMainTimeLine();
    timeLine.AddAnimation(animation, start, true);
    timeLine.currentTime = timeLine.rangeStart;
}

} // namespace VDFbxAnimationDetail

std::vector<FbxTime> FirstAnimatedKeyTimes(const FbxAnimLayer* layer, const FbxNode* node)
{
    std::vector<FbxTime> times;
    const FbxNodeKeys* keys = layer != nullptr ? layer->FindKeys(node) : nullptr;
    if (keys == nullptr)
        return times;
    const auto take = [&times](const auto& list) {
        for (const auto& key : list)
            times.push_back(FbxTime::FromSeconds(key.time));
        return !list.empty();
    };
    if (!take(keys->translations) && !take(keys->rotations))
        take(keys->scalings);
    return times;
}

FbxAMatrix LocalMatrixAt(const FbxNode* node, FbxTime time)
{
    const FbxNode* parent = node->GetParent();
    const FbxAMatrix above = parent != nullptr ? parent->EvaluateGlobalTransform(time) : FbxAMatrix();
    return above.Inverse() * node->EvaluateGlobalTransform(time);
}

SkinController* VDFbxAnimation::FindSkinController()
{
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
    CollectJointAnimations(animationLayer, root, nodeMap, animations);
    if (animations.empty())
        return;
    auto motion = std::make_unique<ArticulatedBodyAnimation>(takeName);
    motion->AddTransformerAnimations(std::move(animations));
    const float start = motion->startTime;
    VDFbxAnimationDetail::Place(motion.release(), start);
}

void VDFbxAnimation::CollectJointAnimations(FbxAnimLayer* animationLayer, FbxNode* from,
                                            const std::map<const FbxNode*, Transformer3D*>& nodeMap,
                                            std::vector<std::unique_ptr<TransformerAnimation>>& animations) const
{
    if (from == nullptr)
        return;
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
    const std::vector<FbxTime> times = FirstAnimatedKeyTimes(animationLayer, from);
    if (times.empty())
        return nullptr;
    auto animation = std::make_unique<TransformerAnimation>(mapped->second);
    animation->kind = TransformerAnimation::WholeMatrix;
    animation->component = TransformerAnimation::Element;
    animation->AddIdentityKeys(static_cast<uint32_t>(times.size()));
    for (std::size_t i = 0; i < times.size(); ++i) {
        const Matrix4 local = ToEngineMatrix(LocalMatrixAt(from, times[i]), 1.0f);
        animation->SetKey(static_cast<float>(times[i].GetSecondDouble()), local, scale, static_cast<uint32_t>(i), 1);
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
    const std::vector<vec3>& rest = skin->positions;
    const auto count = static_cast<uint32_t>(rest.size());
    std::vector<std::vector<float>> frames;
    std::vector<float> frameTimes;
    for (const FbxTime time : times) {
        const Matrix4 local = ToEngineMatrix(LocalMatrixAt(node, time), scale);
        std::vector<float>& frame = frames.emplace_back(std::size_t{count} * 3);
        for (uint32_t k = 0; k < count; ++k) {
            const vec3 moved = local.TransformPoint(rest[k]);
            frame[3 * k] = moved.x;
            frame[3 * k + 1] = moved.y;
            frame[3 * k + 2] = moved.z;
        }
        frameTimes.push_back(static_cast<float>(time.GetSecondDouble()));
    }
    std::vector<const float*> framePointers;
    for (const std::vector<float>& frame : frames)
        framePointers.push_back(frame.data());
    auto animation = std::make_unique<DeformableBodyAnimation>(takeName, skin, framePointers.data(), frameTimes.data(),
                                                               static_cast<uint32_t>(frames.size()), count);
    VDFbxAnimationDetail::Place(animation.release(), 0.0f);
}

} // namespace Velira
