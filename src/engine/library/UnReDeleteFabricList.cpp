#include "engine/library/UnReDeleteFabricList.h"

#include "engine/core/MainFrameBase.h"
#include "engine/library/Library.h"
#include "engine/material/Fabric.h"

namespace Velira {

UnReDeleteFabricList::UnReDeleteFabricList(std::vector<Fabric*> fabrics, std::vector<bool> wasVisible,
                                           SelectionList before, SelectionList after)
    : LibraryUndoStep(std::move(before), std::move(after)), m_Fabrics(std::move(fabrics)),
      m_WasVisible(std::move(wasVisible))
{
    Hold({m_Fabrics.begin(), m_Fabrics.end()});
}

UnReDeleteFabricList::~UnReDeleteFabricList()
{
    Release({m_Fabrics.begin(), m_Fabrics.end()});
    Library::PurgeFabricsAndMaterials();
}

void UnReDeleteFabricList::Undo()
{
    for (std::size_t i = 0; i < m_Fabrics.size(); ++i)
        m_Fabrics[i]->SetVisible(i < m_WasVisible.size() && m_WasVisible[i]);
    Library::UpdateColorwayFabricMaterials();
    if (MainFrameBase* mainFrame = Library::GetMainFrame())
        mainFrame->Redraw3DView();
    ApplySelection(m_SelectionBefore);
}

void UnReDeleteFabricList::Redo()
{
    for (Fabric* fabric : m_Fabrics)
        fabric->Hide();
    Library::UpdateColorwayFabricMaterials();
    if (MainFrameBase* mainFrame = Library::GetMainFrame())
        mainFrame->Redraw3DView();
    ApplySelection(m_SelectionAfter);
}

} // namespace Velira
