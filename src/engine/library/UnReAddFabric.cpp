#include "engine/library/UnReAddFabric.h"

#include "engine/core/MainFrameBase.h"
#include "engine/library/Library.h"
#include "engine/material/Fabric.h"

namespace Velira {

UnReAddFabric::UnReAddFabric(FabricLibrary shownFabrics, std::vector<Fabric*> addedFabrics, Fabric* currentFabric,
                             SelectionList before, SelectionList after)
    : LibraryUndoStep(std::move(before), std::move(after)), m_ShownFabrics(std::move(shownFabrics)),
      m_AddedFabrics(std::move(addedFabrics)), m_CurrentFabric(currentFabric)
{
    Hold({m_AddedFabrics.begin(), m_AddedFabrics.end()});
}

UnReAddFabric::~UnReAddFabric()
{
    Release({m_AddedFabrics.begin(), m_AddedFabrics.end()});
    Library::PurgeFabricsAndMaterials();
}

void UnReAddFabric::Exchange()
{
    Library::ExchangeShownFabrics(m_ShownFabrics);
    Library::UpdateColorwayFabricMaterials();
    Fabric* current = Library::GetCurrentFabric();
    Library::SetCurrentFabric(m_CurrentFabric);
    m_CurrentFabric = current;
    if (MainFrameBase* mainFrame = Library::GetMainFrame())
        mainFrame->RefreshFabricList();
}

void UnReAddFabric::Undo()
{
    Exchange();
    ApplySelection(m_SelectionBefore);
}

void UnReAddFabric::Redo()
{
    Exchange();
    ApplySelection(m_SelectionAfter);
}

} // namespace Velira
