// Stand-in until Preset collections: the preset readers the library initialisation runs read
// nothing yet.

#include "engine/library/Library.h"

namespace Velira {

void Library::LoadPhysicalPropertyPresets() {}
void Library::LoadSimulationPropertyPresets() {}
void Library::LoadStitchPresetNames() {}
void Library::AddNoneSeamAllowancePreset() {}
void Library::LoadThreadPresets() {}
void Library::LoadMultiStitchPresetNames() {}
void Library::LoadSeamAllowancePresets() {}
void Library::LoadTopStitchStylePresets() {}
void Library::LoadRenderPropertyPresets() {}

} // namespace Velira
