/*
 * Takes the viewing direction from the current camera's inverted view matrix.
 */
#include "engine/pattern/line/ViewerOffset.h"

#include "engine/core/math/Matrix.h"
#include "engine/pattern/shape/IPatternHost.h"
#include "engine/scene/camera/Camera.h"

namespace Velira {

vec3 GetViewerOffset()
{
    const Camera* camera = IPatternHost::Get().GetCurrentCamera();
    if (camera == nullptr)
        return {};
    const Matrix4 placement = Matrix4RigidInverse(camera->GetViewMatrix());
    const vec3 back(placement[8], placement[9], placement[10]);
    // Normalizing a vector of almost no length would give meaningless components, so a fixed unit
    // direction is returned instead.
    if (Length(back) < 1e-5f)
        return {-1.f, 0.f, 0.f};
    return Normalized3(back);
}

} // namespace Velira
