// The avatar an FBX node tree becomes: which node makes which engine node, how a mesh's polygons
// fall into one part per material, where its points and normals come from, and how a skin goes
// onto its node. The scenes are made in memory, as the FBX layer gives them.
#include "engine/avatar/AvatarRoot.h"
#include "engine/avatar/Joint.h"
#include "engine/avatar/SkinController.h"
#include "engine/core/ElementType.h"
#include "engine/core/VLProgressManager.h"
#include "engine/interchange/VDFbxSkeletonMesh.h"
#include "engine/project/ColladaBodyModel.h"
#include "engine/scene/shape/IndexedMesh.h"
#include "engine/scene/shape/MatShape.h"
#include "engine/scene/shape/Shape.h"
#include "engine/scene/shape/Source.h"
#include "platform/fbx/FbxScene.h"
#include "support/RecordingMessageBoxService.h"

#include "../scene/VectorExpectations.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Velira;

namespace FbxSkeletonMeshTestDetail {

// Four triangles over six control points, in a row along x.
std::unique_ptr<FbxMesh> Strip()
{
    auto mesh = std::make_unique<FbxMesh>();
    mesh->name = QStringLiteral("StripMesh");
    for (int i = 0; i < 6; ++i)
        mesh->controlPoints.emplace_back(i / 2, i % 2, 0);
    const int corners[4][3] = {{0, 1, 2}, {1, 3, 2}, {2, 3, 4}, {3, 5, 4}};
    for (const auto& triangle : corners) {
        mesh->polygonStarts.push_back(static_cast<int>(mesh->polygonVertices.size()));
        mesh->polygonSizes.push_back(3);
        for (const int point : triangle)
            mesh->polygonVertices.push_back(point);
    }
    for (int c = 0; c < 12; ++c)
        mesh->uvs.push_back({c * 0.1, 1.0 - c * 0.1});
    return mesh;
}

std::vector<unsigned int> Indices(const unsigned int* list, unsigned int count)
{
    return {list, list + count};
}

class FbxSkeletonMeshes : public ::testing::Test
{
protected:
    ~FbxSkeletonMeshes() override
    {
        if (root != nullptr)
            ColladaBodyModels().DeleteBodyModel(root);
    }

    FbxNode* Add(FbxNode* parent, const QString& name, std::unique_ptr<FbxNodeAttribute> attribute,
                 const FbxVector4& at = FbxVector4(0, 0, 0))
    {
        auto node = std::make_unique<FbxNode>(name);
        node->local.SetT(at);
        if (attribute != nullptr)
            node->SetNodeAttribute(std::move(attribute));
        FbxNode* made = node.get();
        parent->AddChild(std::move(node));
        return made;
    }

    FbxNode* AddMesh(std::unique_ptr<FbxMesh> mesh, const QString& name = QStringLiteral("Strip"))
    {
        FbxNode* node = Add(file.GetRootNode(), name, std::move(mesh));
        node->materialNames = {QStringLiteral("Cotton"), QStringLiteral("Silk"), QStringLiteral("Wool")};
        return node;
    }

    AvatarRoot* Build(float scale = 1.0f)
    {
        skeleton.SetImportScale(scale);
        root = skeleton.BuildHierarchy(file.GetRootNode(), FbxTime());
        skeleton.BuildSkins(file.GetRootNode(), FbxTime());
        for (int i = 0; i < file.GetRootNode()->GetChildCount(); ++i)
            skeleton.AttachMaterialShapes(file.GetRootNode()->GetChild(i));
        return root;
    }

    // A new file of a hip joint with a knee one above it; the last build is gone.
    void NewLeg(FbxNode*& hip, FbxNode*& knee)
    {
        if (root != nullptr)
            ColladaBodyModels().DeleteBodyModel(root);
        root = nullptr;
        skeleton.nodeToSkin.clear();
        file.root = std::make_unique<FbxNode>();
        hip = Add(file.GetRootNode(), QStringLiteral("Hip"),
                  std::make_unique<FbxNodeAttribute>(FbxNodeAttribute::eSkeleton));
        knee = Add(hip, QStringLiteral("Knee"), std::make_unique<FbxNodeAttribute>(FbxNodeAttribute::eSkeleton),
                   FbxVector4(0, 1, 0));
    }

