/*
 * Builds the avatar in passes over one list of nodes: the effective root's subtree is copied
 * first, world transforms are then computed, and shapes and skins are made last, since skins read
 * those transforms for rest positions and inverse bind matrices. Joint names are gathered before
 * the copy because a node's type is fixed when it is created. Cameras take a separate walk over
 * the source nodes that accumulates its own transforms, so it does not depend on the avatar having
 * been built.
 */
#include "engine/project/FbxAvatarBuilder.h"

#include "engine/avatar/AvatarRoot.h"
#include "engine/avatar/Joint.h"
#include "engine/avatar/SkinController.h"
#include "engine/core/Messages.h"
#include "engine/core/math/Matrix.h"
#include "engine/library/Library.h"
#include "engine/project/SceneGraph.h"
#include "engine/scene/Transformer3D.h"
#include "engine/scene/camera/Camera.h"
#include "engine/scene/shape/MatShape.h"
#include "engine/scene/shape/Shape.h"
#include "engine/scene/shape/StlMesh.h"
#include "platform/fbx/FBXLoader.h"

#include <QtCore/QCoreApplication>

#include <map>
#include <set>

namespace Velira {

namespace {

Matrix4 ToMatrix(const FbxTransform& transform)
{
    Matrix4 matrix;
    for (size_t i = 0; i < 16; ++i)
        matrix.m[i] = transform[i];
    return matrix;
}

// The world transform of the effective root: the product of the chain above it.
Matrix4 ChainTransform(FbxNode* node, FbxNode* target)
{
    // The walk goes down first children only, so the target must lie on that chain; otherwise the
    // whole chain is multiplied. The target's own local transform is included: under a parent
    // scaled by 10, a target moved by 5 lands at 50.
    Matrix4 world;
    while (node != nullptr) {
        world = world * ToMatrix(node->local);
        if (node == target)
            break;
        node = node->children.empty() ? nullptr : node->children.front().get();
    }
    return world;
}

// Pairs a source node with its copy, so meshes can be attached once the whole tree has its world
// transforms.
struct BuiltNode
{
    const FbxNode* source;
    Transformer3D* node;
};

Transformer3D* BuildNode(const FbxNode& source, const std::set<QString>& jointNames, std::vector<BuiltNode>& built)
{
    Transformer3D* node = nullptr;
    if (jointNames.count(source.name) > 0) {
        node = new Joint();
        node->name = source.name;
    } else {
        node = new Transformer3D(source.name);
    }
    node->SetLocalTransform(ToMatrix(source.local));
    // Recorded before the children are visited, so the list runs depth-first with parents ahead of
    // their children.
    built.push_back({&source, node});
    for (const auto& child : source.children)
        node->AddChild(BuildNode(*child, jointNames, built));
    return node;
}

// A skin with the file's weights. Vertices no joint weighs follow the mesh's own node. The skin's
// rest positions and the shape's positions are in the world, as the rigid skin keeps them.
SkinController* MakeWeightedSkin(MatShape* shape, Transformer3D* meshNode, const FbxMesh& mesh,
                                 const std::map<QString, Transformer3D*>& nodesByName, Transformer3D* watched)
{
    auto skin = std::make_unique<SkinController>();
    skin->name = shape->GetName();
    // The bones address vertices by their index in the file's mesh, so a shape with another vertex
    // count cannot take the weights. Returning null leaves the shape in place without a
    // controller.
    if (!skin->SetShape(shape->GetShape()) || skin->restPositions.size() != mesh.GetVertexCount())
        return nullptr;
    const Matrix4 meshWorld = meshNode->world;
    for (vec3& rest : skin->restPositions)
        rest = meshWorld.TransformPoint(rest);

    std::vector<SkinController::JointWeight> weights(mesh.GetVertexCount());
    // Keeps the three joint arrays parallel; the returned index is valid in each. The bind pose is
    // the node's current world transform, so the skin starts undeformed in the pose just built.
    const auto addJoint = [&skin](Transformer3D* node) {
        skin->jointNodes.push_back(node);
        skin->jointNames.push_back(node->name);
        skin->inverseBindMatrices.push_back(Matrix4Inverse(node->world));
        return static_cast<uint32_t>(skin->jointNodes.size() - 1);
    };
    for (const FbxBone& bone : mesh.bones) {
        const auto found = nodesByName.find(bone.name);
        if (found == nodesByName.end())
            continue; // a bone outside the effective root's tree cannot move the skin
        const uint32_t joint = addJoint(found->second);
        for (size_t i = 0; i < bone.vertices.size(); ++i) {
            // A vertex collects one entry per bone that lists it: with 0.6 from joint 0 and 0.4
            // from joint 1 it ends with count 2, joints {0, 1} and weights {0.6, 0.4}.
            SkinController::JointWeight& influence = weights[bone.vertices[i]];
            influence.joints.push_back(joint);
            influence.weights.push_back(bone.weights[i]);
            ++influence.count;
        }
    }
    // UINT32_MAX means the mesh's node has not been added as a joint for unweighted vertices; it
    // is added at the first such vertex and shared by the rest.
    uint32_t own = UINT32_MAX;
    for (SkinController::JointWeight& influence : weights) {
        if (influence.count > 0)
            continue;
        if (own == UINT32_MAX)
            own = addJoint(meshNode);
        influence = {};
        influence.count = 1;
        influence.joints = {own};
        influence.weights = {1.0f};
    }
    // Counted only now, because the loop above may have added one more joint.
    skin->jointCount = static_cast<uint32_t>(skin->jointNodes.size());
    skin->vertexWeights = std::move(weights);
    skin->updateRoots.push_back(watched);
    skin->UpdateSkinning(true);
    return skin.release();
}

} // namespace

AvatarRoot* FbxAvatarBuilder::BuildAvatar(const FbxScene& scene, const QString& path, bool /*importAnimation*/,
                                          bool /*importCacheAnimation*/)
{
    FbxNode* effective = FBXLoader::FindEffectiveRoot(scene.GetRootNode());
    // Meshes are counted over the whole scene, and before anything is allocated, so refusing the
    // file leaves nothing to free.
    bool anyMesh = false;
    for (const FbxMesh& mesh : scene.meshes)
        anyMesh = anyMesh || !mesh.triangles.empty();
    if (effective == nullptr || !anyMesh) {
        ShowMessageBox(QCoreApplication::translate("SceneGraph", "Failed to load. File does not have any mesh nodes."),
                       2);
        return nullptr;
    }

    std::set<QString> jointNames;
    for (const FbxMesh& mesh : scene.meshes)
        for (const FbxBone& bone : mesh.bones)
            jointNames.insert(bone.name);

    auto* root = new AvatarRoot(path);
    std::vector<BuiltNode> built;
    Transformer3D* top = BuildNode(*effective, jointNames, built);
    // Replaces the local transform BuildNode set: the nodes above the effective root are not
    // copied, so their transforms must be folded into the top node.
    top->SetLocalTransform(ChainTransform(scene.GetRootNode(), effective));
    root->AddChild(top);
    root->UpdateWorldRecursive(Matrix4());

    std::map<QString, Transformer3D*> nodesByName;
    // emplace keeps the first entry, so when nodes share a name a bone binds to the first in
    // depth-first order.
    for (const BuiltNode& each : built)
        nodesByName.emplace(each.source->name, each.node);

    for (const BuiltNode& each : built) {
        // A mesh listed by several nodes gets a separate shape and skin on each.
        for (const unsigned int index : each.source->meshes) {
            const FbxMesh& mesh = scene.meshes[index];
            if (mesh.triangles.empty())
                continue;
            StlMesh triangles;
            triangles.positions = mesh.positions;
            StlGroup& group = triangles.groups.emplace_back();
            // Every polygon is a triangle: 12 indices give four sizes of 3.
            group.polygonSizes.assign(mesh.triangles.size() / 3, 3u);
            group.indices = mesh.triangles;
            auto* shape = new MatShape(triangles);
            shape->name = mesh.name.isEmpty() ? each.source->name : mesh.name;
            each.node->AddSceneObject(shape);
            Library::MaterialShapes().push_back(shape);

            SkinController* skin = nullptr;
            if (!mesh.bones.empty()) {
                skin = MakeWeightedSkin(shape, each.node, mesh, nodesByName, root);
            } else {
                // Done only without bones; a weighted mesh must keep the vertex numbering its
                // bones refer to.
                shape->GetShape()->OptimizeGeometry(false);
                skin = new SkinController();
                skin->madeForStaticMesh = true;
                skin->SetupRigidSkin(shape, false);
                if (!skin->skinReady) {
                    delete skin;
                    skin = nullptr;
                }
            }
            if (skin == nullptr)
                continue;
            each.node->AddController(skin);
            Library::AddController(skin);
        }
    }
    return root;
}

void FbxAvatarBuilder::ImportCameras(const FbxScene& scene, SceneGraph& sceneGraph)
{
    FbxNode* effective = FBXLoader::FindEffectiveRoot(scene.GetRootNode());
    if (effective == nullptr)
        return;
    std::vector<std::pair<const FbxNode*, Matrix4>> stack = {
        {effective, ChainTransform(scene.GetRootNode(), effective)}};
    while (!stack.empty()) {
        // Copied rather than referenced, because pop_back destroys the stack's entry while both
        // values are still needed.
        const auto [node, world] = stack.back();
        stack.pop_back();
        for (const FbxCamera& camera : scene.cameras) {
            // Cameras are tied to nodes by name, so nodes sharing that name each get one.
            if (camera.nodeName != node->name)
                continue;
            const vec3 position =
                world.TransformPoint(vec3(camera.position[0], camera.position[1], camera.position[2]));
            Camera* added = sceneGraph.CreateCamera(position, vec3(), false, true);
            added->SetPosition(position);
        }
        for (const auto& child : node->children)
            stack.emplace_back(child.get(), world * ToMatrix(child->local));
    }
}

} // namespace Velira
