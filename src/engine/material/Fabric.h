#pragma once

#include "engine/core/Element.h"
#include "engine/core/ElementType.h"

namespace Velira {

// The twelve physical parameters of a fabric.
struct PatternPhysicalProperty
{
    float density = 0.f;
    float stretchWeft = 0.f;
    float stretchWarp = 0.f;
    float shear = 0.f;
    float bendingWeft = 0.f;
    float bendingWarp = 0.f;
    float bucklingRatioWeft = 0.f;
    float bucklingRatioWarp = 0.f;
    float internalDamping = 0.f;
    float friction = 0.f;
    float bucklingStiffnessWeft = 0.f;
    float bucklingStiffnessWarp = 0.f;
};

// A fabric, as far as pattern lines and shapes keep one (a seam tape, an internal shape's own
// fabric): its physical parameters.
class Fabric : public Element
{
public:
    Fabric() { type = ElementType::Fabric; }
    Fabric(const Fabric& other) : Element(other), physical(other.physical) {}
    ~Fabric() override = default;

    PatternPhysicalProperty physical;
};

} // namespace Velira
