/*
 * Answers the material store's questions from the static element library, keeping no state of its
 * own beyond the two lists handed to the base class. Owner lookups gather or search the library's
 * fabrics on each call, so their results follow the current lists. Colorway switches and button
 * style refreshes also look up an interface service and do less when it is not registered.
 */
#include "engine/library/LibraryMaterialStore.h"

#include "engine/cloth/trim/ButtonHeadStyle.h"
#include "engine/cloth/trim/ButtonStyleLibrary.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/library/Library.h"
#include "engine/material/Fabric.h"
#include "engine/pattern/shape/IPatternEditorContext.h"

namespace Velira {

LibraryMaterialStore::LibraryMaterialStore(std::vector<Texture*>& textureList, std::vector<Material*>& materialList)
    : MaterialLibraryStore(textureList, materialList)
{}

int LibraryMaterialStore::GetUnitMode() const
{
    return int(Library::GetState().lengthUnit);
}

std::vector<const PatternPhysicalProperty*> LibraryMaterialStore::GetPhysicalPresets() const
{
    // The pointers are borrowed from the library's owning list and keep its order, so an index
    // here is the same as an index there. They dangle once that list is cleared.
    std::vector<const PatternPhysicalProperty*> presets;
    for (const auto& preset : Library::PhysicalPresets())
        presets.push_back(preset.get());
    return presets;
}

void LibraryMaterialStore::SetCurrentColorway(int index, bool recordUndo, bool refreshLists)
{
    if (Services::Get<IPatternEditorContext>() != nullptr)
        Library::SetCurrentColorway(index, recordUndo, refreshLists);
    else
        MaterialLibraryStore::SetCurrentColorway(index, recordUndo, refreshLists);
}

Element* LibraryMaterialStore::FindMaterialOwner(const Material* material)
{
    std::set<Fabric*> fabrics;
    Library::CollectAllFabrics(fabrics);
    return Library::FindFabricOfMaterial(material, fabrics);
}

void LibraryMaterialStore::FindFabricsOfMaterials(const std::vector<const Material*>& materials,
                                                  std::vector<Fabric*>& fabrics)
{
    // The materials are only compared with the fabrics' faces.
    std::vector<Material*> looked;
    for (const Material* material : materials)
        looked.push_back(const_cast<Material*>(material));
    Library::FindFabricsOfMaterials(looked, fabrics);
}

void LibraryMaterialStore::RefreshButtonStyleOf(const Material* material)
{
    // Only the material in slot 0 is compared. A null material matches no style, and a match
    // without a main frame still refreshes the style but no list.
    for (ButtonHeadStyle* style : Library::MasterButtonStyles()) {
        if (style == nullptr || material == nullptr || style->GetMaterial(0) != material)
            continue;
        style->RefreshColorwayMaterials();
        if (MainFrameBase* mainFrame = Services::Get<MainFrameBase>())
            mainFrame->RefreshColorwayList(true);
        return;
    }
}

} // namespace Velira
