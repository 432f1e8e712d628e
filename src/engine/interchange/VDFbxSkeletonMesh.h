#pragma once

#include "platform/fbx/FbxScene.h"
#include "platform/fbx/FbxTypes.h"

#include <QtCore/QString>

#include <array>
#include <map>
#include <memory>
#include <vector>

namespace Velira {

class AvatarRoot;
class FbxAnimLayer;
class FbxMesh;
class FbxNode;
class Joint;
class Material;
class Shape;
class SkinController;
class Transformer3D;
class VDFbxAnimation;

// Turns the node tree of an FBX scene below its start node into the avatar's nodes and joints,
// each mesh into a shape of its own (its points placed by the mesh node's transform, the node
// itself left at the identity) with a material shape on its node, and each skin into a skin
// controller with the file's joint weights. Lengths are multiplied by the import scale.
class VDFbxSkeletonMesh
{
public:
    explicit VDFbxSkeletonMesh(const QString& path);
    virtual ~VDFbxSkeletonMesh();
    VDFbxSkeletonMesh(const VDFbxSkeletonMesh&) = delete;
    VDFbxSkeletonMesh& operator=(const VDFbxSkeletonMesh&) = delete;

    void SetImportScale(float scale) { importScale = scale; }

    // Whether every point of the shapes and every node of the tree BuildHierarchy made lies within
    // the lengths the program works with (finite, and within kMaxCoordinate once scaled): a file
    // whose numbers, or whose unit, put them beyond is damaged.
    bool HoldsUsableLengths() const;

    // A new avatar root holding the start node's tree at the time. A start node that carries
    // something becomes the root's only child, placed by its global transform, and the root is
    // named "root"; otherwise the root takes the start node's name and its children. Either way the
    // start node maps to the root. The shapes go to the library's list.
    AvatarRoot* BuildHierarchy(FbxNode* start, FbxTime time);
    // The engine node of a subtree under the parent, each node placed by its local transform.
    void WalkNode(FbxNode* node, FbxTime time, Transformer3D* parent);
    // What the node's attribute becomes: a joint for a skeleton, a placed node for a null, nothing
    // for a mesh (its shape is made, and the walk gives the node a plain one), a marker, a camera or
    // anything else.
    Transformer3D* CreateNodeObject(FbxNode* node, const FbxAMatrix& transform);
    Joint* CreateJoint(FbxNode* node, const FbxAMatrix& transform);
    // The node's mesh as a shape with one indexed mesh of triangles per material and one animation
    // record per deformer; nothing for a node without a mesh or polygons.
    void LoadMesh(FbxNode* node, const FbxAMatrix& transform);
    // A skin controller for every skinned mesh below the start node: the vertices at their bind
    // places, each joint's inverse bind matrix from its bind transform; vertices no joint of the
    // tree weighs follow the mesh's own node.
    void BuildSkins(FbxNode* start, FbxTime time);
    // Where a cluster carries the points it weighs at the time, in the frame of the mesh node's
    // parent (parentTransform, its global transform then); relative to its associate model when an
    // additive cluster has one.
    static FbxAMatrix ComputeClusterTransform(const FbxAMatrix& parentTransform, const FbxNode& meshNode,
                                              const FbxCluster& cluster, FbxTime time);
    // The node's materials of the file as library materials, in material order (a material the file
    // does not give is left out); their colours, factors, shininess and picture maps.
    std::vector<Material*> LoadMaterials(const FbxNode* node);
    Material* CreateMaterial(const FbxSurfacePhong& phong);
    // The channel's colour (times its factor), its factor set on the material for the diffuse and
    // ambient maps, and its file textures as maps of the type; black when the file gives no colour
    // or no factor.
    std::array<double, 3> ReadMaterialChannel(const FbxSurfacePhong& phong, FbxSurfacePhong::EProperty property,
                                              Material& material, int textureType);
    // A map of the picture of that file name beside the FBX file; left out when it cannot be loaded.
    void CreateTexture(const FbxFileTexture& texture, Material& material, int textureType);

    // A material shape ("<node>_Shape") on the node of every mesh of the node's subtree; a skinned
    // mesh's controller goes onto its node with it. A skin whose joints are not all in the tree
    // stays still.
    void AttachMaterialShapes(FbxNode* node);

    // The animations of one take (the scene's current one), by what deforms each mesh: the vertex
    // animation of every mesh's blend shapes, the joint motion of every skin, and, only when no mesh has a deformer,
    // the motion of every animated mesh node as a vertex animation.
    void LoadShapeAnimations(const QString& takeName, FbxAnimLayer* layer, FbxTime time);
    void LoadSkinAnimations(const QString& takeName, FbxAnimLayer* layer, FbxNode* start);
    void LoadMeshTransformAnimations(const QString& takeName, FbxAnimLayer* layer, FbxNode* start);
    // The vertex animation of every mesh's active vertex cache, its points placed by the mesh
    // node's local transform at the time.
    void LoadVertexCacheAnimations(const QString& takeName, FbxAnimLayer* layer, FbxTime time, FbxTime::EMode timeMode);

    // Element `index` of a layer element's values; zero past their end.
    static FbxVector4 GetLayerDirectVector(const std::vector<FbxVector4>& direct, int index);

    std::map<const FbxNode*, Shape*> nodeToShape;
    // One record for each deformer of a mesh, in the order they were made.
    std::vector<std::unique_ptr<VDFbxAnimation>> animationRecords;
    std::map<const FbxNode*, Transformer3D*> nodeToTransformer;
    std::map<const FbxNode*, SkinController*> nodeToSkin;
    // Per mesh node the material of each indexed mesh of its shape, in mesh order (null: none).
    std::map<const FbxNode*, std::vector<Material*>> partToMaterial;
    // The skeleton nodes in the order the walk met them.
    std::vector<const FbxNode*> joints;

private:
    void CollectAnimatedMeshes(FbxNode* node, std::vector<FbxNode*>& meshes) const;

    QString path;
    // The transform that placed each mesh node's points.
    std::map<const FbxNode*, FbxAMatrix> placements;
    float importScale = 1.0f;
    AvatarRoot* root = nullptr;
};

} // namespace Velira
