#pragma once

#include "engine/view/AvatarWindowAction.h"

namespace Velira {

// The piping tools of the 3D window: they draw the pipings' strips as the view's show-pipings
// switch says.
class AvatarWindowPipingAction : public AvatarWindowAction
{
public:
    bool showPipings = true;
};

} // namespace Velira
