// Stand-in until Size fitting, size requests and size morph: the frame step of a size morph that the
// 3D view's tick calls, without changing the body, until that part replaces this file.

#include "engine/avatar/AvatarRoot.h"

namespace Velira {

bool AvatarRoot::StepSizeMorph(float frames)
{
    sizeMorphProgress += frames > 0.f ? 1.f / frames : 1.f;
    return sizeMorphProgress < 1.f;
}

} // namespace Velira
