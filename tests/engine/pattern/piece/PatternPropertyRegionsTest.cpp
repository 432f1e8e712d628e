#include "engine/material/Fabric.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/scene/gl/GraphicOptions.h"

#include "PieceTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

using namespace Velira;

namespace PatternPropertyRegionsTestDetail {

// A 100 x 100 piece meshed around a closed internal square from (30, 30) to (70, 70).
struct RegionPiece
{
    RegionPiece()
    {
        piece = PieceTest::MakeRectanglePiece(100.f, 100.f, 10.f);
        inner = PieceTest::AddInternalShape(*piece, {{30, 30}, {70, 30}, {70, 70}, {30, 70}}, true, false);
        PieceTest::AddSegmentsPerLine(*piece, *inner, 10.f);
        piece->GenerateMesh(false, false);
    }
    // The triangles whose centre lies in the box.
    std::vector<qint32> TrianglesInside(const vec2& least, const vec2& most) const
    {
        std::vector<qint32> found;
        for (quint32 t = 0; t < piece->triangleCount; ++t) {
            vec2 centre;
            for (int k = 0; k < 3; ++k)
                centre = centre + piece->positions[piece->triangles[3 * t + k]] * (1.f / 3.f);
            if (centre.x > least.x && centre.x < most.x && centre.y > least.y && centre.y < most.y)
                found.push_back(static_cast<qint32>(t));
        }
        return found;
    }
    std::unique_ptr<Pattern> piece;
    Shape2D* inner = nullptr;
};

std::vector<qint32> Sorted(std::vector<qint32> v)
{
    std::sort(v.begin(), v.end());
    return v;
}

} // namespace PatternPropertyRegionsTestDetail

using namespace PatternPropertyRegionsTestDetail;

TEST(PatternPropertyRegions, RegionIsTheTrianglesInsideItsShape)
{
    GraphicOptions::Get().useVBOs = false;
    RegionPiece r;
    ASSERT_GT(r.piece->triangleCount, 0u);
    const std::vector<qint32> inside = r.TrianglesInside({30, 30}, {70, 70});
    ASSERT_FALSE(inside.empty());
    ASSERT_LT(inside.size(), r.piece->triangleCount);

    PatternPhysicalProperty property;
    r.piece->BuildPartialPhysicalPropertyRegions({0}, {&property}, {}, {});
    ASSERT_EQ(r.piece->PartialPhysicalPropertyRegions.size(), 1u);
    const Pattern::PhysicalPropertyRegion& region = r.piece->PartialPhysicalPropertyRegions[0];
    EXPECT_EQ(region.property, &property);
    EXPECT_EQ(Sorted(region.triangles), inside);
    // The corner lists follow the region's triangles; no buffer objects without them switched on.
    ASSERT_EQ(r.piece->RegionCorners2D.size(), 1u);
    ASSERT_EQ(r.piece->RegionCorners2D[0].size(), 3 * region.triangles.size());
    for (std::size_t i = 0; i < region.triangles.size(); ++i) {
        for (std::size_t k = 0; k < 3; ++k)
            EXPECT_EQ(r.piece->RegionCorners2D[0][3 * i + k],
                      static_cast<qint32>(r.piece->triangles[3 * region.triangles[i] + k]));
    }
    EXPECT_EQ(r.piece->RegionCorners3D[0], r.piece->RegionCorners2D[0]);
    EXPECT_TRUE(r.piece->RegionIndexBuffers2D.empty());
    EXPECT_TRUE(r.piece->RegionIndexBuffers3D.empty());

    // Building appends; clearing removes everything.
    r.piece->BuildPartialPhysicalPropertyRegions({0}, {&property}, {}, {});
    EXPECT_EQ(r.piece->PartialPhysicalPropertyRegions.size(), 2u);
    r.piece->ClearPartialPhysicalPropertyRegions();
    EXPECT_TRUE(r.piece->PartialPhysicalPropertyRegions.empty());
    EXPECT_TRUE(r.piece->RegionCorners2D.empty());
    EXPECT_TRUE(r.piece->RegionCorners3D.empty());
}

