#pragma once

#include <vector>

namespace Velira {

class Mesh;

// What the tacks ask of the cloth controller above the pattern module. The controller implements
// it and registers itself while it exists; without one there is no cloth controller.
class IClothSimulation
{
public:
    virtual ~IClothSimulation() = default;

    // Drops the simulation state, so that everything (tack springs included) is rebuilt on the
    // next update.
    virtual void ClearSimulationData() = 0;
    // The avatar's collision body meshes, in the order that the mesh index of an avatar anchor
    // refers to.
    virtual const std::vector<Mesh*>& GetCollisionBodies() const = 0;
};

} // namespace Velira
