#include "engine/core/triangulate/Triangulate.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/Point.h"
#include "engine/pattern/line/Segment.h"
#include "engine/pattern/line/UBP.h"
#include "engine/pattern/line/UBPOnSegment.h"
#include "engine/pattern/piece/CurvedPattern.h"
#include "engine/pattern/piece/PipingPattern.h"
#include "engine/scene/shape/ObjModel.h"

#include "../../scene/shape/ShapeTestSupport.h"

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
    // Type 1 names sewn sides of an outline it does not make: it has no rectangle and no sewn line.
    const struct
    {
        qint32 type;
        qint32 sideA, sideB;
        bool outline;
    } cases[] = {{0, 1, 3, true}, {1, 2, 5, false}, {4, 1, 3, true}};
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
        if (!c.outline) {
            EXPECT_TRUE(strip.m_PointList.empty());
            EXPECT_TRUE(strip.m_LineList.empty());
            EXPECT_EQ(strip.GetFirstSewnLine(), nullptr);
            EXPECT_EQ(strip.GetSecondSewnLine(), nullptr);
            continue;
        }
        ASSERT_EQ(strip.m_PointList.size(), 4u);
        const std::vector<vec2> corners = {{-150, -2}, {-150, 2}, {150, 2}, {150, -2}};
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const vec2 global = strip.GetGlobalMatrix().TransformPoint(strip.m_PointList[i]->position);
            EXPECT_NEAR(global.x, corners[i].x, 1e-4f);
            EXPECT_NEAR(global.y, corners[i].y, 1e-4f);
        }
        EXPECT_TRUE(strip.m_LineList.IsClosed());
        // The sewn sides are the two long sides: the top one running right, the bottom one left.
        ASSERT_NE(strip.GetFirstSewnLine(), nullptr);
        ASSERT_NE(strip.GetSecondSewnLine(), nullptr);
        EXPECT_EQ(strip.GetFirstSewnLine(), strip.m_LineList[1]);
        EXPECT_EQ(strip.GetSecondSewnLine(), strip.m_LineList[3]);
        EXPECT_TRUE(strip.IsSewnSide(strip.m_LineList[3]));
        EXPECT_FALSE(strip.IsSewnSide(strip.m_LineList[0]));
        EXPECT_FALSE(strip.IsSewnSide(nullptr));
    }
}

TEST(PatternVariants, ACurvedPieceLaysAnImportedModelFlatAndKeepsItsShape)
{
    // A bent quad: two triangles meeting at a right angle along the edge from (0,0,0) to (0,10,0).
    ObjModel model;
    model.positions = {{0, 0, 0}, {0, 10, 0}, {20, 10, 0}, {0, 0, 30}, {0, 10, 30}};
    ObjMesh group;
    group.faceSizes = {3, 4};
    group.positionIndices = {0, 2, 1, 0, 1, 4, 3};
    model.meshes.push_back(group);

    CurvedPattern piece(model);
    EXPECT_TRUE(piece.m_PointList.empty());
    EXPECT_TRUE(piece.m_LineList.empty());
    EXPECT_FALSE(piece.ArrangementPending);
    ASSERT_EQ(piece.triangleCount, 3u);
    ASSERT_EQ(piece.vertexCount, 9u);
    // The 3D side is the model itself; the 2D side keeps every triangle's edge lengths.
    EXPECT_EQ(piece.GetVertexCount(), 5u);
    std::vector<float> modelPositions;
    for (const vec3& p : model.positions)
        modelPositions.insert(modelPositions.end(), {p.x, p.y, p.z});
    EXPECT_EQ(piece.positions3D, modelPositions);
    const std::vector<quint32>& corners3D = piece.GetTriangleIndices();
    for (quint32 t = 0; t < 3; ++t) {
        SCOPED_TRACE(t);
        for (quint32 k = 0; k < 3; ++k) {
            const quint32 a = corners3D[3 * t + k];
            const quint32 b = corners3D[3 * t + (k + 1) % 3];
            const vec3 pa = model.positions[a];
            const vec3 pb = model.positions[b];
            const vec2 qa = piece.positions[piece.triangles[3 * t + k]];
            const vec2 qb = piece.positions[piece.triangles[3 * t + (k + 1) % 3]];
            EXPECT_NEAR(Length(qb - qa), Length(pb - pa), 1e-3f);
        }
    }
    EXPECT_TRUE(piece.ValidateOutline(false));

    // A model whose faces name a position it does not have gives an empty piece.
    ObjModel broken;
    broken.positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    ObjMesh bad;
    bad.faceSizes = {3};
    bad.positionIndices = {0, 1, 3};
    broken.meshes.push_back(bad);
    CurvedPattern empty(broken);
    EXPECT_EQ(empty.vertexCount, 0u);
    EXPECT_EQ(empty.triangleCount, 0u);
    EXPECT_TRUE(empty.ArrangementPending);
}

