#pragma once

#include "engine/core/ElementType.h"
#include "engine/scene/Transformer3D.h"

namespace Velira {

// A joint of an avatar skeleton. Its marker is drawn with the marker shape every scene node shares
// (Transformer3D::markerDisplayList and markerQuadric).
class Joint : public Transformer3D
{
public:
    Joint() { type = ElementType::Joint; }
};

} // namespace Velira
