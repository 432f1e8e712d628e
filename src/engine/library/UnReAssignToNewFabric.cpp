/*
 * Holds the undo steps for giving pieces a new fabric, changing the fabric of pieces, and loading
 * fabrics. Each step leaves the swap of fabrics on pieces to its m_Assignment, and the two that
 * also alter the fabric list swap the shown list with a kept one. Because the swaps are symmetric,
 * the same Exchange goes back and forth as long as undo and redo alternate. The destructors give
 * up the references first and purge last.
 */
#include "engine/library/UnReAssignToNewFabric.h"

#include "engine/core/MainFrameBase.h"
#include "engine/library/Library.h"
#include "engine/material/Fabric.h"
#include "engine/pattern/shape/FabricShape2D.h"

namespace Velira {

namespace {

Element* FirstLiveElement(const SelectionList& selection)
{
    return selection.empty() ? nullptr : selection.front().GetElement();
}

void Redraw(MainFrameBase& mainFrame)
{
    // Both views are redrawn, since the pieces appear in 2D as well as in 3D.
    mainFrame.Redraw2DView();
    mainFrame.Redraw3DView();
}

} // namespace

UnReAssignToNewFabric::UnReAssignToNewFabric(FabricLibrary shownFabrics, Fabric* newFabric, Fabric* currentFabricBefore,
                                             std::vector<Fabric*> oldFabrics, std::vector<FabricShape2D*> pieces,
                                             SelectionList before, SelectionList after)
    : LibraryUndoStep(std::move(before), std::move(after)), m_ShownFabrics(std::move(shownFabrics)),
      m_NewFabric(newFabric), m_CurrentFabric(currentFabricBefore),
      m_Assignment(std::move(pieces), std::move(oldFabrics))
{
    if (m_NewFabric != nullptr) {
        // This reference lasts as long as the step, so the new fabric stays counted while an undo
        // has taken it off the pieces and out of the shown list.
        ++m_NewFabric->referCount;
        m_NewFabric->UpdatePreview();
    }
    if (MainFrameBase* mainFrame = Library::GetMainFrame()) {
        mainFrame->RefreshFabricList();
        mainFrame->RefreshColorwayList(true);
        mainFrame->ShowPropertyPageFor(FirstLiveElement(m_SelectionAfter));
        Redraw(*mainFrame);
    }
}

UnReAssignToNewFabric::~UnReAssignToNewFabric()
{
    m_Assignment.Release();
    if (m_NewFabric != nullptr)
        m_NewFabric->MinusRefer();
    // Purging must come after both releases: a fabric still counted by this step would otherwise
    // be seen as in use.
    Library::PurgeFabricsAndMaterials();
}

void UnReAssignToNewFabric::Exchange(const SelectionList& selection)
{
    Library::ExchangeShownFabrics(m_ShownFabrics);
    Library::UpdateColorwayFabricMaterials();
    // Reads the current fabric before it is overwritten. With A kept and B current, undo sets A
    // and keeps B, and redo then sets B and keeps A.
    Fabric* current = Library::GetCurrentFabric();
    Library::SetCurrentFabric(m_CurrentFabric);
    m_CurrentFabric = current;
    m_Assignment.Exchange();
    // The selection is restored after the pieces have their fabrics back and before the property
    // page is shown, so the page opens on the restored state.
    ApplySelection(selection);
    if (MainFrameBase* mainFrame = Library::GetMainFrame()) {
        Redraw(*mainFrame);
        mainFrame->ShowPropertyPageFor(FirstLiveElement(selection));
        mainFrame->RefreshFabricList();
        mainFrame->RefreshColorwayList(true);
    }
}

void UnReAssignToNewFabric::Undo()
{
    Exchange(m_SelectionBefore);
}

void UnReAssignToNewFabric::Redo()
{
    Exchange(m_SelectionAfter);
}

// Passes empty selection lists because this step leaves the selection alone; Refresh asks the
// library for the selection of the moment instead.
UnReChangeFabric::UnReChangeFabric(std::vector<Fabric*> oldFabrics, std::vector<FabricShape2D*> shapes)
    : LibraryUndoStep({}, {}), m_Assignment(std::move(shapes), std::move(oldFabrics))
{
    Refresh();
}

UnReChangeFabric::~UnReChangeFabric()
{
    m_Assignment.Release();
    Library::PurgeFabricsAndMaterials();
}

void UnReChangeFabric::Exchange()
{
    m_Assignment.Exchange();
    Refresh();
}

void UnReChangeFabric::Refresh()
{
    MainFrameBase* mainFrame = Library::GetMainFrame();
    // Without a main window there is nothing to refresh, and the exchange itself is already
    // complete.
    if (mainFrame == nullptr)
        return;
    mainFrame->RefreshFabricListImages();
    // Which fabrics the pieces, and the selected pieces, carry is what the list's rows show.
    mainFrame->UpdateFabricListState();
    mainFrame->RefreshColorwayList(true);
    SelectionList selection;
    Library::CollectSelectedElements(selection);
    // With nothing selected, the property page stays as it is rather than being shown for null.
    if (!selection.empty())
        mainFrame->ShowPropertyPageFor(FirstLiveElement(selection));
    Redraw(*mainFrame);
}

UnReLoadFabric::UnReLoadFabric(FabricLibrary shownFabrics, std::vector<Fabric*> loadedFabrics,
                               std::vector<Fabric*> oldFabrics, std::vector<FabricShape2D*> shapes,
                               SelectionList before, SelectionList after)
    : LibraryUndoStep(std::move(before), std::move(after)), m_ShownFabrics(std::move(shownFabrics)),
      m_LoadedFabrics(std::move(loadedFabrics)), m_Assignment(std::move(shapes), std::move(oldFabrics))
{
    for (Fabric* fabric : m_LoadedFabrics) {
        if (fabric == nullptr)
            continue;
        // One reference per loaded entry, given back in the destructor, so undo can drop the
        // fabrics from the shown list while the step still counts them.
        ++fabric->referCount;
        fabric->UpdatePreview();
    }
    if (MainFrameBase* mainFrame = Library::GetMainFrame()) {
        mainFrame->RefreshFabricList();
        mainFrame->RefreshColorwayList(true);
    }
}

UnReLoadFabric::~UnReLoadFabric()
{
    m_Assignment.Release();
    for (Fabric* fabric : m_LoadedFabrics)
        if (fabric != nullptr)
            fabric->MinusRefer();
    // A single purge after the loop is enough, as by then the assignment and all loaded entries
    // have been released.
    Library::PurgeFabricsAndMaterials();
}

void UnReLoadFabric::Exchange(const SelectionList& selection)
{
    // The shown list and the pieces' fabrics change together, before the selection and views, so
    // the refreshed list and the redrawn pieces show the same state.
    Library::ExchangeShownFabrics(m_ShownFabrics);
    m_Assignment.Exchange();
    ApplySelection(selection);
    if (MainFrameBase* mainFrame = Library::GetMainFrame()) {
        mainFrame->Redraw3DView();
        mainFrame->RefreshFabricList();
    }
}

} // namespace Velira
