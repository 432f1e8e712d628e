// Stand-ins for the avatar's pose and motion files and its measure refresh, which a project
// names; they load nothing yet.
#include "engine/avatar/Avatar.h"

#include "engine/core/Messages.h"

namespace Velira {

Element* Avatar::LoadPose(const QString& /*path*/, AvatarRoot* /*root*/, int /*option*/, int /*poseType*/,
                          bool /*flag*/)
{
    return nullptr;
}

bool Avatar::LoadMotion(const QString& /*path*/, AvatarRoot* /*root*/)
{
    return false;
}

bool Avatar::LoadBVH(const QString& /*path*/, bool /*transition*/, float /*scale*/, int /*xAxis*/, int /*yAxis*/,
                     int /*zAxis*/, bool /*invertX*/, bool /*invertY*/, bool /*invertZ*/)
{
    // No BVH file can be read yet: the user is told that the motion did not load, as for a file
    // the reader refuses.
    ShowMessage(QStringLiteral("Failed to Load BVH!"));
    return false;
}

void Avatar::UpdateMeasures() {}

void Avatar::UpdateAvatarTapes()
{
    RefreshAvatarTapes();
}

} // namespace Velira
