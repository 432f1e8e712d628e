#include "ui/widgets/BastingThreadLength.h"

#include "engine/cloth/ClothController.h"
#include "engine/library/Library.h"
#include "engine/pattern/line/Basting.h"

float GetBastingThreadLength(Velira::Basting* basting)
{
    return Velira::Library::MillimetersToUnit(basting->threadLength);
}

void SetBastingThreadLength(Velira::Basting* basting, float value)
{
    basting->threadLength = Velira::Library::UnitToMillimeters(value);
    if (Velira::ClothController* cloth = Velira::ClothController::Current())
        cloth->ClearSimulationData();
}
