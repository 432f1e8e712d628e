/*
 * Answers unit and preset-name questions through the library registered with Services, looked up
 * anew on each call, so a library registered later takes effect at once.
 */
#include "engine/seam/IStitchPresetLibrary.h"

#include "engine/core/Services.h"
#include "engine/core/util/LengthUnits.h"

namespace Velira {

float IStitchPresetLibrary::UnitFactor()
{
    const IStitchPresetLibrary* library = Services::Get<IStitchPresetLibrary>();
    return GetLengthUnitFactor(library != nullptr ? library->GetUnitMode() : LengthUnit::Millimetre);
}

int IStitchPresetLibrary::FindStitchPreset(const QString& name)
{
    const IStitchPresetLibrary* library = Services::Get<IStitchPresetLibrary>();
    if (library == nullptr)
        return -1;
    for (int i = 0; i < library->GetStitchPresetCount(); ++i) {
        // The comparison is exact, case included, and the lowest matching index wins.
        if (library->GetStitchPresetFileName(i) == name)
            return i;
    }
    return -1;
}

} // namespace Velira
