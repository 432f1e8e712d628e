#pragma once

#include <QtCore/QString>

namespace Velira {

class FbxNode;
class FbxScene;
class SceneGraph;

// Puts the cameras of an FBX scene into the scene graph.
class FbxCameraReader
{
public:
    void SetImportScale(float scale) { importScale = scale; }
    void SetScene(FbxScene* fileScene) { scene = fileScene; }
    void SetSceneGraph(SceneGraph* graph) { sceneGraph = graph; }

    // A transient, inactive scene camera at the place of every camera of the node's subtree.
    void CollectCameras(FbxNode* node);

private:
    float importScale = 1.0f;
    FbxScene* scene = nullptr;
    SceneGraph* sceneGraph = nullptr;
};

} // namespace Velira
