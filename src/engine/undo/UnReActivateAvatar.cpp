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
    m_ActivatedBits.clear();
    for (AvatarRoot* root : m_AvatarRoots)
        m_ActivatedBits.push_back(root->IsActivated());
    const bool activated = m_ActivatedBits.front();
    for (AvatarRoot* root : m_AvatarRoots)
        root->SetActivated(!activated);
    Refresh();
}

void UnReActivateAvatar::Exchange()
{
    if (m_AvatarRoots.empty())
        return;
    for (std::size_t i = 0; i < m_AvatarRoots.size() && i < m_ActivatedBits.size(); ++i) {
        AvatarRoot* root = m_AvatarRoots[i];
        const bool activated = root->IsActivated();
        root->SetActivated(m_ActivatedBits[i]);
        m_ActivatedBits[i] = activated;
    }
    Refresh();
}

void UnReActivateAvatar::Refresh()
{
    if (ClothController* cloth = ClothController::Current())
        cloth->ClearSimulationData();
    if (MainFrameBase* mainFrame = Services::Get<MainFrameBase>()) {
        mainFrame->Redraw2DView();
        mainFrame->Redraw3DView();
    }
}

} // namespace Velira