TEST(PatternPropertyRegions, WholePieceNullPropertyAndFurtherLines)
{
    GraphicOptions::Get().useVBOs = false;
    PatternPhysicalProperty property;

    // A region without a property is not kept.
    {
        RegionPiece r;
        r.piece->BuildPartialPhysicalPropertyRegions({0}, {nullptr}, {}, {});
        EXPECT_TRUE(r.piece->PartialPhysicalPropertyRegions.empty());
    }
    // The piece's own property fabric makes a first region of every triangle.
    {
        RegionPiece r;
        Fabric own;
        r.piece->m_Fabric = &own;
        r.piece->BuildPartialPhysicalPropertyRegions({0}, {&property}, {}, {});
        r.piece->m_Fabric = nullptr;
        ASSERT_EQ(r.piece->PartialPhysicalPropertyRegions.size(), 2u);
        EXPECT_EQ(r.piece->PartialPhysicalPropertyRegions[0].property, &own.physical);
        EXPECT_EQ(r.piece->PartialPhysicalPropertyRegions[0].triangles.size(), r.piece->triangleCount);
        EXPECT_EQ(r.piece->PartialPhysicalPropertyRegions[1].property, &property);
        r.piece->ClearPartialPhysicalPropertyRegions();
    }
    // The seed is looked for inside another shape where the caller names one (built on the same
    // centre as the region's shape, so both share a frame); its further line must be given too.
    struct Case
    {
        const char* name;
        std::vector<vec2> insideTest;
        bool found;
    };
    const Case cases[] = {
        {"inside-test shape over the region", {{30, 30}, {70, 30}, {70, 70}, {30, 70}}, true},
        {"inside-test shape away from every boundary triangle", {{45, 45}, {55, 45}, {55, 55}, {45, 55}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RegionPiece r;
        // Added after meshing, so it has no mesh edges of its own.
        const Shape2D* probe = PieceTest::AddInternalShape(*r.piece, c.insideTest, true, false);
        const std::map<const Shape2D*, const Shape2D*> inside{{r.inner, probe}};
        const std::map<const Shape2D*, const Line*> lines{{r.inner, r.piece->m_LineList[0]}};
        r.piece->BuildPartialPhysicalPropertyRegions({0}, {&property}, inside, lines);
        ASSERT_EQ(r.piece->PartialPhysicalPropertyRegions.size(), c.found ? 1u : 0u);
        if (c.found) {
            EXPECT_EQ(Sorted(r.piece->PartialPhysicalPropertyRegions[0].triangles),
                      r.TrianglesInside({30, 30}, {70, 70}));
        }
        r.piece->ClearPartialPhysicalPropertyRegions();
    }
}

TEST(PatternPropertyRegions, SeedNeedsATriangleWithoutShortEdges)
{
    GraphicOptions::Get().useVBOs = false;
    RegionPiece r;
    HashTable table;
    std::vector<std::vector<qint32>> edgeTriangles;
    r.piece->BuildEdgeTable(table, edgeTriangles, false);
    const qint32 seed = r.piece->FindRegionSeedTriangle(*r.inner, *r.inner, table, edgeTriangles);
    const std::vector<qint32> inside = r.TrianglesInside({30, 30}, {70, 70});
    ASSERT_GE(seed, 0);
    EXPECT_TRUE(std::binary_search(inside.begin(), inside.end(), seed));
    // The same shape scaled down to slivers: every mesh edge shorter than 0.8 gives no seed.
    for (vec2& p : r.piece->positions)
        p = p * 0.005f;
    EXPECT_EQ(r.piece->FindRegionSeedTriangle(*r.inner, *r.inner, table, edgeTriangles), -1);
}

TEST(PatternPropertyRegions, SideCornersRepeatBorderVerticesPerBandLayer)
{
    GraphicOptions::Get().useVBOs = false;
    auto piece = PieceTest::MakeRectanglePiece(100.f, 40.f, 10.f);
    Shape2D* hole = PieceTest::AddInternalShape(*piece, {{20, 10}, {40, 10}, {40, 30}, {20, 30}}, true, true);
    Shape2D* inner = PieceTest::AddInternalShape(*piece, {{60, 10}, {80, 10}, {80, 30}, {60, 30}}, true, false);
    // Mesh strips by hand: ten vertices on the first outline line, one on the second (adds
    // nothing), two on the hole, two on a shape that is not a hole (not a border).
    piece->m_LineList[0]->m_MeshPointIndexes = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    piece->m_LineList[1]->m_MeshPointIndexes = {9};
    hole->m_LineList[0]->m_MeshPointIndexes = {20, 21};
    inner->m_LineList[0]->m_MeshPointIndexes = {30, 31};
    int marker = 0;
    piece->clothController = reinterpret_cast<ClothController*>(&marker);

    std::vector<quint32> corners;
    piece->BuildSideCorners(corners);
    ASSERT_EQ(corners.size(), 6u * 20u * 12u);
    EXPECT_EQ(piece->CountSideCorners(), 1440);
    // Each vertex six times per layer, in line order.
    EXPECT_EQ(corners[0], 0u);
    EXPECT_EQ(corners[119], 0u);
    EXPECT_EQ(corners[120], 1u);
    EXPECT_EQ(corners[1199], 9u);
    EXPECT_EQ(corners[1200], 20u);
    EXPECT_EQ(corners.back(), 21u);
    piece->clothController = nullptr;
}