TEST(PatternVariants, APipingStripIsMeshedAsAGridOfQuadPairs)
{
    for (const bool quadMode : {false, true}) {
        SCOPED_TRACE(quadMode ? "quads" : "triangles");
        PipingPattern strip(60.f, 20.f, 0);
        strip.MeshResolution = 10.f;
        strip.quadMode = quadMode;
        strip.m_Matrix[6] = 100.f; // away from the origin: the grid follows the strip
        PieceTest::AddSegmentsPerLine(strip, strip, 10.f);
        strip.GenerateMesh(false, false);

        // 7 x 3 grid nodes: the 16 boundary points first, then the 5 inner ones, along the strip,
        // each 0.1 further along than its column; 6 x 2 cells.
        ASSERT_EQ(strip.vertexCount, 21u);
        ASSERT_EQ(strip.triangleCount, 24u);
        for (quint32 i = 0; i < 16; ++i) {
            const vec2 p = strip.positions[i];
            EXPECT_TRUE(std::abs(std::abs(p.x - 100.f) - 30.f) < 1e-3f || std::abs(std::abs(p.y) - 10.f) < 1e-3f)
                << "boundary point " << i << " at " << p.x << ", " << p.y;
        }
        for (quint32 i = 16; i < 21; ++i) {
            const vec2 p = strip.positions[i];
            EXPECT_NEAR(p.x - 100.f, -20.f + 10.f * static_cast<float>(i - 16) + 0.1f, 1e-3f) << "inner point " << i;
            EXPECT_NEAR(p.y, 0.f, 1e-3f) << "inner point " << i;
        }
        float area = 0.f;
        for (quint32 t = 0; t < strip.triangleCount; ++t) {
            const vec2 a = strip.positions[strip.triangles[3 * t]];
            const vec2 b = strip.positions[strip.triangles[3 * t + 1]];
            const vec2 c = strip.positions[strip.triangles[3 * t + 2]];
            const float twice = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
            // Half a 10 x 10 cell, counter-clockwise, but for the inner points' shift.
            EXPECT_NEAR(twice, 100.f, 1.01f) << "triangle " << t;
            area += twice / 2.f;
        }
        // Cells go column after column along the strip: the first two lie at its left end.
        for (quint32 t = 0; t < 4; ++t) {
            for (int k = 0; k < 3; ++k)
                EXPECT_LT(strip.positions[strip.triangles[3 * t + k]].x - 100.f, -19.f) << "triangle " << t;
        }
        EXPECT_NEAR(area, 1200.f, 1e-1f);
        if (!quadMode) {
            EXPECT_EQ(strip.quadCount, 0u);
            continue;
        }
        // Each pair of triangles is one 10 x 10 cell, its corners in order round it.
        ASSERT_EQ(strip.quadCount, 12u);
        for (quint32 q = 0; q < 12; ++q) {
            for (int k = 0; k < 4; ++k) {
                const vec2 from = strip.positions[strip.quads[4 * q + k]];
                const vec2 to = strip.positions[strip.quads[4 * q + (k + 1) % 4]];
                EXPECT_NEAR(Length(to - from), 10.f, 0.11f) << "quad " << q << " side " << k;
            }
        }
        EXPECT_EQ(strip.quadEdges.size(), 8u * 12u);
    }
}

