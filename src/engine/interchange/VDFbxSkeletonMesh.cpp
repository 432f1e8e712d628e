/*
 * Builds an avatar from an FBX node tree: transformers and joints for the nodes, shapes for the
 * meshes, skins for their deformers, and the animations of a take. The steps share maps keyed by
 * FbxNode, so their order matters. BuildHierarchy clears and refills most of them and computes the
 * world matrices; BuildSkins needs those together with the joint list; AttachMaterialShapes then
 * hangs shapes, materials and skins on the transformers. The animation loaders work from the
 * records LoadMesh leaves for each deformer and look up the skins made before.
 */
#include "engine/interchange/VDFbxSkeletonMesh.h"

#include "engine/avatar/AvatarRoot.h"
#include "engine/avatar/Joint.h"
#include "engine/avatar/SkinController.h"
#include "engine/core/Messages.h"
#include "engine/core/VLProgressManager.h"
#include "engine/core/math/CoordinateBound.h"
#include "engine/interchange/FbxCameraReader.h"
#include "engine/interchange/FbxMatrices.h"
#include "engine/interchange/VDFbxAnimation.h"
#include "engine/library/Library.h"
#include "engine/scene/shape/IndexedMesh.h"
#include "engine/scene/shape/MatShape.h"
#include "engine/scene/shape/Shape.h"
#include "engine/scene/shape/Source.h"
#include "platform/fbx/FbxScene.h"

#include <QtCore/QCoreApplication>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>

namespace Velira {

namespace VDFbxSkeletonMeshDetail {

// The trailing parentheses zero the array, and callers count on that: texture coordinates that no
// corner fills in stay 0. The raw array is then handed to a Source.
float* Floats(std::size_t count)
{
    return new float[count]();
}

// The matrix is both pushed as a transform and set as the local one, as is done for joints and
// nulls too, so the two agree.
void SetIdentity(Transformer3D& made)
{
    made.PushTransform(Matrix4());
    made.SetLocalTransform(Matrix4());
}

// The node's name, or "NULL_<id>" for a node without one.
void NameAfter(Transformer3D& made, const FbxNode& node)
{
    made.name = node.GetName().isEmpty() ? QStringLiteral("NULL_%1").arg(made.id) : node.GetName();
}

// Polygons of one material: where their corner slots begin and how many there are.
struct MaterialGroup
{
    unsigned int start = 0;
    unsigned int count = 0;
};

// The polygons grouped by the material each names, in material order, and the group of each
// polygon; one group for all (and no list) when the mesh does not give a material per polygon. An
// index no material or polygon can have (negative, or beyond both counts) is taken as material 0,
// so that a damaged file cannot make the table huge.
std::vector<MaterialGroup> GroupByMaterial(const FbxMesh& mesh, int materialCount,
                                           std::vector<unsigned int>& groupOfPolygon)
{
    const int polygons = mesh.GetPolygonCount();
    groupOfPolygon.clear();
    std::vector<MaterialGroup> groups;
    if (mesh.materialMapping == FbxLayerElement::eByPolygon &&
        mesh.materials.size() == static_cast<std::size_t>(polygons)) {
        // The bound is the larger of both counts: with 2 materials and 12 polygons, index 11 is
        // accepted and 12 becomes 0. Indices between the material count and the bound make groups
        // that have no material.
        const int limit = std::max(materialCount, polygons);
        for (const int index : mesh.materials) {
            const auto g = static_cast<unsigned int>(index >= 0 && index < limit ? index : 0);
            // Growing up to the index keeps group number and material index equal; materials no
            // polygon names leave empty groups in between.
            if (g >= groups.size())
                groups.resize(std::size_t{g} + 1);
            ++groups[g].count;
            groupOfPolygon.push_back(g);
        }
        // Turns the counts into starts, three slots per polygon, then resets each count so that
        // LoadMesh can use it as a fill position. For polygon materials {1, 0, 1} the counts are 1
        // and 2, so group 0 starts at slot 0 and group 1 at slot 3.
        unsigned int before = 0;
        for (MaterialGroup& group : groups) {
            group.start = 3 * before;
            before += group.count;
            group.count = 0;
        }
    }
    if (groups.empty())
        groups.resize(1);
    return groups;
}

// One normal for each control point. Normals given per corner or per polygon give each control
// point the normal of the first corner or polygon that uses it; normals past the end of the
// element's values are zero.
float* ControlPointNormals(const FbxMesh& mesh)
{
    const auto points = static_cast<std::size_t>(mesh.GetControlPointsCount());
    // For each control point, the place of its normal in the layer; -1 means that none was found
    // and ends as a zero normal.
    std::vector<int> entry(points, -1);
    switch (mesh.normalMapping) {
    case FbxLayerElement::eAllSame:
        std::fill(entry.begin(), entry.end(), 0);
        break;
    case FbxLayerElement::eByPolygonVertex:
    case FbxLayerElement::eByPolygon:
        for (int p = 0; p < mesh.GetPolygonCount(); ++p)
            for (int k = 0; k < mesh.GetPolygonSize(p); ++k) {
                const int point = mesh.GetPolygonVertex(p, k);
                // The test for a negative entry makes the first use win. With per-corner normals,
                // corner 1 of a polygon whose corners begin at 6 gives entry 7; with per-polygon
                // normals the polygon's own number is the entry.
                if (point >= 0 && static_cast<std::size_t>(point) < points && entry[std::size_t(point)] < 0)
                    entry[std::size_t(point)] =
                        mesh.normalMapping == FbxLayerElement::eByPolygon ? p : mesh.GetPolygonVertexIndex(p) + k;
            }
        break;
    default:
        for (std::size_t i = 0; i < points; ++i)
            entry[i] = static_cast<int>(i);
        break;
    }
    float* normals = Floats(points * 3);
    for (std::size_t i = 0; i < points; ++i) {
        // With an index array, the entry found so far is a place in that array and not yet in the
        // values, so it is looked up once more. An entry outside the array becomes -1.
        int at = entry[i];
        if (mesh.normalReference == FbxLayerElement::eIndexToDirect)
            at = at >= 0 && static_cast<std::size_t>(at) < mesh.normalIndices.size()
                     ? mesh.normalIndices[static_cast<std::size_t>(at)]
                     : -1;
        const FbxVector4 normal = VDFbxSkeletonMesh::GetLayerDirectVector(mesh.normals, at);
        for (int k = 0; k < 3; ++k)
            normals[3 * i + static_cast<std::size_t>(k)] = static_cast<float>(normal[k]);
    }
    return normals;
}

// The text arrives as a variable, which Qt's string extraction cannot see, so callers have to mark
// the literal with QT_TRANSLATE_NOOP under the same context.
QString MeshText(const char* text)
{
    return QCoreApplication::translate("VDFbxSkeletonMesh", text);
}

} // namespace VDFbxSkeletonMeshDetail

// The path is that of the FBX file; its folder is where CreateTexture looks for pictures.
VDFbxSkeletonMesh::VDFbxSkeletonMesh(const QString& path) : path(path) {}

VDFbxSkeletonMesh::~VDFbxSkeletonMesh() = default;

// Takes any index, so callers can pass -1 for "none" and need no range check of their own.
FbxVector4 VDFbxSkeletonMesh::GetLayerDirectVector(const std::vector<FbxVector4>& direct, int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= direct.size())
        return FbxVector4(0, 0, 0, 0);
    return direct[static_cast<std::size_t>(index)];
}

