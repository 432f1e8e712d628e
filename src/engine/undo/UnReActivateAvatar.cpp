#include "engine/undo/UnReActivateAvatar.h"

#include "engine/avatar/AvatarRoot.h"

namespace Velira {

void UnReActivateAvatar::Undo()
{
    if (root != nullptr)
        root->SetActivated(!activated);
}

void UnReActivateAvatar::Redo()
{
    if (root != nullptr)
        root->SetActivated(activated);
}

} // namespace Velira
