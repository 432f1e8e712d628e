/*
 * Exchanges the avatar's body with the one kept in the record, rebuilds it and brings the avatar
 * editor, the measure page and both views up to date; a second exchange puts the first body back.
 */
#include "engine/undo/UnReChangeAvatarSize.h"

#include "engine/avatar/Avatar.h"
#include "engine/avatar/AvatarRoot.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/undo/Editor2D.h"

#include <utility>
#include <vector>

namespace Velira {

void UnReChangeAvatarSize::Exchange(Editor2D* editor)
{
    if (m_AvatarRoot == nullptr)
        return;
    std::swap(m_AvatarRoot->body, m_Body);
    m_AvatarRoot->RebuildBody();
    MainFrameBase* frame = editor != nullptr ? editor->GetMainFrame() : nullptr;
    // Without an editor frame the registered main frame is used; if there is none either, the body
    // is still exchanged and only the refresh is left out.
    if (frame == nullptr)
        frame = Services::Get<MainFrameBase>();
    if (frame == nullptr)
        return;
    frame->RefreshAvatarEditor();
    // A selected measure's page shows its lengths on the body as it now is.
    std::vector<Measure*> selected;
    Avatar::Instance().GetSelectedMeasures(selected);
    if (!selected.empty())
        frame->RefreshMeasurePropertyPage();
    frame->Redraw2DView();
    frame->Redraw3DView();
}

} // namespace Velira
