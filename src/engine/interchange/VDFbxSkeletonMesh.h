#pragma once

#include "platform/fbx/FbxTypes.h"

#include <QtCore/QString>

#include <map>
#include <memory>
#include <vector>

namespace Velira {

class AvatarRoot;
class FbxAnimLayer;
class FbxNode;
class Shape;
class SkinController;
class Transformer3D;
class VDFbxAnimation;

// Turns the node tree of an FBX scene below its start node into the avatar's nodes and joints,
// each mesh into a shape of its own with a material shape on its node, and each skin into a skin
// controller with the file's joint weights. Lengths are multiplied by the import scale.
class VDFbxSkeletonMesh
{
public:
    explicit VDFbxSkeletonMesh(const QString& path);
    virtual ~VDFbxSkeletonMesh();
    VDFbxSkeletonMesh(const VDFbxSkeletonMesh&) = delete;
    VDFbxSkeletonMesh& operator=(const VDFbxSkeletonMesh&) = delete;

    void SetImportScale(float scale) { importScale = scale; }

    // A new avatar root, named after the file, holding the start node's tree at the time: the start
    // node placed by its global transform, every node below by its local one. Nodes that carry a
    // skeleton become joints. The shapes go to the library's list.
    AvatarRoot* BuildHierarchy(FbxNode* start, FbxTime time);
    // A skin controller for every skinned mesh below the start node: the vertices at their bind
    // places in the world, each joint's inverse bind matrix from its bind transform; vertices no
    // joint of the tree weighs follow the mesh's own node.
    void BuildSkins(FbxNode* start, FbxTime time);
    // A material shape on the node of every mesh of the node's subtree.
    void AttachMaterialShapes(FbxNode* node);

    // The animations of one take (the scene's current one), by what deforms each mesh: the vertex
    // animation of every mesh's blend shapes, the joint motion of every skin, and, only when no mesh has a deformer,
    // the motion of every animated mesh node as a vertex animation.
    void LoadShapeAnimations(const QString& takeName, FbxAnimLayer* layer, FbxTime time);
    void LoadSkinAnimations(const QString& takeName, FbxAnimLayer* layer, FbxNode* start);
    void LoadMeshTransformAnimations(const QString& takeName, FbxAnimLayer* layer, FbxNode* start);

    std::map<const FbxNode*, Shape*> nodeToShape;
    // One record for each deformer of a mesh, in the order they were made.
    std::vector<std::unique_ptr<VDFbxAnimation>> animationRecords;
    std::map<const FbxNode*, Transformer3D*> nodeToTransformer;
    std::map<const FbxNode*, SkinController*> nodeToSkin;
    // The skeleton nodes in the order the walk met them.
    std::vector<const FbxNode*> joints;

private:
    Transformer3D* BuildNode(FbxNode* node, FbxTime time, bool start);
    void CollectAnimatedMeshes(FbxNode* node, std::vector<FbxNode*>& meshes) const;

    QString path;
    float importScale = 1.0f;
    AvatarRoot* root = nullptr;
};

} // namespace Velira
