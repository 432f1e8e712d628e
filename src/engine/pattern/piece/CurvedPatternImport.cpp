#include "engine/pattern/piece/CurvedPattern.h"
#include "engine/scene/shape/ObjModel.h"

namespace Velira {

CurvedPattern::CurvedPattern(ObjModel& loader)
{
    if (loader.positions.empty() || !loader.HasValidIndices() || !loader.Triangulate() || loader.CountFaces(false) == 0)
        return;
    BuildOutline({}, {}, nullptr, true, false, false);
    vec3 right;
    vec3 left;
    vec3 top;
    BuildFlatMeshFromImportedMesh(loader, false, right, left, top);
    ResetPlacementMatrix();
    arrangement.Initialize();
    // Meshing keeps the model's 3D positions instead of laying the piece out.
    ArrangementPending = false;
    RebindAfterRemesh(GetGlobalMatrix());
}

} // namespace Velira
