#include "engine/solver/SkinMesh.h"
#include "engine/solver/DeforTarvic.h"

#include "SolverTestGeometry.h"
#include "support/ObjReader.h"
#include "support/SolverSetup.h"
#include "support/TestData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <tuple>

using namespace Velira;
using SolverTestGeometry::TriangleSoup;

namespace SkinMeshTestDetail {

// A flat skin in y = 0 (normals +y), 20 x 20 mm around the origin, with its offset surface and
// grid built: the offset surface lies at y = 0.3.
void FlatSkin(SkinMesh& skin, int threads = 2)
{
    const TriangleSoup soup = SolverTestGeometry::GridCloth(3, 3, 10.0f, 0.0f, -10.0f, -10.0f);
    skin.Initialize(soup.vertexCount(), soup.positions.data(), soup.triangleCount(), soup.indices.data(), threads);
    skin.RebuildBroadPhase(true);
}

// A cloth moving from `from` to `to` in the step (every vertex by the same amount).
std::unique_ptr<DeforTarvic> MovingCloth(const TriangleSoup& soup, const vec3& move, int threads = 2)
{
    DeforTarvicSetupInput input;
    input.threadCount = threads;
    auto cloth = VeliraTest::SetUpSolver(soup, std::move(input));
    for (vec3& p : cloth->positions)
        p += move;
    cloth->UpdateThickSweptVertexBoxes(cloth->vertexCount, 0.3f);
    cloth->UpdateThickSweptTriangleBoxes(cloth->triangleCount, 0.3f);
    return cloth;
}

} // namespace SkinMeshTestDetail

