#pragma once

#include <vector>

namespace Velira {

class SeamLine;
class SeamLinePair;
class ThickParametricLine;

// What pattern pieces read and switch of a seam-line pair, whose class lives in the seam module
// above them: the seam line of each side with the stitch lines along it, and whether the pair takes
// part in building the cloth. The seam module implements and registers it; without one a pattern
// sees no side of any pair.
class ISeamLinePairSides
{
public:
    virtual ~ISeamLinePairSides() = default;

    // The seam line of side 0 (first) or 1 (second); none for another side.
    virtual SeamLine* GetSeamLine(SeamLinePair& pair, int side) = 0;
    // Appends the stitch line of that side of every stitch pair of the pair that has one, in order.
    virtual void CollectStitchLines(SeamLinePair& pair, int side, std::vector<ThickParametricLine*>& lines) = 0;
    // Clears the flag that makes the pair take part in the cloth, and the same flag of both its seam
    // lines.
    virtual void ExcludeFromCloth(SeamLinePair& pair) = 0;

    static ISeamLinePairSides* Get() { return registered; }
    static void Register(ISeamLinePairSides* sides) { registered = sides; }

private:
    static inline ISeamLinePairSides* registered = nullptr;
};

} // namespace Velira
