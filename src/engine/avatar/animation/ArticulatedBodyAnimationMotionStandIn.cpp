// Stand-in until BVH joints are turned into channels: a BVH motion spans its frames without moving
// any joint.
#include "engine/avatar/animation/ArticulatedBodyAnimation.h"

#include "engine/scene/BvhMotion.h"

namespace Velira {

ArticulatedBodyAnimation::ArticulatedBodyAnimation(const QString& animationName, const BvhMotion& motion,
                                                   float /*scale*/, int /*xAxis*/, int /*yAxis*/, int /*zAxis*/,
                                                   bool /*flipX*/, bool /*flipY*/, bool /*flipZ*/,
                                                   const std::map<QString, Transformer3D*>& /*nodes*/)
{
    name = animationName;
    startTime = 0.0f;
    endTime = static_cast<float>(static_cast<double>(motion.frameCount) * motion.frameTime);
}

} // namespace Velira
