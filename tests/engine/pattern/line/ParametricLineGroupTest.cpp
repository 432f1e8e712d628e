#include "engine/pattern/line/ParametricLineGroup.h"
#include "engine/pattern/piece/Pattern.h"

#include "../LineTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Velira;

namespace ParametricLineGroupTestDetail {

// A parametric line along line 0 of the square's outline (10 long) between local positions.
ParametricLine* AlongBottom(PatternTest::MeshedSquare& square, float from, float to)
{
    auto* line = new ParametricLine;
    line->Set(&square.pattern, square.pattern.m_LineList[0], square.pattern.m_LineList[0], from, to, true);
    return line;
}

// The square's ring of eight mesh vertices in six triangles; the edge from vertex 0 to 1 lies in
// one triangle only, (0, 1, 7).
void Triangulate(Pattern& pattern)
{
    pattern.triangles = {0, 1, 7, 1, 2, 3, 3, 4, 5, 5, 6, 7, 1, 3, 5, 1, 5, 7};
    pattern.triangleCount = 6;
}

void ExpectNear(const vec3& got, const vec3& expected, float tolerance = 1e-5f)
{
    EXPECT_NEAR(got.x, expected.x, tolerance);
    EXPECT_NEAR(got.y, expected.y, tolerance);
    EXPECT_NEAR(got.z, expected.z, tolerance);
}

} // namespace ParametricLineGroupTestDetail

using namespace ParametricLineGroupTestDetail;

TEST(ParametricLineGroup, FractionsFollowTheLengths)
{
    PatternTest::MeshedSquare square;
    ParametricLineGroup group;
    EXPECT_FALSE(group.IsClosed());
    group.lines.push_back(AlongBottom(square, 0.f, 0.1f));
    group.lines.push_back(AlongBottom(square, 0.1f, 0.2f));
    group.lines.push_back(AlongBottom(square, 0.2f, 0.4f));
    EXPECT_NEAR(group.GetTotalLength(), 4.f, 1e-4f);
    group.UpdateFractions();
    ASSERT_EQ(group.fractions.size(), 4u);
    EXPECT_NEAR(group.fractions[1], 0.25f, 1e-5f);
    EXPECT_NEAR(group.fractions[2], 0.5f, 1e-5f);
    EXPECT_EQ(group.fractions[3], 1.f);
    EXPECT_EQ(group.FindLineAt(0.25f), 0);
    EXPECT_EQ(group.FindLineAt(0.26f), 1);
    EXPECT_EQ(group.FindLineAt(1.f), 2);
    EXPECT_FALSE(group.IsClosed());

    // Ending at the start of the first line, the chain ends at the junction with the line before
    // it (the end is carried onto that line): not recognised as closed.
    group.lines.push_back(AlongBottom(square, 0.4f, 0.f));
    EXPECT_FALSE(group.IsClosed());
    // A chain that ends where it starts, on the same line and position.
    ParametricLineGroup loop;
    loop.lines.push_back(AlongBottom(square, 0.1f, 0.3f));
    loop.lines.push_back(AlongBottom(square, 0.3f, 0.1f));
    EXPECT_TRUE(loop.IsClosed());

    // Lines without length are spread evenly instead of dividing by zero.
    ParametricLineGroup empty;
    empty.lines.push_back(AlongBottom(square, 0.3f, 0.3f));
    empty.lines.push_back(AlongBottom(square, 0.3f, 0.3f));
    for (ParametricLine* line : empty.lines)
        line->m_FullLoopAllowed = false;
    empty.UpdateFractions();
    EXPECT_EQ(empty.fractions, (std::vector<float>{0.f, 0.5f, 1.f}));
}

TEST(ParametricLineGroup, FrameAtAFreeEdgeLiesInTheCloth)
{
    PatternTest::MeshedSquare square;
    Triangulate(square.pattern);
    ParametricLineGroup group;
    group.lines.push_back(AlongBottom(square, 0.1f, 0.4f));
    group.UpdateFractions();
    const std::vector<Pattern*> patterns = {&square.pattern};
    vec3 position;
    vec3 normal;
    vec3 tangent;
    // Fraction 0.4 lies at local position 0.22 of the bottom line, between mesh vertices 0 and 1.
    ASSERT_TRUE(group.GetFrameAt(patterns, 0.4f, position, normal, tangent));
    ExpectNear(position, vec3(2.2f, 0, 0));
    ExpectNear(tangent, vec3(1, 0, 0));
    // Perpendicular to the edge in the cloth's plane, pointing away from the piece.
    ExpectNear(normal, vec3(0, -1, 0));

    // Fractions outside 0..1 are clamped.
    vec3 clamped;
    ASSERT_TRUE(group.GetFrameAt(patterns, 1.5f, clamped, normal, tangent));
    vec3 end;
    ASSERT_TRUE(group.GetFrameAt(patterns, 1.f, end, normal, tangent));
    ExpectNear(clamped, end);
    ExpectNear(end, vec3(4, 0, 0));
    ASSERT_TRUE(group.GetFrameAt(patterns, -0.2f, clamped, normal, tangent));
    ExpectNear(clamped, vec3(1, 0, 0));

    // Without mesh points on the line there is no frame.
    square.pattern.m_LineList[0]->m_MeshPointIndexes.clear();
    EXPECT_FALSE(group.GetFrameAt(patterns, 0.5f, position, normal, tangent));
}

TEST(ParametricLineGroup, ASewnEdgeFacesAsTheClothOnBothSides)
{
    // The square lies flat (facing +z); the edge from vertex 0 to 1 is sewn to the first edge of a
    // second piece standing upright (facing +y). The sewn sets also name the square's own vertices.
    PatternTest::MeshedSquare square;
    Triangulate(square.pattern);
    Pattern upright;
    upright.positions3D = {0, 0, 0, 5, 0, 0, 0, 0, -10};
    upright.triangles = {0, 1, 2};
    upright.triangleCount = 1;
    square.pattern.SeamWeldGroups.assign(8, {});
    square.pattern.SeamWeldGroups[0] = {{0, 0}, {1, 0}};
    square.pattern.SeamWeldGroups[1] = {{0, 1}, {1, 1}};
    ParametricLineGroup group;
    group.lines.push_back(AlongBottom(square, 0.1f, 0.4f));
    group.UpdateFractions();
    vec3 position;
    vec3 normal;
    vec3 tangent;
    ASSERT_TRUE(group.GetFrameAt({&square.pattern, &upright}, 0.4f, position, normal, tangent));
    const float half = std::sqrt(0.5f);
    ExpectNear(normal, vec3(0, half, half));
    // A partner the pattern list does not hold is left out: the free edge's side direction again.
    ASSERT_TRUE(group.GetFrameAt({&square.pattern, nullptr}, 0.4f, position, normal, tangent));
    ExpectNear(normal, vec3(0, -1, 0));
}
