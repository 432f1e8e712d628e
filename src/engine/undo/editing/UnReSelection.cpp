/*
 * Puts back a kept selection together with the state that was changed along with it: the current
 * colorway, the application mode or the placement tab. The plain selection record and the tab
 * record keep both sides and choose one by direction. The colorway and mode records instead keep a
 * single value and exchange it with the live one on each run, so their undo and redo must
 * alternate. In these two the kept value is applied before the selection is restored.
 */
#include "engine/undo/editing/UnReSelection.h"

#include "engine/core/ElementType.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/garment/GarmentSelection.h"
#include "engine/garment/TopStitchStylePropertyLibrary.h"
#include "engine/library/IPatternEditorLink.h"
#include "engine/library/Library.h"
#include "engine/material/IMaterialLibrary.h"
#include "engine/seam/TopStitchStyleProperty.h"
#include "engine/undo/Editor2D.h"
#include "engine/undo/ShowSelection.h"

#include <iterator>
#include <utility>

namespace Velira {

namespace {

MainFrameBase* FrameOf(const Editor2D* editor)
{
    return editor != nullptr ? editor->GetMainFrame() : nullptr;
}

// The live pattern outlines, internal shapes and graphics of the selection, in order.
std::vector<Element*> SelectedShapeElements(const SelectionList& selection)
{
    // Entries without a live element are dropped, so the result can be shorter than the selection,
    // or empty.
    std::vector<Element*> shapes;
    for (const SelectedElement& entry : selection) {
        Element* element = entry.GetElement();
        if (element != nullptr &&
            (element->type == ElementType::PatternOutline || element->type == ElementType::InternalShape ||
             element->type == ElementType::PrintTexture))
            shapes.push_back(element);
    }
    return shapes;
}

} // namespace

UnReSelection::UnReSelection(Editor2D* editor, SelectionList selectionBefore, SelectionList selectionAfter)
    : UnReFunctionCloth(editor), m_SelectionBefore(std::move(selectionBefore)),
      m_SelectionAfter(std::move(selectionAfter))
{
    if (editor != nullptr)
        editor->UpdateView3D();
    ShowSelectionOnPage(editor, m_SelectionAfter);
    // Only a pattern editor gets its transform box fitted, and only from shape elements; other
    // kinds of selected elements do not reach it.
    if (editor != nullptr && editor->IsPatternEditor())
        editor->FitTransformBoxToSelection(SelectedShapeElements(m_SelectionBefore),
                                           SelectedShapeElements(m_SelectionAfter));
    MarkStylesOfSelection();
}

void UnReSelection::Restore(Editor2D* editor, const SelectionList& selection)
{
    // Clearing has to come before the loop: run afterwards, these calls would undo the selecting
    // and the Fix() done for each entry.
    Library::DeselectAll();
    if (TopStitchStylePropertyLibrary* styles = Library::GetTopStitchStyleList())
        styles->UnfixAll();
    for (const SelectedElement& entry : selection) {
        RestoreSelection(entry);
        // The cast gives null for an entry without an element as well as for other kinds, so both
        // pass by without a check of their own.
        if (auto* style = dynamic_cast<TopStitchStyleProperty*>(entry.GetElement())) {
            style->Fix();
            if (Editor2D* patternEditor = dynamic_cast<Editor2D*>(Services::Get<IPatternEditorLink>()))
                patternEditor->ResetInteraction();
        }
    }
    if (editor != nullptr)
        editor->UpdateView3D();
    ShowSelectionOnPage(editor, selection);
    MarkStylesOfSelection();
    if (m_RefreshColorway) {
        if (MainFrameBase* frame = Services::Get<MainFrameBase>())
            frame->RefreshColorwayList(true);
    }
}

// ---- Colorway clicks ----------------------------------------------------------------------------

UnReSelectionSetColorway::UnReSelectionSetColorway(Editor2D* editor, SelectionList selectionBefore,
                                                   SelectionList selectionAfter, int colorway)
    : UnReSelection(editor, std::move(selectionBefore), std::move(selectionAfter)), m_Colorway(colorway)
{}

void UnReSelectionSetColorway::Undo(Editor2D* editor)
{
    // The colorway is exchanged first, so the views and lists that Restore updates already work
    // with the colorway of this direction.
    SwapColorway(editor);
    UnReSelection::Undo(editor);
}

void UnReSelectionSetColorway::Redo(Editor2D* editor)
{
    SwapColorway(editor);
    UnReSelection::Redo(editor);
}

void UnReSelectionSetColorway::SwapColorway(Editor2D* editor)
{
    // The index is read before the switch, since it is what the next run must return to. With 2
    // kept and 5 current, undo makes 2 current and keeps 5; redo then makes 5 current and keeps 2.
    // When both are equal there is nothing to exchange, and the redraw is left out too.
    const int current = Library::GetMaterialStore().GetCurrentColorwayIndex();
    if (current == m_Colorway)
        return;
    Library::SetCurrentColorway(m_Colorway, false, true);
    m_Colorway = current;
    if (MainFrameBase* frame = FrameOf(editor)) {
        frame->Redraw3DView();
        frame->RefreshColorwayPanel();
    }
}

// ---- Application modes ----------------------------------------------------------------------------

UnReChangeMode::UnReChangeMode(Editor2D* editor, int mode, SelectionList selectionBefore, SelectionList selectionAfter)
    : UnReFunctionCloth(editor), m_Mode(mode), m_SelectionBefore(std::move(selectionBefore)),
      m_SelectionAfter(std::move(selectionAfter))
{}

QString UnReChangeMode::ModeName(int mode)
{
    static const char* const names[] = {"animation", "simulation", "sketch", "placement_on_fabric", "colorway"};
    // Both ends are checked because the mode indexes the array directly: 4 gives "colorway", while
    // -1 and 5 give an empty string.
    if (mode < 0 || mode >= int(std::size(names)))
        return QString();
    return QString::fromLatin1(names[mode]);
}

void UnReChangeMode::Switch(Editor2D* editor, bool undo)
{
    MainFrameBase* frame = FrameOf(editor);
    // The mode being left must be read before SetPlayModeByName changes it. If 1 is kept and 0 is
    // running, undo switches to "simulation" and keeps 0 for the redo. Without a frame no switch
    // happens, and the kept mode stays as it was.
    const int left = frame != nullptr ? frame->GetPlayMode() : m_Mode;
    if (frame != nullptr)
        frame->SetPlayModeByName(ModeName(m_Mode), false);
    m_Mode = left;
    if (editor != nullptr) {
        const SelectionList& selection = undo ? m_SelectionBefore : m_SelectionAfter;
        for (const SelectedElement& entry : selection)
            RestoreSelection(entry);
        if (frame != nullptr) {
            // An empty selection has no front element, so null is passed instead of calling
            // front() on an empty list.
            frame->ShowPropertyPageFor(selection.empty() ? nullptr : selection.front().GetElement());
            MarkStylesOfSelection();
        }
    }
    if (MainFrameBase* global = Services::Get<MainFrameBase>()) {
        global->Redraw2DView();
        global->Redraw3DView();
    }
}

// ---- Placement-on-fabric tabs -----------------------------------------------------------------------

UnReChangePlacementOnFabricTab::UnReChangePlacementOnFabricTab(Editor2D* editor, int tabBefore, int tabAfter,
                                                               SelectionList selectionBefore,
                                                               SelectionList selectionAfter)
    : UnReFunctionCloth(editor), m_TabBefore(tabBefore), m_TabAfter(tabAfter),
      m_SelectionAfter(std::move(selectionAfter)), m_SelectionBefore(std::move(selectionBefore))
{}

void UnReChangePlacementOnFabricTab::Select(int tab, const SelectionList& selection)
{
    MainFrameBase* frame = Services::Get<MainFrameBase>();
    if (frame != nullptr)
        frame->SelectPlacementTab(tab);
    // The tab is selected before the old selection is cleared, so whatever the tab change does to
    // the selection is replaced by the kept entries.
    Library::DeselectAll();
    for (const SelectedElement& entry : selection)
        RestoreSelection(entry);
    if (frame != nullptr) {
        frame->Redraw2DView();
        frame->Redraw3DView();
        frame->UpdateFabricListState();
    }
}

} // namespace Velira
