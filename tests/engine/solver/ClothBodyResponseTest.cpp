#include "ClothStepTestSupport.h"
#include "engine/solver/GroundTriangle.h"

#include <gtest/gtest.h>

using namespace Velira;
using namespace ClothStepTestSupport;

namespace ClothBodyResponseTestDetail {

// A 4 x 4 cloth that moved from y = 1 to y = -2 through the ground at y = 0 during the step.
std::unique_ptr<DeforTarvic> FallenCloth(GroundTriangle& ground)
{
    auto cloth = MakeCloth(SolverTestGeometry::GridCloth(4, 4, 10.0f, 1.0f, 3.0f, -35.0f), 2, {&ground});
    for (uint32_t i = 0; i < cloth->vertexCount; ++i) {
        cloth->positions[i].y = -2.0f;
        cloth->velocities[i] = vec3(5.0f, -90.0f, 0.0f);
    }
    return cloth;
}

// A floor that finds its contacts by hand: it keeps what the solver showed it and reports one
// contact of vertex `touching` with its triangle.
class RecordingFloor : public Mesh, public BodyCollider
{
public:
    explicit RecordingFloor(uint32_t touching_) : touching(touching_)
    {
        const vec3 corners[3] = {{-1000.0f, 0.0f, 1000.0f}, {1000.0f, 0.0f, 1000.0f}, {0.0f, 0.0f, -2000.0f}};
        const uint32_t triangle[3] = {0, 1, 2};
        InitFromArrays(3, corners, 1, triangle);
    }

    void CollideCloth(const ClothCollisionInput& cloth, BodyContacts& contacts) override
    {
        seen = cloth;
        ++passes;
        VertexSolidTriangleCollision contact;
        contact.triangle = 0;
        contact.weights[0] = 1.0f;
        contact.time = 0.5f;
        contact.normal = faceNormals[0];
        contact.faceNormalKept = true;
        contact.body = this;
        contacts.vertices[touching].push_back(contact);
    }

    uint32_t touching;
    ClothCollisionInput seen;
    int passes = 0;
};

} // namespace ClothBodyResponseTestDetail

using namespace ClothBodyResponseTestDetail;

TEST(ClothBodyResponseTest, VerticesThroughTheGroundAreSetBackOnItsSurface)
{
    GroundTriangle ground;
    auto cloth = FallenCloth(ground);
    cloth->state.constraintCodes[0] = ConstraintCode::Fixed;
    const vec3 fixedBefore = cloth->positions[0];

    cloth->CollideWithBodies();

    for (uint32_t i = 1; i < cloth->vertexCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(cloth->state.constraintCodes[i], ConstraintCode::Contact);
        EXPECT_EQ(cloth->state.vertexRecords[i].contactBody, &ground);
        EXPECT_TRUE(cloth->state.vertexRecords[i].onBodySurface);
        EXPECT_NEAR(cloth->positions[i].y, cloth->vertexThickness[i], 1e-4f);
        EXPECT_NEAR(cloth->state.contactNormals[i].y, 1.0f, 1e-6f);
        // Only the motion into the ground is taken away.
        EXPECT_NEAR(cloth->velocities[i].y, 0.0f, 1e-4f);
        EXPECT_NEAR(cloth->velocities[i].x, 5.0f, 1e-4f);
    }
    EXPECT_EQ(cloth->positions[0], fixedBefore);
    EXPECT_EQ(cloth->state.constraintCodes[0], ConstraintCode::Fixed);
}

// Without bodies, or with both avatar switches off, no body holds the cloth: the vertices a body
// held, sliding or stuck, are let go where they are, and pinned and line-bound vertices keep their
// constraints. They kept their contacts, so a garment draped before the switches went off stayed
// on the body.
TEST(ClothBodyResponseTest, WithoutBodiesOrWithCollisionOffTheBodiesLetGo)
{
    for (int variant = 0; variant < 2; ++variant) {
        SCOPED_TRACE(variant == 0 ? "no bodies" : "both switches off");
        GroundTriangle ground;
        auto cloth = FallenCloth(ground);
        cloth->CollideWithBodies();
        ASSERT_EQ(cloth->state.constraintCodes[5], ConstraintCode::Contact) << "lying on the ground";
        cloth->state.constraintCodes[7] = ConstraintCode::Stuck;
        cloth->state.constraintCodes[0] = ConstraintCode::Fixed;
        cloth->state.constraintCodes[3] = ConstraintCode::Line;
        if (variant == 0) {
            cloth->colliders.clear();
        } else {
            cloth->parameters.avatarCollisionTriangleVertex = false;
            cloth->parameters.avatarCollisionVertexTriangle = false;
        }
        const std::vector<vec3> before = cloth->positions;
        cloth->CollideWithBodies();
        EXPECT_EQ(cloth->positions, before);
        for (const uint32_t v : {5u, 7u, 6u}) {
            EXPECT_EQ(cloth->state.constraintCodes[v], ConstraintCode::Free) << v;
            EXPECT_EQ(cloth->state.vertexRecords[v].contactBody, nullptr) << v;
        }
        EXPECT_EQ(cloth->state.constraintCodes[0], ConstraintCode::Fixed);
        EXPECT_EQ(cloth->state.constraintCodes[3], ConstraintCode::Line);
        for (uint32_t t = 0; t < cloth->triangleCount; ++t)
            EXPECT_FALSE(cloth->elements.triangleRecords[t].inContact) << t;

        // The controller's detection before a frame lets go the same way.
        cloth->state.constraintCodes[5] = ConstraintCode::Stuck;
        cloth->state.vertexRecords[5].contactBody = &ground;
        cloth->DetectBodyContacts();
        EXPECT_EQ(cloth->state.constraintCodes[5], ConstraintCode::Free);
        EXPECT_EQ(cloth->state.vertexRecords[5].contactBody, nullptr);
    }
}