// Tells whether the imported sizes can be worked with: every shape coordinate and every world
// translation within the bound, and every matrix element finite. It reads world matrices, so it
// means something only after BuildHierarchy; with nothing imported it is true.
bool VDFbxSkeletonMesh::HoldsUsableLengths() const
{
    for (const auto& [node, shape] : nodeToShape) {
        const float* points = shape->GetPositionData();
        const std::size_t count = std::size_t{shape->GetVertexCount()} * 3;
        if (points != nullptr && !std::all_of(points, points + count, [](float v) { return IsWithinBound(v); }))
            return false;
    }
    for (const auto& [node, made] : nodeToTransformer) {
        const auto finite = [](const Matrix4& m) {
            return std::all_of(std::begin(m.m), std::end(m.m), [](float v) { return std::isfinite(v); });
        };
        if (!finite(made->local) || !finite(made->world) || !IsWithinBound(made->world.GetTranslation()))
            return false;
    }
    return true;
}

// Discards the node maps, records and joints of an earlier run, walks the tree from the start node
// and returns the new root. A null start gives a bare root.
AvatarRoot* VDFbxSkeletonMesh::BuildHierarchy(FbxNode* start, FbxTime time)
{
    nodeToTransformer.clear();
    nodeToShape.clear();
    nodeToSkin.clear();
    animationRecords.clear();
    joints.clear();
    placements.clear();
    Transformer3D* object = nullptr;
    // The start node takes its global transform, since its FBX parents get no object in the avatar
    // and their placement would be lost; nodes below it take local ones in WalkNode.
    if (start != nullptr && start->GetNodeAttribute() != nullptr)
        object = CreateNodeObject(start, start->EvaluateGlobalTransform(time) * start->GetGeometricTransform());
    root = new AvatarRoot(object != nullptr || start == nullptr ? QStringLiteral("root") : start->GetName());
    VDFbxSkeletonMeshDetail::SetIdentity(*root);
    if (start != nullptr) {
        // A mesh at the start node yields no object of its own, so this entry makes the root the
        // transformer its shape and skin are attached to.
        nodeToTransformer[start] = root;
        Transformer3D* parent = root;
        if (object != nullptr) {
            root->AddChild(object);
            parent = object;
        }
        for (int i = 0; i < start->GetChildCount(); ++i)
            WalkNode(start->GetChild(i), time, parent);
    }
    // Fills in the world matrices once the whole tree hangs together. BuildSkins places rest
    // points with them and HoldsUsableLengths checks them, so this has to come first.
    root->UpdateWorldRecursive(Matrix4());
    return root;
}

