/*
 * Maps a unit number to its millimetre factor and display suffix through two independent switches
 * without state, so 2 inches become 2 x 25.4 = 50.8 millimetres.
 */
#include "engine/core/util/LengthUnits.h"

namespace Velira {

float GetLengthUnitFactor(int unit)
{
    switch (unit) {
    case LengthUnit::Metre:
        return 1000.f;
    case LengthUnit::Foot:
        return 304.8f;
    case LengthUnit::Inch:
        return 25.4f;
    case LengthUnit::Centimetre:
        return 10.f;
    default:
        return 1.f;
    }
}

const char* GetLengthUnitSuffix(int unit)
{
    switch (unit) {
    case LengthUnit::Metre:
    case LengthUnit::Foot:
        // Empty, not null, so callers can append it directly.
        return "";
    case LengthUnit::Inch:
        return "in";
    case LengthUnit::Centimetre:
        return "cm";
    default:
        return "mm";
    }
}

} // namespace Velira
