#include "engine/render/SceneViewCentre.h"

#include "engine/avatar/Avatar.h"
#include "engine/cloth/ClothController.h"

namespace Velira {

vec3 SceneViewCentre::GetViewCentre() const
{
    // With an avatar loaded the views centre on its body box, whose centre is (0, 0, 0) as long as
    // its skin controllers report no bounds; the garment is then not consulted.
    if (Avatar::GetCurrentAvatarRoot() != nullptr)
        return vec3();
    if (const ClothController* cloth = ClothController::Instance())
        return cloth->GetPosition();
    return vec3();
}

} // namespace Velira
