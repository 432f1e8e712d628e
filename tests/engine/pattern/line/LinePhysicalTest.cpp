// A line's elastic, strength and seam-tape settings, on the line and on the solver's springs.
#include "engine/material/Fabric.h"
#include "engine/pattern/line/Line.h"
#include "engine/solver/DeforTarvicSpring.h"

#include "../PatternTestSupport.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <vector>

using namespace Velira;

namespace LinePhysicalTestDetail {

// A line whose mesh strip runs through vertices 0, 1, 2 (flat segments of 10 each), with springs 1
// and 0 for its two segments, both at ratio 1 and rest length 10.
struct SprungLine
{
    SprungLine()
    {
        line.m_MeshPointIndexes = {0, 1, 2};
        line.m_SolverSpringIndexes = {1, 0};
        springs.resize(2);
        for (DeforTarvicSpring& s : springs) {
            s.elasticRatio = 1.f;
            s.restLength = 10.f;
        }
    }
    Line line;
    std::vector<vec2> mesh = {{0, 0}, {10, 0}, {20, 0}};
    std::vector<DeforTarvicSpring> springs;
};

} // namespace LinePhysicalTestDetail

using LinePhysicalTestDetail::SprungLine;

TEST(LineElastic, ARatioIsTakenOnlyWhenItDoesNotLengthenTheSpring)
{
    SprungLine s;
    s.line.SetElastic(true, &s.springs);
    EXPECT_TRUE(s.springs[0].elastic && s.springs[1].elastic);
    s.line.SetElasticRatio(s.mesh, 0.5f, &s.springs);
    EXPECT_FLOAT_EQ(s.springs[0].elasticRatio, 0.5f);
    EXPECT_FLOAT_EQ(s.springs[0].restLength, 10.f);
    // 10 x 0.5 < 10 x 0.9: the longer setting is not taken, on the line only.
    s.line.SetElasticRatio(s.mesh, 0.9f, &s.springs);
    EXPECT_FLOAT_EQ(s.line.m_ElasticRatio, 0.9f);
    EXPECT_FLOAT_EQ(s.springs[1].elasticRatio, 0.5f);

    // Before new settings the springs are opened up, so that the next ratio always holds.
    s.line.ResetElasticSprings(s.springs);
    EXPECT_EQ(s.springs[0].restLength, FLT_MAX);
    s.line.SetElasticRatio(s.mesh, 0.9f, &s.springs);
    EXPECT_FLOAT_EQ(s.springs[1].elasticRatio, 0.9f);
    EXPECT_FLOAT_EQ(s.springs[1].restLength, 10.f);

    // Turning elasticity off leaves the springs' flags; a line that is not elastic changes none.
    s.line.SetElastic(false, &s.springs);
    EXPECT_TRUE(s.springs[0].elastic);
    s.line.SetElasticRatio(s.mesh, 0.3f, &s.springs);
    EXPECT_FLOAT_EQ(s.springs[0].elasticRatio, 0.9f);
}

TEST(LineElastic, StrengthReachesSpringsThatAreNotLongerThanTheLineAsks)
{
    SprungLine s;
    s.line.SetElastic(true, &s.springs);
    s.line.SetElasticRatio(s.mesh, 0.8f, &s.springs);
    s.line.SetStrength(s.mesh, 5e6f, &s.springs);
    EXPECT_FLOAT_EQ(s.springs[0].elasticStiffness, 5e6f);
    // A spring whose effective rest length is shorter than the line asks keeps its stiffness.
    s.springs[1].elasticRatio = 0.5f;
    s.springs[1].elasticStiffness = 1.f;
    s.line.ApplyStrength(s.mesh, 0, 2e6f, s.springs);
    EXPECT_FLOAT_EQ(s.springs[1].elasticStiffness, 1.f);
    // Without springs only the line changes; an index outside the arrays is passed over.
    s.line.SetStrength(s.mesh, 3e6f, nullptr);
    EXPECT_FLOAT_EQ(s.line.m_Strength, 3e6f);
    s.line.m_SolverSpringIndexes = {7, 0};
    s.line.SetStrength(s.mesh, 4e6f, &s.springs);
    EXPECT_FLOAT_EQ(s.springs[0].elasticStiffness, 4e6f);
}

