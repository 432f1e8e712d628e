#include "engine/undo/ShowSelection.h"

#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/undo/Editor2D.h"

namespace Velira {

void ShowSelectionOnPage(const Editor2D* editor, const SelectionList& selection)
{
    MainFrameBase* frame = editor != nullptr ? editor->GetMainFrame() : nullptr;
    if (frame == nullptr)
        return;
    if (selection.empty())
        frame->ShowPropertyPageFor(nullptr);
    else
        frame->SetCurrentElement(selection.front().GetElement());
}

void MarkStylesOfSelection()
{
    MainFrameBase* frame = Services::Get<MainFrameBase>();
    if (frame == nullptr)
        return;
    frame->UpdateFabricListState();
    frame->UpdateButtonStyleListState();
    frame->UpdateButtonHoleStyleListState();
    frame->RefreshTopStitchStyleList();
}

} // namespace Velira
