#include "engine/solver/WindProperty.h"

namespace Velira {

WindProperty::WindProperty()
{
    Initialize();
}

void WindProperty::Initialize()
{
    active = false;
    planar = true;
    position = vec3(-700.0f, 1000.0f, 300.0f);
    direction = vec3(1.0f, 0.0f, -1.0f);
    Normalize3(direction);
    strength = 1000.0f;
    decay = 0.0f;
    frequency = 0.0f;
    turbulence = 30.0f;
    currentDirection = direction;
    currentStrength = 1000.0f;
}

} // namespace Velira
