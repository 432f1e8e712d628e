#include "engine/render/SceneViewCentre.h"

#include "engine/avatar/Avatar.h"
#include "engine/cloth/ClothController.h"

namespace Velira {

vec3 SceneViewCentre::GetViewCentre() const
{
    // With an avatar loaded the views centre on the current avatar's body box; the garment is then
    // not consulted.
    const Avatar& avatar = Avatar::Instance();
    if (avatar.GetCurrentAvatarRoot() != nullptr)
        return avatar.GetBoundingBox();
    if (const ClothController* cloth = ClothController::Current())
        return cloth->GetPosition();
    return vec3();
}

vec3 SceneViewCentre::GetViewHalfSize() const
{
    return Avatar::Instance().GetBoundingBoxHalfSize();
}

} // namespace Velira
