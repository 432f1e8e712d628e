#pragma once

#include "engine/scene/SceneObjectVector.h"

namespace Velira {

template <typename T>
class TransformerVector;

// The list level of scene-tree node kinds (pattern lists, shape lists, editor lists).
template <typename T>
class TransformerVector<T*> : public SceneObjectVector<T*>
{
public:
    explicit TransformerVector(bool owningElements = false) : SceneObjectVector<T*>(owningElements) {}
    TransformerVector(const TransformerVector&) = default;
    TransformerVector(TransformerVector&&) noexcept = default;
    TransformerVector& operator=(const TransformerVector&) = default;
    TransformerVector& operator=(TransformerVector&&) noexcept = default;
    ~TransformerVector() override = default;
};

} // namespace Velira
