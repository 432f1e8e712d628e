#include "engine/pattern/line/GrainLine.h"
#include "engine/pattern/line/Memo.h"

#include "../PatternTestSupport.h"

#include <gtest/gtest.h>

using namespace Velira;

namespace GrainLineTestDetail {

void ExpectNear(const vec3& actual, const vec2& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_EQ(actual.z, 0.f);
}

} // namespace GrainLineTestDetail

using GrainLineTestDetail::ExpectNear;

TEST(GrainLine, ArrowFromLengthCentreAndAngle)
{
    struct Case
    {
        vec2 centre;
        float angle;
        bool mirrored;
        vec2 top, bottom, topBarb, bottomBarb;
    };
    const Case cases[] = {
        {{0, 0}, 0.f, false, {0, 40}, {0, -40}, {-6, 28}, {6, -28}},
        {{0, 0}, 90.f, false, {-40, 0}, {40, 0}, {-28, -6}, {28, 6}},
        // Mirrored about the vertical through the centre.
        {{10, 0}, 90.f, true, {50, 0}, {-30, 0}, {38, -6}, {-18, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle + (c.mirrored ? 1000.f : 0.f));
        GrainLine grain;
        EXPECT_EQ(grain.type, 37);
        EXPECT_TRUE(grain.visible);
        grain.length = 100.f;
        grain.center = c.centre;
        grain.isMirrored = c.mirrored;
        grain.Update(c.angle);
        ExpectNear(grain.top, c.top);
        ExpectNear(grain.bottom, c.bottom);
        ExpectNear(grain.topBarb, c.topBarb);
        ExpectNear(grain.bottomBarb, c.bottomBarb);
    }
}

TEST(Memo, LocatedInThePiecesMesh)
{
    Pattern pattern;
    PatternTest::MeshSquare(pattern, {100, 0});

    // On the shared edge of the two triangles: the first one in index order. The place is the
    // piece's own; the mesh lies in the window.
    const Memo* onEdge = pattern.AddMemo(QStringLiteral("edge"), vec2(5, 5));
    ASSERT_EQ(pattern.Memos.size(), 1u);
    EXPECT_EQ(onEdge->pattern, &pattern);
    EXPECT_EQ(onEdge->position, vec2(5, 5));
    EXPECT_EQ(onEdge->triangle, 0);
    EXPECT_NEAR(onEdge->weights.x, 0.f, 1e-5f);
    EXPECT_NEAR(onEdge->weights.y, 0.5f, 1e-5f);

    EXPECT_EQ(pattern.AddMemo(QStringLiteral("second"), vec2(2, 8))->triangle, 1);
    EXPECT_EQ(pattern.AddMemo(QStringLiteral("outside"), vec2(50, 5))->triangle, -1);

    // Outside every triangle: no triangle, the old weights kept.
    qint32 triangle = -1;
    vec2 weights(0.25f, 0.5f);
    EXPECT_FALSE(Memo::FindTriangleAt(vec2(150, 5), pattern.positions, pattern.triangleCount, pattern.triangles,
                                      triangle, weights));
    EXPECT_EQ(triangle, -1);
    EXPECT_EQ(weights, vec2(0.25f, 0.5f));

    // Indices the vertex list does not hold are passed over.
    EXPECT_TRUE(Memo::FindTriangleAt(vec2(105, 5), pattern.positions, 2, {0, 1, 9, 0, 2, 3}, triangle, weights));
    EXPECT_EQ(triangle, 1);
}

TEST(GrainLine, PieceGivesItsGrainLineSizeCentreAndAngle)
{
    Pattern pattern;
    PatternTest::BuildStraightOutline(pattern, {{0, 0}, {40, 0}, {40, 100}, {0, 100}}, true);
    pattern.m_Matrix = MakeTranslation2D({10, 0});
    pattern.grainAngle = 90.f;
    pattern.UpdateGrainLine();
    EXPECT_FLOAT_EQ(pattern.grainLine.length, 100.f);
    EXPECT_EQ(pattern.grainLine.center, vec2(30, 50));
    // Turned by 90 degrees: the top points to -x.
    ExpectNear(pattern.grainLine.top, {-10, 50});
}
