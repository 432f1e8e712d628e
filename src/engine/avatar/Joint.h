#pragma once

#include "engine/core/ElementType.h"
#include "engine/scene/Transformer3D.h"

struct GLUquadric;

namespace Velira {

// A joint of an avatar skeleton. The skeleton's marker resources are shared by all joints and by
// the avatar root's marker; the avatar code creates them once a GL context exists.
class Joint : public Transformer3D
{
public:
    Joint() { type = ElementType::Joint; }

    // Display list of the joint marker, 0 while it is not built.
    static inline unsigned int markerDisplayList = 0;
    // Quadric the marker sphere is drawn with when there is no display list.
    static inline GLUquadric* markerQuadric = nullptr;
};

} // namespace Velira
