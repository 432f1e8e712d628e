#include "engine/library/UnReAddCoordination.h"

#include "engine/library/Library.h"
#include "engine/library/LibraryColorwaySets.h"
#include "engine/material/IMaterialLibrary.h"

namespace Velira {

UnReAddCoordination::UnReAddCoordination(ColorWay colorways, int previousIndex, int newIndex, const Coordination& added,
                                         SelectionList before, SelectionList after)
    : LibraryUndoStep(std::move(before), std::move(after)), m_Colorways(std::move(colorways)),
      m_PreviousIndex(previousIndex), m_NewIndex(newIndex), m_Added(added)
{}

void UnReAddCoordination::Undo()
{
    std::swap(Library::GetMaterialStore().GetColorways().m_Coordinations, m_Colorways.m_Coordinations);
    LibraryColorwaySets::Erase(m_NewIndex);
    Library::SetCurrentColorway(m_PreviousIndex, false, true);
    Library::UpdateAllColorwayMaterials();
    ApplySelection(m_SelectionBefore);
}

void UnReAddCoordination::Redo()
{
    std::swap(Library::GetMaterialStore().GetColorways().m_Coordinations, m_Colorways.m_Coordinations);
    LibraryColorwaySets::Insert(m_Added, m_NewIndex);
    Library::SetCurrentColorway(m_NewIndex, false, true);
    Library::UpdateAllColorwayMaterials();
    ApplySelection(m_SelectionAfter);
}

} // namespace Velira
