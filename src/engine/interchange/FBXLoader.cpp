/*
 * Reads an FBX scene into memory, brings it to one axis system and scale, and builds the avatar
 * tree, its skins and its takes from it. Load runs the importer, the scene, the readers and the
 * preparation in that order, and a null scene is the sign of failure that the later methods test.
 * Meshes, cameras and the avatar are read from the node that FindStartNode gives, so they agree on
 * where the content begins. The manager and the scene outlive the import, because the export can
 * borrow them through the getters.
 */
#include "engine/interchange/FBXLoader.h"

#include "engine/avatar/AvatarRoot.h"
#include "engine/avatar/SkinController.h"
#include "engine/core/ElementType.h"
#include "engine/core/Logger.h"
#include "engine/core/Messages.h"
#include "engine/core/VLProgressManager.h"
#include "engine/interchange/FbxCameraReader.h"
#include "engine/interchange/VDFbxSkeletonMesh.h"
#include "engine/library/Library.h"
#include "engine/project/RigidSkins.h"
#include "engine/scene/shape/MatShape.h"
#include "engine/scene/shape/Shape.h"
#include "platform/fbx/FbxAxisSystem.h"
#include "platform/fbx/FbxGeometryConverter.h"
#include "platform/fbx/FbxImporter.h"
#include "platform/fbx/FbxManager.h"
#include "platform/fbx/FbxScene.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <algorithm>
#include <map>

