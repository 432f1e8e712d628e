#include "ClothStepTestSupport.h"
#include "ReferenceScene.h"
#include "SelfIntersections.h"
#include "engine/solver/GroundTriangle.h"
#include "engine/solver/SkinMesh.h"
#include "engine/solver/SolverThreads.h"

#include "support/BodyDepth.h"
#include "support/ObjReader.h"
#include "support/TestData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

using namespace Velira;
using namespace ClothStepTestSupport;

namespace ClothDrapeTestDetail {

constexpr StepMode kDrapeMode = StepMode::Draping;

std::unique_ptr<SkinMesh> MakeBody(const std::vector<vec3>& positions, const std::vector<uint32_t>& indices)
{
    auto body = std::make_unique<SkinMesh>();
    body->Initialize(static_cast<uint32_t>(positions.size()), positions.data(),
                     static_cast<uint32_t>(indices.size() / 3), indices.data(), 2);
    body->RebuildBroadPhase(true);
    return body;
}

// Largest depth of a cloth vertex inside the sphere.
float DeepestInsideSphere(const DeforTarvic& cloth, const vec3& centre, float radius)
{
    float deepest = 0.0f;
    for (uint32_t i = 0; i < cloth.vertexCount; ++i)
        deepest = std::max(deepest, radius - Length(cloth.positions[i] - centre));
    return deepest;
}

// A strip folded back over itself: columns 0..half lie in y = 0, the others run back above them
// at y = gap, so column i and column 2 half - i are one above the other.
SolverTestGeometry::TriangleSoup FoldedStrip(uint32_t half, uint32_t rows, float spacing, float gap)
{
    const uint32_t columns = 2 * half + 1;
    SolverTestGeometry::TriangleSoup soup = SolverTestGeometry::GridCloth(columns, rows, spacing, 0.0f);
    for (uint32_t r = 0; r < rows; ++r) {
        for (uint32_t i = half + 1; i < columns; ++i) {
            vec3& p = soup.positions[r * columns + i];
            p.x = spacing * static_cast<float>(columns - 1 - i);
            p.y = gap;
        }
    }
    return soup;
}

// An open cylinder around the vertical axis through (0, ·, zc), from y0 to y0 + height.
SolverTestGeometry::TriangleSoup Tube(float radius, float zc, float y0, float height, uint32_t segments, uint32_t rings)
{
    SolverTestGeometry::TriangleSoup soup;
    const float pi = 3.14159265f;
    for (uint32_t r = 0; r < rings; ++r) {
        for (uint32_t s = 0; s < segments; ++s) {
            const float phi = 2.0f * pi * static_cast<float>(s) / static_cast<float>(segments);
            soup.positions.emplace_back(radius * std::cos(phi),
                                        y0 + height * static_cast<float>(r) / static_cast<float>(rings - 1),
                                        zc + radius * std::sin(phi));
        }
    }
    for (uint32_t r = 0; r + 1 < rings; ++r) {
        for (uint32_t s = 0; s < segments; ++s) {
            const uint32_t a = r * segments + s, b = r * segments + (s + 1) % segments;
            const uint32_t c = a + segments, d = b + segments;
            soup.indices.insert(soup.indices.end(), {a, b, c, b, d, c});
        }
    }
    return soup;
}

void RunSteps(DeforTarvic& cloth, int steps, float h, float* peakEnergy = nullptr)
{
    for (int k = 0; k < steps; ++k) {
        cloth.parameters.timeStep = h;
        cloth.Step(kDrapeMode);
        if (peakEnergy != nullptr)
            *peakEnergy = std::max(*peakEnergy, KineticEnergy(cloth));
    }
}

} // namespace ClothDrapeTestDetail

using namespace ClothDrapeTestDetail;

TEST(ClothDrapeTest, SquareClothSettlesOverASphere)
{
    const float radius = 60.0f;
    const SolverTestGeometry::TriangleSoup ball = SolverTestGeometry::Sphere(radius, 16, 32);
    auto body = MakeBody(ball.positions, ball.indices);
    auto cloth =
        MakeCloth(SolverTestGeometry::GridCloth(21, 21, 8.0f, radius + 10.0f, -80.0f, -80.0f), 2, {body.get()});
    float peak = 0.0f;
    RunSteps(*cloth, 150, 0.02f, &peak);

    ASSERT_TRUE(AllFinite(cloth->positions));
    ASSERT_TRUE(AllFinite(cloth->velocities));
    const float thickness = 2.0f * cloth->vertexThickness[0];
    EXPECT_LE(DeepestInsideSphere(*cloth, vec3(), radius), thickness);
    // It came down over the ball and is coming to rest there.
    EXPECT_GT(cloth->positions[220].y, radius);
    EXPECT_LT(cloth->positions[0].y, cloth->positions[220].y - 30.0f);
    EXPECT_LT(KineticEnergy(*cloth), 0.05f * peak);
}

