#pragma once

#include "engine/core/math/Vector.h"

#include <cstdint>

namespace Velira {

class Mesh;

// One contact of a cloth vertex with a triangle.
struct VertexTriangleCollision
{
    std::int32_t triangle = 0;
    float weights[3] = {0.0f, 0.0f, 0.0f}; // of the contact point on the triangle
    float time = 1.00001f;                 // fraction of the step; above 1 means no contact
    vec3 normal;                           // the triangle's face normal
    bool ignore = false;
    bool faceNormalKept = false;
};

// A contact with a solid body's triangle: the record kept in each cloth vertex's contact list.
struct VertexSolidTriangleCollision : VertexTriangleCollision
{
    Mesh* body = nullptr; // not owned
};

} // namespace Velira