// Depth first, parent before children: this order also fixes the order of the joint list and with
// it the joint indices of the skins.
void VDFbxSkeletonMesh::WalkNode(FbxNode* node, FbxTime time, Transformer3D* parent)
{
    Transformer3D* object = nullptr;
    const FbxNodeAttribute* attribute = node->GetNodeAttribute();
    if (attribute != nullptr)
        object = CreateNodeObject(node, node->EvaluateLocalTransform(time) * node->GetGeometricTransform());
    if (object == nullptr) {
        // A camera or a light stays out of the avatar; what hangs below it comes under its parent.
        if (attribute != nullptr && (attribute->GetAttributeType() == FbxNodeAttribute::eCamera ||
                                     attribute->GetAttributeType() == FbxNodeAttribute::eLight)) {
            for (int i = 0; i < node->GetChildCount(); ++i)
                WalkNode(node->GetChild(i), time, parent);
            return;
        }
        // A mesh comes this way, because CreateNodeObject returns null for it. Its points already
        // contain the node's transform, so the transformer stays at identity; giving it the
        // transform as well would apply it twice.
        object = new Transformer3D();
        VDFbxSkeletonMeshDetail::NameAfter(*object, *node);
        VDFbxSkeletonMeshDetail::SetIdentity(*object);
        nodeToTransformer[node] = object;
    }
    parent->AddChild(object);
    for (int i = 0; i < node->GetChildCount(); ++i)
        WalkNode(node->GetChild(i), time, object);
}

// Returns null when the caller must decide what stands for the node. For a mesh this is not a
// failure: the shape has been loaded as a side effect, and its transformer is still to be made by
// the caller.
Transformer3D* VDFbxSkeletonMesh::CreateNodeObject(FbxNode* node, const FbxAMatrix& transform)
{
    const FbxNodeAttribute* attribute = node->GetNodeAttribute();
    if (attribute == nullptr)
        return nullptr;
    switch (attribute->GetAttributeType()) {
    case FbxNodeAttribute::eSkeleton:
        return CreateJoint(node, transform);
    case FbxNodeAttribute::eMesh:
        LoadMesh(node, transform);
        return nullptr;
    case FbxNodeAttribute::eNull: {
        // A null's translation is a length like any other: unscaled, a group's children would stand
        // at one scale and the group at another.
        auto* made = new Transformer3D();
        VDFbxSkeletonMeshDetail::NameAfter(*made, *node);
        const Matrix4 local = ToEngineMatrix(transform, importScale);
        made->PushTransform(local);
        made->SetLocalTransform(local);
        nodeToTransformer[node] = made;
        return made;
    }
    default:
        return nullptr;
    }
}

Joint* VDFbxSkeletonMesh::CreateJoint(FbxNode* node, const FbxAMatrix& transform)
{
    auto* joint = new Joint();
    // The detour through Latin-1 loses characters outside that set, so a joint's name can differ
    // from its node's. BuildSkins copies this name into the skins, which keeps the two alike.
    joint->name = QString::fromLatin1(node->GetName().toLatin1());
    const Matrix4 local = ToEngineMatrix(transform, importScale);
    joint->PushTransform(local);
    joint->SetLocalTransform(local);
    // The position in this list is the joint's index in every skin, so its order must not change
    // between BuildSkins and AttachMaterialShapes.
    joints.push_back(node);
    nodeToTransformer[node] = joint;
    return joint;
}

