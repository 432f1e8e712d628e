#pragma once

#include "engine/core/selection/SelectedElement.h"
#include "engine/undo/ButtonStyleListLinks.h"
#include "engine/undo/UnReFunction.h"

#include <vector>

namespace Velira {

class ButtonStyleBase;

// Adding button or buttonhole styles: the shown style lists and the default style of the added
// kind as they were before, the added styles (one reference held on each, so a purge keeps them
// while the record can bring them back) and the selection before and after. Undo and redo swap
// the kept lists and default style with the library's.
class UnReAddButtonStyle : public UnReFunction
{
public:
    UnReAddButtonStyle(const ButtonStyleListLinks& links, std::vector<ButtonHeadStyle*> shownButtonStylesBefore,
                       std::vector<ButtonHoleStyle*> shownButtonHoleStylesBefore,
                       std::vector<ButtonHeadStyle*> addedButtonStyles,
                       std::vector<ButtonHoleStyle*> addedButtonHoleStyles, ButtonStyleBase* defaultStyleBefore,
                       SelectionList selectionBefore, SelectionList selectionAfter);
    UnReAddButtonStyle(const UnReAddButtonStyle&) = delete;
    UnReAddButtonStyle& operator=(const UnReAddButtonStyle&) = delete;
    ~UnReAddButtonStyle() override;

    void Undo(Editor2D* /*editor*/) override;
    void Redo(Editor2D* /*editor*/) override;

    const std::vector<ButtonHeadStyle*>& GetAddedButtonStyles() const { return addedButtons; }
    const std::vector<ButtonHoleStyle*>& GetAddedButtonHoleStyles() const { return addedHoles; }

protected:
    // Exchanges the kept shown lists and default style with the library's.
    void SwapLists();
    static void ApplySelection(const SelectionList& selection);

    ButtonStyleListLinks links;
    std::vector<ButtonHeadStyle*> keptButtons;
    std::vector<ButtonHoleStyle*> keptHoles;
    std::vector<ButtonHeadStyle*> addedButtons;
    std::vector<ButtonHoleStyle*> addedHoles;
    ButtonStyleBase* keptDefault = nullptr;
    SelectionList before;
    SelectionList after;
};

} // namespace Velira
