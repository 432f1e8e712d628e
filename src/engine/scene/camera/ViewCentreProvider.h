#pragma once

#include "engine/core/math/Vector.h"

namespace Velira {

// Where a camera's preset views look. The camera does not know what the scene shows (an avatar, a
// garment): the view that owns the camera gives it a provider that does.
class ViewCentreProvider
{
public:
    virtual ~ViewCentreProvider() = default;

    // The world point the preset views centre on, asked each time a preset view is set.
    virtual vec3 GetViewCentre() const = 0;
    // Half the size, along each axis, of the box around that centre that the preset views show
    // whole (a body of any size); zero where they need show nothing whole.
    virtual vec3 GetViewHalfSize() const = 0;
};

} // namespace Velira