    Shape* ShapeOf(const FbxNode* node) const
    {
        const auto shape = skeleton.nodeToShape.find(node);
        return shape != skeleton.nodeToShape.end() ? shape->second : nullptr;
    }

    FbxScene file;
    VDFbxSkeletonMesh skeleton{QStringLiteral("/tmp/figure.fbx")};
    AvatarRoot* root = nullptr;
};

} // namespace FbxSkeletonMeshTestDetail

using namespace FbxSkeletonMeshTestDetail;

// Polygons fall into one part per material they name, each part's corners in polygon order; an
// empty material makes no part, and one material for all, or none given per polygon, makes one
// part of the node's first material.
TEST_F(FbxSkeletonMeshes, PolygonsAreGroupedByTheirMaterial)
{
    struct Part
    {
        QByteArray name;
        std::vector<unsigned int> positions;
        std::vector<unsigned int> texCoords;
    };
    const struct
    {
        const char* what;
        std::vector<int> materials;
        FbxLayerElement::EMappingMode mapping;
        std::vector<Part> parts;
    } cases[] = {
        {"A B A B",
         {0, 1, 0, 1},
         FbxLayerElement::eByPolygon,
         {{"Cotton", {0, 1, 2, 2, 3, 4}, {0, 1, 2, 6, 7, 8}}, {"Silk", {1, 3, 2, 3, 5, 4}, {3, 4, 5, 9, 10, 11}}}},
        {"one for all", {0}, FbxLayerElement::eAllSame, {{"Cotton", {0, 1, 2, 1, 3, 2, 2, 3, 4, 3, 5, 4}, {}}}},
        {"materials 0 and 2",
         {2, 0, 0, 2},
         FbxLayerElement::eByPolygon,
         {{"Cotton", {1, 3, 2, 2, 3, 4}, {}}, {"Wool", {0, 1, 2, 3, 5, 4}, {}}}},
        // An index beyond every material and polygon cannot grow the table: it counts as material 0.
        {"damaged index",
         {1, 1000000, 1, 1},
         FbxLayerElement::eByPolygon,
         {{"Cotton", {1, 3, 2}, {}}, {"Silk", {0, 1, 2, 2, 3, 4, 3, 5, 4}, {}}}},
        {"no materials", {}, FbxLayerElement::eByPolygon, {{"Cotton", {0, 1, 2, 1, 3, 2, 2, 3, 4, 3, 5, 4}, {}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        file.root = std::make_unique<FbxNode>();
        auto mesh = Strip();
        mesh->materials = c.materials;
        mesh->materialMapping = c.mapping;
        const FbxNode* node = AddMesh(std::move(mesh));
        if (root != nullptr)
            ColladaBodyModels().DeleteBodyModel(root);
        Build();
        const Shape* shape = ShapeOf(node);
        ASSERT_NE(shape, nullptr);
        ASSERT_EQ(shape->meshes.size(), c.parts.size());
        for (std::size_t p = 0; p < c.parts.size(); ++p) {
            const auto* part = dynamic_cast<const IndexedMesh*>(shape->meshes[p]);
            ASSERT_NE(part, nullptr);
            EXPECT_EQ(part->kind, PrimitiveKind::Polygon);
            EXPECT_EQ(part->GetName(), c.parts[p].name);
            ASSERT_EQ(part->indexCount, c.parts[p].positions.size());
            EXPECT_EQ(Indices(part->positionIndices, part->indexCount), c.parts[p].positions);
            EXPECT_EQ(part->primitiveSizes, std::vector<unsigned int>(part->indexCount / 3, 3));
            ASSERT_EQ(part->texCoordIndices.size(), 1u);
            if (!c.parts[p].texCoords.empty()) {
                EXPECT_EQ(Indices(part->texCoordIndices[0], part->indexCount), c.parts[p].texCoords);
            }
        }
    }
}

// One normal per control point, whatever the file maps them by: directly, through the index, or
// (per corner) the normal of the point's first corner. Positions are the points placed by the
// mesh node's transform and multiplied by the import scale, the node itself left in place.
TEST_F(FbxSkeletonMeshes, PointsAreTheMeshNodesPlacedControlPointsWithANormalEach)
{
    const auto normal = [](int i) { return FbxVector4(i, 10 + i, 20 + i, 0); };
    const struct
    {
        const char* what;
        FbxLayerElement::EMappingMode mapping;
        FbxLayerElement::EReferenceMode reference;
        std::vector<int> indices;
        std::vector<int> entryOfPoint;
    } cases[] = {
        {"by control point", FbxLayerElement::eByControlPoint, FbxLayerElement::eDirect, {}, {0, 1, 2, 3, 4, 5}},
        {"by control point through the index",
         FbxLayerElement::eByControlPoint,
         FbxLayerElement::eIndexToDirect,
         {5, 4, 3, 2, 1, 0},
         {5, 4, 3, 2, 1, 0}},
        // Corners 0 1 2 | 3 4 5 | 6 7 8 | 9 10 11 over points 0 1 2 | 1 3 2 | 2 3 4 | 3 5 4.
        {"by corner", FbxLayerElement::eByPolygonVertex, FbxLayerElement::eDirect, {}, {0, 1, 2, 4, 8, 10}},
        // Past the end of the values a normal is zero (entry -1 here).
        {"index past the values",
         FbxLayerElement::eByControlPoint,
         FbxLayerElement::eIndexToDirect,
         {0, 1, 2, 3, 4, 99},
         {0, 1, 2, 3, 4, -1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        file.root = std::make_unique<FbxNode>();
        auto mesh = Strip();
        for (int i = 0; i < 12; ++i)
            mesh->normals.push_back(normal(i));
        mesh->normalMapping = c.mapping;
        mesh->normalReference = c.reference;
        mesh->normalIndices = c.indices;
        FbxNode* node = AddMesh(std::move(mesh));
        node->local.SetT(FbxVector4(5, 0, 0));
        if (root != nullptr)
            ColladaBodyModels().DeleteBodyModel(root);
        Build(10.0f);
        const Shape* shape = ShapeOf(node);
        ASSERT_NE(shape, nullptr);
        ASSERT_EQ(shape->sources.size(), 3u); // positions, normals, texture coordinates
        EXPECT_EQ(shape->normalSource, 1);
        const Source& normals = *shape->sources[1];
        ASSERT_EQ(normals.GetCount(), 6u);
        for (unsigned int i = 0; i < 6; ++i) {
            const int entry = c.entryOfPoint[i];
            const FbxVector4 expected = entry >= 0 ? normal(entry) : FbxVector4(0, 0, 0, 0);
            for (int k = 0; k < 3; ++k)
                EXPECT_FLOAT_EQ(normals.GetData()[3 * i + unsigned(k)], static_cast<float>(expected[k])) << i;
        }
        const Source& positions = *shape->sources[0];
        VectorExpectations::ExpectNear(vec3(positions.GetData()[9], positions.GetData()[10], positions.GetData()[11]),
                                       {(1 + 5) * 10.0f, 10.0f, 0.0f}, 1e-4f);
        Transformer3D* meshNode = skeleton.nodeToTransformer.at(node);
        EXPECT_EQ(meshNode->local, Matrix4());
        EXPECT_EQ(meshNode->name, QStringLiteral("Strip"));
        ASSERT_EQ(meshNode->sceneObjects.size(), 1u);
        EXPECT_EQ(meshNode->sceneObjects[0]->name, QStringLiteral("Strip_Shape"));
        EXPECT_EQ(shape->name, QStringLiteral("StripMesh"));
    }
}

// A mesh without texture coordinates gets none, its normals staying the second source; each
// polygon reports the corners done so far under "Loading Vertex".
TEST_F(FbxSkeletonMeshes, AMeshWithoutTextureCoordinatesReportsItsPolygons)
{
    auto mesh = Strip();
    mesh->uvs.clear();
    mesh->normals.assign(6, FbxVector4(0, 0, 1, 0));
    mesh->normalMapping = FbxLayerElement::eByControlPoint;
    const FbxNode* node = AddMesh(std::move(mesh));
    std::vector<int> reported;
    const auto before = VLProgressManager::InstallHandler([&reported](const QString& text, int percentage) {
        if (text == QStringLiteral("Loading Vertex"))
            reported.push_back(percentage);
    });
    Build();
    VLProgressManager::InstallHandler(before);
    const Shape* shape = ShapeOf(node);
    ASSERT_NE(shape, nullptr);
    ASSERT_EQ(shape->sources.size(), 2u);
    EXPECT_EQ(shape->normalSource, 1);
    EXPECT_EQ(reported, (std::vector<int>{0, 25, 50, 75}));
    const auto* part = dynamic_cast<const IndexedMesh*>(shape->meshes.at(0));
    ASSERT_NE(part, nullptr);
    EXPECT_TRUE(part->texCoordIndices.empty());
    EXPECT_EQ(Indices(part->normalIndices, part->indexCount), Indices(part->positionIndices, part->indexCount));
}

// What each node becomes: a joint's translation is scaled, and so is a null's; markers, meshes and
// nodes without attribute become plain nodes at the identity, an unnamed one "NULL_<id>"; a camera
// makes no node, its children coming under its parent. The start node without attribute is the
// root, named after it.
TEST_F(FbxSkeletonMeshes, EachNodeBecomesWhatItCarries)
{
    file.root->name = QStringLiteral("Scene");
    FbxNode* hip = Add(file.GetRootNode(), QStringLiteral("Hip"),
                       std::make_unique<FbxNodeAttribute>(FbxNodeAttribute::eSkeleton), FbxVector4(5, 0, 0));
    FbxNode* handle = Add(file.GetRootNode(), QStringLiteral("Handle"),
                          std::make_unique<FbxNodeAttribute>(FbxNodeAttribute::eNull), FbxVector4(5, 0, 0));
    FbxNode* marker = Add(handle, QStringLiteral("Mark"), std::make_unique<FbxNodeAttribute>(FbxNodeAttribute::eMarker),
                          FbxVector4(5, 0, 0));
    FbxNode* camera = Add(file.GetRootNode(), QStringLiteral("Cam"), std::make_unique<FbxCamera>());
    FbxNode* underCamera = Add(camera, QStringLiteral("Lamp"), nullptr);
    FbxNode* unnamed = AddMesh(Strip(), QString());
    Build(10.0f);

    EXPECT_EQ(root->name, QStringLiteral("Scene"));
    EXPECT_EQ(skeleton.nodeToTransformer.at(file.GetRootNode()), root);
    Transformer3D* joint = skeleton.nodeToTransformer.at(hip);
    EXPECT_EQ(joint->type, ElementType::Joint);
    EXPECT_FLOAT_EQ(joint->local.GetTranslation().x, 50.0f);
    EXPECT_EQ(skeleton.joints, std::vector<const FbxNode*>{hip});
    Transformer3D* null = skeleton.nodeToTransformer.at(handle);
    EXPECT_NE(null->type, ElementType::Joint);
    EXPECT_FLOAT_EQ(null->local.GetTranslation().x, 50.0f);
    EXPECT_EQ(skeleton.nodeToTransformer.at(marker)->local, Matrix4());
    EXPECT_EQ(skeleton.nodeToTransformer.at(marker)->parent, null);
    EXPECT_EQ(skeleton.nodeToTransformer.count(camera), 0u);
    EXPECT_EQ(skeleton.nodeToTransformer.at(underCamera)->parent, root);
    Transformer3D* meshNode = skeleton.nodeToTransformer.at(unnamed);
    EXPECT_EQ(meshNode->name, QStringLiteral("NULL_%1").arg(meshNode->id));
    EXPECT_EQ(meshNode->parent, root);
}

// A start node that carries something hangs under a root named "root", and still maps to the root.
TEST_F(FbxSkeletonMeshes, AStartNodeThatCarriesSomethingHangsUnderTheRoot)
{
    file.root->SetNodeAttribute(std::make_unique<FbxNodeAttribute>(FbxNodeAttribute::eNull));
    file.root->name = QStringLiteral("Rig");
    FbxNode* hip =
        Add(file.GetRootNode(), QStringLiteral("Hip"), std::make_unique<FbxNodeAttribute>(FbxNodeAttribute::eSkeleton));
    Build();
    EXPECT_EQ(root->name, QStringLiteral("root"));
    EXPECT_EQ(skeleton.nodeToTransformer.at(file.GetRootNode()), root);
    ASSERT_EQ(root->children.size(), 1u);
    EXPECT_EQ(root->children[0]->name, QStringLiteral("Rig"));
    EXPECT_EQ(skeleton.nodeToTransformer.at(hip)->parent, root->children[0]);
}

// A skin goes onto its mesh's node with every joint of the file in the joint list's order; one that
// lost a joint's node cannot be posed and keeps its rest shape.
TEST_F(FbxSkeletonMeshes, ASkinTakesEveryJointOfTheFileInOrder)
{
    for (const bool complete : {true, false}) {
        SCOPED_TRACE(complete ? "complete" : "a joint lost");
        file.root = std::make_unique<FbxNode>();
        FbxNode* hip = Add(file.GetRootNode(), QStringLiteral("Hip"),
                           std::make_unique<FbxNodeAttribute>(FbxNodeAttribute::eSkeleton));
        FbxNode* knee = Add(hip, QStringLiteral("Knee"),
                            std::make_unique<FbxNodeAttribute>(FbxNodeAttribute::eSkeleton), FbxVector4(0, 1, 0));
        auto mesh = Strip();
        auto skin = std::make_unique<FbxSkin>();
        auto cluster = std::make_unique<FbxCluster>();
        cluster->link = knee;
        for (int i = 0; i < 6; ++i) {
            cluster->indices.push_back(i);
            cluster->weights.push_back(1.0);
        }
        skin->clusters.push_back(std::move(cluster));
        mesh->skins.push_back(std::move(skin));
        const FbxNode* node = AddMesh(std::move(mesh));
        if (root != nullptr)
            ColladaBodyModels().DeleteBodyModel(root);
        skeleton.SetImportScale(1.0f);
        root = skeleton.BuildHierarchy(file.GetRootNode(), FbxTime());
        skeleton.BuildSkins(file.GetRootNode(), FbxTime());
        if (!complete)
            skeleton.nodeToTransformer.erase(hip);
        skeleton.AttachMaterialShapes(file.GetRootNode()->GetChild(0));
        skeleton.AttachMaterialShapes(file.GetRootNode()->GetChild(1));

        SkinController* controller = skeleton.nodeToSkin.at(node);
        Transformer3D* meshNode = skeleton.nodeToTransformer.at(node);
        EXPECT_EQ(controller->name, QStringLiteral("Strip"));
        ASSERT_EQ(meshNode->controllers.size(), 1u);
        EXPECT_EQ(meshNode->controllers[0], controller);
        EXPECT_EQ(controller->jointCount, 2u);
        EXPECT_EQ(controller->jointNames, (std::vector<QString>{QStringLiteral("Hip"), QStringLiteral("Knee")}));
        ASSERT_EQ(controller->vertexWeights.size(), 6u);
        EXPECT_EQ(controller->vertexWeights[0].joints, std::vector<std::uint32_t>{1});
        EXPECT_EQ(controller->GetJoint(1), skeleton.nodeToTransformer.at(knee));
        EXPECT_EQ(controller->GetJoint(0) != nullptr, complete);
        EXPECT_EQ(controller->skinReady, complete);
    }
}

// The weights of a skin: normalised per vertex in the normalise link mode, as they stand in the
// total-one mode, nearly zero ones and points past the mesh dropped, two skin deformers merged in
// their order; a dual-quaternion skin makes no skin controller and says so once.
TEST_F(FbxSkeletonMeshes, SkinWeightsFollowTheFirstClustersLinkMode)
{
    struct Influence
    {
        int joint; // 0 hip, 1 knee
        int point;
        double weight;
        int deformer = 0;
    };
    const struct
    {
        const char* what;
        FbxCluster::ELinkMode mode;
        FbxSkin::EType type;
        std::vector<Influence> influences;
        std::vector<std::uint32_t> joints; // of point 0
        std::vector<float> weights;        // of point 0
    } cases[] = {
        {"normalised", FbxCluster::eNormalize, FbxSkin::eLinear, {{0, 0, 0.3}, {1, 0, 0.5}}, {0, 1}, {0.375f, 0.625f}},
        {"total one", FbxCluster::eTotalOne, FbxSkin::eRigid, {{0, 0, 0.3}, {1, 0, 0.5}}, {0, 1}, {0.3f, 0.5f}},
        {"nearly nothing",
         FbxCluster::eTotalOne,
         FbxSkin::eLinear,
         {{0, 0, 0.000005}, {1, 0, 0.00002}},
         {1},
         {0.00002f}},
        {"past the mesh", FbxCluster::eTotalOne, FbxSkin::eLinear, {{0, 6, 1.0}, {1, 0, 1.0}}, {1}, {1.0f}},
        {"two deformers",
         FbxCluster::eTotalOne,
         FbxSkin::eLinear,
         {{1, 0, 0.25, 0}, {0, 0, 0.75, 1}},
         {1, 0},
         {0.25f, 0.75f}},
        {"dual quaternion", FbxCluster::eNormalize, FbxSkin::eDualQuaternion, {{0, 0, 1.0}}, {}, {}},
        {"blended", FbxCluster::eNormalize, FbxSkin::eBlend, {{0, 0, 1.0}}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        VeliraTest::RecordingMessageBoxService boxes;
        FbxNode* hip = nullptr;
        FbxNode* knee = nullptr;
        NewLeg(hip, knee);
        auto mesh = Strip();
        for (const Influence& influence : c.influences) {
            while (static_cast<int>(mesh->skins.size()) <= influence.deformer) {
                mesh->skins.push_back(std::make_unique<FbxSkin>());
                mesh->skins.back()->skinningType = c.type;
            }
            auto cluster = std::make_unique<FbxCluster>();
            cluster->link = influence.joint == 0 ? hip : knee;
            cluster->linkMode = c.mode;
            cluster->indices = {influence.point};
            cluster->weights = {influence.weight};
            mesh->skins[static_cast<std::size_t>(influence.deformer)]->clusters.push_back(std::move(cluster));
        }
        const FbxNode* node = AddMesh(std::move(mesh));
        Build();
        const auto skin = skeleton.nodeToSkin.find(node);
        if (c.type == FbxSkin::eDualQuaternion || c.type == FbxSkin::eBlend) {
            EXPECT_EQ(skin, skeleton.nodeToSkin.end());
            ASSERT_EQ(boxes.shown.size(), 1u);
            EXPECT_EQ(boxes.shown[0].request.text,
                      QStringLiteral("FbxSkin::eDualQuaternion or FbxSkin::eBlend is not supported."));
            continue;
        }
        ASSERT_NE(skin, skeleton.nodeToSkin.end());
        const SkinController::JointWeight& first = skin->second->vertexWeights.at(0);
        EXPECT_EQ(first.count, static_cast<std::int32_t>(c.joints.size()));
        EXPECT_EQ(first.joints, c.joints);
        ASSERT_EQ(first.weights.size(), c.weights.size());
        for (std::size_t k = 0; k < c.weights.size(); ++k)
            EXPECT_NEAR(first.weights[k], c.weights[k], 1e-6f) << k;
        EXPECT_TRUE(boxes.shown.empty());
    }
}

// An additive skin moves the points it weighs by its clusters' transforms since binding, each by
// its weight's share, one cluster after the other; the moved points are the skin's rest shape and
// the mesh's own, and the weights stay as the file gives them. With an associate model the motion
// is taken relative to that model. A joint's bind matrix is its link matrix times its parent matrix.
TEST_F(FbxSkeletonMeshes, AdditiveSkinsMoveTheirPointsAndBindMatricesTakeTheParentMatrix)
{
    const struct
    {
        const char* what;
        FbxCluster::ELinkMode mode;
        bool associate;
        vec3 point0; // rest place of point 0 (weight 1 of the knee), at scale 10
        vec3 point1; // of point 1 (weight 0.5 of the knee, then weight 1 of the hip)
        float weight1;
    } cases[] = {
        {"total one: nothing moves", FbxCluster::eTotalOne, false, {0, 0, 0}, {0, 10, 0}, 0.5f},
        {"additive", FbxCluster::eAdditive, false, {0, 10, 0}, {0, 15, 0}, 0.5f},
        {"additive beside an associate model", FbxCluster::eAdditive, true, {-10, 10, 0}, {-5, 15, 0}, 0.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FbxNode* hip = nullptr;
        FbxNode* knee = nullptr;
        NewLeg(hip, knee);
        FbxNode* stand = Add(file.GetRootNode(), QStringLiteral("Stand"),
                             std::make_unique<FbxNodeAttribute>(FbxNodeAttribute::eNull), FbxVector4(2, 0, 0));
        auto mesh = Strip();
        auto skin = std::make_unique<FbxSkin>();
        // The knee was bound at the origin and stands one up now: its cluster lifts by one.
        auto lift = std::make_unique<FbxCluster>();
        lift->link = knee;
        lift->linkMode = c.mode;
        lift->indices = {0, 1};
        lift->weights = {1.0, 0.5};
        lift->transformParent = FbxAMatrix::Translation(FbxVector4(0, 0, 2));
        if (c.associate) {
            // The stand was bound one along x and stands two along now.
            lift->associateModel = stand;
            lift->transformAssociateModel = FbxAMatrix::Translation(FbxVector4(1, 0, 0));
        }
        // The hip has not moved: its cluster keeps the point where the knee's left it.
        auto stay = std::make_unique<FbxCluster>();
        stay->link = hip;
        stay->linkMode = c.mode;
        stay->indices = {1};
        stay->weights = {1.0};
        skin->clusters.push_back(std::move(lift));
        skin->clusters.push_back(std::move(stay));
        mesh->skins.push_back(std::move(skin));
        FbxNode* node = AddMesh(std::move(mesh));
        Build(10.0f);

        const auto made = skeleton.nodeToSkin.find(node);
        ASSERT_NE(made, skeleton.nodeToSkin.end());
        const SkinController& controller = *made->second;
        ASSERT_EQ(controller.restPositions.size(), 6u);
        ExpectNear(controller.restPositions[0], c.point0);
        ExpectNear(controller.restPositions[1], c.point1);
        ExpectNear(controller.restPositions[2], vec3(10, 0, 0));
        const FbxVector4 moved = node->GetMesh()->controlPoints[0];
        ExpectNear(vec3(float(moved[0]), float(moved[1]), float(moved[2])), c.point0 * 0.1f);
        const SkinController::JointWeight& second = controller.vertexWeights.at(1);
        EXPECT_EQ(second.joints, (std::vector<std::uint32_t>{1, 0}));
        EXPECT_EQ(second.weights, (std::vector<float>{c.weight1, 1.0f}));
        // The knee's bind transform: the origin (its link matrix) two along z (its parent matrix).
        ExpectNear(controller.inverseBindMatrices.at(1).TransformPoint(vec3(0, 0, 20)), vec3(0, 0, 0));
    }
}
