/*
 * Deletes and restores a colorway by moving the items' face sets at its position between the step
 * and the items' lists. Both passes move the sets first, then the colorway's entry, then rebuild
 * the material lists and choose the current colorway. m_Done records who owns the sets.
 */
#include "engine/library/UnReDeleteCoordination.h"

#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/library/Library.h"
#include "engine/material/ColorWay.h"
#include "engine/material/Coordination.h"
#include "engine/material/IMaterialLibrary.h"

#include <utility>

namespace Velira {

namespace detail_library_colorways {
// The colourway materials of fabrics, prints, buttons, buttonholes and stitches made again
// (LibraryColorways.cpp).
void RebuildFiveSetLists();
} // namespace detail_library_colorways

namespace detail_delete_coordination {

// The colorway editor's columns are built again: the colorway's column comes or goes with it.
void RefreshColorwayPanel()
{
    if (MainFrameBase* frame = Services::Get<MainFrameBase>())
        frame->RefreshColorwayPanel();
}

} // namespace detail_delete_coordination

using detail_delete_coordination::RefreshColorwayPanel;
using detail_library_colorways::RebuildFiveSetLists;

UnReDeleteCoordination::UnReDeleteCoordination(int index, QString name, QImage thumbnail,
                                               LibraryColorwaySets::PositionSets sets)
    : LibraryUndoStep({}, {}), m_Index(index), m_Name(std::move(name)), m_Thumbnail(std::move(thumbnail)),
      m_Sets(std::move(sets))
{}

UnReDeleteCoordination::~UnReDeleteCoordination()
{
    // After an undo the items' lists own the sets, and deleting them here would leave those lists
    // with dangling pointers.
    if (m_Done)
        LibraryColorwaySets::DeleteSets(m_Sets);
}

void UnReDeleteCoordination::Undo()
{
    LibraryColorwaySets::InsertSets(m_Sets, m_Index);
    m_Done = false;
    // Only the name and thumbnail are restored here; the five empty lists are left to
    // RebuildFiveSetLists.
    const Coordination restored(m_Name, m_Thumbnail, {}, {}, {}, {}, {});
    Library::GetMaterialStore().GetColorways().InsertColorway(m_Index, restored);
    RebuildFiveSetLists();
    RefreshColorwayPanel();
    Library::SetCurrentColorway(m_Index, false, true);
    RefreshColorwayPanel();
}

void UnReDeleteCoordination::Redo()
{
    m_Sets = LibraryColorwaySets::TakeSets(m_Index);
    m_Done = true;
    Library::GetMaterialStore().GetColorways().EraseColorway(m_Index);
    RebuildFiveSetLists();
    RefreshColorwayPanel();
    // Deleting index 3 makes 2 current; deleting index 0 keeps 0, as there is no position before
    // it.
    Library::SetCurrentColorway(m_Index > 0 ? m_Index - 1 : 0, false, true);
    RefreshColorwayPanel();
}

} // namespace Velira
