/*
 * Runs the measure record on the root's avatar-tape list, and drops the cloth's simulation data at
 * construction and after each exchange when a cloth controller exists.
 */
#include "engine/undo/UnReChangeAvatarTape.h"

#include "engine/avatar/AvatarRoot.h"
#include "engine/cloth/ClothController.h"

namespace Velira {

UnReChangeAvatarTape::UnReChangeAvatarTape(MeasureListChange change)
    : UnReChangeMeasure(std::move(change), &AvatarRoot::avatarTapes)
{
    AfterExchange();
}

void UnReChangeAvatarTape::AfterExchange()
{
    if (ClothController* cloth = ClothController::Current())
        cloth->ClearSimulationData();
}

} // namespace Velira
