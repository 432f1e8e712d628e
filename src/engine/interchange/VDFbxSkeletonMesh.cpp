#include "engine/interchange/VDFbxSkeletonMesh.h"

#include "engine/avatar/AvatarRoot.h"
#include "engine/avatar/Joint.h"
#include "engine/avatar/SkinController.h"
#include "engine/interchange/FbxMatrices.h"
#include "engine/interchange/VDFbxAnimation.h"
#include "engine/library/Library.h"
#include "engine/scene/shape/IndexedMesh.h"
#include "engine/scene/shape/MatShape.h"
#include "engine/scene/shape/Shape.h"
#include "engine/scene/shape/Source.h"
#include "platform/fbx/FbxScene.h"

#include <memory>

namespace Velira {

namespace VDFbxSkeletonMeshDetail {

float* Floats(std::size_t count)
{
    return new float[count]();
}

// A shape of the mesh: the control points as positions, the normals and texture coordinates per
// polygon vertex, one indexed mesh of polygons per material.
std::unique_ptr<Shape> MakeShape(const FbxMesh& mesh, const FbxNode& node, float importScale)
{
    const auto points = static_cast<unsigned int>(mesh.GetControlPointsCount());
    const auto corners = static_cast<unsigned int>(mesh.GetPolygonVertexCount());
    if (points == 0 || corners == 0)
        return nullptr;
    auto shape = std::make_unique<Shape>();
    shape->name = mesh.name.isEmpty() ? node.GetName() : mesh.name;
    float* positions = Floats(std::size_t{points} * 3);
    for (unsigned int p = 0; p < points; ++p)
        for (int k = 0; k < 3; ++k)
            positions[3 * p + static_cast<unsigned int>(k)] =
                static_cast<float>(mesh.controlPoints[p][k]) * importScale;
    shape->sources.push_back(new Source(3, points, positions));
    shape->SetPositionSource(0);
    int normalSource = -1;
    if (mesh.normals.size() == corners) {
        float* normals = Floats(std::size_t{corners} * 3);
        for (unsigned int c = 0; c < corners; ++c)
            for (int k = 0; k < 3; ++k)
                normals[3 * c + static_cast<unsigned int>(k)] = static_cast<float>(mesh.normals[c][k]);
        normalSource = static_cast<int>(shape->sources.size());
        shape->sources.push_back(new Source(3, corners, normals));
        shape->SetNormalSource(normalSource);
    }
    int uvSource = -1;
    if (mesh.uvs.size() == corners) {
        float* uvs = Floats(std::size_t{corners} * 2);
        for (unsigned int c = 0; c < corners; ++c) {
            uvs[2 * c] = static_cast<float>(mesh.uvs[c][0]);
            uvs[2 * c + 1] = static_cast<float>(mesh.uvs[c][1]);
        }
        uvSource = static_cast<int>(shape->sources.size());
        shape->sources.push_back(new Source(2, corners, uvs));
    }
    // The materials in the order the polygons first name them.
    std::vector<int> materialSlots;
    for (int polygon = 0; polygon < mesh.GetPolygonCount(); ++polygon)
        if (std::find(materialSlots.begin(), materialSlots.end(), mesh.GetMaterialIndex(polygon)) ==
            materialSlots.end())
            materialSlots.push_back(mesh.GetMaterialIndex(polygon));
    for (const int slot : materialSlots) {
        std::vector<unsigned int> positionList;
        std::vector<unsigned int> cornerList;
        std::vector<unsigned int> sizes;
        for (int polygon = 0; polygon < mesh.GetPolygonCount(); ++polygon) {
            if (mesh.GetMaterialIndex(polygon) != slot)
                continue;
            const int size = mesh.GetPolygonSize(polygon);
            for (int k = 0; k < size; ++k) {
                positionList.push_back(static_cast<unsigned int>(mesh.GetPolygonVertex(polygon, k)));
                cornerList.push_back(static_cast<unsigned int>(mesh.GetPolygonVertexIndex(polygon) + k));
            }
            sizes.push_back(static_cast<unsigned int>(size));
        }
        if (positionList.empty())
            continue;
        auto* indexed = new IndexedMesh(shape.get(), PrimitiveKind::Polygon);
        indexed->indexCount = static_cast<unsigned int>(positionList.size());
        indexed->primitiveSizes = std::move(sizes);
        indexed->SetPositionIndexes(positionList);
        if (normalSource >= 0)
            indexed->SetNormalIndexes(normalSource, cornerList.data());
        if (uvSource >= 0)
            indexed->AddTexCoordIndexes(uvSource, cornerList);
        if (slot >= 0 && static_cast<std::size_t>(slot) < node.materialNames.size()) {
            indexed->materialName = node.materialNames[static_cast<std::size_t>(slot)];
            indexed->SetName(indexed->materialName.toUtf8());
        }
        shape->meshes.push_back(indexed);
    }
    if (shape->meshes.empty())
        return nullptr;
    return shape;
}

} // namespace VDFbxSkeletonMeshDetail

VDFbxSkeletonMesh::VDFbxSkeletonMesh(const QString& path) : path(path) {}

VDFbxSkeletonMesh::~VDFbxSkeletonMesh() = default;

AvatarRoot* VDFbxSkeletonMesh::BuildHierarchy(FbxNode* start, FbxTime time)
{
    nodeToTransformer.clear();
    nodeToShape.clear();
    nodeToSkin.clear();
    animationRecords.clear();
    joints.clear();
    root = new AvatarRoot(path);
    if (start != nullptr)
        root->AddChild(BuildNode(start, time, true));
    root->UpdateWorldRecursive(Matrix4());
    return root;
}

Transformer3D* VDFbxSkeletonMesh::BuildNode(FbxNode* node, FbxTime time, bool start)
{
    const FbxNodeAttribute* attribute = node->GetNodeAttribute();
    Transformer3D* made = attribute != nullptr && attribute->GetAttributeType() == FbxNodeAttribute::eSkeleton
                              ? new Joint()
                              : new Transformer3D();
    made->name = node->GetName();
    if (node->GetSkeleton() != nullptr)
        joints.push_back(node);
    made->SetLocalTransform(
        ToEngineMatrix(start ? node->EvaluateGlobalTransform(time) : node->EvaluateLocalTransform(time), importScale));
    nodeToTransformer[node] = made;
    if (const FbxMesh* mesh = node->GetMesh()) {
        if (std::unique_ptr<Shape> shape = VDFbxSkeletonMeshDetail::MakeShape(*mesh, *node, importScale)) {
            nodeToShape[node] = shape.get();
            // One record for each deformer, blend shapes before the skin.
            const auto addRecord = [&](int kind) {
                auto record = std::make_unique<VDFbxAnimation>();
                record->kind = kind;
                record->node = node;
                record->shape = shape.get();
                record->scale = importScale;
                animationRecords.push_back(std::move(record));
            };
            if (mesh->GetShapeCount() > 0)
                addRecord(kFbxBlendShapes);
            if (mesh->GetDeformerCount(FbxMesh::eSkin) > 0)
                addRecord(kFbxSkin);
            Library::Shapes().push_back(shape.release());
        }
    }
    for (int i = 0; i < node->GetChildCount(); ++i)
        made->AddChild(BuildNode(node->GetChild(i), time, false));
    return made;
}

void VDFbxSkeletonMesh::BuildSkins(FbxNode* /*start*/, FbxTime /*time*/)
{
    for (const auto& [node, shape] : nodeToShape) {
        const FbxMesh* mesh = node->GetMesh();
        const FbxSkin* fileSkin = mesh != nullptr ? mesh->GetSkin(0) : nullptr;
        Transformer3D* meshNode = nodeToTransformer.at(node);
        if (fileSkin == nullptr || fileSkin->GetClusterCount() == 0)
            continue;
        auto skin = std::make_unique<SkinController>();
        skin->name = shape->name;
        if (!skin->SetShape(shape) ||
            skin->restPositions.size() != static_cast<std::size_t>(mesh->GetControlPointsCount()))
            continue;
        // The rest positions lie in the world, where the mesh stood when the skin was bound.
        const Matrix4 bindPlace = ToEngineMatrix(fileSkin->GetCluster(0)->transform, importScale);
        for (vec3& rest : skin->restPositions)
            rest = bindPlace.TransformPoint(rest);
        std::vector<SkinController::JointWeight> weights(skin->restPositions.size());
        const auto addJoint = [&skin](Transformer3D* joint, const Matrix4& inverseBind) {
            skin->jointNodes.push_back(joint);
            skin->jointNames.push_back(joint->name);
            skin->inverseBindMatrices.push_back(inverseBind);
            return static_cast<std::uint32_t>(skin->jointNodes.size() - 1);
        };
        for (int c = 0; c < fileSkin->GetClusterCount(); ++c) {
            const FbxCluster* cluster = fileSkin->GetCluster(c);
            const auto joint = nodeToTransformer.find(cluster->GetLink());
            if (joint == nodeToTransformer.end())
                continue; // a joint outside the start node's tree cannot move the skin
            const std::uint32_t index =
                addJoint(joint->second, Matrix4Inverse(ToEngineMatrix(cluster->transformLink, importScale)));
            for (int i = 0; i < cluster->GetControlPointIndicesCount(); ++i) {
                const auto point = static_cast<std::size_t>(cluster->GetControlPointIndices()[i]);
                if (point >= weights.size())
                    continue;
                SkinController::JointWeight& influence = weights[point];
                influence.joints.push_back(index);
                influence.weights.push_back(static_cast<float>(cluster->GetControlPointWeights()[i]));
                ++influence.count;
            }
        }
        std::uint32_t own = UINT32_MAX;
        for (SkinController::JointWeight& influence : weights) {
            if (influence.count > 0)
                continue;
            if (own == UINT32_MAX)
                own = addJoint(meshNode, Matrix4Inverse(meshNode->world));
            influence = SkinController::JointWeight();
            influence.count = 1;
            influence.joints = {own};
            influence.weights = {1.0f};
        }
        skin->jointCount = static_cast<std::uint32_t>(skin->jointNodes.size());
        skin->vertexWeights = std::move(weights);
        skin->fbxImported = true;
        skin->updateRoots.push_back(root);
        SkinController* made = skin.release();
        nodeToSkin[node] = made;
        meshNode->AddController(made);
        Library::AddController(made);
        made->UpdateSkinning(true);
    }
}

void VDFbxSkeletonMesh::AttachMaterialShapes(FbxNode* node)
{
    if (node == nullptr)
        return;
    const auto shape = nodeToShape.find(node);
    if (shape != nodeToShape.end()) {
        auto* matShape = new MatShape(shape->second, {});
        matShape->name = shape->second->name;
        nodeToTransformer.at(node)->AddSceneObject(matShape);
        Library::MaterialShapes().push_back(matShape);
    }
    for (int i = 0; i < node->GetChildCount(); ++i)
        AttachMaterialShapes(node->GetChild(i));
}

void VDFbxSkeletonMesh::LoadShapeAnimations(const QString& takeName, FbxAnimLayer* layer, FbxTime time)
{
    for (const std::unique_ptr<VDFbxAnimation>& record : animationRecords) {
        if (record->kind != kFbxBlendShapes)
            continue;
        const auto skin = nodeToSkin.find(record->node);
        record->skinController = skin != nodeToSkin.end() ? skin->second : nullptr;
        record->ImportBlendShapeAnimation(takeName, layer, record->node->EvaluateLocalTransform(time));
    }
}

void VDFbxSkeletonMesh::LoadSkinAnimations(const QString& takeName, FbxAnimLayer* layer, FbxNode* start)
{
    for (const std::unique_ptr<VDFbxAnimation>& record : animationRecords) {
        if (record->kind == kFbxSkin)
            record->ImportSkeletonAnimation(takeName, layer, start, nodeToTransformer);
    }
}

void VDFbxSkeletonMesh::LoadMeshTransformAnimations(const QString& takeName, FbxAnimLayer* layer, FbxNode* start)
{
    if (!animationRecords.empty() || layer == nullptr)
        return;
    std::vector<FbxNode*> meshes;
    CollectAnimatedMeshes(start, meshes);
    for (FbxNode* node : meshes) {
        VDFbxAnimation record;
        record.kind = kFbxNodeTransform;
        record.node = node;
        const auto shape = nodeToShape.find(node);
        record.shape = shape != nodeToShape.end() ? shape->second : nullptr;
        record.scale = importScale;
        record.ImportNodeAnimation(takeName, layer);
    }
}

void VDFbxSkeletonMesh::CollectAnimatedMeshes(FbxNode* node, std::vector<FbxNode*>& meshes) const
{
    if (node == nullptr)
        return;
    if (node->GetMesh() != nullptr)
        meshes.push_back(node);
    for (int i = 0; i < node->GetChildCount(); ++i)
        CollectAnimatedMeshes(node->GetChild(i), meshes);
}

} // namespace Velira
