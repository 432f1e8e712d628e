/*
 * Goes through the material shapes once, skipping those already deformed or not hung from a
 * Transformer3D, and hands each new skin to its node and the library.
 */
#include "engine/project/RigidSkins.h"

#include "engine/avatar/SkinController.h"
#include "engine/library/Library.h"
#include "engine/scene/Transformer3D.h"
#include "engine/scene/shape/MatShape.h"
#include "engine/scene/shape/Shape.h"

#include <algorithm>
#include <memory>

namespace Velira {

std::vector<SkinController*> AddRigidSkins(Transformer3D& root, const std::vector<MatShape*>& shapes,
                                           bool optimizeFirst)
{
    std::vector<SkinController*> skins;
    root.CollectControllers(skins);
    std::vector<SkinController*> made;
    for (MatShape* shape : shapes) {
        const auto deforms = [shape](const SkinController* skin) { return skin->renderShape == shape->shape; };
        auto* node = dynamic_cast<Transformer3D*>(shape->parent);
        if (shape->shape == nullptr || node == nullptr || std::any_of(skins.begin(), skins.end(), deforms))
            continue;
        if (optimizeFirst)
            shape->shape->OptimizeGeometry(true);
        auto skin = std::make_unique<SkinController>();
        skin->SetupRigidSkin(shape, true);
        // A skin that did not get ready is deleted here, before the node or the library knows of
        // it.
        if (!skin->skinReady)
            continue;
        SkinController* kept = skin.release();
        node->AddController(kept);
        Library::AddController(kept);
        // Listed at once, so a later material shape with the same shape counts as deformed and
        // gets no second skin.
        skins.push_back(kept);
        made.push_back(kept);
    }
    return made;
}

} // namespace Velira
