/*
 * Checks how PrepareConstrainedVertices sets up the start of a step for free, body-held,
 * path-bound and fixed vertices. Each test builds a small flat cloth over one large floor
 * triangle, writes constraint codes, contact records or path pairs straight into the solver's
 * state, makes that one call and reads back positions, step displacements and contact normals.
 * Contacts and path points are stored as weights on the floor triangle, so expected places follow
 * from the floor's corners at the time of the call.
 */
#include "ClothStepTestSupport.h"

#include <gtest/gtest.h>

using namespace Velira;
using namespace ClothStepTestSupport;

namespace ClothConstraintTestDetail {

// Weights of the point (x, ·, z) on the floor triangle of FloorTriangle.
SurfacePathPoint FloorPoint(float x, float z)
{
    // Corners (-1000, 1000), (1000, 1000), (0, -2000) in (x, z).
    const float w2 = (1000.0f - z) / 3000.0f;
    // Solves x = -1000 w0 + 1000 w1 with w0 = 1 - w1 - w2, so w2 has to come first. For (10, 10):
    // w2 = 0.33, w1 = (1010 - 330) / 2000 = 0.34, w0 = 0.33.
    const float w1 = (x + 1000.0f - 1000.0f * w2) / 2000.0f;
    SurfacePathPoint point;
    point.collider = 0;
    point.triangle = 0;
    point.weights[0] = 1.0f - w1 - w2;
    point.weights[1] = w1;
    point.weights[2] = w2;
    return point;
}

void ExpectNear(const vec3& a, const vec3& b, float tolerance)
{
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

} // namespace ClothConstraintTestDetail

using namespace ClothConstraintTestDetail;

TEST(ClothConstraintTest, FreeVerticesStartFromThePredictorAndHeldOnesFollowTheirBody)
{
    auto floor = FloorTriangle(0.0f);
    auto cloth = MakeCloth(SolverTestGeometry::GridCloth(3, 3, 10.0f, 1.5f), 2, {floor.get()});
    cloth->parameters.timeStep = 1.0f / 30.0f;
    cloth->velocities[0] = vec3(30.0f, 0.0f, 0.0f);
    cloth->state.previousDisplacement[0] = vec3(3.0f, 0.0f, 0.0f);

    // Vertex 4 sits on the floor; vertex 5 is constrained but held by nothing.
    const uint32_t held = 4, loose = 5;
    cloth->state.constraintCodes[held] = ConstraintCode::Contact;
    DeforTarvicVertex& record = cloth->state.vertexRecords[held];
    record.contactBody = floor.get();
    record.onBodySurface = true;
    record.contactIndex = 0;
    const SurfacePathPoint at = FloorPoint(10.0f, 10.0f);
    VertexSolidTriangleCollision contact;
    contact.triangle = 0;
    std::copy(at.weights, at.weights + 3, contact.weights);
    contact.body = floor.get();
    cloth->bodyContacts.vertices[held].assign(1, contact);
    // No path is paired with this vertex and it has no contact, so the code alone must not move
    // it.
    cloth->state.constraintCodes[loose] = ConstraintCode::Line;

    // The body rises by 2 mm before the step.
    for (vec3& p : floor->positions)
        p.y += 2.0f;

    cloth->PrepareConstrainedVertices();

    // Velocity alone would give 30 / 30 = 1 and the last displacement was 3; the expected start
    // lies a third of the way from the first to the second.
    EXPECT_NEAR(cloth->workspace.stepDisplacement[0].x, 1.6666666f, 1e-5f);
    EXPECT_EQ(cloth->workspace.stepDisplacement[0].y, 0.0f);
    const float thickness = cloth->vertexThickness[held];
    // The 2 in y shows that the contact's weights are applied to the floor's corners as they are
    // now, not as they were when the contact was recorded.
    ExpectNear(cloth->positions[held], vec3(10.0f, 2.0f + thickness, 10.0f), 1e-3f);
    ExpectNear(cloth->workspace.stepDisplacement[held], cloth->positions[held] - cloth->previousPositions[held], 1e-6f);
    ExpectNear(cloth->state.contactNormals[held], vec3(0.0f, 1.0f, 0.0f), 1e-6f);
    EXPECT_EQ(cloth->positions[loose], cloth->previousPositions[loose]);
    EXPECT_EQ(cloth->workspace.stepDisplacement[loose], vec3());
}

TEST(ClothConstraintTest, PathBoundVerticesSnapOntoThePathAndMoveOnlyAlongIt)
{
    // One path shape with a start position, the place it must snap to and the unit direction it
    // may still move in.
    struct Case
    {
        const char* name;
        std::vector<vec3> path; // (x, z) on the floor in .x and .z
        vec3 start;
        vec3 expected; // before the thickness lift
        vec3 direction;
    };
    const std::vector<vec3> open = {{100, 0, 100}, {200, 0, 100}, {300, 0, 100}};
    const std::vector<vec3> bent = {{100, 0, 100}, {200, 0, 100}, {200, 0, 200}, {300, 0, 200}};
    const std::vector<vec3> loop = {{0, 0, 0}, {100, 0, 0}, {100, 0, 100}, {0, 0, 100}, {0, 0, 0}};
    // Open paths run on past their ends, and before the first point the direction points away from
    // the path, hence -1. In the bent case the middle segment is 30 away and the last one 50, so
    // the middle wins. The loop repeats its first point to close; there (130, 120) stops at the
    // corner (100, 100) instead of running on to z = 120.
    const Case cases[] = {
        {"beyond the last point: the extension of the last segment", open, {400, 5, 130}, {400, 0, 100}, {1, 0, 0}},
        {"before the first point: the extension of the first segment", open, {20, 5, 90}, {20, 0, 100}, {-1, 0, 0}},
        {"nearest inner segment", bent, {230, 5, 150}, {200, 0, 150}, {0, 0, 1}},
        {"closed path: clamped at a corner", loop, {130, 5, 120}, {100, 0, 100}, {0, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto floor = FloorTriangle(0.0f);
        auto cloth = MakeCloth(SolverTestGeometry::GridCloth(2, 2, 10.0f, 0.0f), 1, {floor.get()});
        cloth->parameters.timeStep = 1.0f / 30.0f;
        SurfacePath path;
        for (const vec3& p : c.path)
            path.push_back(FloorPoint(p.x, p.z));
        cloth->elements.surfacePaths = {path};
        cloth->elements.linePinPairs = {LinePinPair(3, 0)};
        cloth->positions[3] = c.start;
        cloth->velocities[3] = vec3(3.0f, 4.0f, 5.0f);
        cloth->state.previousDisplacement[3] = vec3(1.0f, 1.0f, 1.0f);

        cloth->PrepareConstrainedVertices();

        const float lift = cloth->vertexThickness[3];
        ExpectNear(cloth->positions[3], c.expected + vec3(0.0f, lift, 0.0f), 1e-3f);
        // For a path-bound vertex this field holds the direction along the path, not a surface
        // normal.
        ExpectNear(cloth->state.contactNormals[3], c.direction, 1e-5f);
        EXPECT_EQ(cloth->state.constraintCodes[3], ConstraintCode::Line);
        // The start was written to positions only, so the jump onto the path counts as part of the
        // step's displacement.
        ExpectNear(cloth->workspace.stepDisplacement[3], cloth->positions[3] - cloth->previousPositions[3], 1e-5f);
        const vec3 across = cloth->velocities[3] - c.direction * Dot(cloth->velocities[3], c.direction);
        EXPECT_NEAR(Length(across), 0.0f, 1e-5f);
        // Projecting (1, 1, 1) keeps its share along the path: 1 for +x or +z, -1 for -x. The
        // directions are flat, so y adds nothing.
        EXPECT_NEAR(Dot(cloth->state.previousDisplacement[3], c.direction), 1.0f * (c.direction.x + c.direction.z),
                    1e-5f);
    }
}

TEST(ClothConstraintTest, FixedVerticesIgnoreTheirPath)
{
    auto floor = FloorTriangle(0.0f);
    auto cloth = MakeCloth(SolverTestGeometry::GridCloth(2, 2, 10.0f, 0.0f), 1, {floor.get()});
    cloth->elements.surfacePaths = {{FloorPoint(100, 100), FloorPoint(200, 100)}};
    cloth->elements.linePinPairs = {LinePinPair(2, 0)};
    // The pair and its path are both in place, so only this code, set before the call, keeps the
    // vertex from snapping.
    cloth->state.constraintCodes[2] = ConstraintCode::Fixed;
    const vec3 before = cloth->positions[2];
    cloth->PrepareConstrainedVertices();
    EXPECT_EQ(cloth->positions[2], before);
    EXPECT_EQ(cloth->state.constraintCodes[2], ConstraintCode::Fixed);
}