TEST(LineElastic, TapedLinesHoldTheirSpringsAtRatioOneAndFullStrength)
{
    PatternTest::TestFabricHandler fabrics;
    SprungLine s;
    s.line.SetElastic(true, &s.springs);
    s.line.SetSeamTaping(true);
    s.springs[0].restLength = 20.f;
    s.line.SetElasticRatio(s.mesh, 0.5f, &s.springs);
    s.line.SetStrength(s.mesh, 2e6f, &s.springs);
    EXPECT_FLOAT_EQ(s.line.m_ElasticRatio, 0.5f);
    EXPECT_FLOAT_EQ(s.line.m_Strength, 2e6f);
    EXPECT_FLOAT_EQ(s.springs[1].elasticRatio, 1.f);
    EXPECT_FLOAT_EQ(s.springs[1].restLength, 10.f);
    EXPECT_FLOAT_EQ(s.springs[1].elasticStiffness, 1e7f);
}

TEST(LineElastic, SegmentLengthSetsTheRatio)
{
    SprungLine s;
    Point a({0, 0}, false);
    Point b({100, 0}, false);
    s.line.InitBetween(&a, &b, 0, ElementGID());
    s.line.m_MeshPointIndexes = {0, 1, 2};
    s.line.m_SolverSpringIndexes = {1, 0};
    s.line.SetSegmentLength(s.mesh, 80.f, &s.springs, Matrix3::Identity());
    EXPECT_FLOAT_EQ(s.line.m_ElasticRatio, 0.8f);
    EXPECT_FLOAT_EQ(s.springs[0].elasticRatio, 1.f); // not elastic: only the line
    s.line.m_Elastic = true;
    s.line.SetSegmentLength(s.mesh, 80.f, &s.springs, Matrix3::Identity());
    EXPECT_FLOAT_EQ(s.springs[0].elasticRatio, 0.8f);

    Point c({5, 5}, false);
    s.line.InitBetween(&c, &c, 0, ElementGID());
    s.line.SetSegmentLength(s.mesh, 1.f, nullptr, Matrix3::Identity());
    EXPECT_FLOAT_EQ(s.line.m_ElasticRatio, 1e5f);
}

TEST(LineSeamTape, TapeValuesAndLevels)
{
    PatternTest::TestFabricHandler fabrics;
    Line line;
    line.SetTapeStretchLevel(50.f); // no tape: nothing
    EXPECT_EQ(line.GetTapeStretchLevel(), 0.f);
    line.SetSeamTaping(true);
    ASSERT_NE(line.m_SeamTapeFabric, nullptr);
    EXPECT_FLOAT_EQ(line.m_SeamTapeFabric->physical.stretchWeft, 185428.f);
    EXPECT_FLOAT_EQ(line.m_SeamTapeFabric->physical.bendingWarp, 151.f);
    EXPECT_FLOAT_EQ(line.m_SeamTapeFabric->physical.density, 3.8e-5f);

    struct Case
    {
        float level;
        float stretch;
        float bending;
        float reported;
    };
    const std::vector<Case> cases = {
        {-3.f, 1000.f, 0.f, 0.f},
        {9.f, 10000.f, 90.f, 9.f},
        {10.9f, 15000.f, 100.f, 10.f}, // truncated to 10
        {28.f, 110000.f, 1000.f, 28.f},
        {58.f, 500000.f, 13000.f, 58.f},
        {98.f, 9000000.f, 1700000.f, 98.f},
        {99.f, 10000000.f, 2000000.f, 99.f},
        {100.f, 10000000.f, 2000000.f, 99.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        line.SetTapeStretchLevel(c.level);
        line.SetTapeShearLevel(c.level);
        line.SetTapeBendingLevel(c.level);
        const PatternPhysicalProperty& tape = line.m_SeamTapeFabric->physical;
        EXPECT_FLOAT_EQ(tape.stretchWeft, c.stretch);
        EXPECT_FLOAT_EQ(tape.stretchWarp, c.stretch);
        EXPECT_FLOAT_EQ(tape.shear, c.stretch);
        EXPECT_FLOAT_EQ(tape.bendingWeft, c.bending);
        EXPECT_FLOAT_EQ(tape.bendingWarp, c.bending);
        EXPECT_FLOAT_EQ(line.GetTapeStretchLevel(), c.reported);
    }

    // Off and on again: the defaults replace the edited values.
    line.SetSeamTaping(false);
    EXPECT_EQ(line.m_SeamTapeFabric, nullptr);
    EXPECT_EQ(fabrics.live, 0);
    line.SetSeamTaping(true);
    EXPECT_FLOAT_EQ(line.m_SeamTapeFabric->physical.stretchWeft, 185428.f);
    EXPECT_EQ(fabrics.live, 1);
}
