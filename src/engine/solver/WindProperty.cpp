/*
 * Builds the unit vector, about (0.707, 0, -0.707), that wind directions start from.
 */
#include "engine/solver/WindProperty.h"

namespace Velira {

vec3 WindProperty::DefaultDirection()
{
    vec3 direction(1.0f, 0.0f, -1.0f);
    Normalize3(direction);
    return direction;
}

} // namespace Velira
