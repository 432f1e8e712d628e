#pragma once

namespace Velira {

class Pattern;

// What pattern pieces ask of the cloth controller above them while it simulates them. The cloth
// controller implements it and registers it; without one, no simulation exists to keep in step.
class IPatternClothLink
{
public:
    virtual ~IPatternClothLink() = default;

    // Whether the solver mesh is built (solver positions and the piece vertex and triangle maps).
    virtual bool HasSolverMesh() const = 0;
    // Writes the piece's fabric parameters into the piece's solver triangles.
    virtual void PushPhysicalProperties(Pattern& pattern) = 0;
    // Copies the piece's changed 3D positions into the solver and, while the simulation is stopped,
    // into the collision mesh; nothing while no solver is set up.
    virtual void PushPatternPositions(Pattern& pattern) = 0;

    static IPatternClothLink* Get() { return registered; }
    static void Register(IPatternClothLink* link) { registered = link; }

private:
    static inline IPatternClothLink* registered = nullptr;
};

} // namespace Velira
