#pragma once

#include "platform/fbx/FbxTypes.h"

#include <QtCore/QString>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace Velira {

class FbxAnimLayer;
class FbxBlendShapeChannel;
class FbxNode;
class Shape;
class SkinController;
class Transformer3D;
class TransformerAnimation;

// What deforms an imported FBX mesh, and so which engine animation a take of it becomes.
enum FbxAnimationKind
{
    kFbxBlendShapes = 0,
    kFbxVertexCache = 1,
    kFbxSkin = 2,
    kFbxNodeTransform = 3,
    kFbxNone = 4,
};

// The curve of one animated blend-shape channel as the file gives it, kept for writing it again.
struct BlendShapeChannelTrack
{
    // The channel's weight at each key, in percent.
    std::vector<double> weights;
    int keyCount = 0;
    // The blend shape among the geometry's, and the channel within it.
    int blendShapeIndex = 0;
    int channelIndex = 0;
    // Each key's time in seconds.
    std::vector<float> times;
};

// The record the FBX skeleton mesh keeps for each deforming feature of an imported mesh node, and
// the importer of one take of it onto the main time line: a skin's joints become one joint motion
// of whole-matrix keys, an animated mesh node one vertex animation of its skin mesh.
//
// A transform is keyed only at the key times of its node's first animated channel (translation,
// then rotation, then scaling); the pose at each of those times is the scene's evaluation of the
// whole take. The FBX layer gives no per-key interpolation, so every key is linear.
class VDFbxAnimation
{
public:
    VDFbxAnimation() = default;
    virtual ~VDFbxAnimation() = default;
    VDFbxAnimation(const VDFbxAnimation&) = delete;
    VDFbxAnimation& operator=(const VDFbxAnimation&) = delete;

    // The joint motion of every animated node of the tree below root that the map holds.
    void ImportSkeletonAnimation(const QString& takeName, FbxAnimLayer* animationLayer, FbxNode* root,
                                 const std::map<const FbxNode*, Transformer3D*>& nodeMap);
    // The mesh node's own motion as a vertex animation of its skin mesh.
    void ImportNodeAnimation(const QString& takeName, FbxAnimLayer* animationLayer);
    // The blend-shape channels of the take as one vertex animation of the skin mesh, resampled at
    // 30 frames a second from one key frame per channel key (channels follow one another, they are
    // not summed); local places the mesh's points. Each animated channel's curve is kept.
    void ImportBlendShapeAnimation(const QString& takeName, FbxAnimLayer* animationLayer, const FbxAMatrix& local);
    // The mesh's first vertex cache as one vertex animation of the skin mesh, read every
    // 0.033333333333333 s over the span of all its channels, each point placed by local and
    // scaled. An active cache is first converted to the other cache format (at the time mode's
    // frame rate) in a new temporary folder, never beside the user's files; a failed conversion or
    // opening is shown once, and a cache that cannot be opened gives the take no vertex animation.
    void ImportVertexCacheAnimation(const QString& takeName, FbxAnimLayer* animationLayer, FbxTime::EMode timeMode,
                                    FbxAMatrix local);

    FbxAnimLayer* layer = nullptr;
    std::vector<BlendShapeChannelTrack> channelTracks;
    bool blendShapesRead = false;
    QString name;
    float scale = 1.0f;
    FbxNode* node = nullptr;
    Shape* shape = nullptr;
    int kind = kFbxNone;
    SkinController* skinController = nullptr;
    // Where the skin's points stand: the mesh node's global transform (with its geometric one)
    // when the mesh was read. A node's motion moves the points from there, so that it is not
    // applied on top of it.
    FbxAMatrix placement;

private:
    void CollectJointAnimations(FbxAnimLayer* animationLayer, FbxNode* from,
                                const std::map<const FbxNode*, Transformer3D*>& nodeMap,
                                std::vector<std::unique_ptr<TransformerAnimation>>& animations) const;
    std::unique_ptr<TransformerAnimation>
    CreateJointAnimation(FbxAnimLayer* animationLayer, FbxNode* from,
                         const std::map<const FbxNode*, Transformer3D*>& nodeMap) const;
    // The skin controller of the shape, found once.
    SkinController* FindSkinController();
};

// The key times of the node's first animated transform channel on the layer, in key order; empty
// when none is animated. With interpolations: the interpolation flags of each of those keys
// (FbxAnimCurve::EInterpolationType).
std::vector<FbxTime> FirstAnimatedKeyTimes(const FbxAnimLayer* layer, const FbxNode* node,
                                           std::vector<int>* interpolations = nullptr);
// The animation's interpolation code of a key's interpolation flags: 1 linear, 2 cubic, 0 constant.
uint32_t InterpolationCode(int interpolation);
// The mesh's points (count of them from base) for the weight of the channel, into work: from the
// base towards the first target up to its full weight, else between the two targets whose full
// weights bracket it. False, work untouched, when none does or a target it needs is missing.
bool BlendShapeChannelPoints(const FbxBlendShapeChannel& channel, double weight, const FbxVector4* base, int count,
                             std::vector<FbxVector4>& work);
class FbxCache;
// The span of all the cache's channels: from the earliest start to the latest stop; start above
// stop when no channel has a range.
void VertexCacheRange(const FbxCache& cache, FbxTime& start, FbxTime& stop);
// The node's transform relative to its parent's global one at the time.
FbxAMatrix LocalMatrixAt(const FbxNode* node, FbxTime time);

} // namespace Velira
