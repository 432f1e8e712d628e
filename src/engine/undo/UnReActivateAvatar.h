#pragma once

#include "engine/undo/UnReFunctionAvatar.h"

#include <vector>

namespace Velira {

class AvatarRoot;

// Activating avatars for collision, or deactivating them. The command gives every listed avatar the
// opposite of the first one's state; the record keeps, per avatar, the state that is not live, and
// undo and redo exchange it with the avatar's own, so that undo gives each avatar back its own state
// (an inactive second avatar stays inactive when the first one's activation is undone). The avatar
// roots are not owned; the stack drops the record when the avatar changes.
class UnReActivateAvatar : public UnReFunctionAvatar
{
public:
    explicit UnReActivateAvatar(std::vector<AvatarRoot*> avatarRoots) : m_AvatarRoots(std::move(avatarRoots)) {}

    void Undo(Editor2D* /*editor*/) override { Exchange(); }
    void Redo(Editor2D* /*editor*/) override { Exchange(); }
    // The command's change: nothing without avatars; otherwise each avatar's state is kept and all
    // take the opposite of the first avatar's state, the cloth's simulation data is discarded (the
    // collision objects changed) and both views are redrawn.
    void Toggle();

    std::vector<AvatarRoot*> m_AvatarRoots;
    // One entry per root once the command ran: the activation of the state that is not live.
    std::vector<bool> m_ActivatedBits;

private:
    void Exchange();
    void Refresh();
};

} // namespace Velira
