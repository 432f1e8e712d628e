#include "ClothGarmentTestSupport.h"

#include "engine/solver/SkinMesh.h"

#include "support/BodyDepth.h"
#include "support/EditorGarment.h"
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
    SkinMesh body;
    ASSERT_TRUE(VeliraTest::ReadBody(path, obj, body));

    Garment garment;
    const WaistTube tube(garment);
    const int columns = WaistTube::columns, rows = WaistTube::rows;
    Pattern& front = *tube.front;
    Pattern& back = *tube.back;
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