namespace Velira {

namespace FBXLoaderDetail {

// The context has to be the one that QT_TRANSLATE_NOOP marks the literals with at the call sites;
// under another context the lookup finds nothing and the source text comes back untranslated.
QString FbxText(const char* text)
{
    return QCoreApplication::translate("FBXLoader", text);
}

void Progress(const char* text, int percentage)
{
    VLProgressManager::SetProgress(FbxText(text), percentage);
}

} // namespace FBXLoaderDetail

using namespace FBXLoaderDetail;

FBXLoader::FBXLoader(const QString& path) : path(path)
{
    // The manager comes first: the settings are handed to it and the converter is built on a
    // reference to it.
    manager = FbxManager::Create();
    manager->SetIOSettings(std::make_unique<FbxIOSettings>(QStringLiteral("IOSRoot")));
    converter = std::make_unique<FbxGeometryConverter>(*manager);
}

FBXLoader::~FBXLoader()
{
    Release();
}

// The converter was built on the manager, so it goes before it. Left to themselves, the members
// would be destroyed in reverse order of declaration, manager before converter, which is why the
// destructor calls this. A second call finds null pointers and does nothing.
void FBXLoader::Release()
{
    importer.reset();
    scene.reset();
    skeletonMesh.reset();
    cameraReader.reset();
    converter.reset();
    manager.reset();
}

bool FBXLoader::InitializeImporter(QStringList& errors)
{
    Progress(QT_TRANSLATE_NOOP("FBXLoader", "Create FBX Importer"), 5);
    if (manager == nullptr)
        return false;
    importer = FbxImporter::Create(*manager, QString());
    const FbxIOPluginRegistry& registry = manager->GetIOPluginRegistry();
    int format = registry.DetectReaderFileFormat(path);
    // A negative number means that no reader recognised the file. The binary reader is tried all
    // the same, so a refusal comes from Initialize, with a status text for the error list.
    if (format < 0)
        format = registry.FindReaderIDByDescription(QStringLiteral("FBX binary (*.fbx)"));
    if (importer->Initialize(path, format))
        return true;
    errors.append(FbxText(QT_TRANSLATE_NOOP("FBXLoader", "Failed FBX Importer Initialization")));
    errors.append(importer->GetStatus().GetErrorString());
    return false;
}

// Needs the importer that InitializeImporter made. A failed import releases everything, the
// manager included, so Load sees a null scene and this loader cannot be used for another attempt.
bool FBXLoader::ImportScene(QStringList& errors)
{
    Progress(QT_TRANSLATE_NOOP("FBXLoader", "Create FBX Scene"), 10);
    if (manager == nullptr || importer == nullptr)
        return false;
    scene = std::make_unique<FbxScene>();
    // The flags are set on the manager's settings, and have to be there before Import runs below.
    FbxIOSettings* settings = manager->GetIOSettings();
    for (const char* flag :
         {"Import|AdvOptGrp|FileFormat|Fbx|Material", "Import|AdvOptGrp|FileFormat|Fbx|Texture",
          "Import|AdvOptGrp|FileFormat|Fbx|Link", "Import|AdvOptGrp|FileFormat|Fbx|Shape",
          "Import|AdvOptGrp|FileFormat|Fbx|Gobo", "Import|AdvOptGrp|FileFormat|Fbx|Animation",
          "Import|IncludeGrp|Animation|Deformation|Skins", "Import|IncludeGrp|Animation|Deformation",
          "Import|AdvOptGrp|FileFormat|Fbx|Global_Settings", "Import|IncludeGrp|Animation|ExtraGrp|Take"})
        settings->SetBoolProp(QString::fromLatin1(flag), true);
    if (importer->Import(*scene)) {
        importer.reset();
        return true;
    }
    // In whole, correctly spelled words, like the reader's other refusals (not a clipped "Faild").
    errors.append(FbxText(QT_TRANSLATE_NOOP("FBXLoader", "Failed to load the FBX scene.")));
    // The status belongs to the importer, so its text is copied out before Release destroys it.
    errors.append(importer->GetStatus().GetErrorString());
    Release();
    return false;
}

void FBXLoader::CreateReaders()
{
    skeletonMesh = std::make_unique<VDFbxSkeletonMesh>(path);
    cameraReader = std::make_unique<FbxCameraReader>();
}

bool FBXLoader::Load(QStringList& errors, bool autoScale, float scale)
{
    InitializeImporter(errors);
    ImportScene(errors);
    CreateReaders();
    // Success is judged by the scene pointer alone, which ImportScene leaves null when it fails.
    if (scene == nullptr) {
        // Paths in any script open here, so the reason is the file itself: one that is not there,
        // one that is no FBX file, or one the reader stopped in (cut short or damaged). The error
        // list keeps the reader's own words, for the log.
        QFile file(path);
        // The causes are tested from the plainest on: missing, empty, no FBX mark in the first 64
        // bytes, and what remains counts as damaged. A text file that opens with "; FBX" passes
        // through the contains test, while one that opens with "PK" and has no mark after it is
        // reported as no FBX file.
        const QByteArray start = file.open(QIODevice::ReadOnly) ? file.read(64) : QByteArray();
        const bool fbx = start.startsWith("Kaydara FBX Binary") || start.contains("FBX");
        ShowMessage(
            !QFileInfo::exists(path) ? FbxText(QT_TRANSLATE_NOOP("FBXLoader", "Failed to load. The file is missing."))
            : start.isEmpty()        ? FbxText(QT_TRANSLATE_NOOP("FBXLoader", "Failed to load. The file is empty."))
            : !fbx
                ? FbxText(QT_TRANSLATE_NOOP("FBXLoader", "Failed to load. This is not an FBX file."))
                : FbxText(QT_TRANSLATE_NOOP("FBXLoader", "Failed to load. Corrupted file: the FBX file is cut short or "
                                                         "damaged.")));
        return false;
    }
    PrepareScene(autoScale, scale);
    importer.reset();
    return true;
}

// Has to finish before BuildAvatar or ImportCameras reads anything, since it changes the axes, the
// unit and the polygons of the scene in place and gives the readers their scale.
void FBXLoader::PrepareScene(bool autoScale, float scale)
{
    const FbxAxisSystem target(FbxAxisSystem::eYAxis, FbxAxisSystem::eParityOdd, FbxAxisSystem::eRightHanded);
    if (scene->GetGlobalSettings().GetAxisSystem() != target)
        target.ConvertScene(*scene);
    FbxRootNodeUtility::RemoveAllFbxRoots(*scene);
    // Auto-scale takes the file's own unit (centimetres, the format's own, for a file that names
    // none); without it the person's choice stands, whatever the file says: that is how a file
    // whose stated unit is wrong still comes in at its size.
    if (autoScale) {
        // The factor is centimetres per unit. A file in metres (100.0) is converted, the factor
        // read again below is then 1.0, and the import scale becomes 10 millimetres per unit; a
        // file already in centimetres skips the conversion and gets the same 10.
        if (scene->GetGlobalSettings().GetSystemUnit().GetScaleFactor() != 1.0)
            FbxSystemUnit::cm().ConvertScene(*scene);
        importScale = static_cast<float>(10.0 * scene->GetGlobalSettings().GetSystemUnit().GetScaleFactor());
    } else {
        // No unit conversion happens on this path: with a scale of 25.4, a coordinate of 2 stands
        // for 50.8 millimetres.
        importScale = scale;
    }
    // Both readers take the same scale, or the cameras would not fit the avatar's size.
    skeletonMesh->SetImportScale(importScale);
    cameraReader->SetImportScale(importScale);
    cameraReader->SetScene(scene.get());
    FbxGeometryConverter(*manager).Triangulate(*scene, true);
}

// For root > A > B with B a leaf, the call on A gets B back, finds it childless and gives its
// parent A, which the call on root then keeps. If A has two children, A itself comes back. A root
// without children is returned as it is, so the result is null only for a null node.
FbxNode* FBXLoader::FindStartNode(FbxNode* node)
{
    if (node == nullptr)
        return nullptr;
    if (node->GetChildCount() != 1)
        return node;
    FbxNode* start = FindStartNode(node->GetChild(0));
    return start->GetChildCount() > 0 ? start : start->GetParent();
}

bool FBXLoader::HasStartNode() const
{
    return scene != nullptr && FindStartNode(scene->GetRootNode()) != nullptr;
}

namespace {

bool HoldsMeshBelow(const FbxNode* node)
{
    if (node == nullptr)
        return false;
    if (node->GetMesh() != nullptr)
        return true;
    for (int i = 0; i < node->GetChildCount(); ++i)
        if (HoldsMeshBelow(node->GetChild(i)))
            return true;
    return false;
}

} // namespace

// Searches from the same start node as BuildAvatar, so a mesh higher up in the chain of single
// children does not count.
bool FBXLoader::HoldsMesh() const
{
    return scene != nullptr && HoldsMeshBelow(FindStartNode(scene->GetRootNode()));
}

// Looks at the children of the start node, not at the start node itself. It belongs before
// BuildAvatar, which hands the takes to the same camera reader.
void FBXLoader::ImportCameras(SceneGraph& sceneGraph)
{
    FbxNode* start = scene != nullptr ? FindStartNode(scene->GetRootNode()) : nullptr;
    if (start == nullptr || cameraReader == nullptr)
        return;
    cameraReader->SetSceneGraph(&sceneGraph);
    for (int i = 0; i < start->GetChildCount(); ++i)
        cameraReader->CollectCameras(start->GetChild(i));
}

// Each stage works on what the one before it left: nodes, skins, material shapes, rigid skins,
// final geometry, takes. A second call would overwrite result without deleting the first tree.
// Both refusals delete the tree and clear result, so the member is not left pointing to a deleted
// avatar.
AvatarRoot* FBXLoader::BuildAvatar(bool loadAnimations, bool loadVertexCaches)
{
    if (skeletonMesh == nullptr || scene == nullptr)
        return result;
    FbxNode* start = FindStartNode(scene->GetRootNode());
    const FbxTime atStart;
    Progress(QT_TRANSLATE_NOOP("FBXLoader", "Loading Shapes"), 30);
    result = skeletonMesh->BuildHierarchy(start, atStart);
    if (!skeletonMesh->HoldsUsableLengths()) {
        ShowMessage(FbxText(QT_TRANSLATE_NOOP("FBXLoader", "Failed to load. Corrupted file.")));
        result->DeleteChildrenRecursive();
        delete result;
        result = nullptr;
        return nullptr;
    }
    Progress(QT_TRANSLATE_NOOP("FBXLoader", "Loading Controllers"), 70);
    skeletonMesh->BuildSkins(start, atStart);
    for (int i = 0; start != nullptr && i < start->GetChildCount(); ++i)
        skeletonMesh->AttachMaterialShapes(start->GetChild(i));

    std::map<quint32, MatShape*> shapes;
    result->CollectMatShapes(shapes, false);
    if (shapes.empty()) {
        ShowMessage(FbxText(QT_TRANSLATE_NOOP("FBXLoader", "Failed to load. File does not have any mesh nodes.")));
        result->DeleteChildrenRecursive();
        delete result;
        result = nullptr;
        return nullptr;
    }
    // The map is keyed by id, so the shapes come out in ascending id order, however the tree was
    // walked.
    std::vector<MatShape*> byId;
    for (const auto& [id, shape] : shapes)
        byId.push_back(shape);
    for (SkinController* rigid : AddRigidSkins(*result, byId, false)) {
        rigid->fbxImported = true;
        rigid->madeForStaticMesh = true;
    }
    for (const auto& [node, shape] : skeletonMesh->nodeToShape) {
        shape->OptimizeGeometry(true);
        shape->TriangulateMeshes();
    }
    // This walks the library's whole controller list, not just the skins made above, and the type
    // test is what makes the static_cast valid. It follows the geometry changes so that the skins
    // are updated against the final meshes.
    for (Controller* controller : Library::Controllers()) {
        if (controller->type == ElementType::SkinController)
            static_cast<SkinController*>(controller)->UpdateSkinning(true, 0.0333f);
    }

    // The takes in the file's order, each made current in turn for the readers of its keys.
    scene->FillAnimStackNameArray(takeNames);
    for (const FbxString& name : takeNames) {
        FbxAnimStack* stack = scene->FindAnimStack(name);
        scene->SetCurrentAnimationStack(stack);
        if (stack == nullptr)
            continue;
        // The readers are given the first layer of the take only. A name without a stack is
        // skipped above but stays in takeNames.
        FbxAnimLayer* layer = stack->GetMember(0);
        Logger::Print("Animation Name: %s\n", name.toLocal8Bit().constData());
        if (loadAnimations) {
            skeletonMesh->LoadShapeAnimations(name, layer, FbxTime());
            skeletonMesh->LoadSkinAnimations(name, layer, start);
            skeletonMesh->LoadMeshTransformAnimations(name, layer, start);
            cameraReader->ImportTake(name, layer);
        }
        // Independent of loadAnimations, so vertex caches can be loaded without joint or camera
        // keys.
        if (loadVertexCaches)
            skeletonMesh->LoadVertexCacheAnimations(name, layer, FbxTime(), scene->GetGlobalSettings().GetTimeMode());
    }
    Progress(QT_TRANSLATE_NOOP("FBXLoader", "Constructing Scene Graph"), 70);
    return result;
}

} // namespace Velira
