#pragma once

#include "engine/core/math/Vector.h"

namespace Velira {

// The wind acting on the cloth. The wind source derives from it and varies the current
// direction and strength over time; the solver reads only the current values.
class WindProperty
{
public:
    WindProperty();
    virtual ~WindProperty() = default;

    WindProperty(const WindProperty&) = default;
    WindProperty& operator=(const WindProperty&) = default;

    // Sets every value back to its default; the direction is normalised and copied into the
    // current direction.
    void Initialize();

    bool active = false;
    bool planar = true; // false: the wind blows radially from `position`
    vec3 position;
    vec3 direction;
    float strength = 1000.0f;
    float decay = 0.0f;       // 0 .. 100
    float frequency = 0.0f;   // seconds
    float turbulence = 30.0f; // 0 .. 100
    vec3 currentDirection;
    float currentStrength = 1000.0f;
};

} // namespace Velira