// Converts a triangulated mesh into one Shape with an IndexedMesh per used material. The node is
// entered in the maps just before the end, so a mesh that is empty or has no triangles leaves no
// shape behind, and later steps pass over it.
void VDFbxSkeletonMesh::LoadMesh(FbxNode* node, const FbxAMatrix& transform)
{
    using namespace VDFbxSkeletonMeshDetail;
    const FbxMesh* mesh = node->GetMesh();
    if (mesh == nullptr || mesh->GetPolygonCount() <= 0 || mesh->GetControlPointsCount() <= 0)
        return;
    const auto polygons = static_cast<unsigned int>(mesh->GetPolygonCount());
    const auto points = static_cast<unsigned int>(mesh->GetControlPointsCount());
    std::vector<unsigned int> groupOfPolygon;
    std::vector<MaterialGroup> groups = GroupByMaterial(*mesh, node->GetMaterialCount(), groupOfPolygon);
    const std::vector<Material*> materials = LoadMaterials(node);
    std::vector<Material*> partMaterials;

    const bool withNormals = !mesh->normals.empty() && mesh->normalMapping != FbxLayerElement::eNone;
    // The layer gives the first texture coordinate set, one pair per corner.
    const bool withUvs = mesh->uvs.size() == static_cast<std::size_t>(mesh->GetPolygonVertexCount());

    auto shape = std::make_unique<Shape>();
    shape->name = mesh->name;
    float* positions = Floats(std::size_t{points} * 3);
    for (unsigned int p = 0; p < points; ++p) {
        // The points are moved into the frame of the node's parent first and scaled after, so the
        // transform's translation, in file units, is scaled along with them. At a scale of 0.01, a
        // point at 100 moved by 50 lands at 1.5.
        const FbxVector4 placed = transform.MultT(mesh->controlPoints[p]);
        for (unsigned int k = 0; k < 3; ++k)
            positions[3 * p + k] = static_cast<float>(placed[static_cast<int>(k)]) * importScale;
    }
    // Sources are addressed by their place in this list: positions must go in first as 0 and
    // normals second as 1.
    shape->sources.push_back(new Source(3, points, positions));
    shape->SetPositionSource(0);
    if (withNormals) {
        shape->sources.push_back(new Source(3, points, ControlPointNormals(*mesh)));
        shape->SetNormalSource(1);
    }

    // Three corner slots per polygon, each group's polygons side by side from its start.
    const std::size_t slotCount = std::size_t{polygons} * 3;
    std::vector<unsigned int> pointSlots(slotCount);
    std::vector<unsigned int> cornerSlots(slotCount);
    float* uvs = withUvs ? Floats(slotCount * 2) : nullptr;
    // Numbers the corners of the triangles kept, in file order. Texture coordinates are stored
    // under this number, while the slots are ordered by material; cornerSlots links the two.
    unsigned int corner = 0;
    for (unsigned int i = 0; i < polygons; ++i) {
        VLProgressManager::SetProgress(
            MeshText(QT_TRANSLATE_NOOP("VDFbxSkeletonMesh", "Loading Vertex")),
            static_cast<int>(std::min<std::size_t>(100, std::size_t{corner} * 100 / slotCount)));
        // Every polygon is a triangle after the scene's triangulation; one that is not is left out.
        if (mesh->GetPolygonSize(static_cast<int>(i)) != 3)
            continue;
        // The group's count is how many triangles it has received so far. With polygon materials
        // {1, 0, 1}, polygon 0 goes to slots 3 to 5, polygon 1 to 0 to 2 and polygon 2 to 6 to 8.
        // A polygon left out does not raise the count, so the group's filled slots stay
        // contiguous.
        MaterialGroup& group = groups[groupOfPolygon.empty() ? 0 : groupOfPolygon[i]];
        const unsigned int base = group.start + 3 * group.count;
        for (int k = 0; k < 3; ++k, ++corner) {
            pointSlots[base + unsigned(k)] = static_cast<unsigned int>(mesh->GetPolygonVertex(static_cast<int>(i), k));
            cornerSlots[base + unsigned(k)] = corner;
            double u = 0.0;
            double v = 0.0;
            if (uvs != nullptr && mesh->GetPolygonVertexUV(static_cast<int>(i), k, u, v)) {
                uvs[2 * std::size_t{corner}] = static_cast<float>(u);
                uvs[2 * std::size_t{corner} + 1] = static_cast<float>(v);
            }
        }
        ++group.count;
    }
    // The index is taken before the source is added, so it is 2 with normals and 1 without; -1
    // marks a mesh without texture coordinates.
    const int uvSource = uvs != nullptr ? static_cast<int>(shape->sources.size()) : -1;
    if (uvs != nullptr)
        shape->sources.push_back(new Source(2, static_cast<unsigned int>(slotCount), uvs));

    for (std::size_t g = 0; g < groups.size(); ++g) {
        const MaterialGroup& group = groups[g];
        // Groups without triangles make no part, so part numbers and material numbers can differ:
        // if only groups 0 and 2 are filled, part 1 carries material 2.
        if (group.count == 0)
            continue;
        const auto first = static_cast<std::ptrdiff_t>(group.start);
        const auto last = first + static_cast<std::ptrdiff_t>(3 * group.count);
        const std::vector<unsigned int> pointList(pointSlots.begin() + first, pointSlots.begin() + last);
        const std::vector<unsigned int> cornerList(cornerSlots.begin() + first, cornerSlots.begin() + last);
        auto* indexed = new IndexedMesh(shape.get(), PrimitiveKind::Polygon);
        indexed->indexCount = 3 * group.count;
        indexed->primitiveSizes.assign(group.count, 3);
        indexed->SetPositionIndexes(pointList);
        // There is one normal per control point, so the position indices serve for the normals
        // unchanged.
        if (withNormals)
            indexed->SetNormalIndexes(1, pointList.data());
        if (uvSource >= 0)
            indexed->AddTexCoordIndexes(uvSource, cornerList);
        if (g < node->materialNames.size()) {
            indexed->materialName = node->materialNames[g];
            indexed->SetName(indexed->materialName.toUtf8());
        }
        shape->meshes.push_back(indexed);
        // Pushed together with the mesh, with null for a missing material, so that entry n always
        // belongs to part n. AttachMaterialShapes relies on the two lists having the same length.
        partMaterials.push_back(g < materials.size() ? materials[g] : nullptr);
    }
    // Returning here lets the unique_ptr delete the shape before any map or record points to it.
    if (shape->meshes.empty())
        return;
    partToMaterial[node] = std::move(partMaterials);

    // One record for each deformer: blend shapes, the skin, then an active vertex cache.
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
    if (mesh->GetDeformerCount(FbxMesh::eVertexCache) > 0 && mesh->GetVertexCacheDeformer(0)->IsActive())
        addRecord(kFbxVertexCache);
    nodeToShape[node] = shape.get();
    placements[node] = transform;
    // The library's list takes over the pointer; nodeToShape and the records merely refer to the
    // same shape.
    Library::Shapes().push_back(shape.release());
}

