#include "engine/undo/UnReActivateAvatar.h"

#include "engine/avatar/AvatarRoot.h"

namespace Velira {

void UnReActivateAvatar::Undo(Editor2D* /*editor*/)
{
    if (root != nullptr)
        root->SetActivated(!activated);
}

void UnReActivateAvatar::Redo(Editor2D* /*editor*/)
{
    if (root != nullptr)
        root->SetActivated(activated);
}

} // namespace Velira
