#pragma once

#include "engine/scene/Transformer.h"
#include "engine/core/math/Matrix.h"

namespace Velira {

// 2D placement of a pattern-space object. Only the global transforms that drawing reads are
// declared here; the pattern-shape code derives the real node.
class Transformer2D : public Transformer
{
public:
    // Affine transform to global pattern coordinates (x' = m0 x + m3 y + m6, y' = m1 x + m4 y + m7).
    virtual Matrix3 GetGlobalMatrix() const { return Matrix3::Identity(); }
    // The rigid part of the global transform: rotation and translation, no scale.
    virtual Matrix3 GetGlobalRotationMatrix() const { return Matrix3::Identity(); }
};

} // namespace Velira
