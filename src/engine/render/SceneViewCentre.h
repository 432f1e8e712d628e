#pragma once

#include "engine/scene/camera/ViewCentreProvider.h"

namespace Velira {

// The centre of the 3D view's preset views: the current avatar's body box while an avatar is loaded, else
// the garment's centre (the mean position of the cloth controller's patterns), else the origin.
class SceneViewCentre : public ViewCentreProvider
{
public:
    vec3 GetViewCentre() const override;
    // The current avatar's body box; nothing without an avatar.
    vec3 GetViewHalfSize() const override;
};

} // namespace Velira
