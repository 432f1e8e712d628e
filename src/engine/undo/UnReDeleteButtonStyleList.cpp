#include "engine/undo/UnReDeleteButtonStyleList.h"

#include "engine/cloth/trim/ButtonHeadStyle.h"
#include "engine/cloth/trim/ButtonHoleStyle.h"
#include "engine/core/ElementIdMap.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/garment/GarmentSelection.h"
#include "engine/material/IMaterialLibrary.h"
#include "engine/undo/Editor2D.h"

#include <utility>

namespace Velira {

UnReDeleteButtonStyleList::UnReDeleteButtonStyleList(Editor2D* editor,
                                                     std::vector<ButtonHeadStyle*> deletedButtonStyles,
                                                     std::vector<ButtonHoleStyle*> deletedButtonHoleStyles,
                                                     SelectionList selectionBefore, SelectionList selectionAfter)
    : UnReFunctionCloth(editor), buttons(std::move(deletedButtonStyles)), holes(std::move(deletedButtonHoleStyles)),
      before(std::move(selectionBefore)), after(std::move(selectionAfter))
{
    for (ButtonHeadStyle* style : buttons)
        ++style->referCount;
    for (ButtonHoleStyle* style : holes)
        ++style->referCount;
    RefreshStyleLists(editor);
    if (MainFrameBase* frame = editor != nullptr ? editor->GetMainFrame() : nullptr)
        frame->ShowPropertyPageFor(nullptr);
}

UnReDeleteButtonStyleList::~UnReDeleteButtonStyleList()
{
    for (ButtonHeadStyle* style : buttons)
        style->MinusRefer();
    for (ButtonHoleStyle* style : holes)
        style->MinusRefer();
}

void UnReDeleteButtonStyleList::Undo(Editor2D* editor)
{
    Apply(editor, true, before);
}

void UnReDeleteButtonStyleList::Redo(Editor2D* editor)
{
    Apply(editor, false, after);
}

void UnReDeleteButtonStyleList::Apply(Editor2D* editor, bool shown, const SelectionList& selection)
{
    for (ButtonHeadStyle* style : buttons)
        style->SetVisible(shown);
    for (ButtonHoleStyle* style : holes)
        style->SetVisible(shown);
    if (!buttons.empty())
        IMaterialLibrary::Get().UpdateColorwayButtonMaterials();
    if (!holes.empty())
        IMaterialLibrary::Get().UpdateColorwayButtonHoleMaterials();
    if (MainFrameBase* application = Services::Get<MainFrameBase>())
        application->Redraw3DView();
    ElementIdMap::DeselectAll();
    for (const SelectedElement& entry : selection)
        RestoreSelection(entry);
    if (MainFrameBase* frame = editor != nullptr ? editor->GetMainFrame() : nullptr)
        frame->ShowPropertyPageFor(selection.empty() ? nullptr : selection.front().GetElement());
    RefreshStyleLists(editor);
}

void UnReDeleteButtonStyleList::RefreshStyleLists(Editor2D* editor) const
{
    MainFrameBase* frame = editor != nullptr ? editor->GetMainFrame() : nullptr;
    if (frame == nullptr)
        return;
    if (!buttons.empty())
        frame->RefreshButtonStyleList();
    if (!holes.empty())
        frame->RefreshButtonHoleStyleList();
}

} // namespace Velira
