#pragma once

#include "engine/core/selection/SelectedElement.h"
#include "engine/undo/UnReFunctionCloth.h"

namespace Velira {

// A change of what is selected, made by a tool or panel with the mouse: it keeps the selection
// before and after the change and puts one of them back. Nothing in the garment changes, so the
// record needs no 3D work. Entries whose element has gone since are skipped.
class UnReSelection : public UnReFunctionCloth
{
public:
    // Made after the change: lets the 3D view re-check its pick and shows the first element of the
    // new selection as the current one (no property page for an empty selection).
    UnReSelection(Editor2D* editor, SelectionList selectionBefore, SelectionList selectionAfter);

    void Undo(Editor2D* editor) override { Restore(editor, m_SelectionBefore); }
    void Redo(Editor2D* editor) override { Restore(editor, m_SelectionAfter); }

    // Set by an element list widget before the push: undo and redo also rebuild the colorway list.
    bool m_RefreshColorway = false;
    SelectionList m_SelectionBefore;
    SelectionList m_SelectionAfter;

private:
    // Deselects everything and no topstitch style stays current, re-applies every live entry (a
    // topstitch style among them becomes current again), then the views and lists follow.
    void Restore(Editor2D* editor, const SelectionList& selection);
};

} // namespace Velira
