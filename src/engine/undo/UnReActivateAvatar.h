#pragma once

#include "engine/undo/UnReFunctionAvatar.h"

#include <vector>

namespace Velira {

class AvatarRoot;

// Activating avatars for collision, or deactivating them. The record keeps no state: each toggle
// gives every listed avatar the opposite of the first one's current state, so undo and redo are the
// same toggle. The command makes the record and runs the toggle once to do its change. The avatar
// roots are not owned; the stack drops the record when the avatar changes.
class UnReActivateAvatar : public UnReFunctionAvatar
{
public:
    explicit UnReActivateAvatar(std::vector<AvatarRoot*> avatarRoots) : m_AvatarRoots(std::move(avatarRoots)) {}

    void Undo(Editor2D* /*editor*/) override { Toggle(); }
    void Redo(Editor2D* /*editor*/) override { Toggle(); }
    // Nothing without avatars; otherwise the opposite of the first avatar's state for all, the
    // cloth's simulation data discarded (the collision objects changed) and both views redrawn.
    void Toggle();

    std::vector<AvatarRoot*> m_AvatarRoots;
};

} // namespace Velira
