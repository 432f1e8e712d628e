#pragma once

#include "engine/cloth/Controller.h"
#include "engine/core/ElementType.h"

namespace Velira {

// The avatar's skinned body controller. It recomputes the skinned mesh when its skeleton moved
// (Transformer3D::SubtreeNeedsUpdate) and then clears the skeleton's changed flags.
class SkinController : public Controller
{
public:
    SkinController() { type = ElementType::SkinController; }
};

} // namespace Velira
