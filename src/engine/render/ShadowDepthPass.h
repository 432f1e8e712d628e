#pragma once

#include "engine/core/math/Vector.h"

#include <functional>

namespace Velira {

class Image;
class Light;

// The depth pass of the shadow map, into the framebuffer bound now: the depth buffer of the map's
// size (depthImage's; nothing when it has none) is cleared and written as the shadow light sees the
// scene, from the light's translation away from centre towards centre, through an orthographic box
// 3000 wide and high and 2000 to 7000 deep (scene units). Colour writes, lighting and culling are
// off, fragments of alpha 0.1 or less are dropped and the depth is offset a little so that lit
// surfaces do not shadow themselves. drawCasters draws the ground and the casters; every state
// and matrix the pass changes is put back afterwards, except colour writes, which it leaves on.
//
// GUI thread, with the OpenGL context current.
void DrawShadowDepthPass(const Image* depthImage, const Light& light, const vec3& centre,
                         const std::function<void()>& drawCasters);

} // namespace Velira
