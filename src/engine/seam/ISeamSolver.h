#pragma once

namespace Velira {

// What a seam needs of the running cloth simulation: whether its data is built, the solver's bending
// entries (one per segment of a fold seam) with their writable fold value and bending scale, and
// discarding the simulation so that the next step rebuilds it. The cloth controller, a module above
// the seams, implements it and registers itself.
class ISeamSolver
{
public:
    virtual ~ISeamSolver() = default;

    // Solver positions present and both vertex lookup maps filled.
    virtual bool IsSimulationBuilt() const = 0;
    virtual int GetBendingEntryCount() const = 0;
    virtual void SetBendingFoldValue(int entry, float foldValue) = 0;
    virtual void SetBendingScale(int entry, float scale) = 0;
    virtual void ClearSimulationData() = 0;
};

} // namespace Velira
