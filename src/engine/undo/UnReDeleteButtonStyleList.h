#pragma once

#include "engine/core/selection/SelectedElement.h"
#include "engine/undo/UnReFunctionCloth.h"

#include <vector>

namespace Velira {

class ButtonHeadStyle;
class ButtonHoleStyle;

// Deleting button or buttonhole styles, which only hides them: undo shows them again, redo hides
// them again, each restoring its selection. The record holds one reference on each style: the
// library purges unreferenced styles from its store, and a hidden style nothing uses would go
// while the record can still show it again.
class UnReDeleteButtonStyleList : public UnReFunctionCloth
{
public:
    UnReDeleteButtonStyleList(Editor2D* editor, std::vector<ButtonHeadStyle*> deletedButtonStyles,
                              std::vector<ButtonHoleStyle*> deletedButtonHoleStyles, SelectionList selectionBefore,
                              SelectionList selectionAfter);
    ~UnReDeleteButtonStyleList() override;
    UnReDeleteButtonStyleList(const UnReDeleteButtonStyleList&) = delete;
    UnReDeleteButtonStyleList& operator=(const UnReDeleteButtonStyleList&) = delete;

    void Undo(Editor2D* editor) override;
    void Redo(Editor2D* editor) override;
    void Print(QByteArray& out) const override { UnReFunction::Print(out); }

    const std::vector<ButtonHeadStyle*>& GetButtonStyles() const { return buttons; }
    const std::vector<ButtonHoleStyle*>& GetButtonHoleStyles() const { return holes; }

private:
    void Apply(Editor2D* editor, bool shown, const SelectionList& selection);
    void RefreshStyleLists(Editor2D* editor) const;

    std::vector<ButtonHeadStyle*> buttons;
    std::vector<ButtonHoleStyle*> holes;
    SelectionList before;
    SelectionList after;
};

} // namespace Velira
