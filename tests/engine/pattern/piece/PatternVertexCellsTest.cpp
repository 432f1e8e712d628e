#include "PieceTestSupport.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/Point.h"
#include "engine/pattern/piece/Pattern.h"
#include "support/FatalErrorBoxes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace Velira;

namespace PatternVertexCellsTestDetail {

// A hexagon fan: vertex 0 in the middle, 1 to 6 around it, triangle k = (0, k, k + 1).
void MeshHexagon(Pattern& piece)
{
    piece.vertexCount = 7;
    piece.positions = {{0, 0}};
    for (int k = 0; k < 6; ++k) {
        const float a = float(k) * 3.14159265f / 3.f;
        piece.positions.push_back({10.f * std::cos(a), 10.f * std::sin(a)});
    }
    piece.triangleCount = 6;
    piece.triangles.clear();
    for (quint32 k = 1; k <= 6; ++k)
        piece.triangles.insert(piece.triangles.end(), {0, k, k % 6 + 1});
}

void ExpectNear(const vec2& a, const vec2& b)
{
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
}

} // namespace PatternVertexCellsTestDetail

TEST(PatternVertexCells, ACellTilesTheTrianglesAroundItsVertexInTheirWinding)
{
    using namespace PatternVertexCellsTestDetail;
    Pattern piece;
    MeshHexagon(piece);
    std::vector<vec2> corners;
    piece.CollectVertexCell2D(piece.positions, 0, corners);
    EXPECT_TRUE(corners.empty()) << "no cell before the per-vertex triangle lists exist";

    piece.BuildVertexTriangleLists();
    const std::vector<vec2>& p = piece.positions;
    piece.CollectVertexCell2D(p, 0, corners);
    ASSERT_EQ(corners.size(), 24u);
    for (quint32 t = 0; t < 6; ++t) {
        SCOPED_TRACE(t);
        const vec2 a = p[t + 1];
        const vec2 b = p[(t + 1) % 6 + 1];
        ExpectNear(corners[4 * t], p[0]);
        ExpectNear(corners[4 * t + 1], a * 0.5f);
        ExpectNear(corners[4 * t + 2], (a + b) * (1.f / 3.f));
        ExpectNear(corners[4 * t + 3], b * 0.5f);
    }

    // An outer vertex: two triangles, its next corner first in each.
    corners.clear();
    piece.CollectVertexCell2D(p, 2, corners);
    ASSERT_EQ(corners.size(), 8u);
    ExpectNear(corners[0], p[2]);
    ExpectNear(corners[1], (p[2] + p[0]) * 0.5f);
    ExpectNear(corners[3], (p[2] + p[1]) * 0.5f);
    ExpectNear(corners[5], (p[2] + p[3]) * 0.5f);
    ExpectNear(corners[7], (p[2] + p[0]) * 0.5f);

    // A triangle that holds the vertex twice adds nothing; a vertex past the lists has no cell.
    piece.triangles[5] = 0;
    corners.clear();
    piece.CollectVertexCell2D(p, 0, corners);
    EXPECT_EQ(corners.size(), 20u);
    corners.clear();
    piece.CollectVertexCell2D(p, 7, corners);
    EXPECT_TRUE(corners.empty());
}

TEST(PatternVertexCells, SelectionOfARebuiltCopyIsAddedByPositionIncludingInternalShapes)
{
    using namespace PatternVertexCellsTestDetail;
    const std::vector<vec2> outline{{0, 0}, {100, 0}, {100, 80}, {0, 80}};
    const std::vector<vec2> inner{{20, 20}, {40, 20}, {40, 40}};
    Pattern source(outline);
    Pattern copy(outline);
    AddInternalShape(source, inner, true, false);
    AddInternalShape(copy, inner, true, false);

    source.m_PointList[2]->Select();
    source.m_LineList[1]->Select();
    source.InternalShapes[0]->m_LineList[2]->Select();
    // Already selected on the copy: stays selected though the source's counterpart is not.
    copy.m_PointList[0]->Select();

    copy.CopySelectionFrom(source);
    const std::vector<bool> points{true, false, true, false};
    for (std::size_t i = 0; i < points.size(); ++i)
        EXPECT_EQ(copy.m_PointList[i]->IsSelected(), points[i]) << "point " << i;
    for (std::size_t i = 0; i < copy.m_LineList.size(); ++i)
        EXPECT_EQ(copy.m_LineList[i]->IsSelected(), i == 1) << "line " << i;
    EXPECT_TRUE(copy.InternalShapes[0]->m_LineList[2]->IsSelected());
    EXPECT_FALSE(copy.InternalShapes[0]->m_LineList[0]->IsSelected());

    // Pieces of another structure: the copy is refused as an internal error, nothing is copied.
    Pattern triangle(std::vector<vec2>{{0, 0}, {50, 0}, {0, 50}});
    {
        VeliraTest::ExpectFatalErrorBoxes failedChecks;
        triangle.CopySelectionFrom(source);
        EXPECT_GE(failedChecks.Count(), 1);
    }
    EXPECT_FALSE(triangle.m_PointList[2]->IsSelected());
    // Same outline, another number of internal shapes: the outline's selection is still taken.
    Pattern bare(outline);
    {
        VeliraTest::ExpectFatalErrorBoxes failedChecks;
        bare.CopySelectionFrom(source);
        EXPECT_EQ(failedChecks.Count(), 1);
    }
    EXPECT_TRUE(bare.m_PointList[2]->IsSelected());
}