void VDFbxSkeletonMesh::BuildSkins(FbxNode* /*start*/, FbxTime time)
{
    // Every skin has every joint of the file, a joint's index being its place in the joint list;
    // the joint nodes themselves are set when the skin goes onto its node.
    const auto jointCount = static_cast<std::uint32_t>(joints.size());
    // A joint's index by its node, the first place it has in the list.
    std::map<const FbxNode*, std::uint32_t> jointIndex;
    // emplace does not replace an existing key, which is what keeps the first place of a node that
    // occurs twice.
    for (std::uint32_t j = 0; j < jointCount; ++j)
        jointIndex.emplace(joints[j], j);
    for (const auto& [node, shape] : nodeToShape) {
        const FbxMesh* mesh = node->GetMesh();
        const FbxSkin* fileSkin = mesh != nullptr ? mesh->GetSkin(0) : nullptr;
        // The lookup cannot miss: each node that got a shape was also given a transformer, by
        // WalkNode or, for the start node, by BuildHierarchy.
        Transformer3D* meshNode = nodeToTransformer.at(node);
        if (fileSkin == nullptr || fileSkin->GetClusterCount() == 0)
            continue;
        if (fileSkin->GetSkinningType() != FbxSkin::eRigid && fileSkin->GetSkinningType() != FbxSkin::eLinear) {
            ShowMessage(QCoreApplication::translate("VDFbxSkeletonMesh",
                                                    "FbxSkin::eDualQuaternion or FbxSkin::eBlend is not supported."));
            continue;
        }
        // Until the release at the end the skin belongs to this loop, so giving up on it frees it
        // and leaves no entry in nodeToSkin. The mesh is then drawn from its plain shape.
        auto skin = std::make_unique<SkinController>();
        // The rest positions are the shape's points where the mesh stands in the world, as the
        // bind matrices see them: the shape holds them in the frame of the mesh node's parent.
        if (!skin->SetShape(shape) ||
            skin->restPositions.size() != static_cast<std::size_t>(mesh->GetControlPointsCount()))
            continue;
        for (std::size_t v = 0; v < skin->restPositions.size(); ++v) {
            skin->restPositions[v] = meshNode->world.TransformPoint(skin->restPositions[v]);
            skin->positions[v] = skin->restPositions[v];
        }
        std::vector<SkinController::JointWeight> weights(skin->restPositions.size());
        for (const FbxNode* joint : joints)
            skin->jointNames.push_back(nodeToTransformer.at(joint)->name);
        // Starts with a default matrix for each joint, so the list matches jointNames even where
        // no cluster supplies a bind transform.
        skin->inverseBindMatrices.assign(jointCount, Matrix4());
        // The first cluster's link mode governs the skin: normalised weights are divided by their
        // sum per vertex, the others used as they stand; an additive skin also moves the points it
        // weighs by its clusters' transforms at the time, its rest shape being the moved one.
        const FbxCluster::ELinkMode mode = fileSkin->GetCluster(0)->GetLinkMode();
        const bool additive = mode == FbxCluster::eAdditive;
        const FbxNode* parentNode = node->GetParent();
        const FbxAMatrix parentTransform = GetGlobalTransformAt(parentNode, time);
        std::vector<double> weightSums(weights.size(), 0.0);
        std::vector<FbxAMatrix> deformations(additive ? weights.size() : 0);
        std::vector<bool> deformed(deformations.size(), false);
        // Skin 0 alone decided whether and how to skin, but the clusters of all the mesh's skins
        // add their weights here.
        for (int d = 0; d < mesh->GetDeformerCount(FbxMesh::eSkin); ++d) {
            const FbxSkin* deformer = mesh->GetSkin(d);
            for (int c = 0; c < deformer->GetClusterCount(); ++c) {
                const FbxCluster* cluster = deformer->GetCluster(c);
                if (cluster->GetLink() == nullptr)
                    continue;
                const auto joint = jointIndex.find(cluster->GetLink());
                if (joint == jointIndex.end())
                    continue; // a joint outside the start node's tree cannot move the skin
                const std::uint32_t index = joint->second;
                FbxAMatrix link;
                FbxAMatrix linkParent;
                cluster->GetTransformLinkMatrix(link);
                cluster->GetTransformParentMatrix(linkParent);
                const Matrix4 inverseBind = Matrix4Inverse(ToEngineMatrix(link * linkParent, importScale));
                // A bind transform that cannot be inverted leaves the joint unbound: it would turn the
                // skin into infinities.
                if (!std::all_of(std::begin(inverseBind.m), std::end(inverseBind.m),
                                 [](float v) { return std::isfinite(v); }))
                    continue;
                skin->inverseBindMatrices[index] = inverseBind;
                const FbxAMatrix moved =
                    additive ? ComputeClusterTransform(parentTransform, *node, *cluster, time) : FbxAMatrix();
                for (int i = 0; i < cluster->GetControlPointIndicesCount(); ++i) {
                    // A negative index turns into a huge unsigned value, so the one comparison
                    // with the size rejects it as well. Weights within 0.00001 of zero are
                    // dropped, which can leave a vertex with no joint at all; such vertices are
                    // dealt with further down.
                    const auto point = static_cast<std::size_t>(cluster->GetControlPointIndices()[i]);
                    const auto weight = static_cast<float>(cluster->GetControlPointWeights()[i]);
                    if (point >= weights.size() || (weight >= -0.00001f && weight <= 0.00001f))
                        continue;
                    SkinController::JointWeight& influence = weights[point];
                    // Joints, weights and count describe the same list and must grow together.
                    influence.joints.push_back(index);
                    influence.weights.push_back(weight);
                    weightSums[point] += weight;
                    ++influence.count;
                    if (additive) {
                        // Each cluster moves the point on from where the ones before left it, by
                        // its own share: weight w of its transform and 1 - w of staying put.
                        FbxAMatrix share;
                        // At weight 0.25 a pure translation by 8 becomes one by 2, while the
                        // diagonal stays 0.25 + 0.75 = 1.
                        for (int r = 0; r < 4; ++r)
                            for (int k = 0; k < 4; ++k)
                                share.Set(r, k, moved.Get(r, k) * weight + (r == k ? 1.0 - weight : 0.0));
                        deformations[point] = share * deformations[point];
                        deformed[point] = true;
                    }
                }
            }
        }
        // Weights of 2 and 6 sum to 8 and become 0.25 and 0.75. A sum of zero, as from weights
        // that cancel out, leaves the weights as they are, since dividing would give infinities.
        if (mode == FbxCluster::eNormalize)
            for (std::size_t v = 0; v < weights.size(); ++v)
                for (float& weight : weights[v].weights)
                    if (weightSums[v] != 0.0)
                        weight = static_cast<float>(weight / weightSums[v]);
        if (additive) {
            // The mesh itself takes the moved points, so that what later reads them sees the shape
            // the skin rests in.
            FbxMesh* moving = node->GetMesh();
            for (std::size_t v = 0; v < deformations.size(); ++v) {
                if (!deformed[v])
                    continue;
                // This is a reference into the file's mesh, so the change lasts: running the step
                // again on the same scene would move the points a second time.
                FbxVector4& point = moving->controlPoints[v];
                point = deformations[v].MultT(FbxVector4(point[0], point[1], point[2], 1.0));
                const vec3 rest(static_cast<float>(point[0]) * importScale, static_cast<float>(point[1]) * importScale,
                                static_cast<float>(point[2]) * importScale);
                skin->restPositions[v] = meshNode->world.TransformPoint(rest);
                skin->positions[v] = skin->restPositions[v];
            }
        }
        // Vertices no joint weighs follow the mesh's own node, one slot past the joints.
        bool ownSlot = false;
        for (SkinController::JointWeight& influence : weights) {
            if (influence.count > 0)
                continue;
            // The extra slot is added at the first such vertex and shared by the rest; without one
            // the skin has exactly the file's joints. With 20 joints its index is 20.
            // AttachMaterialShapes recognises the slot by jointNames being longer than the joint
            // list.
            if (!ownSlot) {
                skin->jointNames.push_back(meshNode->name);
                // The rest points stand in the world, so the inverse of the mesh node's world
                // matrix takes them back into its frame, and the node's current world matrix then
                // carries them along.
                skin->inverseBindMatrices.push_back(Matrix4Inverse(meshNode->world));
                ownSlot = true;
            }
            influence = SkinController::JointWeight();
            influence.count = 1;
            influence.joints = {jointCount};
            influence.weights = {1.0f};
        }
        // Taken from the names and not from the joint list, so that the extra slot is counted.
        skin->jointCount = static_cast<std::uint32_t>(skin->jointNames.size());
        skin->vertexWeights = std::move(weights);
        skin->fbxImported = true;
        skin->updateRoots.push_back(root);
        // Ownership leaves the loop here; nodeToSkin and the library both receive the same
        // pointer.
        SkinController* made = skin.release();
        nodeToSkin[node] = made;
        Library::AddController(made);
    }
}

