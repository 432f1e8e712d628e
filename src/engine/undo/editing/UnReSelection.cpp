#include "engine/undo/editing/UnReSelection.h"

#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/garment/GarmentSelection.h"
#include "engine/garment/TopStitchStylePropertyLibrary.h"
#include "engine/library/IPatternEditorLink.h"
#include "engine/library/Library.h"
#include "engine/seam/TopStitchStyleProperty.h"
#include "engine/undo/Editor2D.h"

#include <utility>

namespace Velira {

namespace {

MainFrameBase* FrameOf(const Editor2D* editor)
{
    return editor != nullptr ? editor->GetMainFrame() : nullptr;
}

// The first live element of the selection becomes the current one; an empty selection shows no
// property page.
void ShowCurrent(MainFrameBase* frame, const SelectionList& selection)
{
    if (frame == nullptr)
        return;
    if (selection.empty())
        frame->ShowPropertyPageFor(nullptr);
    else
        frame->SetCurrentElement(selection.front().GetElement());
}

// The fabric, button, buttonhole and topstitch style lists mark what the selection uses.
void RefreshStyleLists()
{
    MainFrameBase* frame = Services::Get<MainFrameBase>();
    if (frame == nullptr)
        return;
    frame->UpdateFabricListState();
    frame->UpdateButtonStyleListState();
    frame->UpdateButtonHoleStyleListState();
    frame->RefreshTopStitchStyleList();
}

} // namespace

UnReSelection::UnReSelection(Editor2D* editor, SelectionList selectionBefore, SelectionList selectionAfter)
    : UnReFunctionCloth(editor), m_SelectionBefore(std::move(selectionBefore)),
      m_SelectionAfter(std::move(selectionAfter))
{
    if (editor != nullptr)
        editor->UpdateView3D();
    ShowCurrent(FrameOf(editor), m_SelectionAfter);
    RefreshStyleLists();
}

void UnReSelection::Restore(Editor2D* editor, const SelectionList& selection)
{
    Library::DeselectAll();
    if (TopStitchStylePropertyLibrary* styles = Library::GetTopStitchStyleList())
        styles->UnfixAll();
    for (const SelectedElement& entry : selection) {
        RestoreSelection(entry);
        if (auto* style = dynamic_cast<TopStitchStyleProperty*>(entry.GetElement())) {
            style->Fix();
            if (Editor2D* patternEditor = dynamic_cast<Editor2D*>(Services::Get<IPatternEditorLink>()))
                patternEditor->ResetInteraction();
        }
    }
    if (editor != nullptr)
        editor->UpdateView3D();
    ShowCurrent(FrameOf(editor), selection);
    RefreshStyleLists();
    if (m_RefreshColorway) {
        if (MainFrameBase* frame = Services::Get<MainFrameBase>())
            frame->RefreshColorwayList(true);
    }
}

} // namespace Velira
