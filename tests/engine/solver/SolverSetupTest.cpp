/*
 * Builds a DeforTarvic over a small flat cloth grid and checks what set-up leaves in its state,
 * then how later calls edit that state. MakeGridSolver supplies the solver; the tests write
 * constraint codes, motion and contacts straight into its arrays and then call the method under
 * test. A recurring rule is that vertices past activeVertexCount are Fixed and stay so when others
 * are released. Vertex and triangle numbers follow the row-by-row order of GridCloth.
 */
#include "engine/solver/DeforTarvic.h"

#include "SolverTestGeometry.h"
#include "support/SolverSetup.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Velira;
using SolverTestGeometry::TriangleSoup;

namespace SolverSetupTestDetail {

// A 4 x 4 grid of 10 mm cells in y = 0 (rest shape = the current shape) whose last `extra`
// vertices are not simulated.
std::unique_ptr<DeforTarvic> MakeGridSolver(DeforTarvicSetupInput input = {}, uint32_t extra = 0)
{
    // Built on the first call and shared by later ones, so each solver starts from the same 16
    // vertices.
    static const TriangleSoup soup = SolverTestGeometry::GridCloth(4, 4, 10.0f, 0.0f);
    // Overwrites the caller's activeVertexCount. With extra = 3, vertices 0 to 12 are simulated
    // and 13 to 15 are not; extra must not exceed 16, or the unsigned difference wraps.
    input.activeVertexCount = soup.vertexCount() - extra;
    input.threadCount = 2;
    return VeliraTest::SetUpSolver(soup, std::move(input));
}

} // namespace SolverSetupTestDetail

using SolverSetupTestDetail::MakeGridSolver;

TEST(SolverSetupTest, SetupFixesExtraVerticesAndCountsTheStaticBlocks)
{
    auto solver = MakeGridSolver({}, 3);
    const uint32_t n = solver->vertexCount;
    for (uint32_t v = 0; v < n; ++v)
        EXPECT_EQ(solver->state.constraintCodes[v], v < n - 3 ? ConstraintCode::Free : ConstraintCode::Fixed) << v;
    // A spring adds one block for each order of its two vertices, hence the factor 2 below; one
    // whose ends coincide adds nothing to the diagonal blocks counted by n.
    uint32_t distinct = 0;
    for (const DeforTarvicSpring& s : solver->elements.springs)
        distinct += s.vertexA != s.vertexB ? 1 : 0;
    EXPECT_EQ(solver->workspace.staticBlockCount, n + 2 * distinct);

    // Releasing pins frees only simulated vertices.
    solver->state.constraintCodes[0] = ConstraintCode::Fixed;
    // Vertices 0 and n - 1 carry the same code at this point, so the code alone can't decide which
    // of them is freed.
    solver->ReleasePinnedVertices();
    EXPECT_EQ(solver->state.constraintCodes[0], ConstraintCode::Free);
    EXPECT_EQ(solver->state.constraintCodes[n - 1], ConstraintCode::Fixed);
}

TEST(SolverSetupTest, TackSpringsReserveOneDynamicSpringPerDistinctCornerPair)
{
    DeforTarvicSetupInput input;
    TackSpring tack;
    // The weights put the ends exactly on vertices 0 and 4, yet all nine corner pairs are checked
    // below: the reservation doesn't depend on the weights.
    tack.first = PointOnTriangle(0, 1.0f, 0.0f, 0.0f);  // triangle (0, 4, 1)
    tack.second = PointOnTriangle(1, 0.0f, 1.0f, 0.0f); // triangle (1, 4, 5): shares 4 and 1
    input.tackSprings.push_back(tack);
    auto solver = MakeGridSolver(input);
    // Refers into the solver's own list, so it must not be read after the Clear below.
    const TackSpring& stored = solver->elements.tackSprings[0];
    int reserved = 0;
    for (int k = 0; k < 3; ++k) {
        for (int l = 0; l < 3; ++l) {
            const uint32_t a = solver->triangleIndices[3 * 0 + k];
            const uint32_t b = solver->triangleIndices[3 * 1 + l];
            if (a == b) {
                EXPECT_EQ(stored.springIndices[k][l], -1);
            } else {
                ASSERT_GE(stored.springIndices[k][l], 0);
                ++reserved;
            }
        }
    }
    // Two shared corners leave 7 pairs, two of which join the same two vertices (1-4 and 4-1).
    EXPECT_EQ(reserved, 7);
    EXPECT_EQ(solver->workspace.baseDynamicSpringCount, solver->workspace.dynamicSpringCount);
    EXPECT_EQ(solver->workspace.dynamicSpringCount, 6u);

    // A second set-up after Clear starts counting again.
    solver->Clear();
    // The lambda's soup is static and so outlives the input built from it. This path bypasses
    // MakeGridSolver, which worked on a copy and left `input` unchanged.
    solver->Setup([&] {
        static const TriangleSoup soup = SolverTestGeometry::GridCloth(4, 4, 10.0f, 0.0f);
        return VeliraTest::SolverSetupInput(soup, input);
    }());
    // A count carried over from the first set-up would read 12 here.
    EXPECT_EQ(solver->workspace.dynamicSpringCount, 6u);
}

