#pragma once

#include "engine/scene/mesh/PointOnTriangle.h"

namespace Velira {

// A point on a triangle with a tag the owner carries along, and the setter that repairs
// negative weights.
class MeshPointOnTriangle : public PointOnTriangle
{
public:
    MeshPointOnTriangle() = default;

    // Stores the triangle and weights, then drops negative weights: one negative weight becomes 0
    // and the other two are rescaled to sum 1; with two negative weights the third becomes 1.
    // Weights without a negative one are kept as given.
    void Set(std::uint32_t triangle_, float w0, float w1, float w2);
    // Stores the tag, then Set.
    virtual void SetWithTag(std::int32_t tag_, std::uint32_t triangle_, float w0, float w1, float w2);

    std::int32_t tag = 0;
};

} // namespace Velira
