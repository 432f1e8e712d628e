/*
 * Swaps one of an avatar root's element lists, picked by a member pointer, with the list kept in
 * the record, then rebuilds the selection and refreshes the views. Apply serves both directions,
 * which differ only in the selection it is given.
 */
#include "engine/undo/UnReChangeMeasure.h"

#include "engine/avatar/AvatarRoot.h"
#include "engine/core/ElementIdMap.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/garment/GarmentSelection.h"
#include "engine/undo/Editor2D.h"

namespace Velira {

UnReChangeMeasure::UnReChangeMeasure(MeasureListChange change)
    : UnReChangeMeasure(std::move(change), &AvatarRoot::measures)
{}

UnReChangeMeasure::UnReChangeMeasure(MeasureListChange change, ElementVector<Measure*> AvatarRoot::*list)
    : root(change.root), list(list), kept(std::move(change.oldList)), added(std::move(change.added)),
      before(std::move(change.before)), after(std::move(change.after))
{
    // The list first, then the page: the page shows the first selected measure the list holds.
    if (MainFrameBase* mainFrame = Services::Get<MainFrameBase>()) {
        mainFrame->RefreshSelectedMeasures();
        mainFrame->RefreshMeasurePropertyPage();
    }
}

void UnReChangeMeasure::Apply(Editor2D* editor, const SelectionList& selection)
{
    if (root == nullptr)
        return;
    // Three steps trade the lists: if the root holds [a, b] and kept holds [a], the root ends with
    // [a] and kept with [a, b].
    ElementVector<Measure*> live = root->*list;
    root->*list = kept;
    kept = std::move(live);
    AfterExchange();
    MainFrameBase* mainFrame = Services::Get<MainFrameBase>();
    if (mainFrame != nullptr)
        mainFrame->Redraw3DView();
    // The old selection is cleared first, so that it does not mix with the recorded entries.
    ElementIdMap::DeselectAll();
    for (const SelectedElement& entry : selection)
        RestoreSelection(entry);
    if (editor != nullptr)
        editor->UpdateView3D();
    if (mainFrame != nullptr) {
        mainFrame->RefreshMeasureTree();
        mainFrame->SetCurrentElement(selection.empty() ? nullptr : selection.front().GetElement());
    }
}

} // namespace Velira
