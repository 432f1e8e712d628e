#pragma once

#include "engine/undo/UnReFunctionAvatar.h"

namespace Velira {

class AvatarRoot;

// The activate or deactivate avatar command: redo switches the avatar to the state the command
// chose, undo back to the other one. The avatar root is not owned; the record must not outlive it.
class UnReActivateAvatar : public UnReFunctionAvatar
{
public:
    UnReActivateAvatar(AvatarRoot* root, bool activated) : root(root), activated(activated) {}

    void Undo(Editor2D* /*editor*/) override;
    void Redo(Editor2D* /*editor*/) override;

private:
    AvatarRoot* root;
    bool activated;
};

} // namespace Velira
