#include "engine/interchange/FbxCameraReader.h"

#include "engine/interchange/FbxMatrices.h"
#include "engine/project/SceneGraph.h"
#include "engine/scene/camera/Camera.h"
#include "platform/fbx/FbxScene.h"

namespace Velira {

void FbxCameraReader::CollectCameras(FbxNode* node)
{
    if (node == nullptr || sceneGraph == nullptr)
        return;
    if (const FbxCamera* camera = node->GetCamera()) {
        const Matrix4 world = ToEngineMatrix(node->EvaluateGlobalTransform(), importScale);
        const vec3 local(static_cast<float>(camera->position[0]) * importScale,
                         static_cast<float>(camera->position[1]) * importScale,
                         static_cast<float>(camera->position[2]) * importScale);
        const vec3 position = world.TransformPoint(local);
        Camera* added = sceneGraph->CreateCamera(position, vec3(), false, true);
        added->SetPosition(position);
    }
    for (int i = 0; i < node->GetChildCount(); ++i)
        CollectCameras(node->GetChild(i));
}

} // namespace Velira
