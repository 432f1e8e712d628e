// Seam drawing: the ribbon along a sewn seam on the draped cloth and the choices of the 2D drawing.
#include "engine/seam/SeamLinePair.h"

#include "engine/pattern/piece/Pattern.h"

#include "../pattern/PatternTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Velira;

namespace SeamLinePairDrawingTestDetail {

// A flat 10 x 5 strip in the plane z = 0 with three vertices along each long side, meshed with
// counter-clockwise triangles (normals +z).
struct Strip
{
    Strip()
    {
        PatternTest::BuildStraightOutline(pattern, {{0, 0}, {10, 0}, {10, 5}, {0, 5}}, true);
        // Vertices 0 to 2 lie on the bottom edge and 3 to 5 on the top one, both from left to
        // right; the tests name them by these numbers as mesh points of the two seam lines.
        pattern.positions = {{0, 0}, {5, 0}, {10, 0}, {0, 5}, {5, 5}, {10, 5}};
        for (const vec2& p : pattern.positions)
            pattern.positions3D.insert(pattern.positions3D.end(), {p.x, p.y, 0.f});
        pattern.triangles = {0, 1, 4, 0, 4, 3, 1, 2, 5, 1, 5, 4};
        // The counts are fields of their own and must be kept in step with the arrays by hand: six
        // positions, and twelve indices for four triangles.
        pattern.vertexCount = 6;
        pattern.triangleCount = 4;
    }
    Pattern pattern;
};

// Positions are stored flat, three floats to a vertex, so vertex 2 is read from elements 6, 7 and
// 8.
vec3 RibbonVertex(const SeamLinePair& pair, std::size_t v)
{
    return {pair.ribbonPositions[3 * v], pair.ribbonPositions[3 * v + 1], pair.ribbonPositions[3 * v + 2]};
}

} // namespace SeamLinePairDrawingTestDetail

using namespace SeamLinePairDrawingTestDetail;

TEST(SeamLinePairDrawing, RibbonAlongAStraightSeam)
{
    Strip strip;
    SeamLinePair pair;
    pair.first.Set(&strip.pattern, vec3(1, 0, 0), strip.pattern.m_LineList[0], strip.pattern.m_LineList[0], 0.f, 1.f,
                   true);
    pair.second.Set(&strip.pattern, vec3(1, 0, 0), strip.pattern.m_LineList[2], strip.pattern.m_LineList[2], 0.f, 1.f,
                    true);

    // One mesh point makes no ribbon.
    pair.first.meshPointIndexes = {0};
    pair.second.meshPointIndexes = {3};
    pair.AllocateRenderArrays();
    EXPECT_TRUE(pair.ribbonPositions.empty());
    EXPECT_FALSE(pair.UsesVertexBuffers());

    pair.first.meshPointIndexes = {0, 1, 2};
    pair.second.meshPointIndexes = {3, 4, 5};
    pair.AllocateRenderArrays();
    // Three mesh points with two ribbon vertices each and three floats per vertex make 3 * 2 * 3 =
    // 18.
    ASSERT_EQ(pair.ribbonPositions.size(), 18u);
    EXPECT_EQ(pair.ribbonIndices, (std::vector<quint32>{0, 1, 2, 3, 4, 5}));
    pair.UpdateRibbon();
    // Along x with normals +z the sideways offset is x cross z = -y: 1 mm either side, 0.5 mm up.
    for (std::size_t j = 0; j < 3; ++j) {
        SCOPED_TRACE(j);
        // The ribbon follows the first seam line, whose points lie at x = 0, 5 and 10 with y = 0.
        const vec3 point(5.f * float(j), 0.f, 0.f);
        const vec3 one = RibbonVertex(pair, 2 * j) - point;
        const vec3 other = RibbonVertex(pair, 2 * j + 1) - point;
        EXPECT_NEAR(one.x, 0.f, 1e-5f);
        EXPECT_NEAR(one.y, -1.f, 1e-5f);
        EXPECT_NEAR(one.z, 0.5f, 1e-5f);
        EXPECT_NEAR(other.y, 1.f, 1e-5f);
        EXPECT_NEAR(other.z, 0.5f, 1e-5f);
        // Four texture floats belong to a mesh point, two per vertex: the first coordinate is 0 on
        // one side and 1 on the other.
        EXPECT_EQ(pair.ribbonTexCoords[4 * j], 0.f);
        EXPECT_EQ(pair.ribbonTexCoords[4 * j + 2], 1.f);
    }
}

TEST(SeamLinePairDrawing, LengthComparisonAndConnectorColours)
{
    struct Case
    {
        float firstLength, secondLength;
        int mode;
        int drawnMode;
    };
    // In mode 3 a difference of 2.5 on 100 falls back to mode 0, while 3 keeps mode 3. Mode 1
    // ignores the difference.
    const std::vector<Case> cases = {
        {100.f, 102.5f, 3, 0},
        {100.f, 103.f, 3, 3},
        {100.f, 102.5f, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.firstLength << " and " << c.secondLength << " in mode " << c.mode);
        Pattern one;
        Pattern two;
        PatternTest::BuildStraightOutline(one, {{0, 0}, {c.firstLength, 0}}, false);
        PatternTest::BuildStraightOutline(two, {{0, 0}, {c.secondLength, 0}}, false);
        SeamLinePair pair;
        pair.first.Set(&one, vec3(1, 0, 0), one.m_LineList[0], one.m_LineList[0], 0.f, 1.f, true);
        pair.second.Set(&two, vec3(1, 0, 0), two.m_LineList[0], two.m_LineList[0], 0.f, 1.f, true);
        EXPECT_EQ(pair.GetDrawMode(c.mode), c.drawnMode);
    }

    SeamLinePair pair;
    pair.first.m_Color = vec3(0.1f, 0.2f, 0.3f);
    EXPECT_EQ(pair.GetConnectorColour(0), pair.first.m_Color);
    // Switching the pair off replaces the seam's own colour with a fixed grey.
    pair.activate = false;
    EXPECT_EQ(pair.GetConnectorColour(0), vec3(182.f / 255.f, 182.f / 255.f, 182.f / 255.f));
}
