/*
 * Undoes and redoes the adding of a colorway by swapping the whole colorway list and moving the
 * colorway's sets out of or into the material lists. Undo and Redo must alternate, since both use
 * the same swap and m_Done records which side holds the sets. Both end in Refresh, which brings
 * the materials, views and selection in line with the colorway made current.
 */
#include "engine/library/UnReAddCoordination.h"

#include "engine/core/Assert.h"
#include "engine/core/MainFrameBase.h"
#include "engine/library/Library.h"
#include "engine/material/IMaterialLibrary.h"

namespace Velira {

UnReAddCoordination::UnReAddCoordination(ColorWay colorways, int previousIndex, int newIndex, const Coordination& added,
                                         SelectionList before, SelectionList after)
    : LibraryUndoStep(std::move(before), std::move(after)), m_Colorways(std::move(colorways)),
      m_PreviousIndex(previousIndex), m_NewIndex(newIndex), m_Sets(LibraryColorwaySets::SetsOf(added))
{}

UnReAddCoordination::~UnReAddCoordination()
{
    // After an undo the step alone holds the sets; while done, the material lists still use them.
    if (!m_Done)
        LibraryColorwaySets::DeleteSets(m_Sets);
}

void UnReAddCoordination::Undo()
{
    std::swap(Library::GetMaterialStore().GetColorways().m_Coordinations, m_Colorways.m_Coordinations);
    // Items added or removed since the colorway was added would leave a list a colorway short.
    vlAssert(LibraryColorwaySets::MatchesOwners(m_Sets), __FILE__, __LINE__);
    // Redo inserts what was taken here. With previous index 0 and new index 1, the sets at 1 leave
    // and colorway 0 becomes current.
    m_Sets = LibraryColorwaySets::TakeSets(m_NewIndex);
    m_Done = false;
    Refresh(m_PreviousIndex, m_SelectionBefore);
}

void UnReAddCoordination::Redo()
{
    std::swap(Library::GetMaterialStore().GetColorways().m_Coordinations, m_Colorways.m_Coordinations);
    vlAssert(LibraryColorwaySets::MatchesOwners(m_Sets), __FILE__, __LINE__);
    LibraryColorwaySets::InsertSets(m_Sets, m_NewIndex);
    m_Done = true;
    Refresh(m_NewIndex, m_SelectionAfter);
}

void UnReAddCoordination::Refresh(int current, const SelectionList& selection)
{
    // The current colorway is set before the material updates and the redraw, so they run with the
    // new index.
    Library::SetCurrentColorway(current, false, true);
    Library::UpdateColorwayFabricMaterials();
    Library::UpdateColorwayPrintMaterials();
    Library::UpdateColorwayButtonMaterials();
    Library::UpdateColorwayButtonHoleMaterials();
    Library::UpdateColorwayStitchMaterials();
    MainFrameBase* frame = Library::GetMainFrame();
    if (frame != nullptr)
        frame->Redraw3DView();
    ApplySelection(selection);
    if (frame != nullptr) {
        frame->ShowPropertyPageFor(selection.empty() ? nullptr : selection.front().GetElement());
        // The colorway editor's columns are built again: one comes or goes with the colorway.
        frame->RefreshColorwayPanel();
    }
}

} // namespace Velira