TEST(PatternVariants, APipingStripsGridFollowsTheMeshPointsOfItsSides)
{
    // A 60 x 20 strip meshed every 10 mm, its top side's inner mesh points moved along the strip
    // by shift: the grid still pairs each of them with the bottom point across from it while they
    // lie within 0.1 mm; further apart, a grid line runs through every coordinate, and the strip
    // is still covered.
    struct Case
    {
        float shift;
        bool paired;
    };
    for (const Case c : {Case{0.f, true}, Case{0.05f, true}, Case{0.5f, false}}) {
        SCOPED_TRACE(c.shift);
        ShapeTestSupport::FailedChecks checks;
        PipingPattern strip(60.f, 20.f, 0);
        strip.MeshResolution = 10.f;
        PieceTest::AddSegmentsPerLine(strip, strip, 10.f);
        const UBPOnSegmentList& top = strip.m_SegmentList[1]->points;
        for (std::size_t i = 1; i + 1 < top.size(); ++i)
            top[i]->GetRoot()->position.x += c.shift;
        strip.GenerateMesh(false, false);
        EXPECT_EQ(checks.boxes, 0);
        if (!c.paired) {
            EXPECT_GT(strip.vertexCount, 21u);
            float area = 0.f;
            for (quint32 t = 0; t < strip.triangleCount; ++t)
                area += 0.5f * PieceTest::DoubleArea(strip, t);
            EXPECT_NEAR(area, 1200.f, 1e-1f);
            continue;
        }
        ASSERT_EQ(strip.vertexCount, 21u);
        ASSERT_EQ(strip.triangleCount, 24u);
        // The grid as the sides give it: ends across (3 points), long sides along (7 points).
        const auto& side = [&strip](std::size_t l) -> const std::vector<quint32>& {
            return strip.m_LineList[l]->m_MeshPointIndexes;
        };
        ASSERT_EQ(side(0).size(), 3u);
        ASSERT_EQ(side(1).size(), 7u);
        quint32 g[7][3];
        for (std::size_t k = 0; k < 3; ++k) {
            g[0][k] = side(0)[k];
            g[6][2 - k] = side(2)[k];
        }
        for (std::size_t j = 0; j < 7; ++j) {
            g[j][2] = side(1)[j];
            g[6 - j][0] = side(3)[j];
        }
        for (std::size_t j = 1; j < 6; ++j)
            g[j][1] = static_cast<quint32>(16 + j - 1);
        std::vector<quint32> expected;
        for (std::size_t j = 0; j < 6; ++j) {
            for (std::size_t k = 0; k < 2; ++k)
                expected.insert(expected.end(),
                                {g[j][k], g[j + 1][k], g[j][k + 1], g[j][k + 1], g[j + 1][k], g[j + 1][k + 1]});
        }
        EXPECT_EQ(strip.triangles, expected);
        // Inner nodes stand 0.1 mm along from the top side's points, across the middle.
        for (std::size_t j = 1; j < 6; ++j) {
            EXPECT_NEAR(strip.positions[g[j][1]].x, strip.positions[g[j][2]].x + 0.1f, 1e-4f) << "column " << j;
            EXPECT_NEAR(strip.positions[g[j][1]].y, 0.f, 1e-4f) << "column " << j;
        }
    }
}

TEST(PatternVariants, APipingStripsNewLengthMovesItsCornersInPointOrder)
{
    // Strips of no length too: all four corners start on the origin's line across.
    for (const float from : {60.f, 0.f}) {
        SCOPED_TRACE(from);
        PipingPattern strip(from, 20.f, 0);
        strip.SetLength(80.f);
        EXPECT_EQ(strip.PipingLength, 80.f);
        ASSERT_EQ(strip.m_PointList.size(), 4u);
        const vec2 corners[4] = {{-40.f, -10.f}, {-40.f, 10.f}, {40.f, 10.f}, {40.f, -10.f}};
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(strip.m_PointList[i]->position.x, corners[i].x) << "corner " << i;
            EXPECT_EQ(strip.m_PointList[i]->position.y, corners[i].y) << "corner " << i;
        }
    }
}

TEST(PatternVariants, OnlyAFourSidedPipingStripIsMeshedAsAGrid)
{
    for (const qint32 type : {1, 4}) {
        SCOPED_TRACE(type);
        ShapeTestSupport::FailedChecks checks;
        PipingPattern strip(60.f, 20.f, type);
        TriangulateInput input;
        input.points = {-30, -10, -30, 10, 30, 10, 30, -10};
        TriangulateOutput output;
        EXPECT_FALSE(strip.BuildPipingGeometry(input, output));
        EXPECT_EQ(checks.boxes, 1);
        EXPECT_TRUE(output.triangles.empty());
    }
}
