#pragma once

#include <memory>
#include <vector>

namespace Velira {

class AvatarWindowAction;
class Camera;
class Transformer3D;

// Makes the 3D window's tool of a tool id for the 3D view, which sits below the tools: on the
// view's camera and scene objects, with the view's gizmo kind (0 world, 1 screen, 2 local,
// 3 scale). None for ids without a tool. The wiring fills the slot.
class IView3DToolFactory
{
public:
    virtual ~IView3DToolFactory() = default;
    virtual std::unique_ptr<AvatarWindowAction>
    CreateTool(int id, Camera* camera, std::vector<Transformer3D*>* sceneObjects, int gizmoKind) = 0;
};

} // namespace Velira
