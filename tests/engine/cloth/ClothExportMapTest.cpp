#include "ClothGarmentTestSupport.h"

#include "engine/cloth/ClothShape.h"
#include "engine/cloth/ExportMeshData.h"
#include "engine/core/VLProgressManager.h"
#include "engine/scene/Transformer3D.h"
#include "engine/scene/shape/MatShape.h"
#include "engine/scene/shape/ShapeTestSupport.h"
#include "support/FatalErrorBoxes.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Velira;
using namespace ClothGarmentTest;

namespace {

using Key = ClothController::VertexKey;

// Pieces A and B of 5 x 3 vertices, 40 x 20 each; A's right side is sewn to B's left side
// (three mesh points). A lies flat facing +z; B stands up from the seam facing +x, so that the
// garment folds by 90 degrees along the seam.
struct FoldedPanels
{
    explicit FoldedPanels(bool merged = true)
    {
        a = &garment.Add(GridPiece(5, 3, 40.f, 20.f));
        b = &garment.Add(GridPiece(5, 3, 40.f, 20.f, {40.f, 0.f}, [](int c, int r) {
            return vec3(40.f, 10.f * static_cast<float>(r), -10.f * static_cast<float>(c));
        }));
        seam = &garment.Sew(Seam(*a, SidePoints(*a, 1, false), *b, SidePoints(*b, 3, true)));
        seam->engaged = merged;
        cloth = &garment.Build();
    }
    Garment garment;
    Pattern* a = nullptr;
    Pattern* b = nullptr;
    SeamLinePair* seam = nullptr;
    ClothController* cloth = nullptr;
};

// A's seam vertices (right column) and B's (left column), row by row.
const qint32 kSeamA[3] = {4, 9, 14};
const qint32 kSeamB[3] = {0, 5, 10};

vec3 NormalAt(const std::vector<std::vector<float>>& normals, const Key& key)
{
    const std::vector<float>& n = normals[static_cast<std::size_t>(key.first)];
    const auto v = static_cast<std::size_t>(key.second);
    return {n[3 * v], n[3 * v + 1], n[3 * v + 2]};
}

} // namespace

TEST(ClothExportMap, WeldModesNumberTheListedVerticesAndWeldTheirSeams)
{
    struct Case
    {
        const char* name;
        int weldMode;
        bool selectA;
        bool welded;
    };
    const Case cases[] = {
        {"unweld", 0, false, false},
        {"mode 1 as unweld", 1, true, false},
        {"weld", 2, false, true},
        {"weld selected, none selected", 3, false, false},
        {"weld selected, A selected", 3, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FoldedPanels garment;
        // Neither the sewing-active flag nor the merged state matter to an export.
        garment.seam->activate = false;
        garment.seam->engaged = false;
        if (c.selectA)
            garment.a->Select();
        ClothController::VertexMap map;
        ClothController::FirstFlags first;
        garment.cloth->BuildExportVertexMap({garment.a, garment.b}, map, first, c.weldMode);
        ASSERT_EQ(map.size(), 30u);
        ASSERT_EQ(first.size(), 30u);
        qint32 largest = 0;
        for (const auto& [key, index] : map)
            largest = std::max(largest, index);
        EXPECT_EQ(largest + 1, c.welded ? 27 : 30);
        for (int row = 0; row < 3; ++row) {
            const Key onA{0, kSeamA[row]};
            const Key onB{1, kSeamB[row]};
            EXPECT_EQ(map.at(onA) == map.at(onB), c.welded);
            EXPECT_TRUE(first.at(onA));
            EXPECT_EQ(first.at(onB), !c.welded);
        }
        if (!c.welded) {
            // Pattern order, then vertex order.
            EXPECT_EQ(map.at(Key{0, 7}), 7);
            EXPECT_EQ(map.at(Key{1, 0}), 15);
        }
    }
}

TEST(ClothExportMap, PatternsAreNumberedInTheOrderTheyAreExported)
{
    // B first: its twelve own vertices take 0 to 11, A's fifteen 12 to 26, and B's seam vertices
    // share the index of A's vertex they are welded to.
    FoldedPanels garment;
    ClothController::VertexMap map;
    ClothController::FirstFlags first;
    garment.cloth->BuildExportVertexMap({garment.b, garment.a}, map, first, 2);
    EXPECT_EQ(map.at(Key{1, 1}), 0);
    EXPECT_EQ(map.at(Key{1, 14}), 11);
    EXPECT_EQ(map.at(Key{0, 0}), 12);
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(map.at(Key{1, kSeamB[row]}), map.at(Key{0, kSeamA[row]}));
        EXPECT_FALSE(first.at(Key{1, kSeamB[row]}));
    }
    // A seam whose other pattern is not exported stays open.
    garment.cloth->BuildExportVertexMap({garment.b}, map, first, 2);
    EXPECT_EQ(map.size(), 15u);
    EXPECT_EQ(map.at(Key{1, 14}), 14);
}

