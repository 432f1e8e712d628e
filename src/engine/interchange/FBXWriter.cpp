#include "engine/interchange/FBXWriter.h"

#include "engine/core/Messages.h"
#include "engine/interchange/FBXLoader.h"
#include "engine/interchange/FbxMatrices.h"
#include "engine/interchange/VDFbxSkeletonMesh.h"
#include "engine/library/Library.h"
#include "engine/scene/Transformer3D.h"
#include "platform/fbx/FbxAxisSystem.h"
#include "platform/fbx/FbxExporter.h"
#include "platform/fbx/FbxManager.h"
#include "platform/fbx/FbxScene.h"

#include <algorithm>

namespace Velira {

FBXWriter::FBXWriter(const QString& filePath, const MeshExportOption& options, bool reuse)
    : reuseScene(reuse), scale(options.scale), path(filePath)
{}

FBXWriter::~FBXWriter()
{
    // A reused scene stays with its loader, which later exports may use again.
    if (reuseScene && scene != nullptr && scene->GetRootNode() != nullptr) {
        std::vector<std::unique_ptr<FbxNode>>& children = scene->GetRootNode()->children;
        for (FbxNode* added : addedToReusedScene)
            children.erase(
                std::remove_if(children.begin(), children.end(),
                               [added](const std::unique_ptr<FbxNode>& child) { return child.get() == added; }),
                children.end());
    }
    exporter.reset();
    ownScene.reset();
    ownSettings.reset();
    ownManager.reset();
    scene = nullptr;
    manager = nullptr;
}

void FBXWriter::InitScene()
{
    if (reuseScene) {
        manager = loader != nullptr ? loader->GetManager() : nullptr;
        scene = loader != nullptr ? loader->GetScene() : nullptr;
        if (manager == nullptr || scene == nullptr) {
            ok = false;
            return;
        }
    } else {
        ownManager = FbxManager::Create();
        manager = ownManager.get();
        ownSettings = std::make_unique<FbxIOSettings>(QStringLiteral("IOSRoot"));
        for (const char* name :
             {"Export|AdvOptGrp|Fbx|Material", "Export|AdvOptGrp|Fbx|Texture", "Export|AdvOptGrp|Fbx|Shape",
              "Export|AdvOptGrp|Fbx|Animation", "Export|AdvOptGrp|Fbx|Global_Settings"})
            ownSettings->SetBoolProp(QString::fromLatin1(name), true);
        ownScene = std::make_unique<FbxScene>();
        scene = ownScene.get();
    }
    exporter = FbxExporter::Create(*manager, QString());
    if (exporter == nullptr || !exporter->Initialize(path, -1)) {
        ok = false;
        return;
    }
    if (!reuseScene) {
        SetGlobalSettings();
        if (FbxNode* root = scene->GetRootNode())
            root->name = QStringLiteral("Scene_Root");
        else
            ok = false;
    }
}

void FBXWriter::SetGlobalSettings()
{
    if (scene == nullptr)
        return;
    FbxGlobalSettings& settings = scene->GetGlobalSettings();
    settings.SetAxisSystem(
        FbxAxisSystem(FbxAxisSystem::eYAxis, FbxAxisSystem::eParityOdd, FbxAxisSystem::eRightHanded));
    // The unit only labels the file: positions are written in millimetres times the scale.
    switch (Library::GetState().lengthUnit) {
    case 0:
        settings.SetSystemUnit(FbxSystemUnit::m());
        break;
    case 1:
        settings.SetSystemUnit(FbxSystemUnit::Foot());
        break;
    case 2:
        settings.SetSystemUnit(FbxSystemUnit::Inch());
        break;
    case 3:
        settings.SetSystemUnit(FbxSystemUnit::cm());
        break;
    case 4:
        settings.SetSystemUnit(FbxSystemUnit::mm());
        break;
    default:
        settings.SetSystemUnit(FbxSystemUnit());
        break;
    }
}

void FBXWriter::SetNodeTransform(FbxNode* node, const Matrix4& matrix, float translationScale)
{
    if (node == nullptr)
        return;
    FbxAMatrix a;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            a.Set(r, c, static_cast<double>(matrix(r, c)));
    for (int r = 0; r < 3; ++r)
        a.Set(r, 3, a.Get(r, 3) * static_cast<double>(translationScale));
    FbxAMatrix pre;
    pre.SetR(node->GetPreRotation(FbxNode::eSourcePivot));
    FbxAMatrix rotationOnly = a;
    rotationOnly.SetT(FbxVector4(0, 0, 0));
    const FbxVector4 rotation = (pre.Inverse() * rotationOnly).GetR();
    node->SetRotationOrder(FbxNode::eSourcePivot, FbxAMatrix::eEulerXYZ);
    node->SetLclTranslation(a.GetT());
    node->SetLclRotation(rotation);
    node->SetLclScaling(a.GetS());
}

void FBXWriter::UpdateSkeletonPose()
{
    const VDFbxSkeletonMesh* skeleton = loader != nullptr ? loader->GetSkeletonMesh() : nullptr;
    FbxNode* root = scene != nullptr ? scene->GetRootNode() : nullptr;
    if (skeleton == nullptr || root == nullptr)
        return;
    if (const auto mapped = skeleton->nodeToTransformer.find(root); mapped != skeleton->nodeToTransformer.end())
        SetNodeTransform(root, mapped->second->local, scale);
    for (int i = 0; i < root->GetChildCount(); ++i)
        UpdateSubtree(root->GetChild(i));
}

void FBXWriter::UpdateSubtree(FbxNode* node)
{
    const VDFbxSkeletonMesh* skeleton = loader->GetSkeletonMesh();
    if (node->GetSkeleton() != nullptr) {
        if (const auto mapped = skeleton->nodeToTransformer.find(node); mapped != skeleton->nodeToTransformer.end())
            SetNodeTransform(node, mapped->second->local, scale);
    }
    for (int i = 0; i < node->GetChildCount(); ++i)
        UpdateSubtree(node->GetChild(i));
}

bool FBXWriter::Write()
{
    if (exporter != nullptr)
        exporter->SetTakesWritten(takesWritten);
    if (exporter == nullptr || scene == nullptr || !exporter->Export(*scene)) {
        ok = false;
        if (exporter != nullptr)
            error = exporter->GetStatus().error;
    } else if (!exporter->GetStatus().warning.isEmpty())
        ShowMessage(exporter->GetStatus().warning);
    exporter.reset();
    return ok;
}

} // namespace Velira
