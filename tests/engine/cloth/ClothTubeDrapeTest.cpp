#include "ClothGarmentTestSupport.h"

#include "engine/solver/SkinMesh.h"

#include "support/BodyDepth.h"
#include "support/ObjReader.h"
#include "support/TestData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Velira;
using namespace ClothGarmentTest;

// Two rectangles sewn along both long sides become one tube around the waist of the body; the
// controller welds the seams, builds the solver over the flat layout and drapes the tube onto the
// hips without letting it through the body.
TEST(ClothTubeDrape, TwoSewnRectanglesDrapeOverTheBodyAsOneCloth)
{
    VELIRA_REQUIRE_SHARED_DATA(path, "avatar/female_generic.obj");
    VeliraTest::TriangleSoup obj;
    ASSERT_TRUE(VeliraTest::ReadObj(path.toStdString(), obj, 100.0f)); // the file is in decimetres
    SkinMesh body;
    body.Initialize(static_cast<uint32_t>(obj.positions.size()), obj.positions.data(),
                    static_cast<uint32_t>(obj.indices.size() / 3), obj.indices.data(), 2);
    body.RebuildBroadPhase(true);

    // Each half of the tube: 23 x 6 vertices, 20 mm apart, laid around the vertical axis through
    // (0, ., 40) with radius 140, from y = 180 to y = 280: clear of the torso, inside the arms.
    const int columns = 23, rows = 6;
    const float pi = 3.14159265f, radius = 140.f;
    const float width = pi * radius, height = 100.f;
    Garment garment;
    for (int half = 0; half < 2; ++half) {
        garment.Add(GridPiece(
            columns, rows, width, height, {(width + 50.f) * static_cast<float>(half), 0.f}, [&](int c, int r) {
                const float angle = pi * (static_cast<float>(half) + static_cast<float>(c) / (columns - 1));
                return vec3(radius * std::cos(angle), 180.f + height * r / (rows - 1), 40.f + radius * std::sin(angle));
            }));
    }
    Pattern& front = *garment.pieces[0];
    Pattern& back = *garment.pieces[1];
    // Front's right side meets back's left side, back's right side meets front's left side.
    garment.Sew(Seam(front, SidePoints(front, 1, false), back, SidePoints(back, 3, true)));
    garment.Sew(Seam(back, SidePoints(back, 1, false), front, SidePoints(front, 3, true)));
    ClothController& cloth = garment.Build({&body});
    cloth.ResetSimulation();
    cloth.SetUpSimulation();
    ASSERT_TRUE(cloth.IsSolverReady());
    EXPECT_EQ(cloth.vertexCount, static_cast<uint32_t>(2 * columns * rows - 2 * rows));
    for (int r = 0; r < rows; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(cloth.patterns.LookupIndex({0, r * columns + columns - 1}),
                  cloth.patterns.LookupIndex({1, r * columns}));
        EXPECT_EQ(cloth.patterns.LookupIndex({1, r * columns + columns - 1}),
                  cloth.patterns.LookupIndex({0, r * columns}));
    }

    cloth.SetActive(true);
    for (int k = 0; k < 150; ++k)
        ASSERT_TRUE(cloth.Update(0.01f));

    float lowest = std::numeric_limits<float>::max();
    for (const vec3& x : cloth.positions) {
        ASSERT_TRUE(std::isfinite(x.x) && std::isfinite(x.y) && std::isfinite(x.z));
        lowest = std::min(lowest, x.y);
    }
    EXPECT_LT(lowest, 100.f);  // it fell onto the hips
    EXPECT_GT(lowest, -100.f); // and was caught there
    EXPECT_LE(VeliraTest::DeepestInsideBody(cloth.positions, body), 2.f * cloth.vertexThickness[0]);
    // The patterns follow the solver: the sewn sides stay together.
    for (int r = 0; r < rows; ++r)
        EXPECT_EQ(PositionOf(front, r * columns + columns - 1), PositionOf(back, r * columns));
}
