// Stand-in until the joint-motion records of the motion file are read: every record reads as
// damaged, so a motion load reports that it found no motion.
#include "engine/avatar/animation/ArticulatedBodyAnimation.h"

namespace Velira {

bool ArticulatedBodyAnimation::ReadMotion(std::FILE* /*stream*/, int /*version*/,
                                          const std::map<QString, Transformer3D*>& /*nodeMap*/)
{
    return false;
}

} // namespace Velira