TEST(SkinMeshTest, OffsetSurfaceAndPointTests)
{
    SkinMesh skin;
    SkinMeshTestDetail::FlatSkin(skin);
    EXPECT_FLOAT_EQ(skin.offsetPositions[4].y, 0.3f);
    EXPECT_FLOAT_EQ(skin.vertexThickness[4], 0.0f);
    // Triangle 0 = (0, 3, 1): corners (-10, 0, -10), (-10, 0, 0), (0, 0, -10).
    struct Case
    {
        const char* name;
        vec3 from, to;
        bool near;
        bool hit;
        float time;
    };
    const Case cases[] = {
        {"resting 0.2 above the offset surface, near", {-8, 0.5f, -8}, {-8, 0.5f, -8}, true, true, 1e-6f},
        {"resting 0.2 above the offset surface, not near", {-8, 0.5f, -8}, {-8, 0.5f, -8}, false, false, 0.0f},
        {"3 below the offset surface since the start", {-8, -2.7f, -8}, {-8, -2.7f, -8}, false, true, 1.000001f},
        {"6 below: too deep to be caught", {-8, -5.7f, -8}, {-8, -5.7f, -8}, false, false, 0.0f},
        {"falling through", {-8, 5.3f, -8}, {-8, -4.7f, -8}, false, true, 0.5f},
        {"beside the triangle", {5, 5.3f, 5}, {5, -4.7f, 5}, false, false, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        float u = 0, v = 0, t = 0;
        const bool hit = skin.TestVertexTriangle(0, c.to, c.from, c.near, 0.0f, u, v, t);
        ASSERT_EQ(hit, c.hit);
        if (hit) {
            EXPECT_NEAR(t, c.time, 1e-5f);
            EXPECT_NEAR(u, 0.2f, 1e-4f); // (-8, -8) is 2 mm along both sides from corner 0
            EXPECT_NEAR(v, 0.2f, 1e-4f);
        }
    }
    float s = 0, w = 0;
    EXPECT_NEAR(skin.ClosestPointOnTriangle(0, {-8, 2.3f, -8}, s, w), 2.0f, 1e-5f);
    EXPECT_NEAR(skin.ClosestPointOnTriangle(0, {-12, 0.3f, -8}, s, w), 2.0f, 1e-5f); // beside its edge
    EXPECT_FLOAT_EQ(s, 0.2f);
    EXPECT_FLOAT_EQ(w, 0.0f);
}

TEST(SkinMeshTest, PointRestingOverARidgeStaysInContact)
{
    // A ridge along x at height 0: its two slopes fall to z = -10 and z = +10. A point over the
    // ridge lies above neither slope, yet rests on the body there.
    SkinMesh skin;
    const std::vector<vec3> corners = {{0, 0, 0}, {10, 0, 0}, {0, -5, -10}, {0, -5, 10}};
    const std::vector<uint32_t> indices = {0, 1, 2, 0, 3, 1};
    skin.Initialize(4, corners.data(), 2, indices.data(), 1);
    skin.RebuildBroadPhase(true);
    struct Case
    {
        const char* name;
        vec3 point;
        bool near;
        bool hit;
    };
    const Case cases[] = {
        {"within reach of the ridge, near", {5, 1.2f, 0}, true, true},
        {"within reach of the ridge, not near", {5, 1.2f, 0}, false, false},
        {"out of reach of the ridge", {5, 2.6f, 0}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (uint32_t slope = 0; slope < 2; ++slope) {
            float u = 0, v = 0, t = 0;
            ASSERT_EQ(skin.TestVertexTriangle(slope, c.point, c.point, c.near, 1.0f, u, v, t), c.hit);
            if (!c.hit)
                continue;
            // On the ridge, halfway along it, later than a contact over a triangle.
            EXPECT_GT(t, 1e-6f);
            EXPECT_LT(t, 1e-5f);
            const float alongRidge = slope == 0 ? u : v;
            EXPECT_NEAR(alongRidge, 0.5f, 1e-3f);
            EXPECT_NEAR(1.0f - u - v, 0.5f, 1e-3f);
        }
    }
}

TEST(SkinMeshTest, DegenerateTriangleNeverTouches)
{
    SkinMesh skin;
    const std::vector<vec3> corners = {{0, 0, 0}, {10, 0, 0}, {10, 0, 0}};
    const std::vector<uint32_t> indices = {0, 1, 2};
    skin.Initialize(3, corners.data(), 1, indices.data(), 1);
    skin.RebuildBroadPhase(true);
    float u = 0, v = 0, t = 0;
    EXPECT_FALSE(skin.TestVertexTriangle(0, {5, 0.5f, 0}, {5, 0.5f, 0}, true, 0.0f, u, v, t));
    EXPECT_FALSE(skin.TestVertexTriangle(0, {5, -1, 0}, {5, -1, 0}, false, 0.0f, u, v, t));
}

TEST(SkinMeshTest, MotionHistoryFollowsTheMovedFlags)
{
    SkinMesh skin;
    SkinMeshTestDetail::FlatSkin(skin);
    const float dt = 0.1f;

    // Frame 1: the skin moves 1 mm along x.
    skin.ResetMovedFlag();
    skin.movedFlag = 1;
    skin.KeepPrevious();
    for (vec3& p : skin.positions)
        p.x += 1.0f;
    skin.LerpPose(dt);
    skin.LatchMovedFlag();
    EXPECT_NEAR(skin.velocities[4].x, 10.0f, 1e-3f);
    vec3 d;
    skin.GetDisplacement(4, d);
    EXPECT_NEAR(d.x, 1.0f, 1e-5f);
    const float w[3] = {0.2f, 0.3f, 0.5f};
    EXPECT_NEAR(skin.GetPointVector(0, w).x, 10.0f, 1e-3f);
    // Relative to the moving surface only the normal part of a velocity stays, and only where
    // it leaves the surface: a vertex just put on it does not go on into it.
    for (const float normal : {2.0f, -2.0f}) {
        vec3 cloth(4.0f, normal, 1.0f);
        skin.RemoveFaceNormalComponent(cloth, 0, w);
        EXPECT_NEAR(cloth.x, 10.0f, 1e-3f);
        EXPECT_NEAR(cloth.y, std::max(normal, 0.0f), 1e-5f);
        EXPECT_NEAR(cloth.z, 0.0f, 1e-5f);
    }

    // Frame 2: it stopped; it starts again from rest.
    skin.ResetMovedFlag();
    skin.KeepPrevious();
    skin.LerpPose(dt);
    skin.LatchMovedFlag();
    EXPECT_EQ(skin.velocities[4], vec3());
    skin.GetDisplacement(4, d);
    EXPECT_EQ(d, vec3());

    // A new thickness waits for the next refresh of the offset surface.
    skin.SetThickness(2.0f);
    EXPECT_FLOAT_EQ(skin.offsetPositions[4].y, 0.3f);
    skin.Advance(true, dt);
    EXPECT_FLOAT_EQ(skin.offsetPositions[4].y, 2.0f);
    vec3 onSurface;
    skin.PointOnSurface(onSurface, 0, w, 1.0f);
    EXPECT_FLOAT_EQ(onSurface.y, 3.0f);
}

TEST(SkinMeshTest, FallingClothGetsItsEarliestContactsFirst)
{
    using namespace SkinMeshTestDetail;
    SkinMesh skin;
    FlatSkin(skin);
    // A 4 x 4 cloth over the skin, falling from y = 2 to y = -1 in the step.
    auto cloth = MovingCloth(SolverTestGeometry::GridCloth(4, 4, 5.0f, 2.0f, -7.6f, -7.4f), {0, -3, 0});
    cloth->SetThreadCount(3); // the skin follows the cloth's thread count
    skin.CollideCloth(cloth->BodyCollisionInput(true, false, false), cloth->bodyContacts);
    for (uint32_t v = 0; v < cloth->vertexCount; ++v) {
        const auto& contacts = cloth->bodyContacts.vertices[v];
        ASSERT_FALSE(contacts.empty()) << v;
        EXPECT_EQ(contacts.front().body, &skin);
        EXPECT_NEAR(contacts.front().time, 1.7f / 3.0f, 1e-4f);
        EXPECT_FLOAT_EQ(contacts.front().normal.y, 1.0f);
        EXPECT_TRUE(contacts.front().faceNormalKept);
    }

    // Held vertices are not collided; the skin's vertices meet the cloth's triangles.
    auto held = MovingCloth(SolverTestGeometry::GridCloth(3, 3, 20.0f, 2.0f, -19.3f, -20.6f), {0, -3, 0});
    held->state.constraintCodes.assign(held->vertexCount, ConstraintCode::Fixed);
    skin.CollideCloth(held->BodyCollisionInput(true, true, false), held->bodyContacts);
    for (uint32_t v = 0; v < held->vertexCount; ++v)
        EXPECT_TRUE(held->bodyContacts.vertices[v].empty());
    // A cloth triangle keeps its earliest skin vertex (later or equally early ones are not
    // stored); a skin vertex within the inside slack of a triangle's edge that it did not cross
    // counts there as a late contact at time 1.
    size_t crossed = 0;
    for (uint32_t t = 0; t < held->triangleCount; ++t) {
        const auto& contacts = held->bodyContacts.triangles[t];
        for (const TriangleSolidVertexCollision& c : contacts)
            EXPECT_EQ(c.body, &skin);
        if (contacts.empty())
            continue;
        for (size_t k = 1; k < contacts.size(); ++k)
            EXPECT_GT(contacts[k].time, contacts[0].time);
        if (std::fabs(contacts[0].time - 1.7f / 3.0f) < 1e-4f)
            ++crossed;
        else
            EXPECT_EQ(contacts[0].time, 1.0f);
    }
    EXPECT_GE(crossed, 4u);
}

TEST(SkinMeshTest, RepeatedSearchesFindTheSameContacts)
{
    using namespace SkinMeshTestDetail;
    SkinMesh skin;
    FlatSkin(skin);
    auto cloth = MovingCloth(SolverTestGeometry::GridCloth(4, 4, 5.0f, 2.0f, -7.6f, -7.4f), {0, -3, 0});
    cloth->SetThreadCount(3);
    const ClothCollisionInput input = cloth->BodyCollisionInput(true, true, false);
    // Each vertex's and triangle's contacts, as (count, earliest time, skin element).
    auto search = [&] {
        for (auto& list : cloth->bodyContacts.vertices)
            list.clear();
        for (auto& list : cloth->bodyContacts.triangles)
            list.clear();
        skin.CollideCloth(input, cloth->bodyContacts);
        std::vector<std::tuple<size_t, float, int64_t>> found;
        for (uint32_t v = 0; v < cloth->vertexCount; ++v) {
            const auto& list = cloth->bodyContacts.vertices[v];
            found.emplace_back(list.size(), list.empty() ? -1.0f : list.front().time,
                               list.empty() ? -1 : list.front().triangle);
        }
        for (uint32_t t = 0; t < cloth->triangleCount; ++t) {
            const auto& list = cloth->bodyContacts.triangles[t];
            found.emplace_back(list.size(), list.empty() ? -1.0f : list.front().time,
                               list.empty() ? -1 : static_cast<int64_t>(list.front().vertex));
        }
        return found;
    };
    const auto first = search();
    size_t touching = 0;
    for (const auto& f : first)
        touching += std::get<0>(f) > 0 ? 1 : 0;
    ASSERT_GT(touching, cloth->vertexCount); // every vertex and some triangles

    // The next step; a step whose marks would overflow (the marks are cleared and the search
    // starts again from zero).
    EXPECT_EQ(search(), first);
    skin.clothStampBase = std::numeric_limits<int32_t>::max() - 3;
    EXPECT_EQ(search(), first);
    EXPECT_EQ(skin.clothStampBase, static_cast<int32_t>(cloth->triangleCount));
    EXPECT_EQ(search(), first);
}

TEST(SkinMeshTest, ClothFallingOntoTheAvatarTouchesItsHead)
{
    VELIRA_REQUIRE_SHARED_DATA(path, "avatar/female_generic.obj");
    TriangleSoup body;
    ASSERT_TRUE(VeliraTest::ReadObj(path.toStdString(), body, 100.0f)); // file in decimetres
    SkinMesh skin;
    skin.Initialize(body.vertexCount(), body.positions.data(), body.triangleCount(), body.indices.data(), 4);
    skin.RebuildBroadPhase(true);

    float top = -1e30f;
    vec3 apex;
    for (const vec3& p : body.positions) {
        if (p.y > top) {
            top = p.y;
            apex = p;
        }
    }
    // A sheet 5 mm above the head, falling 20 mm in the step.
    auto cloth = SkinMeshTestDetail::MovingCloth(
        SolverTestGeometry::GridCloth(20, 20, 5.0f, top + 5.0f, apex.x - 47.3f, apex.z - 47.6f), {0, -20, 0}, 4);
    skin.CollideCloth(cloth->BodyCollisionInput(true, true, false), cloth->bodyContacts);
    size_t touching = 0;
    for (uint32_t v = 0; v < cloth->vertexCount; ++v) {
        const auto& contacts = cloth->bodyContacts.vertices[v];
        if (contacts.empty())
            continue;
        ++touching;
        EXPECT_LE(contacts.front().time, 1.000001f);
        EXPECT_NEAR(Length(contacts.front().normal), 1.0f, 1e-4f);
    }
    EXPECT_GT(touching, 0u);
    EXPECT_LT(touching, cloth->vertexCount); // the sheet's rim falls past the head
}
