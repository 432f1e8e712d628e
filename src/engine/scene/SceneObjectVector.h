#pragma once

#include "engine/core/ElementVector.h"

namespace Velira {

template <typename T>
class SceneObjectVector;

// The list level of scene-object kinds (material shapes, cameras, the scene objects of a 3D node).
// Like every element vector it deletes its members only when it is owning.
template <typename T>
class SceneObjectVector<T*> : public ElementVector<T*>
{
public:
    explicit SceneObjectVector(bool owningElements = false) : ElementVector<T*>(owningElements) {}
    SceneObjectVector(const SceneObjectVector&) = default;
    SceneObjectVector(SceneObjectVector&&) noexcept = default;
    SceneObjectVector& operator=(const SceneObjectVector&) = default;
    SceneObjectVector& operator=(SceneObjectVector&&) noexcept = default;
    ~SceneObjectVector() override = default;
};

} // namespace Velira
