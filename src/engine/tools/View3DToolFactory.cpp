#include "engine/tools/View3DToolFactory.h"

#include "engine/tools/AvatarWindowGizmoAction.h"

namespace Velira {

std::unique_ptr<AvatarWindowAction>
View3DToolFactory::CreateTool(int id, Camera* camera, std::vector<Transformer3D*>* sceneObjects, int gizmoKind)
{
    const GizmoKind kind = gizmoKind >= 0 && gizmoKind <= 3 ? static_cast<GizmoKind>(gizmoKind) : GizmoKind::Screen;
    switch (id) {
    case 0:
        return std::make_unique<AvatarWindowMoveObjectAction>(camera, sceneObjects, kind);
    default:
        return nullptr;
    }
}

} // namespace Velira
