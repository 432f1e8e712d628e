#include "engine/undo/UnReChangeClothShape.h"

#include "engine/cloth/ClothController.h"
#include "engine/pattern/piece/Pattern.h"

namespace Velira {

UnReChangeClothShape::UnReChangeClothShape(const PatternList& patterns, int kind) : shape(Take(patterns)), kind(kind) {}

UnReChangeClothShape::Shape UnReChangeClothShape::Take(const PatternList& patterns)
{
    Shape taken;
    for (const Pattern* pattern : patterns) {
        taken.vertexCounts.push_back(pattern != nullptr ? pattern->GetVertexCount() : 0);
        taken.positions.push_back(pattern != nullptr ? pattern->positions3D : std::vector<float>());
        taken.draped.push_back(pattern != nullptr && pattern->Draped);
        taken.arrangementMatrices.push_back(pattern != nullptr ? pattern->PlacementMatrix : Matrix4());
        taken.arrangements.push_back(pattern != nullptr ? pattern->arrangement : Arrangement());
    }
    return taken;
}

void UnReChangeClothShape::Exchange()
{
    ClothController* cloth = ClothController::Instance();
    if (cloth == nullptr)
        return;
    Shape now = Take(cloth->patterns);
    // The record's patterns are the controller's first ones, in the controller's order.
    const std::vector<Pattern*> list(cloth->patterns.begin(),
                                     cloth->patterns.begin() + static_cast<std::ptrdiff_t>(std::min(
                                                                   shape.vertexCounts.size(), cloth->patterns.size())));
    cloth->RestoreClothShape(list, shape.vertexCounts, shape.positions, shape.draped, shape.arrangementMatrices,
                             shape.arrangements, true);
    cloth->ResetState();
    shape = std::move(now);
}

void UnReChangeClothShape::Undo()
{
    Exchange();
}

void UnReChangeClothShape::Redo()
{
    Exchange();
}

} // namespace Velira
