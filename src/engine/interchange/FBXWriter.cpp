/*
 * Writes a scene through the FBX exporter, either one it creates and owns or the one kept by an
 * avatar's loader. InitScene picks the scene, settles unitsPerMillimetre and opens the exporter;
 * the pose and name helpers serve while the scene is being filled, and Write sends it out and ends
 * the exporter. A failure lowers ok, which nothing here raises again, so Write also reports a
 * setup that failed earlier.
 */
#include "engine/interchange/FBXWriter.h"

#include "engine/core/Messages.h"
#include "engine/core/util/TextHelpers.h"
#include "engine/interchange/FBXLoader.h"
#include "engine/interchange/FbxMatrices.h"
#include "engine/interchange/VDFbxSkeletonMesh.h"
#include "engine/scene/Transformer3D.h"
#include "platform/fbx/FbxAxisSystem.h"
#include "platform/fbx/FbxExporter.h"
#include "platform/fbx/FbxManager.h"
#include "platform/fbx/FbxScene.h"

#include <QtCore/QCoreApplication>

#include <algorithm>
#include <cmath>

namespace Velira {

FBXWriter::FBXWriter(const QString& filePath, const MeshExportOption& options, bool reuse)
    : reuseScene(reuse), scale(options.scale), path(filePath)
{}

FBXWriter::~FBXWriter()
{
    // A reused scene stays with its loader, which later exports may use again.
    if (reuseScene && scene != nullptr && scene->GetRootNode() != nullptr) {
        // The added nodes are found by address among the root's direct children and, being held by
        // unique_ptr, are destroyed by the erase. The loader that owns the scene therefore has to
        // outlive this writer.
        std::vector<std::unique_ptr<FbxNode>>& children = scene->GetRootNode()->children;
        for (FbxNode* added : addedToReusedScene)
            children.erase(
                std::remove_if(children.begin(), children.end(),
                               [added](const std::unique_ptr<FbxNode>& child) { return child.get() == added; }),
                children.end());
    }
    // The exporter and the scene go before the manager they were used with. For a reused scene the
    // owned pointers are null, and only the borrowed ones are dropped.
    exporter.reset();
    ownScene.reset();
    ownSettings.reset();
    ownManager.reset();
    scene = nullptr;
    manager = nullptr;
}

// Has to run before UpdateSkeletonPose, PicturesBeside and Write, which need the scene, the unit
// or the exporter set here. For a reused scene, the loader must already be set and still hold its
// manager and scene.
void FBXWriter::InitScene()
{
    if (reuseScene) {
        manager = loader != nullptr ? loader->GetManager() : nullptr;
        scene = loader != nullptr ? loader->GetScene() : nullptr;
        if (manager == nullptr || scene == nullptr) {
            ok = false;
            return;
        }
        // The avatar's meshes and joints stay in the scene's own numbers, which the import read as
        // import-scale millimetres each: what the export adds takes the same unit, whatever unit
        // the options' scale asks for.
        if (loader->GetImportScale() > 0.0f)
            unitsPerMillimetre = 1.0 / static_cast<double>(loader->GetImportScale());
    } else {
        // The writer's own manager, settings and scene are kept apart from the raw pointers, so
        // the rest of the code works through manager and scene without asking which mode it is in.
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
    // A reused scene keeps its own global settings and root name, as its contents are already
    // expressed in them.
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
    // The options' scale turns millimetres into the unit the coordinates are written in (the
    // export's unit choice: millimetres, centimetres, inches, feet, metres, or a unit of its own),
    // and the file names that unit: readers scale a file by its unit, so every reader shows the
    // meshes at their size. A known unit is named exactly.
    if (!(scale > 0.0f)) {
        settings.SetSystemUnit(FbxSystemUnit());
        unitsPerMillimetre = 0.1;
        return;
    }
    // The scale is units per millimetre and the factor is centimetres per unit. Metres have a
    // scale of 0.001, so 0.1 / 0.001 gives 100. The scale is a float, so the quotient can miss a
    // known factor slightly; a relative difference under 1e-5 counts as that unit.
    FbxSystemUnit unit(0.1 / static_cast<double>(scale));
    for (const FbxSystemUnit& known :
         {FbxSystemUnit::mm(), FbxSystemUnit::cm(), FbxSystemUnit::m(), FbxSystemUnit::Inch(), FbxSystemUnit::Foot()})
        if (std::fabs(unit.GetScaleFactor() / known.GetScaleFactor() - 1.0) < 1e-5)
            unit = known;
    settings.SetSystemUnit(unit);
    // Taken from the unit finally named, not from the scale, so that coordinates and stated unit
    // agree exactly. For inches this is 0.1 / 2.54, about 0.03937.
    unitsPerMillimetre = 0.1 / unit.GetScaleFactor();
}

void FBXWriter::SetNodeTransform(FbxNode* node, const Matrix4& matrix, double translationScale)
{
    if (node == nullptr)
        return;
    FbxAMatrix a;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            a.Set(r, c, static_cast<double>(matrix(r, c)));
    // Column 3 holds the translation, the only part that carries a length, so rotation and scaling
    // stay as they are.
    for (int r = 0; r < 3; ++r)
        a.Set(r, 3, a.Get(r, 3) * translationScale);
    FbxAMatrix pre;
    pre.SetR(node->GetPreRotation(FbxNode::eSourcePivot));
    FbxAMatrix rotationOnly = a;
    rotationOnly.SetT(FbxVector4(0, 0, 0));
    // A node's pre-rotation is applied in addition to its local rotation, so it is divided out
    // here. With a pre-rotation of 90 degrees about X and a matrix turned by the same 90 degrees,
    // the local rotation written is zero. GetR gives XYZ Euler angles, hence the rotation order
    // set below.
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
    // The root takes its pose whenever it is mapped, skeleton or not; below it, UpdateSubtree
    // moves joints only.
    if (const auto mapped = skeleton->nodeToTransformer.find(root); mapped != skeleton->nodeToTransformer.end())
        SetNodeTransform(root, mapped->second->local, unitsPerMillimetre);
    for (int i = 0; i < root->GetChildCount(); ++i)
        UpdateSubtree(root->GetChild(i));
}

// Relies on UpdateSkeletonPose having checked the loader and its skeleton mesh. Nodes that are no
// joints keep their transform but are still descended into, so joints beneath them are reached.
void FBXWriter::UpdateSubtree(FbxNode* node)
{
    const VDFbxSkeletonMesh* skeleton = loader->GetSkeletonMesh();
    if (node->GetSkeleton() != nullptr) {
        if (const auto mapped = skeleton->nodeToTransformer.find(node); mapped != skeleton->nodeToTransformer.end())
            SetNodeTransform(node, mapped->second->local, unitsPerMillimetre);
    }
    for (int i = 0; i < node->GetChildCount(); ++i)
        UpdateSubtree(node->GetChild(i));
}

// Works once: the exporter is dropped at the end, so a second call fails and lowers ok. Whatever
// is wanted from the exporter, such as the pictures and the status, is copied or shown before
// that, and PicturesBeside gives an empty list afterwards.
bool FBXWriter::Write(ReplacingFile::Group* together)
{
    if (exporter != nullptr)
        exporter->SetTakesWritten(takesWritten);
    const bool written = exporter != nullptr && scene != nullptr && exporter->Export(*scene, together);
    if (exporter != nullptr)
        picturesWritten = exporter->GetPicturesWritten();
    if (!written) {
        ok = false;
        if (exporter != nullptr)
            error = exporter->GetStatus().error;
    } else {
        if (!exporter->GetStatus().warning.isEmpty())
            ShowMessage(exporter->GetStatus().warning);
        if (!changedNames.isEmpty())
            ShowMessage(QCoreApplication::translate("FBXWriter",
                                                    "Some names hold control characters or are longer than FBX "
                                                    "readers keep (%1 bytes); they are written with _ in place of "
                                                    "those characters and cut to that length:\n")
                            .arg(kLongestName) +
                        changedNames.join(QLatin1Char('\n')));
    }
    exporter.reset();
    return ok;
}

QStringList FBXWriter::PicturesBeside() const
{
    return exporter != nullptr && scene != nullptr ? exporter->PicturesBeside(*scene) : QStringList();
}

QString FBXWriter::WrittenName(const QString& name, bool& changed)
{
    QString kept = SingleLineText(name, QLatin1Char('_'), &changed);
    // Whole characters only, each as many bytes as UTF-8 gives it.
    qsizetype bytes = 0;
    qsizetype end = 0;
    // Counts UTF-8 bytes over UTF-16 units: "e" takes 1, "é" 2, "€" 3, and a surrogate pair 4 for
    // its two units. A character that would pass the limit is dropped whole: with 2 bytes left,
    // "€" ends the name there. A name of exactly kLongestName bytes is kept uncut.
    while (end < kept.size()) {
        const char16_t c = kept[end].unicode();
        const bool pair = QChar::isHighSurrogate(c) && end + 1 < kept.size();
        const int size = pair ? 4 : c < 0x80 ? 1 : c < 0x800 ? 2 : 3;
        if (bytes + size > kLongestName)
            break;
        bytes += size;
        end += pair ? 2 : 1;
    }
    if (end < kept.size()) {
        kept.truncate(end);
        changed = true;
    }
    return kept;
}

QString FBXWriter::NameInFile(const QString& name)
{
    bool changed = false;
    const QString kept = WrittenName(name, changed);
    if (changed) {
        // A long name is listed by its start.
        qsizetype shown = std::min<qsizetype>(kept.size(), 60);
        // If the 60th unit is the first half of a surrogate pair, the listing stops at 59 so as
        // not to split it. An empty name fails the first test, so index -1 is not read.
        if (shown < kept.size() && kept[shown - 1].isHighSurrogate())
            --shown;
        const QString listed = shown < kept.size() ? kept.left(shown) + QStringLiteral("...") : kept;
        // Names that share their listed start appear once in the message, while the return value
        // is the full written name.
        if (!changedNames.contains(listed))
            changedNames << listed;
    }
    return kept;
}

} // namespace Velira
