#pragma once

#include "engine/core/math/Vector.h"

#include <cassert>
#include <cstdint>

namespace Velira {

class Mesh;

// Per-vertex contact data of the cloth solver.
struct DeforTarvicVertex
{
    Mesh* contactBody = nullptr; // not owned; null when the vertex is free
    bool onBodySurface = false;  // true: on body triangle contactIndex; false: on body vertex frame
    int32_t contactIndex = 0;
    uint32_t contactAux = 0;
    vec3 localOffset;
    vec3 localNormal;
    float earliestCollisionTime = 0.0f;
};

// A fabric's physical values as the solver's triangles carry them.
struct PhysicalProperty
{
    int32_t physicalKind = 0; // the fabric's kind; the solver does not read it
    float density = 3e-4f;    // g/mm^2
    float stretchWeft = 1e5f;
    float stretchWarp = 1e5f;
    float shear = 1e4f;
    float bendingWeft = 2e3f;
    float bendingWarp = 2e3f;
    float bucklingRatioWeft = 0.8f; // always below 1
    float bucklingRatioWarp = 0.8f;
    float internalDamping = 1e-4f;
    float friction = 0.03f;
    float bucklingStiffnessWeft = 0.8f;
    float bucklingStiffnessWarp = 0.8f;
};

// A pattern's own values as the solver's triangles carry them.
struct DynamicsProperties
{
    float shrinkageWeft = 1.0f; // rest-length factors, 1 = 100 %
    float shrinkageWarp = 1.0f;
    int32_t layerCode = 0; // kept from old saved states; the step does not read it
    float pressure = 0.0f;
};

// Per-triangle material and rest data.
struct DeforTarvicTriangle : PhysicalProperty, DynamicsProperties
{
    uint32_t edgeSprings[3] = {0, 0, 0}; // static spring of each edge slot of the triangle
    float restArea = 0.0f;               // 0 for a degenerate triangle
    // Inverse of the 2x2 matrix whose columns are the grain-aligned rest edges 0->1 and 0->2,
    // column by column.
    float restFrame[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    bool inContact = false;
    uint32_t massFactor = 1;
};

// A bending element over two triangles that share an edge. Its hinge runs the way triangle A is
// wound: in A's winding the tip of A is followed by hingeB and then by hingeA. The bending force
// only points the right way with that order, so build wings with FromTable or AcrossEdge.
struct BendingWing
{
    // The wing as the set-up's table lists it: opposite vertex A, opposite vertex B, edge vertex 2,
    // edge vertex 1, triangle A, triangle B and flipped (triangle B runs along the shared edge the
    // same way as triangle A). In triangle A's winding edge vertex 1 follows opposite vertex A and
    // edge vertex 2 follows edge vertex 1.
    static BendingWing FromTable(uint32_t oppositeA, uint32_t oppositeB, uint32_t edgeVertex2, uint32_t edgeVertex1,
                                 uint32_t triangleA, uint32_t triangleB, bool flipped)
    {
        BendingWing wing;
        wing.tipA = oppositeA;
        wing.tipB = oppositeB;
        wing.hingeA = edgeVertex2;
        wing.hingeB = edgeVertex1;
        wing.triangleA = triangleA;
        wing.triangleB = triangleB;
        wing.flipped = flipped;
        return wing;
    }

    // The wing over the edge that triangles A and B share, from their corners in winding order and
    // the corner of each off that edge: the edge vertices and the flip are read from the windings.
    static BendingWing AcrossEdge(uint32_t triangleA, const uint32_t* cornersA, uint32_t oppositeA, uint32_t triangleB,
                                  const uint32_t* cornersB, uint32_t oppositeB)
    {
        const uint32_t edgeVertex1 = CornerAfter(cornersA, oppositeA);
        const uint32_t edgeVertex2 = CornerAfter(cornersA, edgeVertex1);
        const bool flipped = CornerAfter(cornersB, oppositeB) != edgeVertex2;
        return FromTable(oppositeA, oppositeB, edgeVertex2, edgeVertex1, triangleA, triangleB, flipped);
    }

    float restFold = 0.0f; // signed sine of half the rest fold angle
    float bendScale = 1.0f;
    float warpRatio = 1.0f; // share of the warp direction in the hinge direction
    uint32_t tipA = 0;
    uint32_t tipB = 0;
    uint32_t hingeA = 0;
    uint32_t hingeB = 0;
    uint32_t triangleA = 0;
    uint32_t triangleB = 0;
    // (tipA,hingeA), (tipA,hingeB), (hingeB,hingeA) of triangle A; (tipB,hingeA), (tipB,hingeB) of B.
    uint32_t edgeSprings[5] = {0, 0, 0, 0, 0};
    uint32_t tipSpring = 0;
    float coefficients[13] = {};
    bool flipped = false; // triangle B runs the other way round

private:
    // The corner that follows `corner` in a triangle's winding.
    static uint32_t CornerAfter(const uint32_t* corners, uint32_t corner)
    {
        assert(corners[0] == corner || corners[1] == corner || corners[2] == corner);
        return corners[0] == corner ? corners[1] : corners[1] == corner ? corners[2] : corners[0];
    }
};

} // namespace Velira
