#include "engine/undo/UnReAddButtonStyle.h"

#include "engine/cloth/trim/ButtonHeadStyle.h"
#include "engine/cloth/trim/ButtonHoleStyle.h"
#include "engine/core/ElementIdMap.h"
#include "engine/garment/GarmentSelection.h"

#include <utility>

namespace Velira {

UnReAddButtonStyle::UnReAddButtonStyle(const ButtonStyleListLinks& listLinks,
                                       std::vector<ButtonHeadStyle*> shownButtonStylesBefore,
                                       std::vector<ButtonHoleStyle*> shownButtonHoleStylesBefore,
                                       std::vector<ButtonHeadStyle*> addedButtonStyles,
                                       std::vector<ButtonHoleStyle*> addedButtonHoleStyles,
                                       ButtonStyleBase* defaultStyleBefore, SelectionList selectionBefore,
                                       SelectionList selectionAfter)
    : links(listLinks), keptButtons(std::move(shownButtonStylesBefore)),
      keptHoles(std::move(shownButtonHoleStylesBefore)), addedButtons(std::move(addedButtonStyles)),
      addedHoles(std::move(addedButtonHoleStyles)), keptDefault(defaultStyleBefore), before(std::move(selectionBefore)),
      after(std::move(selectionAfter))
{
    for (ButtonHeadStyle* style : addedButtons)
        ++style->referCount;
    for (ButtonHoleStyle* style : addedHoles)
        ++style->referCount;
}

UnReAddButtonStyle::~UnReAddButtonStyle()
{
    for (ButtonHeadStyle* style : addedButtons)
        style->MinusRefer();
    for (ButtonHoleStyle* style : addedHoles)
        style->MinusRefer();
}

void UnReAddButtonStyle::Undo(Editor2D* /*editor*/)
{
    SwapLists();
    ApplySelection(before);
}

void UnReAddButtonStyle::Redo(Editor2D* /*editor*/)
{
    SwapLists();
    ApplySelection(after);
}

void UnReAddButtonStyle::SwapLists()
{
    if (links.shownButtonStyles != nullptr)
        std::swap(*links.shownButtonStyles, keptButtons);
    if (links.shownButtonHoleStyles != nullptr)
        std::swap(*links.shownButtonHoleStyles, keptHoles);
    // The default style kept is the one of the kind that was added.
    if (!addedButtons.empty() && links.defaultButtonStyle != nullptr) {
        ButtonHeadStyle* current = *links.defaultButtonStyle;
        *links.defaultButtonStyle = static_cast<ButtonHeadStyle*>(keptDefault);
        keptDefault = current;
    } else if (!addedHoles.empty() && links.defaultButtonHoleStyle != nullptr) {
        ButtonHoleStyle* current = *links.defaultButtonHoleStyle;
        *links.defaultButtonHoleStyle = static_cast<ButtonHoleStyle*>(keptDefault);
        keptDefault = current;
    }
}

void UnReAddButtonStyle::ApplySelection(const SelectionList& selection)
{
    ElementIdMap::DeselectAll();
    for (const SelectedElement& entry : selection)
        RestoreSelection(entry);
}

} // namespace Velira