// Gives the matrix that carries a point of the mesh from where it was bound to where the cluster's
// link takes it at the given time. The cluster must have a link, which BuildSkins checks before
// calling. An additive cluster without an associate model uses the general formula at the end.
FbxAMatrix VDFbxSkeletonMesh::ComputeClusterTransform(const FbxAMatrix& parentTransform, const FbxNode& meshNode,
                                                      const FbxCluster& cluster, FbxTime time)
{
    FbxAMatrix bound;
    cluster.GetTransformMatrix(bound);
    const FbxAMatrix meshAtBinding = bound * GetGeometricTransform(&meshNode);
    FbxAMatrix linkAtBinding;
    cluster.GetTransformLinkMatrix(linkAtBinding);
    const FbxAMatrix linkNow = GetGlobalTransformAt(cluster.GetLink(), time);
    const FbxNode* associate = cluster.GetAssociateModel();
    if (cluster.GetLinkMode() == FbxCluster::eAdditive && associate != nullptr) {
        // The link moves the mesh relative to the associate model: the model's motion since
        // binding is taken out again.
        FbxAMatrix associateAtBinding;
        cluster.GetTransformAssociateModelMatrix(associateAtBinding);
        associateAtBinding = associateAtBinding * GetGeometricTransform(associate);
        const FbxAMatrix associateNow = GetGlobalTransformAt(associate, time);
        linkAtBinding = linkAtBinding * GetGeometricTransform(cluster.GetLink());
        // Read from the right: into the world at binding, along with the link's motion since then,
        // back by the associate's motion, and into the mesh's frame again. If neither link nor
        // associate has moved, the pairs cancel and the result is the identity, so the point stays
        // put.
        return meshAtBinding.Inverse() * associateAtBinding * associateNow.Inverse() * linkNow *
               linkAtBinding.Inverse() * meshAtBinding;
    }
    // Read from the right: the point goes into the world at binding, into the link's frame as it
    // was then, out to where the link is now, and finally into the frame of the mesh node's
    // parent, the one the shape's points are held in.
    return (parentTransform.Inverse() * linkNow) * (linkAtBinding.Inverse() * meshAtBinding);
}

