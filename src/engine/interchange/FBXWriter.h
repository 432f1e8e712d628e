#pragma once

#include "engine/core/math/Matrix.h"
#include "engine/render/MeshExportOption.h"

#include <QtCore/QString>

#include <map>
#include <memory>
#include <vector>

namespace Velira {

class ClothController;
class FBXLoader;
class FbxExporter;
class FbxIOSettings;
class FbxManager;
class FbxNode;
class FbxScene;
class MatShape;

// Writes the 3D scene to one FBX file. It works on a new scene of its own (Y up, right-handed, the
// display unit as the file's unit) or, when the avatar was imported from FBX and its loader is
// kept, on that loader's scene, so that the file keeps the avatar's skeleton, skins and takes as
// they were read, the skeleton posed as the avatar stands now.
//
// The FBX layer writes ASCII FBX: the binary files of the library below it cannot be read back.
// Made, set up, filled and written once by the FBX export, then destroyed.
class FBXWriter
{
public:
    FBXWriter(const QString& filePath, const MeshExportOption& options, bool reuse);
    virtual ~FBXWriter();
    FBXWriter(const FBXWriter&) = delete;
    FBXWriter& operator=(const FBXWriter&) = delete;

    // The manager, settings, scene and exporter; a failing step clears ok and ends the set-up.
    void InitScene();
    // The axis system and the unit of a new scene.
    void SetGlobalSettings();
    // Every skeleton node of the reused scene takes its engine joint's local transform.
    void UpdateSkeletonPose();
    // Writes the scene; a failed write clears ok. The exporter is gone afterwards. The result is ok.
    bool Write();

    // The node's local transform parts from an engine matrix, its translation times scale, with the
    // node's pre-rotation taken out of the rotation.
    static void SetNodeTransform(FbxNode* node, const Matrix4& matrix, float translationScale);

    std::vector<MatShape*> clothShapes;
    std::vector<MatShape*> skinShapes;
    bool reuseScene = false;
    bool ok = true;
    float scale = 1.0f;
    std::map<ClothController*, FbxNode*> clothNodes;
    QString path;
    FbxManager* manager = nullptr;
    FbxScene* scene = nullptr;
    std::unique_ptr<FbxExporter> exporter;
    // The imported avatar's loader, set before InitScene with reuse; not owned.
    FBXLoader* loader = nullptr;

private:
    void UpdateSubtree(FbxNode* node);

    std::unique_ptr<FbxManager> ownManager;
    std::unique_ptr<FbxIOSettings> ownSettings;
    std::unique_ptr<FbxScene> ownScene;
};

} // namespace Velira
