#include "engine/avatar/SkinController.h"
#include "engine/core/ElementType.h"
#include "engine/core/math/Matrix.h"
#include "engine/interchange/FBXWriter.h"
#include "engine/scene/Transformer3D.h"
#include "engine/scene/shape/MatShape.h"
#include "engine/scene/shape/Shape.h"
#include "platform/fbx/FbxScene.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace Velira {

namespace FBXWriterSkinsDetail {

bool IsJoint(const Transformer3D* node)
{
    return node != nullptr && node->type == ElementType::Joint;
}

// The nearest node above that is one of the joints written, or none.
Transformer3D* JointAbove(const Transformer3D& node, const std::set<Transformer3D*>& joints)
{
    for (Transformer* above = node.parent; above != nullptr; above = above->parent) {
        auto* candidate = dynamic_cast<Transformer3D*>(above);
        if (candidate != nullptr && joints.count(candidate) != 0)
            return candidate;
    }
    return nullptr;
}

// Weights this close to 0 move nothing; readers drop them as well.
constexpr float kNoWeight = 0.00001f;

} // namespace FBXWriterSkinsDetail

using namespace FBXWriterSkinsDetail;

void FBXWriter::ExportSkeletons(const MeshExportOption& options)
{
    if (scene == nullptr || scene->GetRootNode() == nullptr)
        return;
    // The avatar meshes written here whose skins follow joints, and those joints with every joint
    // below them, in the order the skins name them.
    std::vector<std::pair<const MatShape*, const SkinController*>> skinned;
    std::vector<Transformer3D*> named;
    std::set<Transformer3D*> joints;
    for (const MatShape* shape : options.objects) {
        if (shape == nullptr || shape->shape == nullptr || nodeOfShape.count(shape) == 0 || InReusedScene(*shape))
            continue;
        const auto* skin = dynamic_cast<const SkinController*>(shape->shape->owner);
        if (skin == nullptr)
            continue;
        bool follows = false;
        for (Transformer3D* joint : skin->jointNodes) {
            if (!IsJoint(joint))
                continue;
            follows = true;
            if (joints.count(joint) != 0)
                continue;
            named.push_back(joint);
            std::vector<Transformer3D*> below;
            joint->CollectSubtree(below);
            for (Transformer3D* node : below)
                if (IsJoint(node))
                    joints.insert(node);
        }
        if (follows)
            skinned.emplace_back(shape, skin);
    }
    if (joints.empty())
        return;

    // The skeleton nodes, each under the nearest joint above it, a top joint under the scene's
    // root; each takes its pose relative to that node, the avatar's nodes in between included.
    std::map<const Transformer3D*, FbxNode*> made;
    for (Transformer3D* top : named) {
        if (JointAbove(*top, joints) != nullptr)
            continue;
        std::vector<Transformer3D*> subtree;
        top->CollectSubtree(subtree);
        for (Transformer3D* joint : subtree) {
            if (joints.count(joint) == 0 || made.count(joint) != 0)
                continue;
            Transformer3D* above = JointAbove(*joint, joints);
            auto node = std::make_unique<FbxNode>(NameInFile(joint->GetName()));
            node->SetNodeAttribute(std::make_unique<FbxNodeAttribute>(FbxNodeAttribute::eSkeleton));
            const Matrix4 relative = above != nullptr ? Matrix4Inverse(above->world) * joint->world : joint->world;
            SetNodeTransform(node.get(), relative, unitsPerMillimetre);
            made[joint] = node.get();
            skeletonJoints.push_back({joint, above, node.get()});
            if (above != nullptr)
                made.at(above)->AddChild(std::move(node));
            else
                AddToRoot(std::move(node));
        }
    }

    // The meshes' points are where the skins put them in this pose, so each mesh is bound to the
    // skeleton as it stands: the mesh's and the joints' transforms of now are the bind transforms.
    for (const auto& [shape, skin] : skinned) {
        FbxNode* meshNode = nodeOfShape.at(shape);
        FbxMesh* mesh = meshNode != nullptr ? meshNode->GetMesh() : nullptr;
        if (mesh == nullptr)
            continue;
        const unsigned int* baseVertex = shape->shape->baseVertexMap.get();
        const FbxAMatrix meshBind = meshNode->EvaluateGlobalTransform();
        std::vector<std::unique_ptr<FbxCluster>> clusters(skin->jointNodes.size());
        for (int point = 0; point < mesh->GetControlPointsCount(); ++point) {
            const std::size_t vertex =
                baseVertex != nullptr ? static_cast<std::size_t>(baseVertex[point]) : static_cast<std::size_t>(point);
            if (vertex >= skin->vertexWeights.size())
                continue;
            const SkinController::JointWeight& influences = skin->vertexWeights[vertex];
            const int used = std::min<int>(
                influences.count, static_cast<int>(std::min(influences.joints.size(), influences.weights.size())));
            for (int k = 0; k < used; ++k) {
                const std::uint32_t j = influences.joints[static_cast<std::size_t>(k)];
                const float weight = influences.weights[static_cast<std::size_t>(k)];
                const auto link = j < skin->jointNodes.size() ? made.find(skin->jointNodes[j]) : made.end();
                if (link == made.end() || std::fabs(weight) <= kNoWeight)
                    continue;
                std::unique_ptr<FbxCluster>& cluster = clusters[j];
                if (cluster == nullptr) {
                    cluster = std::make_unique<FbxCluster>();
                    cluster->link = link->second;
                    cluster->transform = meshBind;
                    cluster->transformLink = link->second->EvaluateGlobalTransform();
                }
                cluster->indices.push_back(point);
                cluster->weights.push_back(static_cast<double>(weight));
            }
        }
        auto written = std::make_unique<FbxSkin>();
        for (std::unique_ptr<FbxCluster>& cluster : clusters)
            if (cluster != nullptr)
                written->clusters.push_back(std::move(cluster));
        if (!written->clusters.empty())
            mesh->skins.push_back(std::move(written));
    }
}

} // namespace Velira
