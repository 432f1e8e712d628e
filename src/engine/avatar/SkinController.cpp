#include "engine/avatar/SkinController.h"

#include <cfloat>

namespace Velira {

SkinController::SkinController()
{
    type = ElementType::SkinController;
    active = true;
}

SkinController::~SkinController()
{
    // The joint nodes and the render shape belong to the scene; only the lists go.
    jointNames.clear();
    jointNodes.clear();
    updateRoots.clear();
}

bool SkinController::Update(float /*timeStep*/)
{
    // Stand-in until Skinning: the pass that deforms the mesh by its joints is not built yet, so a
    // step moves nothing.
    return false;
}

Transformer3D* SkinController::GetJoint(uint32_t index) const
{
    return index < jointNodes.size() ? jointNodes[index] : nullptr;
}

void SkinController::UpdateBounds()
{
    if (vertexCount == 0 || positions.empty()) {
        boundsMin = vec3();
        boundsMax = vec3();
        return;
    }
    boundsMin = vec3(FLT_MAX, FLT_MAX, FLT_MAX);
    boundsMax = vec3(-FLT_MAX, -FLT_MAX, -FLT_MAX);
    for (uint32_t v = 0; v < vertexCount; ++v) {
        for (int axis = 0; axis < 3; ++axis) {
            const float value = positions[v][axis];
            if (value > boundsMax[axis])
                boundsMax[axis] = value;
            if (value < boundsMin[axis])
                boundsMin[axis] = value;
        }
    }
}

} // namespace Velira
