#include "engine/project/KeptDrape.h"

#include "engine/cloth/ClothController.h"
#include "engine/library/Library.h"
#include "engine/pattern/piece/Pattern.h"

namespace Velira {

KeptDrape::KeptDrape() : cloth(Library::GetClothController())
{
    if (cloth == nullptr)
        return;
    for (Pattern* pattern : cloth->patterns) {
        patterns.push_back(pattern);
        vertexCounts.push_back(pattern != nullptr ? pattern->GetVertexCount() : 0);
        positions.push_back(pattern != nullptr ? pattern->positions3D : std::vector<float>());
    }
}

KeptDrape::~KeptDrape()
{
    // An export that made the cloth anew has nothing of this one to put back.
    if (cloth == nullptr || cloth != Library::GetClothController())
        return;
    cloth->RestorePatternPositions(patterns, vertexCounts, positions, true);
    // The frames went into the solver as well, as a frame the time line shows does: the
    // simulation goes on from the drape.
    cloth->PushAllPatternPositionsToSolver();
    cloth->ResetState();
}

} // namespace Velira
