#pragma once

#include <vector>

namespace Velira {

class Pattern;
struct BendingWing;
struct DeforTarvicSpring;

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

    // ---- Line springs and folds of the running simulation ----------------------------------------
    // The solver's spring table while this (the program's) cloth controller holds the pattern;
    // none otherwise, and then the line settings change without reaching the solver.
    virtual std::vector<DeforTarvicSpring>* GetSpringTable(const Pattern& /*pattern*/) { return nullptr; }
    // The solver's bending table, which the internal fold shapes index by their bending-wing
    // indices; none while no solver is set up.
    virtual std::vector<BendingWing>* GetBendingTable() { return nullptr; }
    // Clears the springs' elastic marks, then resets and applies again the line springs of every
    // active pattern and its internal shapes (Shape2D::ResetLineSprings on all of them first,
    // Shape2D::ApplyLineSprings after).
    virtual void RefreshLineSprings() {}
    // Rebuilds the simulation data of the listed patterns.
    virtual void RefreshPatterns(const std::vector<Pattern*>& /*patterns*/) {}
    // ---------------------------------------------------------------------------------------

    static IPatternClothLink* Get() { return registered; }
    static void Register(IPatternClothLink* link) { registered = link; }

private:
    static inline IPatternClothLink* registered = nullptr;
};

} // namespace Velira
