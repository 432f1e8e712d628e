#include "engine/undo/UnReChangeMeasure.h"

#include "engine/avatar/AvatarRoot.h"
#include "engine/core/ElementIdMap.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/garment/GarmentSelection.h"

namespace Velira {

UnReChangeMeasure::UnReChangeMeasure(MeasureListChange change)
    : UnReChangeMeasure(std::move(change), &AvatarRoot::measures)
{}

UnReChangeMeasure::UnReChangeMeasure(MeasureListChange change, ElementVector<Measure*> AvatarRoot::*list)
    : root(change.root), list(list), oldList(std::move(change.oldList)), added(std::move(change.added)),
      before(std::move(change.before)), after(std::move(change.after))
{
    if (root != nullptr)
        newList = root->*list;
    if (MainFrameBase* mainFrame = Services::Get<MainFrameBase>())
        mainFrame->RefreshMeasurePropertyPage();
}

void UnReChangeMeasure::Undo(Editor2D* /*editor*/)
{
    Apply(oldList, before);
}

void UnReChangeMeasure::Redo(Editor2D* /*editor*/)
{
    Apply(newList, after);
}

void UnReChangeMeasure::Apply(const ElementVector<Measure*>& content, const SelectionList& selection)
{
    if (root == nullptr)
        return;
    root->*list = content;
    ElementIdMap::DeselectAll();
    for (const SelectedElement& entry : selection)
        RestoreSelection(entry);
}

} // namespace Velira
