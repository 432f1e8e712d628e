/*
 * Checks how the ground, one small upward triangle that acts as an endless horizontal plane, turns
 * the motion of cloth vertices into contacts. Most tests give a GroundCloth pairs of previous and
 * current positions, change its codes or attachments if needed, run a collision pass and read the
 * contact list of each vertex. Two tests call CollideVertex on a list of their own, to reach the
 * time and ordering rules directly. Contact times are fractions of the step: 0 is the previous
 * position, 1 the current one.
 */
#include "engine/solver/GroundTriangle.h"

#include <gtest/gtest.h>

using namespace Velira;

namespace ground_test {

// What the ground is shown of a cloth: free vertices, each moving from its previous to its
// current position, and the contact lists it fills.
struct GroundCloth
{
    // Each pair is (previous, current). Every vertex starts out Free and with a default
    // attachment, so a test changes only the entries it is about, after construction and before
    // CollideWith.
    explicit GroundCloth(const std::vector<std::pair<vec3, vec3>>& moves, float thickness = 0.f)
    {
        for (const auto& [previous, current] : moves) {
            positions.push_back(current);
            previousPositions.push_back(previous);
        }
        boxes.resize(moves.size());
        for (BodySearchBox& box : boxes)
            box.thickness = thickness;
        constraintCodes.assign(moves.size(), ConstraintCode::Free);
        attachments.resize(moves.size());
        contacts.Resize(static_cast<std::uint32_t>(moves.size()), 0);
    }
    // The input is put together anew on each call, so codes and attachments edited between two
    // calls take effect in the second. alwaysNear keeps its default here; a test that varies it
    // has to fill the input itself.
    void CollideWith(GroundTriangle& ground)
    {
        ClothCollisionInput input;
        input.positions = positions;
        input.previousPositions = previousPositions;
        input.vertexBoxes = boxes;
        input.constraintCodes = constraintCodes;
        input.attachments = attachments;
        ground.CollideCloth(input, contacts);
    }
    const std::vector<VertexSolidTriangleCollision>& Contacts(std::size_t i) const { return contacts.vertices[i]; }

    // Parallel arrays: index i is the same vertex in all of them and in contacts.vertices, so
    // their sizes must stay equal.
    std::vector<vec3> positions;
    std::vector<vec3> previousPositions;
    std::vector<ConstraintCode> constraintCodes;
    std::vector<DeforTarvicVertex> attachments;
    std::vector<BodySearchBox> boxes;
    BodyContacts contacts;
};

} // namespace ground_test

using ground_test::GroundCloth;

TEST(GroundTriangle, IsOneUpwardTriangleThatFollowsItsHeight)
{
    GroundTriangle ground;
    ASSERT_EQ(ground.vertexCount, 3u);
    ASSERT_EQ(ground.triangleCount, 1u);
    EXPECT_EQ(ground.faceNormals[0], vec3(0.f, 1.f, 0.f));
    EXPECT_EQ(ground.staticFriction, 0.8f);
    EXPECT_EQ(ground.kineticFriction, 0.05f);

    ground.SetHeight(10.f);
    EXPECT_EQ(ground.GetHeight(), 10.f);
    // SetHeight changes only y. The corner order gives the upward normal: (1, 0, 0) x (0, 0, -1) =
    // (0, 1, 0).
    EXPECT_EQ(ground.positions[0], vec3(0.f, 10.f, 0.f));
    EXPECT_EQ(ground.positions[1], vec3(1.f, 10.f, 0.f));
    EXPECT_EQ(ground.positions[2], vec3(0.f, 10.f, -1.f));
    EXPECT_EQ(ground.faceNormals[0], vec3(0.f, 1.f, 0.f));

    // A vertex falling through y = 10 lands on the raised plane.
    GroundCloth falling({{vec3(0.f, 12.f, 0.f), vec3(0.f, 8.f, 0.f)}});
    // From 12 to 8 the plane at 10 is met after (12 - 10) / (12 - 8) = 0.5 of the step.
    falling.CollideWith(ground);
    ASSERT_EQ(falling.Contacts(0).size(), 1u);
    EXPECT_FLOAT_EQ(falling.Contacts(0)[0].time, 0.5f);
}

