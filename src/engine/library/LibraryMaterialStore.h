#pragma once

#include "engine/material/IMaterialLibrary.h"

namespace Velira {

// The element library's side of materials: the texture and material lists are the library's, the
// display unit is the library's length unit and the physical-property presets are the library's.
class LibraryMaterialStore : public MaterialLibraryStore
{
public:
    LibraryMaterialStore(std::vector<Texture*>& textureList, std::vector<Material*>& materialList);

    int GetUnitMode() const override;
    std::vector<const PatternPhysicalProperty*> GetPhysicalPresets() const override;
    // Switching colorways goes through the library, which gives every drawn mesh its material of
    // the new colorway (the first switch records an undo step, the second refreshes the lists);
    // without a pattern editor only the index is stored.
    void SetCurrentColorway(int index, bool recordUndo, bool refreshLists) override;
    // The owners of face materials are the library's fabrics: the shown ones and those of the
    // garment's pieces and graphics.
    Element* FindMaterialOwner(const Material* material) override;
    void FindFabricsOfMaterials(const std::vector<const Material*>& materials, std::vector<Fabric*>& fabrics) override;
    // The first of the library's button styles whose front material it is refreshes its colorway
    // thumbnails and list entry, and the colorway list shows the change.
    void RefreshButtonStyleOf(const Material* material) override;
};

} // namespace Velira
