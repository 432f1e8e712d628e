#pragma once

#include "engine/project/IModelFileReaders.h"
#include "platform/fbx/FbxTypes.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <memory>
#include <vector>

namespace Velira {

class AvatarRoot;
class FbxCameraReader;
class FbxGeometryConverter;
class FbxImporter;
class FbxManager;
class FbxNode;
class FbxScene;
class SceneGraph;
class VDFbxSkeletonMesh;

// Turns one FBX file into an avatar: a tree of nodes and joints under an avatar root, material
// shapes for its meshes, skin controllers for its skinned and rigid meshes, its cameras, and the
// list of its takes. The file is read through the FBX layer and brought into the program's frame
// (Y up, right-handed, millimetres, triangles) before anything is read from it.
//
// Calls come in this order: construct, Load, then only when it succeeded ImportCameras (when the
// cameras are wanted) and BuildAvatar once. The scene graph keeps the loader of its FBX avatar, so
// that the export can reuse its manager, settings and scene. GUI thread.
class FBXLoader : public IFbxAvatarImport
{
public:
    explicit FBXLoader(const QString& path);
    ~FBXLoader() override;
    FBXLoader(const FBXLoader&) = delete;
    FBXLoader& operator=(const FBXLoader&) = delete;

    // Reads and prepares the scene; false, with the texts for the user appended to errors, when it
    // could not be read. With autoScale the file's unit gives the millimetres (centimetres for a
    // file that names none); without it scale does (millimetres per file unit).
    bool Load(QStringList& errors, bool autoScale, float scale) override;
    bool HasStartNode() const override;
    bool HoldsMesh() const override;
    void ImportCameras(SceneGraph& sceneGraph) override;
    AvatarRoot* BuildAvatar(bool loadAnimations, bool loadVertexCaches) override;

    // The first node, going down a chain of single children from the node, that has two or more
    // children, or the parent of the leaf that ends the chain; null for null.
    static FbxNode* FindStartNode(FbxNode* node);

    FbxScene* GetScene() const { return scene.get(); }
    FbxManager* GetManager() const { return manager.get(); }
    float GetImportScale() const { return importScale; }
    const std::vector<FbxString>& GetTakeNames() const { return takeNames; }
    VDFbxSkeletonMesh* GetSkeletonMesh() const { return skeletonMesh.get(); }

private:
    bool InitializeImporter(QStringList& errors);
    bool ImportScene(QStringList& errors);
    void CreateReaders();
    void PrepareScene(bool autoScale, float scale);
    void Release();

    AvatarRoot* result = nullptr;
    std::vector<FbxString> takeNames;
    QString path;
    std::unique_ptr<FbxGeometryConverter> converter;
    std::unique_ptr<FbxManager> manager;
    std::unique_ptr<FbxImporter> importer;
    std::unique_ptr<FbxScene> scene;
    std::unique_ptr<FbxCameraReader> cameraReader;
    std::unique_ptr<VDFbxSkeletonMesh> skeletonMesh;
    float importScale = 1.0f;
};

} // namespace Velira