TEST(ClothExportMap, ThickShapesExportTheirRenderVerticesAndGraphicsComeLast)
{
    Transformer3D node;
    FabricShape2D graphic(true);
    Shape graphicShape;
    ShapeTestSupport::AddPositionAndNormalSources(graphicShape, {0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0});
    MatShape graphicMatShape;
    graphicMatShape.shape = &graphicShape;
    graphic.matShape = &graphicMatShape;

    FoldedPanels garment;
    ClothController& cloth = *garment.cloth;
    cloth.clothNode = &node;
    cloth.displayMode = 0;
    cloth.CreatePatternMatShape(*garment.a);
    garment.b->PrintTextures.push_back(&graphic);
    const quint32 thick = garment.a->matShape->GetShape()->GetVertexCount();
    ASSERT_GT(thick, 30u);
    EXPECT_EQ(cloth.CountExportVertices(*garment.a), thick);
    // In the thick mode a pattern without a render shape has nothing to export.
    EXPECT_EQ(cloth.CountExportVertices(*garment.b), 0u);
    cloth.displayMode = 1;
    EXPECT_EQ(cloth.CountExportVertices(*garment.a), 15u);

    ClothController::VertexMap map;
    ClothController::FirstFlags first;
    cloth.BuildExportVertexMap({garment.a, garment.b}, map, first, 0);
    // The graphic is the third exported element: key (2, v) after the 30 pattern vertices.
    ASSERT_EQ(map.size(), 34u);
    for (qint32 v = 0; v < 4; ++v) {
        EXPECT_EQ(map.at(Key{2, v}), 30 + v);
        EXPECT_TRUE(first.at(Key{2, v}));
    }
    // Exporting B alone keeps the graphic's keys past every pattern of the garment, apart from
    // B's own (pattern index 1).
    cloth.BuildExportVertexMap({garment.b}, map, first, 0);
    ASSERT_EQ(map.size(), 19u);
    for (qint32 v = 0; v < 4; ++v)
        EXPECT_EQ(map.at(Key{2, v}), 15 + v);
    EXPECT_EQ(map.at(Key{1, 0}), 0);
    garment.b->PrintTextures.clear();
}

