#pragma once

#include "engine/core/math/Vector.h"

namespace Velira {

// The wind acting on the cloth. The wind source derives from it and varies the current
// direction and strength over time; the solver reads only the current values.
class WindProperty
{
public:
    WindProperty() = default;
    virtual ~WindProperty() = default;

    WindProperty(const WindProperty&) = default;
    WindProperty& operator=(const WindProperty&) = default;

    // Sets every value back to its default.
    void Initialize() { *this = WindProperty(); }

    bool active = false;
    bool planar = true; // false: the wind blows radially from `position`
    vec3 position{-700.0f, 1000.0f, 300.0f};
    vec3 direction = DefaultDirection();
    float strength = 1000.0f;
    float decay = 0.0f;       // 0 .. 100
    float frequency = 0.0f;   // seconds
    float turbulence = 30.0f; // 0 .. 100
    vec3 currentDirection = DefaultDirection();
    float currentStrength = 1000.0f;

private:
    // (1, 0, -1) normalised.
    static vec3 DefaultDirection();
};

} // namespace Velira
