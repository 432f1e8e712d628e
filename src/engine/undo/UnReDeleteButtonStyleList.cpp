/*
 * Treats deletion of button and buttonhole styles as hiding: undo makes the styles visible, redo
 * hides them again. The record holds a reference on each style from construction to destruction,
 * so they stay alive while hidden. Each pass changes visibility first, then refreshes materials,
 * selection, property page and style lists.
 */
#include "engine/undo/UnReDeleteButtonStyleList.h"

#include "engine/cloth/trim/ButtonHeadStyle.h"
#include "engine/cloth/trim/ButtonHoleStyle.h"
#include "engine/core/MainFrameBase.h"
#include "engine/undo/Editor2D.h"

#include <utility>

namespace Velira {

namespace detail_button_style_records {
// The colourway materials of the changed kinds made again, the 3D view redrawn and the selection
// put back as the list held it (UnReAddButtonStyle.cpp).
void ShowButtonStyleChange(bool buttonsChanged, bool holesChanged, const SelectionList& selection);
// One reference given back on each style (UnReAddButtonStyle.cpp).
void ReleaseButtonStyles(const std::vector<ButtonHeadStyle*>& buttons, const std::vector<ButtonHoleStyle*>& holes);
} // namespace detail_button_style_records

using detail_button_style_records::ReleaseButtonStyles;
using detail_button_style_records::ShowButtonStyleChange;

UnReDeleteButtonStyleList::UnReDeleteButtonStyleList(Editor2D* editor,
                                                     std::vector<ButtonHeadStyle*> deletedButtonStyles,
                                                     std::vector<ButtonHoleStyle*> deletedButtonHoleStyles,
                                                     SelectionList selectionBefore, SelectionList selectionAfter)
    : UnReFunctionCloth(editor), buttons(std::move(deletedButtonStyles)), holes(std::move(deletedButtonHoleStyles)),
      before(std::move(selectionBefore)), after(std::move(selectionAfter))
{
    // The styles are counted but not hidden here; visibility changes in Apply. The lists must not
    // contain null, as the entries are used unchecked.
    for (ButtonHeadStyle* style : buttons)
        ++style->referCount;
    for (ButtonHoleStyle* style : holes)
        ++style->referCount;
    RefreshStyleLists(editor);
    // Empties the property page, which could otherwise go on showing a deleted style.
    if (MainFrameBase* frame = editor != nullptr ? editor->GetMainFrame() : nullptr)
        frame->ShowPropertyPageFor(nullptr);
}

// Gives back the references taken in the constructor. Undo and redo do not alter the two lists, so
// the counts match in either state.
UnReDeleteButtonStyleList::~UnReDeleteButtonStyleList()
{
    ReleaseButtonStyles(buttons, holes);
}

void UnReDeleteButtonStyleList::Undo(Editor2D* editor)
{
    Apply(editor, true, before);
}

void UnReDeleteButtonStyleList::Redo(Editor2D* editor)
{
    Apply(editor, false, after);
}

// Visibility is set before the refreshes so that they work from the new state. Setting it
// outright, rather than toggling, makes a repeated pass harmless.
void UnReDeleteButtonStyleList::Apply(Editor2D* editor, bool shown, const SelectionList& selection)
{
    for (ButtonHeadStyle* style : buttons)
        style->SetVisible(shown);
    for (ButtonHoleStyle* style : holes)
        style->SetVisible(shown);
    ShowButtonStyleChange(!buttons.empty(), !holes.empty(), selection);
    // The page shows the first element of the restored selection, or nothing when that selection
    // is empty.
    if (MainFrameBase* frame = editor != nullptr ? editor->GetMainFrame() : nullptr)
        frame->ShowPropertyPageFor(selection.empty() ? nullptr : selection.front().GetElement());
    RefreshStyleLists(editor);
}

void UnReDeleteButtonStyleList::RefreshStyleLists(Editor2D* editor) const
{
    MainFrameBase* frame = editor != nullptr ? editor->GetMainFrame() : nullptr;
    if (frame == nullptr)
        return;
    // Just the lists of the kinds in the record are rebuilt; a deletion of buttonhole styles alone
    // leaves the button list as it is.
    if (!buttons.empty())
        frame->RefreshButtonStyleList();
    if (!holes.empty())
        frame->RefreshButtonHoleStyleList();
}

} // namespace Velira
