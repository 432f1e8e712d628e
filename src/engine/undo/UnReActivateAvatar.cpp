#include "engine/undo/UnReActivateAvatar.h"

#include "engine/avatar/AvatarRoot.h"
#include "engine/cloth/ClothController.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"

namespace Velira {

void UnReActivateAvatar::Toggle()
{
    if (m_AvatarRoots.empty())
        return;
    const bool activated = m_AvatarRoots.front()->IsActivated();
    for (AvatarRoot* root : m_AvatarRoots)
        root->SetActivated(!activated);
    if (ClothController* cloth = ClothController::Current())
        cloth->ClearSimulationData();
    if (MainFrameBase* mainFrame = Services::Get<MainFrameBase>()) {
        mainFrame->Redraw2DView();
        mainFrame->Redraw3DView();
    }
}

} // namespace Velira
