// Stand-in until the avatar size files: their format is not read yet.
#include "engine/avatar/Avatar.h"

namespace Velira {

bool Avatar::LoadAvatarSize(const QString& /*path*/, bool /*apply*/)
{
    return false;
}

} // namespace Velira
