/*
 * Detaching is asked of the parent node; a parent that is no Transformer3D, or null, leaves
 * everything unchanged.
 */
#include "engine/scene/Controller.h"

#include "engine/scene/Transformer3D.h"

namespace Velira {

void Controller::DetachFromParent()
{
    if (auto* node = dynamic_cast<Transformer3D*>(parent))
        node->RemoveController(this);
}

} // namespace Velira