// Walks the FBX tree once more and makes drawable what BuildHierarchy and BuildSkins prepared.
// Nodes without a shape or transformer are passed over, but their children are still visited.
void VDFbxSkeletonMesh::AttachMaterialShapes(FbxNode* node)
{
    if (node == nullptr)
        return;
    const auto placed = nodeToTransformer.find(node);
    const auto shape = nodeToShape.find(node);
    if (placed != nodeToTransformer.end() && shape != nodeToShape.end()) {
        Transformer3D* t = placed->second;
        const auto skinned = nodeToSkin.find(node);
        SkinController* skin = skinned != nodeToSkin.end() ? skinned->second : nullptr;
        if (skinned == nodeToSkin.end() || skin != nullptr) {
            // A skinned mesh is drawn through the skin's render shape, since the imported shape
            // keeps its unposed points.
            Shape* drawn = skin != nullptr ? skin->GetRenderShape() : shape->second;
            std::vector<Material*> materials = partToMaterial[node];
            // Materials are matched to parts by position. If the numbers differ the whole list is
            // dropped, because a shifted list would put materials on the wrong parts.
            if (drawn == nullptr || materials.size() != drawn->meshes.size())
                materials.clear();
            auto* matShape = new MatShape(drawn, materials);
            matShape->name = node->GetName() + QStringLiteral("_Shape");
            if (skin != nullptr) {
                skin->name = node->GetName();
                t->AddController(skin);
                // Slot j holds the node of joint j of the joint list; the mesh's own node follows.
                skin->jointNodes.clear();
                bool complete = true;
                // Follows the same list as the names and inverse bind matrices in BuildSkins. A
                // joint without a transformer still takes its slot, as null, so that the indices
                // after it do not shift.
                for (const FbxNode* joint : joints) {
                    const auto jointNode = nodeToTransformer.find(joint);
                    skin->jointNodes.push_back(jointNode != nodeToTransformer.end() ? jointNode->second : nullptr);
                    complete = complete && skin->jointNodes.back() != nullptr;
                }
                // Matches the extra slot BuildSkins adds for vertices without a joint, whose index
                // is one past the last joint.
                if (skin->jointNames.size() > joints.size())
                    skin->jointNodes.push_back(t);
                // A skin missing one of its joints cannot be posed: it keeps its rest shape.
                if (complete)
                    skin->UpdateSkinning(true);
                else
                    skin->skinReady = false;
            }
            t->AddSceneObject(matShape);
            Library::MaterialShapes().push_back(matShape);
        }
    }
    for (int i = 0; i < node->GetChildCount(); ++i)
        AttachMaterialShapes(node->GetChild(i));
}