TEST(ClothDrapeTest, ClothPinnedAtTwoCornersHangsFromThem)
{
    const uint32_t n = 15;
    auto cloth = MakeCloth(SolverTestGeometry::GridCloth(n, n, 10.0f, 0.0f), 2);
    cloth->parameters.groundCollision = false;
    cloth->state.constraintCodes[0] = ConstraintCode::Fixed;
    cloth->state.constraintCodes[n - 1] = ConstraintCode::Fixed;
    const vec3 pins[2] = {cloth->positions[0], cloth->positions[n - 1]};
    float peak = 0.0f;
    RunSteps(*cloth, 200, 0.02f, &peak);

    ASSERT_TRUE(AllFinite(cloth->positions));
    EXPECT_EQ(cloth->positions[0], pins[0]);
    EXPECT_EQ(cloth->positions[n - 1], pins[1]);
    float lowest = 0.0f, worstStrain = 0.0f;
    for (const vec3& p : cloth->positions)
        lowest = std::min(lowest, p.y);
    for (uint32_t j = 0; j < cloth->elements.SpringCount(); ++j) {
        const DeforTarvicSpring& spring = cloth->elements.springs[j];
        if (spring.type != SpringKind::Edge || spring.restLength <= 0.0f)
            continue;
        const float length = Length(cloth->positions[spring.vertexA] - cloth->positions[spring.vertexB]);
        worstStrain = std::max(worstStrain, length / spring.restLength - 1.0f);
    }
    // It swung down to hang below its pins; even beside the pins, which carry all its weight, no
    // edge gives more than a tenth.
    EXPECT_LT(lowest, -100.0f);
    EXPECT_LT(worstStrain, 0.1f);
    EXPECT_LT(KineticEnergy(*cloth), 0.2f * peak);
}

TEST(ClothDrapeTest, FoldedClothDoesNotFallThroughItself)
{
    GroundTriangle ground;
    const uint32_t half = 10, rows = 6;
    const uint32_t columns = 2 * half + 1;
    DeforTarvicProperty parameters;
    parameters.groundHeight = -2.0f;
    auto cloth = MakeCloth(FoldedStrip(half, rows, 8.0f, 6.0f), 2, {&ground});
    cloth->CopyParameters(parameters);
    ASSERT_TRUE(cloth->parameters.selfCollisionTriangleVertex && cloth->parameters.selfCollisionEdgeEdge);
    RunSteps(*cloth, 100, 0.01f);

    ASSERT_TRUE(AllFinite(cloth->positions));
    for (uint32_t r = 0; r < rows; ++r) {
        for (uint32_t i = 0; i < half; ++i) {
            SCOPED_TRACE(testing::Message() << "row " << r << " column " << i);
            const vec3& below = cloth->positions[r * columns + i];
            const vec3& above = cloth->positions[r * columns + columns - 1 - i];
            EXPECT_GT(above.y, below.y);
        }
    }
    // The upper layer did come down onto the lower one.
    EXPECT_LT(cloth->positions[columns - 1].y, 6.0f);
}

// The count of crossing triangle pairs sees a sheet passing through another and nothing else: not
// the neighbours of a sheet, which share corners, nor two sheets lying close above each other.
TEST(ClothDrapeTest, CrossingTrianglesAreCountedApartFromTheSolver)
{
    const auto crossings = [](const SolverTestGeometry::TriangleSoup& a, const SolverTestGeometry::TriangleSoup& b) {
        std::vector<vec3> positions = a.positions;
        positions.insert(positions.end(), b.positions.begin(), b.positions.end());
        std::vector<uint32_t> indices = a.indices;
        for (const uint32_t i : b.indices)
            indices.push_back(i + a.vertexCount());
        return SelfIntersections::CountCrossingPairs(positions, indices.data(), indices.size() / 3);
    };
    const SolverTestGeometry::TriangleSoup sheet = SolverTestGeometry::GridCloth(5, 5, 10.0f, 0.0f);
    EXPECT_EQ(SelfIntersections::CountCrossingPairs(sheet.positions, sheet.indices.data(), sheet.indices.size() / 3),
              0u);
    EXPECT_EQ(crossings(sheet, SolverTestGeometry::GridCloth(5, 5, 10.0f, 0.5f)), 0u);
    // An upright strip of two triangles through the sheet's middle row of cells, from below to above
    // it: each of the row's eight triangles crosses the strip triangle on its side of the strip's
    // diagonal, which meets the sheet on a grid line, where nothing crosses.
    SolverTestGeometry::TriangleSoup strip = SolverTestGeometry::GridCloth(2, 2, 50.0f, 0.0f);
    for (vec3& p : strip.positions)
        p = vec3(p.x - 5.0f, p.z - 25.0f, 15.0f);
    EXPECT_EQ(crossings(sheet, strip), 8u);
}

