/*
 * Copies the 3D state of a list of patterns and puts it back later, for undo and redo of a drag.
 * The state is held in parallel lists matched to the patterns by position, so the same patterns in
 * the same order must be given to Take, Fits and RestoreOn. DraggedClothStates pairs two such
 * states with their patterns.
 */
#include "engine/undo/ClothShapeState.h"

#include "engine/cloth/ClothController.h"
#include "engine/pattern/piece/Pattern.h"

namespace Velira {

ClothShapeState ClothShapeState::Take(const PatternList& patterns)
{
    ClothShapeState taken;
    for (const Pattern* pattern : patterns) {
        // A null pattern still adds an entry to every list, which keeps the later indices aligned.
        taken.vertexCounts.push_back(pattern != nullptr ? pattern->GetVertexCount() : 0);
        taken.positions.push_back(pattern != nullptr ? pattern->positions3D : std::vector<float>());
        taken.draped.push_back(pattern != nullptr && pattern->Draped);
        taken.placementMatrices.push_back(pattern != nullptr ? pattern->PlacementMatrix : Matrix4());
        taken.arrangements.push_back(pattern != nullptr ? pattern->arrangement : Arrangement());
    }
    return taken;
}

bool ClothShapeState::Fits(const PatternList& patterns) const
{
    // Compares only the positions both lists have and passes over null patterns; a difference in
    // length alone does not fail.
    for (std::size_t i = 0; i < patterns.size() && i < vertexCounts.size(); ++i) {
        const Pattern* pattern = patterns[i];
        if (pattern != nullptr && pattern->GetVertexCount() != vertexCounts[i])
            return false;
    }
    return true;
}

void ClothShapeState::RestoreOn(ClothController& cloth, const PatternList& patterns) const
{
    const std::vector<Pattern*> list(patterns.begin(), patterns.end());
    cloth.RestoreClothShape(list, vertexCounts, positions, draped, placementMatrices, arrangements, true);
}

void DraggedClothStates::Keep(const PatternList& list, ClothShapeState atPress)
{
    patterns = list;
    patterns.owning = false;
    before = std::move(atPress);
    // Reads the patterns as they are now, so Keep has to be called once the drag has finished
    // moving them.
    after = ClothShapeState::Take(patterns);
}

bool DraggedClothStates::Restore(bool undo) const
{
    ClothController* cloth = ClothController::Current();
    const std::optional<ClothShapeState>& state = undo ? before : after;
    // Tested before anything is written, so a refused restore leaves the cloth untouched.
    if (cloth == nullptr || !state.has_value() || !state->Fits(patterns))
        return false;
    state->RestoreOn(*cloth, patterns);
    // The cloth starts from the given state at rest, without the drag's speed.
    cloth->ResetState();
    return true;
}

} // namespace Velira
