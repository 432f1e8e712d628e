// Stand-ins until the joint-motion records of the motion file are read and BVH joints are turned
// into channels: every motion record reads as damaged, so a motion load reports that it found no
// motion, and a BVH motion spans its frames without moving any joint.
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

bool ArticulatedBodyAnimation::ReadMotion(std::FILE* /*stream*/, int /*version*/,
                                          const std::map<QString, Transformer3D*>& /*nodeMap*/)
{
    return false;
}

} // namespace Velira
