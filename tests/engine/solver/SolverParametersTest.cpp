/*
 * Checks how solver settings and per-triangle material values are stored, changed, clamped and
 * written as text. The solver tests start from a small cloth that is already set up, act through
 * one public call and then read the solver's fields directly. Whole-solver settings arrive as one
 * DeforTarvicProperty, which also repositions a ground collider, while triangle values change
 * through a count and a list of indices. The last test needs no solver: it writes a property to a
 * line and scans it back into another property.
 */
#include "engine/solver/DeforTarvic.h"

#include "engine/core/util/TextRecordScanner.h"
#include "engine/solver/DeforTarvicParameterLine.h"
#include "engine/solver/GroundTriangle.h"

#include "SolverTestGeometry.h"
#include "support/SolverSetup.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Velira;

namespace SolverParametersTestDetail {

// Gives each test its own 3 x 3 vertex cloth with 8 triangles, set up on construction. The soup is
// declared before the solver, so it is built first, ready for Setup, and destroyed last.
struct SmallCloth
{
    SolverTestGeometry::TriangleSoup soup = SolverTestGeometry::GridCloth(3, 3, 10.0f, 0.0f);
    DeforTarvic solver;

    SmallCloth() { solver.Setup(VeliraTest::SolverSetupInput(soup)); }
};

} // namespace SolverParametersTestDetail

using SolverParametersTestDetail::SmallCloth;

TEST(SolverParametersTest, DefaultsAndCopies)
{
    DeforTarvicProperty p;
    EXPECT_FLOAT_EQ(p.timeStep, 1.0f / 30.0f);
    EXPECT_FLOAT_EQ(p.gravity.y, -9800.0f);
    EXPECT_EQ(p.cgIterationCount, 50);
    EXPECT_TRUE(p.proximityVertexTriangle);
    EXPECT_FALSE(p.avatarCollisionVertexTriangle);
    EXPECT_FLOAT_EQ(p.avoidanceStiffness, 0.001f);
    EXPECT_FALSE(p.wind.active);
    EXPECT_TRUE(p.wind.planar);
    EXPECT_NEAR(p.wind.direction.x, std::sqrt(0.5f), 1e-6f);
    EXPECT_NEAR(p.wind.direction.z, -std::sqrt(0.5f), 1e-6f);
    EXPECT_EQ(p.wind.currentDirection, p.wind.direction);

    DeforTarvicProperty q;
    q.airDamping = 3.0f;
    q.storedVector = vec3(1, 2, 3);
    q.wind.currentStrength = 7.0f;
    q.groundHeight = -12.0f;
    q.layerBasedCollision = false;
    SmallCloth cloth;
    cloth.solver.CopyParameters(q);
    EXPECT_FLOAT_EQ(cloth.solver.parameters.airDamping, 3.0f);
    EXPECT_EQ(cloth.solver.parameters.storedVector, vec3(1, 2, 3));
    EXPECT_FLOAT_EQ(cloth.solver.parameters.wind.currentStrength, 7.0f);
    EXPECT_FLOAT_EQ(cloth.solver.parameters.groundHeight, -12.0f);
    EXPECT_FALSE(cloth.solver.parameters.layerBasedCollision);
}

TEST(SolverParametersTest, CopyParametersMovesTheGround)
{
    SmallCloth cloth;
    GroundTriangle ground;
    // The solver is given the address of this ground, so what CopyParameters does to it can be
    // read back from the local object.
    cloth.solver.colliders = {&ground};
    DeforTarvicProperty settings;
    settings.groundHeight = 25.0f;
    settings.groundCollision = false;
    cloth.solver.CopyParameters(settings);
    EXPECT_FLOAT_EQ(ground.GetHeight(), 25.0f);
    EXPECT_FALSE(ground.collisionEnabled);
    // All three corners lie at the new height. Their order matters too: (1, 0, 0) cross (0, 0, -1)
    // is (0, 1, 0), so the face points up.
    const vec3 corners[] = {{0, 25, 0}, {1, 25, 0}, {0, 25, -1}};
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(ground.positions[k], corners[k]) << k;
}

TEST(SolverParametersTest, SettersWriteOnlyTheListedTriangles)
{
    SmallCloth cloth;
    DeforTarvic& s = cloth.solver;
    // Two indices with a gap between them, so a setter that wrote a contiguous range or ignored
    // the list would fail on triangle 0 or 2.
    const uint32_t listed[] = {1, 3};
    s.SetTriangleStretchWarp(2, listed, 5e4f);
    s.SetTriangleFriction(2, listed, 0.5f);
    s.SetTriangleShrinkageWeft(2, listed, 0.9f);
    s.SetTrianglePressure(2, listed, 2.0f);
    for (uint32_t t = 0; t < s.elements.triangleRecords.size(); ++t) {
        const bool hit = t == 1 || t == 3;
        EXPECT_FLOAT_EQ(s.elements.triangleRecords[t].stretchWarp, hit ? 5e4f : 1e5f) << t;
        EXPECT_FLOAT_EQ(s.elements.triangleRecords[t].friction, hit ? 0.5f : 0.03f) << t;
        EXPECT_FLOAT_EQ(s.elements.triangleRecords[t].shrinkageWeft, hit ? 0.9f : 1.0f) << t;
        EXPECT_FLOAT_EQ(s.elements.triangleRecords[t].pressure, hit ? 2.0f : 0.0f) << t;
    }

    // A buckling ratio must stay below 1.
    struct Case
    {
        float given, stored;
    };
    for (const Case c : {Case{1.0f, 0.999f}, Case{1.5f, 0.999f}, Case{0.95f, 0.95f}}) {
        s.SetTriangleBucklingRatioWeft(2, listed, c.given);
        s.SetTriangleBucklingRatioWarp(2, listed, c.given);
        EXPECT_FLOAT_EQ(s.elements.triangleRecords[1].bucklingRatioWeft, c.stored);
        EXPECT_FLOAT_EQ(s.elements.triangleRecords[3].bucklingRatioWarp, c.stored);
    }
}

