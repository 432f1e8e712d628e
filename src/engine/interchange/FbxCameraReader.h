#pragma once

#include "engine/core/math/Matrix.h"
#include "engine/core/math/Vector.h"
#include "platform/fbx/FbxTypes.h"

#include <QtCore/QString>

#include <vector>

namespace Velira {

class Camera;
class FbxAnimLayer;
class FbxCamera;
class FbxNode;
class FbxScene;
class SceneGraph;
class TransformerAnimation;

// Puts the cameras of an FBX scene into the scene graph and gives each one camera animation per
// take, sampled once a frame of the scene's time mode whether the camera moves or not. The FBX
// importer owns one reader: it sets the import scale and the scene once the scene is prepared, the
// scene graph before collecting, and makes each take current before importing it. The FBX
// attributes belong to the FBX scene, the cameras to the scene graph.
class FbxCameraReader
{
public:
    FbxCameraReader() = default;
    ~FbxCameraReader() = default;
    FbxCameraReader(const FbxCameraReader&) = delete;
    FbxCameraReader& operator=(const FbxCameraReader&) = delete;

    void SetImportScale(float importScale) { scale = importScale; }
    void SetScene(FbxScene* fileScene) { scene = fileScene; }
    void SetSceneGraph(SceneGraph* graph) { sceneGraph = graph; }

    // Every camera of the node's subtree, the node before its children.
    void CollectCameras(FbxNode* node);
    // One scene camera for the attribute, placed at the start of the time line's span.
    void ReadCamera(FbxCamera* camera);
    // The camera animations of the take (the scene's current one) over its span; nothing without a
    // layer or a camera, or for a span that starts where it stops.
    void ImportTake(const QString& takeName, FbxAnimLayer* layer);
    // The world-to-camera matrix of the camera node at the time; view is left as it was for a node
    // without a camera.
    void ComputeViewMatrix(FbxNode* node, FbxTime time, Matrix4& view) const;

    const std::vector<FbxCamera*>& GetFbxCameras() const { return fbxCameras; }
    const std::vector<Camera*>& GetCameras() const { return cameras; }

private:
    void SampleTake(std::vector<TransformerAnimation*>& animations);
    void AddCameraKey(FbxTime time, TransformerAnimation& animation, FbxNode* node) const;

    float scale = 1.0f;
    SceneGraph* sceneGraph = nullptr;
    FbxScene* scene = nullptr;
    FbxTime timeStep;
    FbxTime spanStart;
    FbxTime spanStop;
    FbxTime currentTime;
    std::vector<FbxCamera*> fbxCameras;
    std::vector<Camera*> cameras;
};

// matrix times T(pivot) R(axis, -angle) T(-pivot), for a rigid matrix (the result is rigid too).
Matrix4 RotateAboutPivot(const Matrix4& matrix, float angle, const vec3& axis, const vec3& pivot);

// The node's transform at a time as the FBX scene evaluates it, on the current take.
FbxAMatrix GetGlobalTransformAt(const FbxNode* node, FbxTime time);
// What moves only the node's attribute.
FbxAMatrix GetGeometricTransform(const FbxNode* node);

} // namespace Velira
