/*
 * Takes the avatar's middle if it has both a node and a current root, otherwise the garment's, and
 * lifts the result.
 */
#include "engine/view/TurntablePivot.h"

#include "engine/avatar/Avatar.h"
#include "engine/cloth/ClothController.h"
#include "engine/library/Library.h"
#include "engine/scene/camera/Camera.h"

namespace Velira {

vec3 TurntablePivot(const Camera& camera)
{
    vec3 pivot;
    Avatar& avatar = Library::GetAvatar();
    if (avatar.GetAvatarNode() != nullptr && avatar.GetCurrentAvatarRoot() != nullptr)
        pivot = avatar.GetBoundingBox();
    else if (ClothController* cloth = Library::GetClothController())
        pivot = cloth->GetPosition();
    // A middle at height 90 with an offset of 10 gives 100.
    pivot.y += camera.axisPosition.y;
    return pivot;
}

} // namespace Velira
