#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/Point.h"
#include "engine/pattern/piece/CurvedPattern.h"
#include "engine/pattern/piece/PipingPattern.h"

#include "PieceTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Velira;

TEST(PatternVariants, ACurvedPieceIsSelectedAsAWholeAndKeepsItsMesh)
{
    // A meshed rectangle made curved: its outline points are there to be ignored.
    CurvedPattern piece;
    piece.BuildOutline({{0, 0}, {0, 40}, {60, 40}, {60, 0}}, {0, 0, 0, 0}, nullptr, true, false, false);
    PieceTest::AddSegmentsPerLine(piece, piece, 20.f);
    piece.Pattern::GenerateMesh(false, false);
    ASSERT_GT(piece.vertexCount, 0u);
    const std::vector<vec2> mesh = piece.positions;
    const std::vector<float> mesh3D = piece.positions3D;

    piece.m_PointList[0]->Select();
    EXPECT_FALSE(piece.IsSelected()) << "points do not count";
    piece.Select();
    EXPECT_TRUE(piece.IsSelected());
    EXPECT_FALSE(piece.m_LineList[1]->IsSelected()) << "selecting does not reach the lines";
    piece.Deselect();
    EXPECT_FALSE(piece.IsSelected());

    piece.selectedVertices = {2, 3};
    EXPECT_TRUE(piece.IsSelected());
    EXPECT_TRUE(piece.IsWhollySelected(true));
    piece.DeselectAll();
    EXPECT_TRUE(piece.selectedVertices.empty());
    EXPECT_FALSE(piece.IsSelected());

    // Edits that would re-mesh or re-place an ordinary piece leave it as imported.
    piece.m_PointList[1]->position = vec2(500.f, 500.f);
    piece.GenerateMesh(false, true);
    piece.ApplyStoredArrangement(true);
    EXPECT_EQ(piece.positions, mesh);
    EXPECT_EQ(piece.positions3D, mesh3D);
    EXPECT_TRUE(piece.ValidateOutline(true));
}

TEST(PatternVariants, APipingStripIsARectangleAlongItsLength)
{
    const struct
    {
        qint32 type;
        qint32 sideA, sideB;
    } cases[] = {{0, 1, 3}, {1, 2, 5}, {4, 1, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        const PipingPattern strip(300.f, 4.f, c.type);
        EXPECT_TRUE(strip.IsSpecialPattern());
        EXPECT_EQ(strip.PipingLength, 300.f);
        EXPECT_EQ(strip.PipingWidth, 4.f);
        EXPECT_EQ(strip.PipingType, c.type);
        EXPECT_EQ(strip.SideLineA, c.sideA);
        EXPECT_EQ(strip.SideLineB, c.sideB);
        EXPECT_EQ(strip.GetName(), QStringLiteral("PipingPattern_%1").arg(strip.id));
        ASSERT_EQ(strip.m_PointList.size(), 4u);
        const std::vector<vec2> corners = {{-150, -2}, {-150, 2}, {150, 2}, {150, -2}};
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const vec2 global = strip.GetGlobalMatrix().TransformPoint(strip.m_PointList[i]->position);
            EXPECT_NEAR(global.x, corners[i].x, 1e-4f);
            EXPECT_NEAR(global.y, corners[i].y, 1e-4f);
        }
        EXPECT_TRUE(strip.m_LineList.IsClosed());
    }
}
