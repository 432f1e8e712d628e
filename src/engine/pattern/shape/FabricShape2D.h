#pragma once

#include "engine/core/math/Vector.h"
#include "engine/pattern/shape/Shape2D.h"
#include "engine/scene/Mesh2D.h"

namespace Velira {

class MatShape;

// A pattern-space shape that carries fabric: its texture placement and the render shape that
// shows it in 3D.
class FabricShape2D : public Shape2D, public Mesh2D
{
public:
    float textureAngle = 0.f; // degrees
    vec2 textureOffset;
    MatShape* matShape = nullptr; // set by the MatShape made for this piece, not owned
};

} // namespace Velira
