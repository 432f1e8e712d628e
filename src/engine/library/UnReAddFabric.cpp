/*
 * Records the adding of fabrics and swaps the library's shown list and current fabric with the
 * pair it keeps. One Exchange serves both directions, because each call leaves the replaced state
 * in the record for the next one. The free functions do the parts that do not depend on this
 * record's members: showing a selection again, refreshing the fabric list and swapping the current
 * fabric.
 */
#include "engine/library/UnReAddFabric.h"

#include "engine/core/MainFrameBase.h"
#include "engine/garment/GarmentSelection.h"
#include "engine/library/Library.h"
#include "engine/material/Fabric.h"

#include <algorithm>
#include <utility>

namespace Velira {

namespace detail_unre_add_fabric {

Element* FirstLiveEntry(const SelectionList& selection)
{
    // An empty list has no front element to ask, so it gives null.
    return selection.empty() ? nullptr : selection.front().GetElement();
}

} // namespace detail_unre_add_fabric

using namespace detail_unre_add_fabric;

MainFrameBase* ShowRestoredSelection(const SelectionList& selection)
{
    MainFrameBase* mainFrame = Library::GetMainFrame();
    if (mainFrame != nullptr)
        mainFrame->Redraw3DView();
    Library::DeselectAll();
    for (const SelectedElement& entry : selection)
        RestoreSelection(entry);
    if (mainFrame != nullptr)
        mainFrame->ShowPropertyPageFor(FirstLiveEntry(selection));
    return mainFrame;
}

void FinishFabricListChange(const SelectionList& selection)
{
    if (MainFrameBase* mainFrame = ShowRestoredSelection(selection))
        mainFrame->RefreshFabricList();
}

void ExchangeCurrentFabric(Fabric*& kept)
{
    Fabric* current = Library::GetCurrentFabric();
    // A kept fabric that a purge deleted meanwhile is no fabric any more.
    const auto& store = Library::Fabrics();
    // The search compares pointers only and never reads through kept, which may point to a deleted
    // fabric.
    const bool stored = std::find(store.begin(), store.end(), kept) != store.end();
    Library::SetCurrentFabric(stored ? kept : nullptr);
    // Keeps the replaced fabric even when null was set: if A was kept and B is current, A becomes
    // current and B is kept, and the next call turns that round.
    kept = current;
}

UnReAddFabric::UnReAddFabric(Editor2D* editor, FabricLibrary fabricList, std::vector<Fabric*> addedFabrics,
                             Fabric* currentFabric, SelectionList selectionBefore, SelectionList selectionAfter)
    : UnReFunctionCloth(editor), m_FabricList(std::move(fabricList)), m_AddedFabrics(std::move(addedFabrics)),
      m_CurrentFabric(currentFabric), m_SelectionBefore(std::move(selectionBefore)),
      m_SelectionAfter(std::move(selectionAfter))
{
    for (Fabric* fabric : m_AddedFabrics) {
        if (fabric == nullptr)
            continue;
        // One reference per entry, matched by one MinusRefer in the destructor; a fabric listed
        // twice gains two and loses two.
        ++fabric->referCount;
        fabric->UpdatePreview();
    }
    if (MainFrameBase* mainFrame = Library::GetMainFrame()) {
        mainFrame->ShowPropertyPageFor(FirstLiveEntry(m_SelectionAfter));
        mainFrame->RefreshFabricList();
        mainFrame->RefreshColorwayList(true);
    }
}

UnReAddFabric::~UnReAddFabric()
{
    for (Fabric*& fabric : m_AddedFabrics) {
        if (fabric == nullptr)
            continue;
        fabric->MinusRefer();
        // The purge may delete it: the record must not name it afterwards.
        fabric = nullptr;
        // Runs once per entry, while the later entries still carry this record's reference.
        Library::PurgeFabricsAndMaterials();
    }
}

void UnReAddFabric::Exchange()
{
    Library::ExchangeShownFabrics(m_FabricList);
    Library::UpdateColorwayFabricMaterials();
    ExchangeCurrentFabric(m_CurrentFabric);
}

void UnReAddFabric::Undo(Editor2D* /*editor*/)
{
    Exchange();
    FinishFabricListChange(m_SelectionBefore);
}

void UnReAddFabric::Redo(Editor2D* /*editor*/)
{
    Exchange();
    FinishFabricListChange(m_SelectionAfter);
}

} // namespace Velira