TEST(GroundTriangle, CrossingVertexGetsTheContactPointOnThePlane)
{
    GroundTriangle ground;
    GroundCloth cloth({{vec3(2.f, 1.f, -3.f), vec3(4.f, -1.f, -1.f)}});
    cloth.CollideWith(ground);

    ASSERT_EQ(cloth.Contacts(0).size(), 1u);
    // The crossing point lies far outside the unit triangle, hence the negative first weight. The
    // weights still sum to 1 (-4 + 3 + 2), which is what lets one triangle stand for the whole
    // plane.
    const VertexSolidTriangleCollision& contact = cloth.Contacts(0)[0];
    EXPECT_FLOAT_EQ(contact.time, 0.5f);
    // Contact point (3, 0, -2): weights (1 - x + z, x, -z), unclipped.
    EXPECT_FLOAT_EQ(contact.weights[0], -4.f);
    EXPECT_FLOAT_EQ(contact.weights[1], 3.f);
    EXPECT_FLOAT_EQ(contact.weights[2], 2.f);
    // -4 * (0, 0, 0) + 3 * (1, 0, 0) + 2 * (0, 0, -1) gives (3, 0, -2) back, so the weights must
    // reach this call unclamped.
    const vec3 onPlane = ground.GetPointOnTriangle(0, contact.weights[0], contact.weights[1], contact.weights[2]);
    EXPECT_NEAR(onPlane.x, 3.f, 1e-5f);
    EXPECT_NEAR(onPlane.y, 0.f, 1e-5f);
    EXPECT_NEAR(onPlane.z, -2.f, 1e-5f);
    EXPECT_EQ(contact.triangle, 0);
    EXPECT_EQ(contact.normal, vec3(0.f, 1.f, 0.f));
    EXPECT_FALSE(contact.ignore);
    EXPECT_TRUE(contact.faceNormalKept);
    EXPECT_EQ(contact.body, &ground);
}

TEST(GroundTriangle, DetectionBandsForFreeAndAttachedVertices)
{
    struct Case
    {
        const char* what;
        float previousY;
        float currentY;
        bool attached;
        float thickness;
        bool expectContact;
        // Read only when expectContact is true.
        float expectTime;
    };
    // A free vertex above the plane needs downward motion as well as nearness: sinking from 0.5 to
    // 0.05 ends inside the 0.2 band without reaching the plane, so its time is 1. An attached one
    // is caught at rest, at time 0. A start below the plane counts at time 0 even with no
    // thickness and while rising.
    const Case cases[] = {
        {"resting free vertex inside the thickness", 0.05f, 0.05f, false, 0.1f, false, 0.f},
        {"resting attached vertex inside the thickness", 0.05f, 0.05f, true, 0.1f, true, 0.f},
        {"free vertex sinking into the band", 0.5f, 0.05f, false, 0.2f, true, 1.f},
        {"free vertex rising inside the band", 0.01f, 0.05f, false, 0.2f, false, 0.f},
        {"free vertex rising above the plane", 0.1f, 0.15f, false, 0.2f, false, 0.f},
        {"vertex starting below the plane", -0.5f, -0.2f, false, 0.f, true, 0.f},
        {"free vertex high above", 5.f, 4.f, false, 0.2f, false, 0.f},
    };
    for (const Case& c : cases) {
        GroundTriangle ground;
        std::vector<VertexSolidTriangleCollision> contacts;
        // The current position comes first here, the reverse of the pairs GroundCloth takes.
        ground.CollideVertex(vec3(0.f, c.currentY, 0.f), vec3(0.f, c.previousY, 0.f), c.attached, c.thickness,
                             contacts);
        ASSERT_EQ(contacts.size(), c.expectContact ? 1u : 0u) << c.what;
        if (c.expectContact) {
            EXPECT_EQ(contacts[0].time, c.expectTime) << c.what;
        }
    }
}

TEST(GroundTriangle, SkipsConstrainedVerticesAndRespectsTheSwitch)
{
    // Codes 2 (line) and anything with bit 4 (stuck, fixed) are left to their constraints.
    const std::int32_t codes[] = {0, 1, 2, 3, 4, 5, 6, 12};
    // Code 3 is tested although it contains bit 2, so 2 is excluded as a whole value, whereas bit
    // 4 excludes 4, 5, 6 and 12 alike.
    const bool tested[] = {true, true, false, true, false, false, false, false};
    // Every vertex crosses the plane at half the step, so its code alone decides whether it gets a
    // contact.
    std::vector<std::pair<vec3, vec3>> moves(std::size(codes), {vec3(0.f, 1.f, 0.f), vec3(0.f, -1.f, 0.f)});
    GroundCloth cloth(moves);
    for (std::size_t i = 0; i < std::size(codes); ++i)
        cloth.constraintCodes[i] = static_cast<ConstraintCode>(codes[i]);

    GroundTriangle ground;
    // The disabled pass goes first, while the lists are still empty from construction; a contact
    // found after it could only come from that pass.
    ground.collisionEnabled = false;
    cloth.CollideWith(ground);
    for (std::size_t i = 0; i < std::size(codes); ++i)
        EXPECT_TRUE(cloth.Contacts(i).empty()) << "collision is off";

    ground.collisionEnabled = true;
    cloth.CollideWith(ground);
    for (std::size_t i = 0; i < std::size(codes); ++i)
        EXPECT_EQ(cloth.Contacts(i).size(), tested[i] ? 1u : 0u) << "constraint code " << codes[i];
}

