/*
 * Makes an addition of button or buttonhole styles reversible by swapping whole lists instead of
 * inserting and removing single styles. Undo and Redo both go through Exchange and differ only in
 * the selection they pass: lists and current style are swapped through the links, then materials,
 * 3D view and selection are updated, and the main window comes last. A swap is its own inverse, so
 * the calls have to alternate. The added styles stay counted from the constructor to the
 * destructor, whichever state is live.
 */
#include "engine/undo/UnReAddButtonStyle.h"

#include "engine/cloth/trim/ButtonHeadStyle.h"
#include "engine/cloth/trim/ButtonHoleStyle.h"
#include "engine/core/Assert.h"
#include "engine/core/ElementIdMap.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/garment/GarmentSelection.h"
#include "engine/material/IMaterialLibrary.h"
#include "engine/pattern/piece/IPatternLibrary.h"
#include "engine/undo/Editor2D.h"

#include <utility>

namespace Velira {

namespace detail_button_style_records {

// Expects the lists to be swapped already, as the colorway updates and the redraw are meant to
// show the new state. The flags limit the material updates to the kinds that changed.
void ShowButtonStyleChange(bool buttonsChanged, bool holesChanged, const SelectionList& selection)
{
    if (buttonsChanged)
        IMaterialLibrary::Get().UpdateColorwayButtonMaterials();
    if (holesChanged)
        IMaterialLibrary::Get().UpdateColorwayButtonHoleMaterials();
    if (MainFrameBase* application = Services::Get<MainFrameBase>())
        application->Redraw3DView();
    // The library's deselection: it also lets go of what is selected beside the element flags (the
    // placement points of buttons), which the entries then set again.
    if (IPatternLibrary* library = Services::Get<IPatternLibrary>())
        library->DeselectAll();
    else
        ElementIdMap::DeselectAll();
    // Runs after the deselection, which would otherwise wipe out the restored entries. An empty
    // selection leaves everything deselected.
    for (const SelectedElement& entry : selection)
        RestoreSelection(entry);
}

// Gives back one reference per entry, matching the one taken when a record is made, so it must run
// once per record. The pointers remain in the lists but should not be used afterwards, as this may
// have been the last reference.
void ReleaseButtonStyles(const std::vector<ButtonHeadStyle*>& buttons, const std::vector<ButtonHoleStyle*>& holes)
{
    for (ButtonHeadStyle* style : buttons)
        style->MinusRefer();
    for (ButtonHoleStyle* style : holes)
        style->MinusRefer();
}

} // namespace detail_button_style_records

using detail_button_style_records::ReleaseButtonStyles;
using detail_button_style_records::ShowButtonStyleChange;

namespace detail_add_button_style {

MainFrameBase* FrameOf(const Editor2D* editor)
{
    return editor != nullptr ? editor->GetMainFrame() : nullptr;
}

// Exchanges the library's current style of a kind with the kept one; the kept style must be of
// that kind (or none).
template <typename Style>
void SwapCurrent(Style** current, ButtonStyleBase*& kept)
{
    // A null link means there is no current style to exchange, and the kept one stays as it is.
    if (current == nullptr)
        return;
    // The cast of a null pointer gives null, so "no current style" passes the check and can be
    // swapped in. A kept style of the other kind also gives null, but then kept is not null and
    // both sides are left untouched.
    auto* typed = dynamic_cast<Style*>(kept);
    if (!vlAssert(kept == nullptr || typed != nullptr, __FILE__, __LINE__))
        return;
    // The kept pointer already lives on in typed, so it can be overwritten here. As kept is a
    // reference, this changes the record's own field.
    kept = *current;
    *current = typed;
}

} // namespace detail_add_button_style

using detail_add_button_style::FrameOf;

UnReAddButtonStyle::UnReAddButtonStyle(Editor2D* editor, const ButtonStyleListLinks& listLinks,
                                       std::vector<ButtonHeadStyle*> shownButtonStylesBefore,
                                       std::vector<ButtonHoleStyle*> shownButtonHoleStylesBefore,
                                       std::vector<ButtonHeadStyle*> addedButtonStyles,
                                       std::vector<ButtonHoleStyle*> addedButtonHoleStyles,
                                       ButtonStyleBase* currentStyleBefore, SelectionList selectionBefore,
                                       SelectionList selectionAfter)
    : UnReFunctionCloth(editor), links(listLinks), keptButtons(std::move(shownButtonStylesBefore)),
      keptHoles(std::move(shownButtonHoleStylesBefore)), addedButtons(std::move(addedButtonStyles)),
      addedHoles(std::move(addedButtonHoleStyles)), keptCurrent(currentStyleBefore), before(std::move(selectionBefore)),
      after(std::move(selectionAfter))
{
    // The reference is needed most while the addition is undone, when the library's swapped-in
    // list no longer contains the style.
    for (ButtonHeadStyle* style : addedButtons)
        ++style->referCount;
    for (ButtonHoleStyle* style : addedHoles)
        ++style->referCount;
    // The addition is already in effect when the record is made, so only the window is refreshed
    // and nothing is swapped.
    RefreshWindow(FrameOf(editor), after);
}

UnReAddButtonStyle::~UnReAddButtonStyle()
{
    ReleaseButtonStyles(addedButtons, addedHoles);
}

void UnReAddButtonStyle::Undo(Editor2D* editor)
{
    Exchange(editor, before);
}

void UnReAddButtonStyle::Redo(Editor2D* editor)
{
    Exchange(editor, after);
}

void UnReAddButtonStyle::Exchange(Editor2D* editor, const SelectionList& selection)
{
    // Has to come first, because the steps after it refresh from the library's lists.
    SwapLists();
    ShowButtonStyleChange(!addedButtons.empty(), !addedHoles.empty(), selection);
    RefreshWindow(FrameOf(editor), selection);
}

void UnReAddButtonStyle::SwapLists()
{
    using detail_add_button_style::SwapCurrent;
    // The list lengths tell which kinds the record touches. If the library shows A and B after B
    // was added, the kept list is A alone: Undo leaves the library with A and the record with A
    // and B, and Redo swaps them back.
    if (!addedButtons.empty()) {
        if (links.shownButtonStyles != nullptr)
            std::swap(*links.shownButtonStyles, keptButtons);
        SwapCurrent(links.defaultButtonStyle, keptCurrent);
    }
    if (!addedHoles.empty()) {
        if (links.shownButtonHoleStyles != nullptr)
            std::swap(*links.shownButtonHoleStyles, keptHoles);
        // A record adds styles of one kind; the current style kept is that kind's.
        if (addedButtons.empty())
            SwapCurrent(links.defaultButtonHoleStyle, keptCurrent);
    }
}

void UnReAddButtonStyle::RefreshWindow(MainFrameBase* frame, const SelectionList& selection) const
{
    if (frame == nullptr)
        return;
    // With an empty selection the page is asked for with a null element.
    frame->ShowPropertyPageFor(selection.empty() ? nullptr : selection.front().GetElement());
    if (!addedButtons.empty())
        frame->RefreshButtonStyleList();
    if (!addedHoles.empty())
        frame->RefreshButtonHoleStyleList();
}

} // namespace Velira
