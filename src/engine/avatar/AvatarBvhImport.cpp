// Stand-in until BVH motions can be read and converted into joint motion: every BVH file is
// refused the way a file the reader cannot read is.
#include "engine/avatar/Avatar.h"

#include "engine/core/Messages.h"

namespace Velira {

bool Avatar::LoadBVH(const QString& /*path*/, bool /*transition*/, float /*scale*/, int /*xAxis*/, int /*yAxis*/,
                     int /*zAxis*/, bool /*invertX*/, bool /*invertY*/, bool /*invertZ*/)
{
    if (avatarNode == nullptr)
        return false;
    ShowMessage(QStringLiteral("Failed to Load BVH!"));
    return false;
}

} // namespace Velira