TEST(GroundTriangle, AttachedVertexIsTakenFromItsSolidContact)
{
    GroundTriangle ground;
    Mesh body;
    // Resting at 0.05 with thickness 0.1: only an attached vertex is in contact.
    GroundCloth cloth({{vec3(0.f, 0.05f, 0.f), vec3(0.f, 0.05f, 0.f)}, {vec3(0.f, 0.05f, 0.f), vec3(0.f, 0.05f, 0.f)}},
                      0.1f);
    // Both vertices move and measure the same. A non-null contactBody is the only difference, and
    // it alone makes the second one count as attached.
    cloth.attachments[1].contactBody = &body;
    cloth.CollideWith(ground);
    EXPECT_TRUE(cloth.Contacts(0).empty());
    ASSERT_EQ(cloth.Contacts(1).size(), 1u);
    EXPECT_EQ(cloth.Contacts(1)[0].time, 0.f);
}

TEST(GroundTriangle, EarliestContactStaysAtTheFront)
{
    GroundTriangle ground;
    // Triangle 7 marks the record put in by hand, since the ground's own contacts carry triangle
    // 0.
    std::vector<VertexSolidTriangleCollision> contacts(1);
    contacts[0].time = 0.5f;
    contacts[0].triangle = 7;

    // Equal time: appended behind.
    ground.CollideVertex(vec3(0.f, -1.f, 0.f), vec3(0.f, 1.f, 0.f), false, 0.f, contacts);
    ASSERT_EQ(contacts.size(), 2u);
    EXPECT_EQ(contacts[0].triangle, 7);
    // Earlier (t = 0, starting on the plane): goes to the front.
    ground.CollideVertex(vec3(0.f, -1.f, 0.f), vec3(0.f, 0.f, 0.f), false, 0.f, contacts);
    // The displaced front moves to index 1, not to the end of the list.
    ASSERT_EQ(contacts.size(), 3u);
    EXPECT_EQ(contacts[0].time, 0.f);
    EXPECT_EQ(contacts[1].triangle, 7);
    // Later (t = 0.75): behind, the front keeps the earliest.
    ground.CollideVertex(vec3(0.f, -1.f, 0.f), vec3(0.f, 3.f, 0.f), false, 0.f, contacts);
    // Falling from 3 to -1 meets the plane at 3 / 4 of the step.
    ASSERT_EQ(contacts.size(), 4u);
    EXPECT_EQ(contacts[0].time, 0.f);
    EXPECT_FLOAT_EQ(contacts[3].time, 0.75f);
}

// The ground decides nearness by the vertex's own motion, not by the "always near" flag the
// bodies are shown: a vertex resting inside the thickness band just above the plane is left
// alone until it moves down (or reaches the plane).
TEST(GroundTriangle, IgnoresTheAlwaysNearFlag)
{
    struct Case
    {
        const char* name;
        vec3 previous, current;
        bool caught;
    };
    // All positions lie within the thickness of 2 used below, so nearness is the same for all and
    // only the motion, or touching the plane, separates the cases.
    const Case cases[] = {
        {"resting inside the band", vec3(0.f, 1.f, 0.f), vec3(0.f, 1.f, 0.f), false},
        {"rising inside the band", vec3(0.f, 0.5f, 0.f), vec3(0.f, 1.f, 0.f), false},
        {"sinking inside the band", vec3(0.f, 1.2f, 0.f), vec3(0.f, 1.f, 0.f), true},
        {"resting on the plane", vec3(0.f, 0.f, 0.f), vec3(0.f, 0.f, 0.f), true},
    };
    GroundTriangle ground;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (bool alwaysNear : {false, true}) {
            // A new cloth for each flag value keeps a contact of the first pass from being counted
            // in the second.
            GroundCloth cloth({{c.previous, c.current}}, 2.f);
            ClothCollisionInput input;
            input.positions = cloth.positions;
            input.previousPositions = cloth.previousPositions;
            input.vertexBoxes = cloth.boxes;
            input.constraintCodes = cloth.constraintCodes;
            input.attachments = cloth.attachments;
            input.alwaysNear = alwaysNear;
            ground.CollideCloth(input, cloth.contacts);
            EXPECT_EQ(!cloth.Contacts(0).empty(), c.caught) << (alwaysNear ? "always near" : "by motion");
        }
    }
}
