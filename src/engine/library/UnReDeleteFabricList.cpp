/*
 * Hides several fabrics or gives each its earlier visibility, then updates the colorway materials,
 * current fabric and selection once for the whole list. Fabrics are matched by index with
 * m_VisibleBefore, so null entries are skipped but keep their place.
 */
#include "engine/library/UnReDeleteFabricList.h"

#include "engine/core/MainFrameBase.h"
#include "engine/library/Library.h"
#include "engine/library/UnReAddFabric.h"
#include "engine/material/Fabric.h"

#include <utility>

namespace Velira {

UnReDeleteFabricList::UnReDeleteFabricList(Editor2D* editor, std::vector<Fabric*> fabrics,
                                           std::vector<bool> visibleBefore, Fabric* currentFabric,
                                           SelectionList selectionBefore, SelectionList selectionAfter)
    : UnReFunctionCloth(editor), m_Fabrics(std::move(fabrics)), m_VisibleBefore(std::move(visibleBefore)),
      m_CurrentFabric(currentFabric), m_SelectionBefore(std::move(selectionBefore)),
      m_SelectionAfter(std::move(selectionAfter))
{
    for (Fabric* fabric : m_Fabrics) {
        if (fabric != nullptr)
            ++fabric->referCount;
    }
    if (MainFrameBase* mainFrame = Library::GetMainFrame()) {
        mainFrame->RefreshFabricList();
        mainFrame->ShowPropertyPageFor(nullptr);
    }
}

UnReDeleteFabricList::~UnReDeleteFabricList()
{
    bool released = false;
    for (Fabric*& fabric : m_Fabrics) {
        if (fabric == nullptr)
            continue;
        fabric->MinusRefer();
        fabric = nullptr;
        released = true;
    }
    // One purge after the loop serves all the fabrics, and a list that is empty or holds only null
    // entries needs none.
    if (released)
        Library::PurgeFabricsAndMaterials();
}

void UnReDeleteFabricList::Undo(Editor2D* /*editor*/)
{
    for (std::size_t i = 0; i < m_Fabrics.size(); ++i) {
        // A fabric without an entry counts as hidden. With the entries true and false, the first
        // fabric is shown again and the second stays hidden.
        if (m_Fabrics[i] != nullptr)
            m_Fabrics[i]->SetVisible(i < m_VisibleBefore.size() && m_VisibleBefore[i]);
    }
    Library::UpdateColorwayFabricMaterials();
    ExchangeCurrentFabric(m_CurrentFabric);
    FinishFabricListChange(m_SelectionBefore);
}

void UnReDeleteFabricList::Redo(Editor2D* /*editor*/)
{
    for (Fabric* fabric : m_Fabrics) {
        if (fabric != nullptr)
            fabric->Hide();
    }
    Library::UpdateColorwayFabricMaterials();
    // The same call as in Undo, since the kept fabric and the library's current one change place
    // on each pass.
    ExchangeCurrentFabric(m_CurrentFabric);
    FinishFabricListChange(m_SelectionAfter);
}

} // namespace Velira
