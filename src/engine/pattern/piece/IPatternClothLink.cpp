/*
 * Works out a piece's list position and the solver's readiness from what the controller's virtual
 * accessors return at the time of the call.
 */
#include "engine/pattern/piece/IPatternClothLink.h"

#include "engine/pattern/piece/PatternList.h"

#include <algorithm>

namespace Velira {

qint32 IPatternClothLink::IndexOfPattern(const Pattern* pattern)
{
    const PatternList* patterns = GetPatternList();
    if (pattern == nullptr || patterns == nullptr)
        return -1;
    // A linear search by address: an equal copy of the piece is not found.
    const auto it = std::find(patterns->begin(), patterns->end(), pattern);
    return it == patterns->end() ? -1 : static_cast<qint32>(it - patterns->begin());
}

bool IPatternClothLink::HasSolverMesh()
{
    const PatternList* patterns = GetPatternList();
    return GetSolver() != nullptr && patterns != nullptr && !patterns->vertexIndexMap.empty() &&
           !patterns->triangleIndexMap.empty();
}

} // namespace Velira