TEST(ClothExportMap, WeldedVerticesCountOnlyMergedSeamsAndAreCountedOnce)
{
    struct Case
    {
        const char* name;
        bool merged;
        bool noMerge;
        qint32 count;
    };
    const Case cases[] = {{"merged", true, false, 27}, {"not merged", false, false, 30}, {"barred", true, true, 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FoldedPanels garment(c.merged);
        garment.seam->noMerge = c.noMerge;
        EXPECT_EQ(garment.cloth->CountWeldedVertices(), c.count);
        // The list is the controller's for its lifetime.
        garment.seam->engaged = !c.merged;
        EXPECT_EQ(garment.cloth->CountWeldedVertices(), c.count);
    }
    Garment single;
    single.Add(GridPiece(4, 3, 30.f, 20.f));
    EXPECT_EQ(single.Build().CountWeldedVertices(), 12);
    ClothController empty;
    EXPECT_EQ(empty.CountWeldedVertices(), 1);
}

TEST(ClothExportMap, TheRepresentativeListNumbersMergedSeamsAndReportsProgress)
{
    FoldedPanels garment;
    std::vector<int> percentages;
    const auto previous = VLProgressManager::InstallHandler([&](const QString& text, int percent) {
        EXPECT_EQ(text, QStringLiteral("Representative Vertex List"));
        percentages.push_back(percent);
    });
    ClothController::VertexMap map;
    garment.cloth->BuildRepresentativeVertexMap(map, true);
    VLProgressManager::InstallHandler(previous);
    ASSERT_EQ(map.size(), 30u);
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(map.at(Key{1, kSeamB[row]}), map.at(Key{0, kSeamA[row]}));
    EXPECT_EQ(map.at(Key{1, 1}), 15);
    // Two patterns, one pair, then the two numbering walks.
    EXPECT_EQ(percentages, (std::vector<int>{20, 40, 60, 70, 80, 90, 100}));
}

TEST(ClothExportMap, NormalsAreUnitAreaWeightedAndEqualAcrossWeldedSeams)
{
    for (bool reversed : {false, true}) {
        SCOPED_TRACE(reversed);
        FoldedPanels garment;
        ClothController& cloth = *garment.cloth;
        cloth.MergeSeamVertices(false);
        const std::vector<Pattern*> listed =
            reversed ? std::vector<Pattern*>{garment.b, garment.a} : std::vector<Pattern*>{garment.a, garment.b};
        std::vector<std::vector<float>> normals;
        cloth.ComputeExportNormals(listed, normals);
        ASSERT_EQ(normals.size(), 2u);
        ASSERT_EQ(normals[0].size(), 45u);
        ASSERT_EQ(normals[1].size(), 45u);
        // Three triangles of each piece meet at the middle seam vertex, so the fold's bisector; at
        // the bottom seam vertex A has one triangle and B two, at the top the other way round.
        const float r5 = std::sqrt(5.f);
        const vec3 expected[3] = {
            {2.f / r5, 0.f, 1.f / r5}, {std::sqrt(0.5f), 0.f, std::sqrt(0.5f)}, {1.f / r5, 0.f, 2.f / r5}};
        for (int row = 0; row < 3; ++row) {
            SCOPED_TRACE(row);
            const vec3 onA = NormalAt(normals, {0, kSeamA[row]});
            const vec3 onB = NormalAt(normals, {1, kSeamB[row]});
            EXPECT_EQ(onA, onB);
            EXPECT_NEAR(onA.x, expected[row].x, 1e-5f);
            EXPECT_NEAR(onA.y, expected[row].y, 1e-5f);
            EXPECT_NEAR(onA.z, expected[row].z, 1e-5f);
        }
        EXPECT_EQ(NormalAt(normals, {0, 0}), vec3(0.f, 0.f, 1.f));
        EXPECT_EQ(NormalAt(normals, {1, 14}), vec3(1.f, 0.f, 0.f));
    }
}

TEST(ClothExportMap, ACollapsedPieceExportsTheFallbackNormalAndNormalsMustStartEmpty)
{
    // The failed consistency checks below are part of the behaviour under test.
    VeliraTest::ExpectFatalErrorBoxes failedChecks;
    Garment garment;
    garment.Add(GridPiece(3, 2, 20.f, 10.f, {}, [](int, int) { return vec3(5.f, 5.f, 5.f); }));
    ClothController& cloth = garment.Build();
    std::vector<std::vector<float>> normals;
    cloth.ComputeExportNormals({cloth.patterns[0]}, normals);
    for (qint32 v = 0; v < 6; ++v)
        EXPECT_EQ(NormalAt(normals, {0, v}), vec3(1.f, 0.f, 0.f));
    cloth.ComputeExportNormals({cloth.patterns[0]}, normals);
    EXPECT_EQ(garment.boxes.shown.size(), 1u);
    garment.boxes.shown.clear();
    EXPECT_GE(failedChecks.Count(), 1);
}

TEST(ClothExportMap, PreparedExportDataFollowsTheGivenShapes)
{
    Transformer3D node;
    FoldedPanels garment;
    ClothController& cloth = *garment.cloth;
    cloth.clothNode = &node;
    for (Pattern* piece : {garment.a, garment.b})
        cloth.CreatePatternMatShape(*piece);
    MatShape stranger;
    ExportMeshData data;
    cloth.PrepareExportData({garment.b->matShape, &stranger, garment.a->matShape}, 2, data);
    EXPECT_EQ(data.patterns, (std::vector<Pattern*>{garment.b, garment.a}));
    EXPECT_EQ(data.vertexMap.size(), 30u);
    EXPECT_EQ(data.vertexMap.at(Key{1, 1}), 0);
    EXPECT_EQ(data.firstFlags.size(), 30u);
    EXPECT_EQ(data.normals.size(), 2u);
    EXPECT_EQ(data.normalArrayCount, 2);
}