TEST(SolverSetupTest, ResetVertexKeepsOrReleasesConstraints)
{
    auto solver = MakeGridSolver({}, 1);
    const uint32_t last = solver->vertexCount - 1;
    for (const ConstraintCode code : {ConstraintCode::Contact, ConstraintCode::Line, ConstraintCode::Stuck}) {
        SCOPED_TRACE(static_cast<int>(code));
        solver->state.constraintCodes[3] = code;
        solver->positions[3] = vec3(1, 2, 3);
        solver->velocities[3] = vec3(5, 0, 0);
        // Without release only the motion is reset: the previous position takes the current one
        // and the velocity becomes zero.
        solver->ResetVertex(3, false);
        EXPECT_EQ(solver->state.constraintCodes[3], code);
        EXPECT_EQ(solver->previousPositions[3], vec3(1, 2, 3));
        EXPECT_EQ(solver->velocities[3], vec3());
        solver->ResetVertex(3, true);
        EXPECT_EQ(solver->state.constraintCodes[3], ConstraintCode::Free);
    }
    // Asking for release doesn't free a vertex that is not simulated.
    solver->ResetVertex(last, true);
    EXPECT_EQ(solver->state.constraintCodes[last], ConstraintCode::Fixed);

    // The whole state: codes other than 12 go back to free, motion to rest.
    solver->state.constraintCodes[5] = ConstraintCode::Stuck;
    solver->state.previousDisplacement[5] = vec3(1, 1, 1);
    solver->ResetState();
    EXPECT_EQ(solver->state.constraintCodes[5], ConstraintCode::Free);
    EXPECT_EQ(solver->state.constraintCodes[last], ConstraintCode::Fixed);
    EXPECT_EQ(solver->state.previousDisplacement[5], vec3());
}

TEST(SolverSetupTest, AttachedVertexIsFixedOnTheBodyUntilItsColliderIsRemoved)
{
    Mesh body;
    const std::vector<vec3> corners = {{0, -5, 0}, {0, -5, 50}, {50, -5, 0}};
    const std::vector<uint32_t> indices = {0, 1, 2};
    body.InitFromVectors(corners, indices);
    DeforTarvicSetupInput input;
    // The same body is listed twice, so RemoveCollider has to drop both entries for the list to
    // end up empty.
    input.colliders = {&body, &body};
    auto solver = MakeGridSolver(input);

    const float weights[3] = {0.2f, 0.3f, 0.5f};
    solver->AttachVertexToBody(&body, 6, 0, weights);
    EXPECT_EQ(solver->state.constraintCodes[6], ConstraintCode::Fixed);
    ASSERT_EQ(solver->bodyContacts.vertices[6].size(), 1u);
    // This reference dies when RemoveCollider empties the list of vertex 6; it is last read when
    // copied to vertex 2.
    const VertexSolidTriangleCollision& contact = solver->bodyContacts.vertices[6][0];
    EXPECT_EQ(contact.body, &body);
    EXPECT_EQ(contact.time, 0.0f);
    EXPECT_TRUE(contact.faceNormalKept);
    EXPECT_FLOAT_EQ(contact.weights[2], 0.5f);
    EXPECT_EQ(solver->state.vertexRecords[6].contactBody, &body);
    EXPECT_TRUE(solver->state.vertexRecords[6].onBodySurface);

    // A free vertex touching the body is released with it; the pinned one keeps its code.
    solver->bodyContacts.vertices[2].push_back(contact);
    solver->state.constraintCodes[2] = ConstraintCode::Contact;
    solver->state.vertexRecords[2].contactBody = &body;
    // Triangle 2 = (1, 5, 2) has vertex 2 as a corner; triangle 0 = (0, 4, 1) has no held corner.
    solver->bodyContacts.triangles[2].emplace_back();
    solver->elements.triangleRecords[2].inContact = true;
    solver->bodyContacts.triangles[0].emplace_back();
    // The triangle entries were added without naming a body, so what separates triangle 2 from
    // triangle 0 is its corner 2, whose contact is with the removed body.
    solver->RemoveCollider(&body);
    EXPECT_TRUE(solver->colliders.empty());
    EXPECT_EQ(solver->state.constraintCodes[2], ConstraintCode::Free);
    EXPECT_EQ(solver->state.constraintCodes[6], ConstraintCode::Fixed);
    EXPECT_TRUE(solver->bodyContacts.vertices[6].empty());
    EXPECT_EQ(solver->state.vertexRecords[2].contactBody, nullptr);
    EXPECT_TRUE(solver->bodyContacts.triangles[2].empty());
    EXPECT_FALSE(solver->elements.triangleRecords[2].inContact);
    EXPECT_EQ(solver->bodyContacts.triangles[0].size(), 1u);
}
