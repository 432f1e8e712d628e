#include "engine/undo/ShowSelection.h"

#include "engine/core/MainFrameBase.h"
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

} // namespace Velira
