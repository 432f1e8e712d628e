/*
 * Hides or shows one fabric and restores the current fabric and selection that go with that state.
 * Both passes change the visibility first, then update the colorway materials, exchange the
 * current fabric and finish with the selection.
 */
#include "engine/library/UnReDeleteFabric.h"

#include "engine/core/MainFrameBase.h"
#include "engine/library/Library.h"
#include "engine/library/UnReAddFabric.h"
#include "engine/material/Fabric.h"

#include <utility>

namespace Velira {

// The constructor does not hide the fabric itself; it takes the reference and refreshes the
// windows.
UnReDeleteFabric::UnReDeleteFabric(Editor2D* editor, Fabric* fabric, Fabric* currentFabric,
                                   SelectionList selectionBefore, SelectionList selectionAfter)
    : UnReFunctionCloth(editor), m_Fabric(fabric), m_CurrentFabric(currentFabric),
      m_SelectionBefore(std::move(selectionBefore)), m_SelectionAfter(std::move(selectionAfter))
{
    if (m_Fabric != nullptr)
        ++m_Fabric->referCount;
    if (MainFrameBase* mainFrame = Library::GetMainFrame()) {
        mainFrame->RefreshFabricList();
        mainFrame->ShowPropertyPageFor(nullptr);
    }
}

UnReDeleteFabric::~UnReDeleteFabric()
{
    if (m_Fabric == nullptr)
        return;
    // The reference must go before the purge, which would otherwise still count the fabric as in
    // use.
    m_Fabric->MinusRefer();
    m_Fabric = nullptr;
    Library::PurgeFabricsAndMaterials();
}

void UnReDeleteFabric::Undo(Editor2D* /*editor*/)
{
    if (m_Fabric != nullptr)
        m_Fabric->Show();
    Library::UpdateColorwayFabricMaterials();
    ExchangeCurrentFabric(m_CurrentFabric);
    FinishFabricListChange(m_SelectionBefore);
}

void UnReDeleteFabric::Redo(Editor2D* /*editor*/)
{
    if (m_Fabric != nullptr)
        m_Fabric->Hide();
    Library::UpdateColorwayFabricMaterials();
    ExchangeCurrentFabric(m_CurrentFabric);
    FinishFabricListChange(m_SelectionAfter);
}

} // namespace Velira
