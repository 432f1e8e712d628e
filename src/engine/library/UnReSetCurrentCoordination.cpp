/*
 * Switches the current colorway for undo and redo, one swap serving both directions.
 */
#include "engine/library/UnReSetCurrentCoordination.h"

#include "engine/core/MainFrameBase.h"
#include "engine/library/Library.h"
#include "engine/material/IMaterialLibrary.h"

namespace Velira {

UnReSetCurrentCoordination::UnReSetCurrentCoordination(int previousIndex)
    : LibraryUndoStep({}, {}), m_Index(previousIndex)
{}

void UnReSetCurrentCoordination::Exchange()
{
    // Read before the switch: afterwards the store would report the new index and the way back
    // would be lost.
    const int current = Library::GetMaterialStore().GetCurrentColorwayIndex();
    Library::SetCurrentColorway(m_Index, false, true);
    m_Index = current;
    if (MainFrameBase* mainFrame = Library::GetMainFrame()) {
        mainFrame->Redraw3DView();
        mainFrame->RefreshColorwayPanel();
    }
}

} // namespace Velira
