/*
 * Exchanges the stored shown flags with those of the avatars, then refreshes the avatar display
 * and redraws both views once for the whole set.
 */
#include "engine/undo/UnReShowHideAvatar.h"

#include "engine/avatar/AvatarRoot.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/pattern/shape/IPatternEditorContext.h"

namespace Velira {

void UnReShowHideAvatar::Exchange()
{
    for (std::size_t i = 0; i < m_AvatarRoots.size() && i < m_VisibleBits.size(); ++i) {
        AvatarRoot* root = m_AvatarRoots[i];
        // The shown flag is the one the 3D window draws the avatar by.
        const bool visible = root->IsShown();
        // A hidden avatar with a stored true becomes shown and leaves false behind, so the next
        // call hides it again.
        root->SetShown(m_VisibleBits[i]);
        m_VisibleBits[i] = visible;
    }
    if (IPatternEditorContext* editor = Services::Get<IPatternEditorContext>())
        editor->RefreshAvatarDisplay();
    if (MainFrameBase* mainFrame = Services::Get<MainFrameBase>()) {
        mainFrame->Redraw2DView();
        mainFrame->Redraw3DView();
    }
}

} // namespace Velira
