#include "engine/undo/UnReDeleteButtonStyleList.h"

#include "engine/cloth/trim/ButtonHeadStyle.h"
#include "engine/cloth/trim/ButtonHoleStyle.h"
#include "engine/core/ElementIdMap.h"
#include "engine/garment/GarmentSelection.h"

#include <utility>

namespace Velira {

UnReDeleteButtonStyleList::UnReDeleteButtonStyleList(std::vector<ButtonHeadStyle*> deletedButtonStyles,
                                                     std::vector<ButtonHoleStyle*> deletedButtonHoleStyles,
                                                     SelectionList selectionBefore, SelectionList selectionAfter)
    : buttons(std::move(deletedButtonStyles)), holes(std::move(deletedButtonHoleStyles)),
      before(std::move(selectionBefore)), after(std::move(selectionAfter))
{}

void UnReDeleteButtonStyleList::Undo(Editor2D* /*editor*/)
{
    SetShown(true);
    ElementIdMap::DeselectAll();
    for (const SelectedElement& entry : before)
        RestoreSelection(entry);
}

void UnReDeleteButtonStyleList::Redo(Editor2D* /*editor*/)
{
    SetShown(false);
    ElementIdMap::DeselectAll();
    for (const SelectedElement& entry : after)
        RestoreSelection(entry);
}

void UnReDeleteButtonStyleList::SetShown(bool shown)
{
    for (ButtonHeadStyle* style : buttons)
        style->SetVisible(shown);
    for (ButtonHoleStyle* style : holes)
        style->SetVisible(shown);
}

} // namespace Velira
