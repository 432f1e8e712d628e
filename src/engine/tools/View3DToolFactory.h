#pragma once

#include "engine/view/IView3DToolFactory.h"

namespace Velira {

// The 3D window's tool table: the tool of each tool id that has one.
class View3DToolFactory : public IView3DToolFactory
{
public:
    std::unique_ptr<AvatarWindowAction> CreateTool(int id, Camera* camera, std::vector<Transformer3D*>* sceneObjects,
                                                   int gizmoKind) override;
};

} // namespace Velira