TEST(ClothBodyResponseTest, BodiesSeeTheClothThroughTheColliderInterfaceOnly)
{
    RecordingFloor floor(5);
    auto plain = FloorTriangle(0.0f); // a body that finds no contacts of its own
    auto cloth = MakeCloth(SolverTestGeometry::GridCloth(4, 4, 10.0f, 1.0f), 1, {plain.get(), &floor});
    cloth->positions[5].y = -2.0f;

    cloth->CollideWithBodies();

    ASSERT_EQ(floor.passes, 1);
    EXPECT_EQ(floor.seen.positions.data(), cloth->positions.data());
    EXPECT_EQ(floor.seen.positions.size(), cloth->vertexCount);
    EXPECT_EQ(floor.seen.previousPositions.data(), cloth->previousPositions.data());
    EXPECT_EQ(floor.seen.vertexBoxes.data(), cloth->bodyVertexBoxes.data());
    EXPECT_EQ(floor.seen.vertexBoxes.size(), cloth->vertexCount);
    EXPECT_EQ(floor.seen.triangleBoxes.data(), cloth->bodyTriangleBoxes.data());
    EXPECT_EQ(floor.seen.triangleBoxes.size(), cloth->triangleCount);
    EXPECT_EQ(floor.seen.activeTriangleCount, cloth->triangleCount);
    EXPECT_TRUE(floor.seen.vertexAgainstSurface);
    EXPECT_FALSE(floor.seen.surfaceVertexAgainstCloth);
    // Its contact is resolved by the solver: vertex 5 is set onto the floor, nothing else moves.
    EXPECT_EQ(cloth->state.constraintCodes[5], ConstraintCode::Contact);
    EXPECT_EQ(cloth->state.vertexRecords[5].contactBody, &floor);
    EXPECT_NEAR(cloth->positions[5].y, cloth->vertexThickness[5], 1e-4f);
    for (uint32_t i = 0; i < cloth->vertexCount; ++i) {
        if (i != 5) {
            EXPECT_EQ(cloth->state.constraintCodes[i], ConstraintCode::Free) << i;
        }
    }
}

TEST(ClothBodyResponseTest, DetectionMarksContactsWithoutMovingAnything)
{
    GroundTriangle ground;
    // Sunk slightly into the ground.
    auto cloth = MakeCloth(SolverTestGeometry::GridCloth(3, 3, 10.0f, -0.2f), 1, {&ground});
    cloth->positions[8].y = 30.0f; // one vertex well clear of it
    cloth->previousPositions[8].y = 30.0f;
    cloth->state.constraintCodes[4] = ConstraintCode::Line; // on a line: left alone
    const std::vector<vec3> before = cloth->positions;

    cloth->DetectBodyContacts();

    EXPECT_EQ(cloth->positions, before);
    EXPECT_EQ(cloth->state.constraintCodes[0], ConstraintCode::Contact);
    EXPECT_EQ(cloth->state.vertexRecords[0].contactBody, &ground);
    EXPECT_EQ(cloth->state.constraintCodes[4], ConstraintCode::Line);
    EXPECT_EQ(cloth->state.constraintCodes[8], ConstraintCode::Free);
    EXPECT_EQ(cloth->state.vertexRecords[8].contactBody, nullptr);
}