// The solver's reference scene, a 2 m cloth dropped on a ball, drapes over it without passing
// through itself: at 2.5 s no two of its triangles cross, at either of two sizes.
TEST(ClothDrapeTest, ReferenceDropEndsWithTheClothClearOfItself)
{
    const int steps = static_cast<int>(2.5f / DeforTarvicProperty().timeStep + 0.5f);
    for (const uint32_t side : {32u, 63u}) {
        SCOPED_TRACE(testing::Message() << side << " x " << side << " vertices");
        ReferenceScene::Scene scene(side, 2);
        scene.cloth.threading.Configure(2, SolverThreads::Policy::Exact);
        for (int k = 0; k < steps; ++k)
            scene.Step();
        ASSERT_TRUE(AllFinite(scene.cloth.positions));
        EXPECT_EQ(SelfIntersections::CountCrossingPairs(scene.cloth.positions, scene.cloth.triangleIndices.data(),
                                                        scene.cloth.triangleCount),
                  0u);
        // It lies on the ball and hangs round it.
        EXPECT_LE(DeepestInsideSphere(scene.cloth, vec3(), ReferenceScene::kBallRadius),
                  2.0f * scene.cloth.vertexThickness[0]);
        EXPECT_LT(scene.cloth.positions[0].y, 0.0f);
    }
}

TEST(ClothDrapeTest, TubeDroppedOverTheBodyComesToRestOnIt)
{
    VELIRA_REQUIRE_SHARED_DATA(path, "avatar/female_generic.obj");
    VeliraTest::TriangleSoup obj;
    ASSERT_TRUE(VeliraTest::ReadObj(path.toStdString(), obj, 100.0f)); // the file is in decimetres
    auto body = MakeBody(obj.positions, obj.indices);

    // Around the waist, clear of the torso and inside the arms; the hips are too wide for it.
    auto cloth = MakeCloth(Tube(140.0f, 40.0f, 180.0f, 100.0f, 44, 6), 2, {body.get()});
    float peak = 0.0f;
    RunSteps(*cloth, 150, 0.01f, &peak);

    ASSERT_TRUE(AllFinite(cloth->positions));
    float lowest = std::numeric_limits<float>::max();
    for (const vec3& p : cloth->positions)
        lowest = std::min(lowest, p.y);
    EXPECT_GT(lowest, -100.0f); // caught by the hips, not slid down the legs
    EXPECT_LT(lowest, 100.0f);  // but it did fall onto them
    EXPECT_LE(VeliraTest::DeepestInsideBody(cloth->positions, *body), 2.0f * cloth->vertexThickness[0]);
    EXPECT_LT(KineticEnergy(*cloth), 0.1f * peak);
}

TEST(ClothDrapeTest, BodyDepthIsMeasuredFromTheFacetsThemselves)
{
    // An octahedron of corner distance 100: far from round, so the tangent plane at a corner lies
    // well outside the facets next to it.
    const std::vector<vec3> corners = {{100, 0, 0}, {-100, 0, 0}, {0, 100, 0}, {0, -100, 0}, {0, 0, 100}, {0, 0, -100}};
    const std::vector<uint32_t> faces = {0, 2, 4, 2, 1, 4, 1, 3, 4, 3, 0, 4, 2, 0, 5, 1, 2, 5, 3, 1, 5, 0, 3, 5};
    Mesh body;
    body.InitFromVectors(corners, faces);
    const vec3 facetCentre(100.f / 3.f, 100.f / 3.f, 100.f / 3.f);
    const vec3 outward = facetCentre / Length(facetCentre);
    const struct
    {
        vec3 point;
        float depth;
    } cases[] = {
        {facetCentre, 0.f},                       // resting on a facet
        {facetCentre + outward * 5.f, 0.f},       // outside it
        {facetCentre - outward * 2.f, 2.f},       // 2 below the facet
        {vec3(0, 0, 0) + outward * 50.f, 7.735f}, // under the facet's centre, 57.735 from the middle
        {vec3(102, 0, 0), 0.f},                   // beyond a corner
        {vec3(97, 0, 0), 3.f * 0.57735f},         // just inside a corner, nearest to its three facets
    };
    for (const auto& c : cases)
        EXPECT_NEAR(VeliraTest::DeepestInsideBody({c.point}, body), c.depth, 1e-3f)
            << c.point.x << ' ' << c.point.y << ' ' << c.point.z;
}
