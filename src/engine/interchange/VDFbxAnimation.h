#pragma once

#include "platform/fbx/FbxTypes.h"

#include <QtCore/QString>

#include <map>
#include <memory>
#include <vector>

namespace Velira {

class FbxAnimLayer;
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

    FbxAnimLayer* layer = nullptr;
    QString name;
    float scale = 1.0f;
    FbxNode* node = nullptr;
    Shape* shape = nullptr;
    int kind = kFbxNone;
    SkinController* skinController = nullptr;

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
// when none is animated.
std::vector<FbxTime> FirstAnimatedKeyTimes(const FbxAnimLayer* layer, const FbxNode* node);
// The node's transform relative to its parent's global one at the time.
FbxAMatrix LocalMatrixAt(const FbxNode* node, FbxTime time);

} // namespace Velira
