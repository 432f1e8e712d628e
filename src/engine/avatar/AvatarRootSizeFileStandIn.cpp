// Stand-in until the avatar size records are read: a size file whose header the avatar accepted
// still applies nothing, and the load reports failure.
#include "engine/avatar/AvatarRoot.h"

namespace Velira {

bool AvatarRoot::ReadAvatarSize(FILE* /*stream*/, int /*version*/, bool /*rebuild*/)
{
    return false;
}

} // namespace Velira
