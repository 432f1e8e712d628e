#include "engine/library/LibraryMaterialStore.h"

#include "engine/library/Library.h"

namespace Velira {

LibraryMaterialStore::LibraryMaterialStore(std::vector<Element*>& textureList, std::vector<Element*>& materialList)
    : MaterialLibraryStore(textureList, materialList)
{}

int LibraryMaterialStore::GetUnitMode() const
{
    return int(Library::GetState().lengthUnit);
}

std::vector<const PatternPhysicalProperty*> LibraryMaterialStore::GetPhysicalPresets() const
{
    std::vector<const PatternPhysicalProperty*> presets;
    for (const auto& preset : Library::PhysicalPresets())
        presets.push_back(preset.get());
    return presets;
}

void LibraryMaterialStore::SetCurrentColorway(int index, bool recordUndo, bool refreshLists)
{
    if (Library::LibraryPatternEditor() != nullptr)
        Library::SetCurrentColorway(index, recordUndo, refreshLists);
    else
        MaterialLibraryStore::SetCurrentColorway(index, recordUndo, refreshLists);
}

} // namespace Velira
