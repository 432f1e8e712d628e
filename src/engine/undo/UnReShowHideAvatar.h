#pragma once

#include "engine/undo/UnReFunctionAvatar.h"

#include <vector>

namespace Velira {

class AvatarRoot;

// Hiding avatars or showing hidden ones. For every avatar the record keeps the visible flag of the
// state that is not live; undo and redo exchange it with the avatar's flag. The avatar roots are not
// owned; the stack drops the record when the avatar changes.
class UnReShowHideAvatar : public UnReFunctionAvatar
{
public:
    // visibleBits has one entry per root: its visible flag before the command.
    UnReShowHideAvatar(std::vector<AvatarRoot*> avatarRoots, std::vector<bool> visibleBits)
        : m_AvatarRoots(std::move(avatarRoots)), m_VisibleBits(std::move(visibleBits))
    {}

    void Undo(Editor2D* /*editor*/) override { Exchange(); }
    void Redo(Editor2D* /*editor*/) override { Exchange(); }

    std::vector<AvatarRoot*> m_AvatarRoots;
    std::vector<bool> m_VisibleBits;

private:
    void Exchange();
};

} // namespace Velira
