/*
 * Provides empty draw passes for derived kinds to override, and removal from a 3D parent.
 */
#include "engine/scene/SceneObject.h"

#include "engine/scene/Transformer3D.h"

namespace Velira {

void SceneObject::CollectRenderData(RenderItemLists*) {}

void SceneObject::DrawByType(int, glShader*) {}

void SceneObject::Draw(bool, const Matrix4&, bool) {}

void SceneObject::DrawAlternate(int, bool) {}

void SceneObject::DetachFromParent()
{
    // The cast yields null for a missing parent too, so detaching twice is harmless.
    if (auto* node = dynamic_cast<Transformer3D*>(parent))
        node->RemoveSceneObject(this);
}

} // namespace Velira
