// The placement-on-fabric tabs: which fabric the placement tool lays out, chosen silently by the
// program or by the user with undo.
#include "engine/core/Assert.h"
#include "engine/core/View2DBase.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/material/Fabric.h"
#include "engine/tools/PlacementOnFabricAction.h"
#include "engine/undo/editing/UnReSelection.h"
#include "engine/view/View3DBase.h"
#include "ui/dialogs/PlacementOnFabricTabBar.h"
#include "ui/mainwindow/VeliraRuzivodi.h"
#include "ui/widgets/ViewInputState.h"

using namespace Velira;

namespace {

// The fabric's index in the library's fabric store; -1 when it is not there.
int StoreIndexOf(const Fabric* fabric)
{
    const ElementVector<Fabric*>& store = Library::Fabrics();
    for (std::size_t i = 0; i < store.size(); ++i) {
        if (store[i] == fabric)
            return int(i);
    }
    return -1;
}

} // namespace

PlacementOnFabricAction* VeliraRuzivodi::GetPlacementTool()
{
    PatternEditor* editor = Library::GetPatternEditor();
    if (editor == nullptr)
        return nullptr;
    // The new tool shows its first fabric's page, which asks for the tool again: it answers none
    // until the tool is in place.
    static bool building = false;
    if (editor->m_PlacementAction == nullptr) {
        if (building)
            return nullptr;
        building = true;
        editor->m_PlacementAction = std::make_unique<PlacementOnFabricAction>(*editor);
        building = false;
    }
    return dynamic_cast<PlacementOnFabricAction*>(editor->m_PlacementAction.get());
}

void VeliraRuzivodi::SelectPlacementTab(int index)
{
    if (placementOnFabricTabBar == nullptr)
        return;
    {
        const QSignalBlocker quiet(placementOnFabricTabBar);
        placementOnFabricTabBar->setCurrentIndex(index);
    }
    Fabric* fabric = placementOnFabricTabBar->GetFabric(index);
    PlacementOnFabricAction* tool = GetPlacementTool();
    if (fabric == nullptr || tool == nullptr)
        return;
    tool->SetCurrentFabricIndex(StoreIndexOf(fabric));
    tool->ZoomToCurrentFabric();
    ShowPropertyPageFor(fabric);
}

void VeliraRuzivodi::SelectFabricTab(int index)
{
    PatternEditor* editor = Library::GetPatternEditor();
    PlacementOnFabricAction* tool = GetPlacementTool();
    if (!vlAssert(editor != nullptr && tool != nullptr && placementOnFabricTabBar != nullptr, __FILE__, __LINE__))
        return;
    SelectionList before;
    Library::CollectSelectedElements(before);
    Library::DeselectAll();
    const int oldIndex = tool->GetCurrentFabricIndex();
    const Fabric* oldFabric = oldIndex >= 0 && std::size_t(oldIndex) < Library::Fabrics().size()
                                  ? Library::Fabrics()[std::size_t(oldIndex)]
                                  : nullptr;
    const int oldTab = std::max(0, placementOnFabricTabBar->IndexOf(oldFabric));
    Fabric* fabric = placementOnFabricTabBar->GetFabric(index);
    if (!vlAssert(fabric != nullptr, __FILE__, __LINE__))
        return;
    fabric->Select();
    tool->SetCurrentFabricIndex(StoreIndexOf(fabric));
    tool->ZoomToCurrentFabric();
    ShowPropertyPageFor(fabric);
    SelectionList after;
    Library::CollectSelectedElements(after);
    editor->PushBackUndoStack(
        std::make_unique<UnReChangePlacementOnFabricTab>(editor, oldTab, index, std::move(before), std::move(after)));
    Redraw2DView();
    Redraw3DView();
    UpdateFabricListState();
}

void VeliraRuzivodi::RefreshFabricPlacementTabs()
{
    if (placementOnFabricTabBar != nullptr && PlayMode() == PlayModePlacementOnFabric)
        placementOnFabricTabBar->UpdateTabs(placementOnFabricTabBar->currentIndex());
}

void VeliraRuzivodi::SetFabricPlacementTab(bool keepCurrent)
{
    if (placementOnFabricTabBar == nullptr)
        return;
    // Without a current tab (no fabric had one) there is none to keep: the first one is chosen.
    if (keepCurrent && placementOnFabricTabBar->currentIndex() >= 0) {
        placementOnFabricTabBar->UpdateTabs(placementOnFabricTabBar->currentIndex());
        return;
    }
    FabricLibrary::UpdateUsedFlags(Library::Fabrics());
    if (PlacementOnFabricAction* tool = GetPlacementTool())
        tool->SelectFirstPlaceableFabric();
    placementOnFabricTabBar->UpdateTabs(0);
}
