#pragma once

#include "engine/core/math/Vector.h"
#include "engine/solver/CollisionRecords.h"
#include "engine/solver/ConstraintCode.h"
#include "engine/solver/DeforTarvicRecords.h"
#include "engine/solver/VertexTriangleCollision.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Velira {

class SolverTeam;

// The contacts of the cloth with the collision bodies, found afresh by every collision pass. In
// every list the first record is the earliest contact.
struct BodyContacts
{
    std::vector<std::vector<VertexSolidTriangleCollision>> vertices;  // per cloth vertex, with body triangles
    std::vector<std::vector<TriangleSolidVertexCollision>> triangles; // per cloth triangle, with body vertices

    // One empty list per vertex and per triangle.
    void Resize(uint32_t vertexCount, uint32_t triangleCount)
    {
        vertices.assign(vertexCount, {});
        triangles.assign(triangleCount, {});
    }
};

// What a collision body is shown of the cloth in one pass. The spans are the cloth's own arrays,
// read only; the vertex spans have one entry per cloth vertex, the triangle spans one per cloth
// triangle, of which the first activeTriangleCount are simulated.
struct ClothCollisionInput
{
    std::span<const vec3> positions;
    std::span<const vec3> previousPositions;    // at the start of the step
    std::span<const BodySearchBox> vertexBoxes; // swept box and collision thickness
    std::span<const ConstraintCode> constraintCodes;
    std::span<const DeforTarvicVertex> attachments; // the body a vertex rests on, if any

    std::span<const uint32_t> triangleIndices;            // three per triangle
    std::span<const BodySearchBox> triangleBoxes;         // swept box, thickness and the corners each owns
    std::span<const DeforTarvicTriangle> triangleRecords; // whether a triangle touched a body last pass
    uint32_t activeTriangleCount = 0;

    bool vertexAgainstSurface = true;       // cloth vertices against the body's triangles
    bool surfaceVertexAgainstCloth = false; // the body's vertices against cloth triangles
    bool alwaysNear = false;                // treat every cloth vertex as already near the body
    int threadCount = 0;                    // threads the body may use for the pass; 0: its own
    SolverTeam* team = nullptr;             // the threads of the pass; none: the body's own
};

// A collision body that finds its own contacts with the cloth: the solver hands it the cloth's
// motion and collects the contacts; resolving them is the solver's work. A body in the solver's
// collider list that does not implement it takes part in tacks and attachments only.
class BodyCollider
{
public:
    virtual ~BodyCollider() = default;

    // Appends this body's contacts with the cloth to `contacts`, whose lists match the input's
    // vertices and triangles; nothing else of the cloth is touched.
    virtual void CollideCloth(const ClothCollisionInput& cloth, BodyContacts& contacts) = 0;
};

} // namespace Velira
