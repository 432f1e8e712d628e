#include "engine/pattern/piece/IPatternClothLink.h"
#include "engine/pattern/piece/Pattern.h"

namespace Velira {

// Stand-in until Per-pattern simulation parameters: the fabric's physical values into the solver's
// triangles of this piece, while the solver mesh is built.
void Pattern::PushPhysicalPropertiesToSimulation()
{
    IPatternClothLink* cloth = IPatternClothLink::Get();
    if (cloth != nullptr && cloth->HasSolverMesh())
        cloth->PushPhysicalProperties(*this);
}

} // namespace Velira