TEST(SolverParametersTest, OffsettersClampToTheBounds)
{
    struct Case
    {
        float delta, lower, upper, expected;
    };
    // stretchWeft starts at 1e5.
    const Case cases[] = {
        {2e4f, 0.0f, 2e5f, 1.2e5f}, // inside the bounds
        {2e5f, 0.0f, 2e5f, 2e5f},   // past the upper bound
        {-2e5f, 1e3f, 2e5f, 1e3f},  // below the lower bound
        {0.0f, 3e5f, 2e5f, 2e5f},   // lower above upper: the upper bound wins
    };
    // Each case needs a new cloth because offsets add to the stored value; on a shared one the
    // second case would start from 1.2e5. In the third, 1e5 - 2e5 gives -1e5, which is raised to
    // 1e3. In the last, 1e5 is raised to 3e5 and then cut to 2e5.
    for (const Case& c : cases) {
        SmallCloth cloth;
        const uint32_t listed[] = {0};
        cloth.solver.OffsetTriangleStretchWeft(1, listed, c.delta, c.lower, c.upper);
        EXPECT_FLOAT_EQ(cloth.solver.elements.triangleRecords[0].stretchWeft, c.expected);
        EXPECT_FLOAT_EQ(cloth.solver.elements.triangleRecords[1].stretchWeft, 1e5f);
    }

    // Density offsets leave the masses alone; the density setter recomputes all of them, even
    // for an empty list.
    SmallCloth cloth;
    // Vertex 4 is the centre of the 3 x 3 grid.
    const float before = cloth.solver.state.vertexMasses[4];
    const uint32_t all[] = {0, 1, 2, 3, 4, 5, 6, 7};
    cloth.solver.OffsetTriangleDensity(8, all, 3e-4f, 0.0f, 1.0f);
    EXPECT_FLOAT_EQ(cloth.solver.state.vertexMasses[4], before);
    // With a count of 0 the null list is not read and the density 0 reaches no triangle. The
    // masses are still rebuilt from the stored densities, so the earlier offset shows up only now:
    // adding 3e-4 doubles the mass, which means the density started at 3e-4.
    cloth.solver.SetTriangleDensity(0, nullptr, 0.0f);
    EXPECT_NEAR(cloth.solver.state.vertexMasses[4], 2.0f * before, 1e-9f);
}

TEST(SolverParameterLine, DefaultsWrittenAndReadBackAllOrNothing)
{
    QByteArray line;
    WriteParameterLine(DeforTarvicProperty(), line);
    // Pins the text format exactly: order of values, six decimals for floats, 0 or 1 for flags,
    // single spaces and a closing newline. The time step 1/30 is written as 0.033333, so a value
    // read back can differ slightly from the one written.
    EXPECT_EQ(line, QByteArray("0.033333 500000.000000 1.000000 0.000000 500.000000 0.000000 300.000000 0.000000 "
                               "-9800.000000 0.000000 50 1 0 0.000100 1 1 1 0 1 1 1 0 1 1 0.000000 0.001000\n"));

    DeforTarvicProperty changed;
    changed.gravity.y = -4000.f;
    changed.avatarCollisionVertexTriangle = true;
    changed.groundHeight = 12.5f;
    changed.wind.active = true;
    QByteArray written;
    WriteParameterLine(changed, written);
    DeforTarvicProperty read;
    TextRecordScanner in(written);
    ASSERT_TRUE(ReadParameterLine(read, in, 5));
    // Reaching the end shows that the reader takes as many values as the writer puts out; a field
    // added to only one of them would break this.
    EXPECT_TRUE(in.AtEnd());
    EXPECT_FLOAT_EQ(read.gravity.y, -4000.f);
    EXPECT_TRUE(read.avatarCollisionVertexTriangle);
    EXPECT_FLOAT_EQ(read.groundHeight, 12.5f);
    EXPECT_FALSE(read.wind.active); // the wind is not part of the line

    // A line cut short leaves every value as it was.
    DeforTarvicProperty kept;
    kept.airDamping = 3.f;
    // Half the line still begins with whole values, starting with 0.033333, so a reader that
    // assigned fields while scanning would already have changed some before running out of text.
    const QByteArray half = written.left(written.size() / 2);
    TextRecordScanner cut(half);
    EXPECT_FALSE(ReadParameterLine(kept, cut, 5));
    EXPECT_FLOAT_EQ(kept.airDamping, 3.f);
    EXPECT_FLOAT_EQ(kept.gravity.y, -9800.f);
}
