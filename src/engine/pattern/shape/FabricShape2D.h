#pragma once

#include "engine/core/math/Matrix.h"
#include "engine/core/math/Vector.h"
#include "engine/pattern/shape/Shape2D.h"
#include "engine/scene/Mesh2D.h"

namespace Velira {

class MatShape;

// A pattern-space shape that carries fabric: its texture placement, its grain frame and the render
// shape that shows it in 3D.
class FabricShape2D : public Shape2D, public Mesh2D
{
public:
    // The frame of the fabric's grain and texture.
    virtual Matrix3 GetGrainMatrix() const { return grainMatrix; }
    virtual quint32 GetTriangleCount() const { return triangleCount; }

    float textureAngle = 0.f; // degrees
    vec2 textureOffset;
    Matrix3 grainMatrix;
    MatShape* matShape = nullptr; // set by the MatShape made for this piece, not owned
};

} // namespace Velira