// Run after BuildSkins, because each record picks up its mesh's skin here; a mesh without one gets
// null.
void VDFbxSkeletonMesh::LoadShapeAnimations(const QString& takeName, FbxAnimLayer* layer, FbxTime time)
{
    for (const std::unique_ptr<VDFbxAnimation>& record : animationRecords) {
        if (record->kind != kFbxBlendShapes)
            continue;
        const auto skin = nodeToSkin.find(record->node);
        record->skinController = skin != nodeToSkin.end() ? skin->second : nullptr;
        // The skin's points stand in the world: the shapes' points are placed there alike.
        record->ImportBlendShapeAnimation(
            takeName, layer, GetGlobalTransformAt(record->node, time) * GetGeometricTransform(record->node));
    }
}

void VDFbxSkeletonMesh::LoadVertexCacheAnimations(const QString& takeName, FbxAnimLayer* layer, FbxTime time,
                                                  FbxTime::EMode timeMode)
{
    for (const std::unique_ptr<VDFbxAnimation>& record : animationRecords) {
        if (record->kind != kFbxVertexCache)
            continue;
        const auto skin = nodeToSkin.find(record->node);
        // A controller already set on the record is kept; the lookup just fills in a missing one.
        if (record->skinController == nullptr && skin != nodeToSkin.end())
            record->skinController = skin->second;
        record->ImportVertexCacheAnimation(
            takeName, layer, timeMode, GetGlobalTransformAt(record->node, time) * GetGeometricTransform(record->node));
    }
}

// Works on the transformer map instead of a single skin, since a skeleton's animation moves the
// nodes of the joints.
void VDFbxSkeletonMesh::LoadSkinAnimations(const QString& takeName, FbxAnimLayer* layer, FbxNode* start)
{
    for (const std::unique_ptr<VDFbxAnimation>& record : animationRecords) {
        if (record->kind == kFbxSkin)
            record->ImportSkeletonAnimation(takeName, layer, start, nodeToTransformer);
    }
}

// Animates meshes through the motion of their nodes, and solely when no mesh in the tree has a
// deformer record: a single blend shape, skin or active vertex cache anywhere turns this off for
// all of them.
void VDFbxSkeletonMesh::LoadMeshTransformAnimations(const QString& takeName, FbxAnimLayer* layer, FbxNode* start)
{
    if (!animationRecords.empty() || layer == nullptr)
        return;
    std::vector<FbxNode*> meshes;
    CollectAnimatedMeshes(start, meshes);
    for (FbxNode* node : meshes) {
        // The record lives for one pass of the loop and is not added to animationRecords, which
        // would otherwise stop being empty and block a call for the next take.
        VDFbxAnimation record;
        record.kind = kFbxNodeTransform;
        record.node = node;
        const auto shape = nodeToShape.find(node);
        record.shape = shape != nodeToShape.end() ? shape->second : nullptr;
        record.scale = importScale;
        // An entry in placements means that LoadMesh built a shape for the node; without one the
        // record keeps its default placement.
        if (placements.count(node) > 0)
            record.placement = node->EvaluateGlobalTransform(FbxTime()) * node->GetGeometricTransform();
        record.ImportNodeAnimation(takeName, layer);
    }
}

// Gathers each node that has a mesh, parents before children. Whether the node is really animated
// is not tested here, nor whether its mesh gave a shape.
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
