#pragma once

#include "engine/material/IMaterialLibrary.h"

namespace Velira {

// The element library's side of materials: the texture and material lists are the library's, the
// display unit is the library's length unit and the physical-property presets are the library's.
class LibraryMaterialStore : public MaterialLibraryStore
{
public:
    LibraryMaterialStore(std::vector<Element*>& textureList, std::vector<Element*>& materialList);

    int GetUnitMode() const override;
    std::vector<const PatternPhysicalProperty*> GetPhysicalPresets() const override;
};

} // namespace Velira
