#pragma once

#include "engine/core/selection/SelectedElement.h"
#include "engine/undo/ButtonStyleListLinks.h"
#include "engine/undo/UnReFunctionCloth.h"

#include <vector>

namespace Velira {

class ButtonStyleBase;
class MainFrameBase;

// Adding button or buttonhole styles: the shown style lists and the current style of the added
// kind as they were before, the added styles (one reference held on each, so a purge keeps them
// while the record can bring them back) and the selection before and after. Undo and redo swap
// the kept lists and current style with the library's, so the same steps serve both directions.
class UnReAddButtonStyle : public UnReFunctionCloth
{
public:
    UnReAddButtonStyle(Editor2D* editor, const ButtonStyleListLinks& links,
                       std::vector<ButtonHeadStyle*> shownButtonStylesBefore,
                       std::vector<ButtonHoleStyle*> shownButtonHoleStylesBefore,
                       std::vector<ButtonHeadStyle*> addedButtonStyles,
                       std::vector<ButtonHoleStyle*> addedButtonHoleStyles, ButtonStyleBase* currentStyleBefore,
                       SelectionList selectionBefore, SelectionList selectionAfter);
    UnReAddButtonStyle(const UnReAddButtonStyle&) = delete;
    UnReAddButtonStyle& operator=(const UnReAddButtonStyle&) = delete;
    ~UnReAddButtonStyle() override;

    void Undo(Editor2D* editor) override;
    void Redo(Editor2D* editor) override;
    void Print(QByteArray& out) const override { UnReFunction::Print(out); }

    const std::vector<ButtonHeadStyle*>& GetAddedButtonStyles() const { return addedButtons; }
    const std::vector<ButtonHoleStyle*>& GetAddedButtonHoleStyles() const { return addedHoles; }

protected:
    // Both directions: the list swap, the colorway sets of the kind, the views, the selection and
    // the style lists of the main window.
    void Exchange(Editor2D* editor, const SelectionList& selection);
    // Exchanges the kept shown lists and current style with the library's.
    void SwapLists();
    // The property page of the selection's first live element and the style lists of the kinds
    // the record added.
    void RefreshWindow(MainFrameBase* frame, const SelectionList& selection) const;

    ButtonStyleListLinks links;
    std::vector<ButtonHeadStyle*> keptButtons;
    std::vector<ButtonHoleStyle*> keptHoles;
    std::vector<ButtonHeadStyle*> addedButtons;
    std::vector<ButtonHoleStyle*> addedHoles;
    ButtonStyleBase* keptCurrent = nullptr;
    SelectionList before;
    SelectionList after;
};

} // namespace Velira