TEST(ClothBodyResponseTest, StuckVertexLetsGoWhenItsReportingTriangleLosesTheBodyVertex)
{
    GroundTriangle ground;
    auto cloth = MakeCloth(SolverTestGeometry::GridCloth(3, 3, 10.0f, 20.0f), 1, {&ground});
    // Vertex 4 stuck to body vertex 1 as reported by triangle 0, which reports nothing now.
    DeforTarvicVertex& record = cloth->state.vertexRecords[4];
    cloth->state.constraintCodes[4] = ConstraintCode::Stuck;
    record.contactBody = &ground;
    record.onBodySurface = false;
    record.contactIndex = 1;
    record.contactAux = 0;
    // Vertex 3 the same, but its triangle now reports another body vertex.
    cloth->state.constraintCodes[3] = ConstraintCode::Stuck;
    cloth->state.vertexRecords[3] = record;
    cloth->state.vertexRecords[3].contactAux = 1;
    ground.collisionEnabled = false;
    cloth->bodyContacts.triangles[1].clear();
    TriangleSolidVertexCollision other;
    other.vertex = 2;
    other.body = &ground;
    other.time = 0.0f;
    cloth->bodyContacts.triangles[1].push_back(other);

    cloth->ApplyBodyContacts();

    EXPECT_EQ(cloth->state.constraintCodes[4], ConstraintCode::Free);
    EXPECT_EQ(cloth->state.constraintCodes[3], ConstraintCode::Contact);
}

namespace ClothBodyResponseTestDetail {

// A crumpled 12 x 12 cloth falling through the ground, every triangle reporting a ground vertex
// caught during the step, on `threads` threads that each take a share however small the cloth.
std::unique_ptr<DeforTarvic> CaughtByBodyVertices(GroundTriangle& ground, int threads)
{
    auto cloth = MakeCloth(SolverTestGeometry::GridCloth(12, 12, 10.0f, 20.0f, -60.0f, -60.0f), threads, {&ground});
    cloth->threadsByWork = false;
    ground.collisionEnabled = false;
    for (uint32_t i = 0; i < cloth->vertexCount; ++i) {
        cloth->previousPositions[i] = cloth->positions[i];
        cloth->positions[i].y = -2.0f - static_cast<float>((7 * i) % 5);
    }
    for (uint32_t t = 0; t < cloth->triangleCount; ++t) {
        TriangleSolidVertexCollision contact;
        contact.vertex = t % 3;
        contact.weights[0] = contact.weights[1] = contact.weights[2] = 1.0f / 3.0f;
        contact.time = 0.2f + 0.15f * static_cast<float>(t % 5);
        contact.body = &ground;
        cloth->bodyContacts.triangles[t].assign(1, contact);
    }
    return cloth;
}

} // namespace ClothBodyResponseTestDetail

TEST(ClothBodyResponseTest, VerticesCaughtByBodyVerticesTurnToTheirTrianglesAsInVertexOrder)
{
    GroundTriangle ground;
    auto single = CaughtByBodyVertices(ground, 1);
    const std::vector<vec3> before = single->positions;
    single->ApplyBodyContacts();

    // Every vertex is caught anew; its normal is that of the reporting triangle at the contact's
    // time, with the corners before it in vertex order already moved and the others not yet,
    // turned to the side of the body vertex.
    for (uint32_t v = 0; v < single->vertexCount; ++v) {
        SCOPED_TRACE(v);
        const DeforTarvicVertex& record = single->state.vertexRecords[v];
        ASSERT_EQ(single->state.constraintCodes[v], ConstraintCode::Contact);
        ASSERT_EQ(record.contactBody, &ground);
        ASSERT_FALSE(record.onBodySurface);
        const uint32_t triangle = record.contactAux;
        const float t = single->bodyContacts.triangles[triangle].front().time;
        vec3 X[3];
        for (int k = 0; k < 3; ++k) {
            const uint32_t u = single->triangleIndices[3 * triangle + k];
            X[k] = single->previousPositions[u] * (1.0f - t) + (u < v ? single->positions[u] : before[u]) * t;
        }
        vec3 expected = Cross(X[1] - X[0], X[2] - X[0]);
        Normalize3(expected);
        if (Dot(expected, ground.vertexNormals[static_cast<size_t>(record.contactIndex)]) < 0.0f)
            expected = -expected;
        const vec3& n = single->state.contactNormals[v];
        EXPECT_NEAR(n.x, expected.x, 1e-6f);
        EXPECT_NEAR(n.y, expected.y, 1e-6f);
        EXPECT_NEAR(n.z, expected.z, 1e-6f);
    }

    // The same to the bit on several threads.
    for (int threads : {2, 3, 4}) {
        SCOPED_TRACE(threads);
        auto several = CaughtByBodyVertices(ground, threads);
        several->ApplyBodyContacts();
        for (uint32_t v = 0; v < single->vertexCount; ++v) {
            SCOPED_TRACE(v);
            EXPECT_EQ(several->positions[v], single->positions[v]);
            EXPECT_EQ(several->velocities[v], single->velocities[v]);
            EXPECT_EQ(several->state.contactNormals[v], single->state.contactNormals[v]);
            EXPECT_EQ(several->state.vertexRecords[v].localNormal, single->state.vertexRecords[v].localNormal);
            EXPECT_EQ(several->state.vertexRecords[v].localOffset, single->state.vertexRecords[v].localOffset);
        }
    }
}
