/*
 * Reads arbitrary bytes as an FBX file, builds an avatar from the scene and checks the indices at
 * both stages. Run calls CheckScene on the loaded scene before BuildAvatar, because the builder
 * takes those indices as given, and CheckAvatar on the finished avatar. Animations go into a main
 * time line that outlives the run, so it is emptied before the avatar is deleted. The seeds mix
 * files written here with fixtures, and a seed that can't be made is left out.
 */
#include "FuzzTarget.h"

#include "engine/avatar/AvatarRoot.h"
#include "engine/avatar/SkinController.h"
#include "engine/avatar/animation/AnimationController.h"
#include "engine/interchange/FBXLoader.h"
#include "engine/project/ColladaBodyModel.h"
#include "engine/scene/shape/IndexedMesh.h"
#include "engine/scene/shape/MatShape.h"
#include "engine/scene/shape/Shape.h"
#include "engine/scene/shape/Source.h"
#include "platform/fbx/FbxExporter.h"
#include "platform/fbx/FbxImporter.h"
#include "platform/fbx/FbxManager.h"
#include "platform/fbx/FbxScene.h"

#include "support/FbxTestFiles.h"

#include <QtCore/QDir>
#include <QtCore/QFile>

using namespace Velira;

namespace VeliraFuzz {

namespace FbxFileTarget {
namespace {

// Used for the failure reports as well as for the target's registered name, so the two agree.
constexpr const char* kTarget = "fbx_file";

// What the avatar builder relies on: every index of a mesh names an element it has.
void CheckScene(const FbxScene& scene)
{
    for (const FbxNode* node : scene.Nodes()) {
        const FbxMesh* mesh = node->GetMesh();
        if (mesh == nullptr)
            continue;
        const std::size_t corners = mesh->polygonVertices.size();
        // Normals, texture coordinates and materials may be missing, but a list that is there must
        // be complete. A mesh of two triangles has 6 corners: it holds 0 or 6 normals, 0 or 6
        // texture coordinates, and 0 or 2 materials.
        if (mesh->polygonSizes.size() != mesh->polygonStarts.size() ||
            (!mesh->normals.empty() && mesh->normals.size() != corners) ||
            (!mesh->uvs.empty() && mesh->uvs.size() != corners) ||
            (!mesh->materials.empty() && mesh->materials.size() != mesh->polygonSizes.size()))
            OracleFailed(kTarget, "a mesh's lists are not one per polygon or polygon vertex");
        for (int p = 0; p < mesh->GetPolygonCount(); ++p) {
            // Comes before the corner loop, which takes exactly three corners for granted.
            if (mesh->GetPolygonSize(p) != 3)
                OracleFailed(kTarget, "a prepared mesh holds a polygon that is no triangle");
            // The indices are signed, so both ends are tested: with 4 control points, 0 to 3 pass
            // while -1 and 4 are reported.
            for (int k = 0; k < 3; ++k)
                if (mesh->GetPolygonVertex(p, k) < 0 || mesh->GetPolygonVertex(p, k) >= mesh->GetControlPointsCount())
                    OracleFailed(kTarget, "a polygon names a control point the mesh does not have");
        }
        // Indices and weights are parallel lists, one weight for each control point named.
        for (const auto& skin : mesh->skins)
            for (const auto& cluster : skin->clusters)
                for (const int index : cluster->indices)
                    if (index < 0 || index >= mesh->GetControlPointsCount() ||
                        cluster->weights.size() != cluster->indices.size())
                        OracleFailed(kTarget, "a cluster weighs a control point the mesh does not have");
    }
}

void CheckAvatar(AvatarRoot& root)
{
    std::vector<MatShape*> shapes;
    root.CollectOwnMatShapes(shapes);
    for (const MatShape* shape : shapes) {
        for (const IndexedMesh* mesh : shape->shape->meshes) {
            const Source* positions = shape->shape->GetSource(mesh->positionSource);
            // Has to come before the loop below, which reads through both pointers.
            if (mesh->positionIndices == nullptr || positions == nullptr)
                OracleFailed(kTarget, "a mesh of the avatar has no positions");
            for (unsigned int i = 0; i < mesh->indexCount; ++i)
                if (mesh->positionIndices[i] >= positions->GetCount())
                    OracleFailed(kTarget, "a mesh of the avatar names a position it does not have");
        }
    }
    std::vector<SkinController*> skins;
    root.CollectControllers(skins);
    for (SkinController* skin : skins) {
        // The number of weights is compared only once the skin is marked ready; the joint numbers
        // below are tested in either case.
        if (skin->skinReady && skin->vertexWeights.size() != skin->vertexCount)
            OracleFailed(kTarget, "a skin does not weigh every vertex of its mesh");
        // Each joint slot has to name a joint of the skin, whatever share it carries.
        for (const SkinController::JointWeight& weight : skin->vertexWeights)
            for (const std::uint32_t joint : weight.joints)
                if (joint >= skin->jointCount)
                    OracleFailed(kTarget, "a vertex is weighed by a joint the skin does not have");
        // Comes after the tests on this skin, so that a wrong joint number is reported by name
        // before the skinning runs.
        skin->UpdateSkinning(true);
    }
}

// The input is an FBX file, read as the avatar import reads it.
bool Run(const std::uint8_t* data, std::size_t size)
{
    QuietMessages quiet(kTarget);
    const QString path = QDir(FreshWorkFolder()).filePath(QStringLiteral("input.fbx"));
    if (!WriteBytes(path, data, size))
        return false;
    FBXLoader loader(path);
    QStringList errors;
    if (!loader.Load(errors, true, 1.0f))
        return false;
    if (loader.GetScene() == nullptr)
        OracleFailed(kTarget, "a successful load left no scene");
    CheckScene(*loader.GetScene());
    // A scene without a start node gives no avatar to build, yet the file counts as read.
    if (!loader.HasStartNode())
        return true;
    AvatarRoot* root = loader.BuildAvatar(true, true);
    // The takes' animations move the avatar's meshes: they go first.
    AnimationController::GetMainTimeLine().ClearAnimations();
    // Cleared even when no avatar came out of the build, since the time line is shared and would
    // carry its state into the next input.
    AnimationController::GetMainTimeLine().ResetTimeLine();
    if (root != nullptr) {
        CheckAvatar(*root);
        // The avatar is given up here, so nothing may use root afterwards.
        ColladaBodyModels().DeleteBodyModel(root);
    }
    return true;
}

// Files of the FBX layer's writer, of the assimp writer the tests use, and of other programs.
void WriteSeeds(std::vector<QByteArray>& seeds)
{
    const QString folder = FreshWorkFolder();
    // The tube of another program, read and written again by the layer.
    std::unique_ptr<FbxManager> manager = FbxManager::Create();
    std::unique_ptr<FbxImporter> importer = FbxImporter::Create(*manager, QString());
    FbxScene tube;
    const QString written = QDir(folder).filePath(QStringLiteral("written.fbx"));
    std::unique_ptr<FbxExporter> exporter = FbxExporter::Create(*manager, QString());
    // The steps run from left to right and stop at the first failure, so a fixture that can't be
    // opened or read only costs this one seed. The path is relative, so it is found only from a
    // working directory that holds the tests folder.
    if (importer->Initialize(QStringLiteral("tests/fixtures/blender/tube-three-bones.fbx"), 0) &&
        importer->Import(tube) && exporter->Initialize(written) && exporter->Export(tube))
        seeds.push_back(ReadBytes(written));
    // A mesh of two materials, one of them Phong-coloured with a picture, as the mesh export writes it.
    FbxScene dressed;
    auto node = std::make_unique<FbxNode>(QStringLiteral("Dress"));
    auto mesh = std::make_unique<FbxMesh>();
    // A unit square cut into two triangles: the second starts at entry 3 of the vertex list and so
    // takes the points 0, 2 and 3.
    mesh->controlPoints = {FbxVector4(0, 0, 0), FbxVector4(1, 0, 0), FbxVector4(1, 1, 0), FbxVector4(0, 1, 0)};
    mesh->polygonStarts = {0, 3};
    mesh->polygonSizes = {3, 3};
    mesh->polygonVertices = {0, 1, 2, 0, 2, 3};
    // One normal shared by all six corners through the index list. The loader has to spread it
    // out: CheckScene wants 6 normals for 6 corners, and a list left at 1 would be reported.
    mesh->normals = {FbxVector4(0, 0, 1, 1)};
    mesh->normalReference = FbxLayerElement::eIndexToDirect;
    mesh->normalIndices = {0, 0, 0, 0, 0, 0};
    mesh->uvs = {{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}};
    // The first triangle takes material 0 and the second material 1, which are Denim and Lining by
    // the order in which the loop below adds them to the node.
    mesh->materials = {0, 1};
    node->SetNodeAttribute(std::move(mesh));
    for (const char* name : {"Denim", "Lining"}) {
        auto phong = std::make_unique<FbxSurfacePhong>();
        phong->name = QString::fromLatin1(name);
        phong->transparentColor = {0.2, 0.2, 0.2};
        phong->transparencyFactor = 0.2;
        if (phong->name == QLatin1String("Denim")) {
            auto picture = std::make_unique<FbxFileTexture>();
            // Just the name of a picture goes into the material; no such picture is written here.
            picture->SetFileName(QStringLiteral("denim.png"));
            phong->ConnectTexture(FbxSurfacePhong::eDiffuse, std::move(picture));
        }
        node->AddMaterial(std::move(phong));
    }
    // The scene takes over the node with its mesh and materials, so node is empty from here on.
    dressed.GetRootNode()->AddChild(std::move(node));
    const QString dress = QDir(folder).filePath(QStringLiteral("dress.fbx"));
    std::unique_ptr<FbxExporter> dressExporter = FbxExporter::Create(*manager, QString());
    if (dressExporter->Initialize(dress) && dressExporter->Export(dressed))
        seeds.push_back(ReadBytes(dress));
    const QString strip = QDir(folder).filePath(QStringLiteral("strip.fbx"));
    if (VeliraTest::WriteTwoBoneStripFbx(strip))
        seeds.push_back(ReadBytes(strip));
    const QString bend = QDir(folder).filePath(QStringLiteral("bend.fbx"));
    if (VeliraTest::WriteTwoBoneStripFbx(bend, "Bend"))
        seeds.push_back(ReadBytes(bend));
    const QString takes = QDir(folder).filePath(QStringLiteral("takes.fbx"));
    if (VeliraTest::WriteFbxWithTakes(takes, {"Walk", "Run"}))
        seeds.push_back(ReadBytes(takes));
    // The first of these was also read and written again above, so that one model is seeded in the
    // form of two different writers.
    for (const char* fixture :
         {"tests/fixtures/blender/tube-three-bones.fbx", "tests/fixtures/blender/face-blend-shape.fbx",
          "tests/fixtures/interchange/tube-three-bones.fbx", "tests/fixtures/interchange/sphere.fbx"}) {
        QFile file(QString::fromLatin1(fixture));
        if (file.open(QIODevice::ReadOnly))
            seeds.push_back(file.readAll());
    }
}

} // namespace
} // namespace FbxFileTarget

const Target kFbxFile = {FbxFileTarget::kTarget, FbxFileTarget::Run, FbxFileTarget::WriteSeeds};

} // namespace VeliraFuzz
