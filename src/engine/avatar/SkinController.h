#pragma once

#include "engine/core/ElementType.h"
#include "engine/scene/Controller.h"

namespace Velira {

// The avatar's skinned body controller. It recomputes the skinned mesh when its skeleton moved
// (Transformer3D::SubtreeNeedsUpdate) and then clears the skeleton's changed flags.
class SkinController : public Controller
{
public:
    SkinController() { type = ElementType::SkinController; }
};

} // namespace Velira
