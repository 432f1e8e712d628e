#pragma once

#include "engine/view/AvatarWindowAction.h"
#include "engine/view/AvatarWindowPickingBase.h"

namespace Velira {

// The plain picking tool of the 3D window; after every simulation step the view refreshes the
// pivot of its pick.
class AvatarWindowPickingAction : public AvatarWindowAction, public AvatarWindowPickingBase
{};

} // namespace Velira
