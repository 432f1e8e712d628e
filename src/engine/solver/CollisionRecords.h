#pragma once

#include "engine/core/math/Vector.h"

#include <cstdint>
#include <vector>

namespace Velira {

class Mesh;

// A time of impact is a fraction of the step; this value means "no collision".
inline constexpr float kNoCollisionTime = 1.00001f;

// What the search of a collision body reads of one cloth vertex or triangle: its box over the
// step, grown by its thickness and a margin, its thickness and, for a triangle, the corners it
// owns (bit k for corner k: each vertex is reported by the one triangle that owns it).
struct BodySearchBox
{
    vec3 lo;
    vec3 hi;
    float thickness = 0.0f;
    uint8_t ownedCorners = 0;
};

// The earliest contact of a vertex with a triangle, kept in the triangle.
struct TriangleVertexCollision
{
    uint32_t vertex = 0;
    float weights[3] = {0.0f, 0.0f, 0.0f};
    float time = kNoCollisionTime;
    vec3 normal;
};

// A contact of a cloth triangle with a vertex of a collision body.
struct TriangleSolidVertexCollision : TriangleVertexCollision
{
    Mesh* body = nullptr; // not owned
};

// The earliest contact of an edge with another edge, kept in the first edge.
struct EdgeEdgeCollision
{
    uint32_t edge = 0;                  // the other edge
    float parameters[2] = {0.0f, 0.0f}; // along this edge and along the other, from the lower-index vertex
    float time = kNoCollisionTime;
    vec3 normal;
    uint8_t ignore = 0;
};

// A vertex within the collision thickness of a triangle.
struct VertexTriangleProximity
{
    uint32_t triangle = 0;
    float weights[3] = {0.0f, 0.0f, 0.0f}; // nearest point on the triangle
    float distance = 0.0f;                 // not negative
    float thicknessSum = 0.0f;
    vec3 normal; // unit, from the triangle toward the vertex
    uint8_t inRegion = 0;
    uint8_t active = 1;
};

// An edge within the collision thickness of another edge, kept in the list of the first.
struct EdgeEdgeProximity
{
    uint32_t edge = 0;                  // the other edge
    float parameters[2] = {0.0f, 0.0f}; // along this edge, along the other
    vec3 direction;                     // unit, from the other edge's closest point toward this one's
    float distance = 0.0f;
    float thicknessSum = 0.0f;
    uint8_t inRegion = 0;
    uint8_t active = 1;
};

// An edge piercing a triangle.
struct TriangleEdgeIntersection
{
    uint32_t edge = 0;
    float weights[3] = {0.0f, 0.0f, 0.0f};
    float edgeParameter = 0.0f; // 0..1 from the edge's lower-index vertex
    vec3 direction;
    float weight = 0.0f;
    uint8_t visited = 0;
};

// One step of an intersection path: an entry of a triangle's intersection list.
struct Intersection
{
    uint32_t triangle = 0;
    uint32_t index = 0;
};

class IntersectionPath : public std::vector<Intersection>
{
public:
    int endTypes[2] = {0, 0};
    uint32_t sharedVertexCount = 0;
    int sharedVertices[3] = {0, 0, 0};
    bool unresolvable = false; // pressed between bodies from opposite sides: left alone
};

} // namespace Velira
