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
    // The dump names the record only.
    void Print(QByteArray& out) const override { UnReFunction::Print(out); }
    bool ChangesWork() const override { return false; }

    // Set by an element list widget before the push: undo and redo also rebuild the colorway list.
    bool m_RefreshColorway = false;
    SelectionList m_SelectionBefore;
    SelectionList m_SelectionAfter;

private:
    // Deselects everything and no topstitch style stays current, re-applies every live entry (a
    // topstitch style among them becomes current again), then the views and lists follow.
    void Restore(Editor2D* editor, const SelectionList& selection);
};

// A click on a colorway item that changed the selection with it: undo and redo first exchange the
// kept colorway index with the current one, then restore the selection as UnReSelection does.
class UnReSelectionSetColorway : public UnReSelection
{
public:
    // colorway: the index that was current before the click.
    UnReSelectionSetColorway(Editor2D* editor, SelectionList selectionBefore, SelectionList selectionAfter,
                             int colorway);

    void Undo(Editor2D* editor) override;
    void Redo(Editor2D* editor) override;
    // The current colorway is saved with the garment.
    bool ChangesWork() const override { return true; }

    int m_Colorway = 0;

private:
    void SwapColorway(Editor2D* editor);
};

// A switch of the application mode: undo and redo switch to the kept mode by its name (recording
// nothing), keep the mode they left, and restore the selection of their direction.
class UnReChangeMode : public UnReFunctionCloth
{
public:
    // mode: the mode before the switch.
    UnReChangeMode(Editor2D* editor, int mode, SelectionList selectionBefore, SelectionList selectionAfter);

    void Undo(Editor2D* editor) override { Switch(editor, true); }
    void Redo(Editor2D* editor) override { Switch(editor, false); }
    void Print(QByteArray& out) const override { UnReFunction::Print(out); }

    // "animation", "simulation", "sketch", "placement_on_fabric", "colorway" for 0 to 4; else empty.
    static QString ModeName(int mode);

    int m_Mode = 0;
    SelectionList m_SelectionBefore;
    SelectionList m_SelectionAfter;

private:
    void Switch(Editor2D* editor, bool undo);
};

// A change of the placement-on-fabric tab: undo and redo make the tab of their direction current
// (without a new change being reported) and restore the selection of that direction.
class UnReChangePlacementOnFabricTab : public UnReFunctionCloth
{
public:
    UnReChangePlacementOnFabricTab(Editor2D* editor, int tabBefore, int tabAfter, SelectionList selectionBefore,
                                   SelectionList selectionAfter);

    void Undo(Editor2D* /*editor*/) override { Select(m_TabBefore, m_SelectionBefore); }
    void Redo(Editor2D* /*editor*/) override { Select(m_TabAfter, m_SelectionAfter); }
    void Print(QByteArray& out) const override { UnReFunction::Print(out); }

    int m_TabBefore = 0;
    int m_TabAfter = 0;
    SelectionList m_SelectionAfter;
    SelectionList m_SelectionBefore;

private:
    static void Select(int tab, const SelectionList& selection);
};

} // namespace Velira
