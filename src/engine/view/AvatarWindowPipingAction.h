#pragma once

#include "engine/view/AvatarWindowCameraAction.h"

namespace Velira {

// The piping tools of the 3D window: they draw the pipings' strips as the view's show-pipings
// switch says.
class AvatarWindowPipingAction : public AvatarWindowCameraAction
{
public:
    bool showPipings = true;
};

} // namespace Velira
