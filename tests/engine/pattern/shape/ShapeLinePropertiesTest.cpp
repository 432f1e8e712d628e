#include "engine/core/ElementType.h"
#include "engine/core/Services.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/Shape2D.h"
#include "engine/pattern/shape/Shape2DPropertyCallbacks.h"
#include "engine/solver/DeforTarvicRecords.h"
#include "engine/solver/DeforTarvicSpring.h"

#include "../PatternTestSupport.h"
#include "../piece/PieceTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Velira;
using PatternTest::BuildStraightOutline;

namespace ShapeLinePropertiesTestDetail {

const std::vector<vec2> kPropertySquare = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};

// The cloth controller with its spring and bending tables and what was asked of it.
class SimulatingCloth : public PieceTest::TestClothLink
{
public:
    std::vector<DeforTarvicSpring>* GetSpringTable(const Pattern& /*pattern*/) override { return &springs; }
    std::vector<BendingWing>* GetBendingTable() override { return solverBuilt ? &wings : nullptr; }
    void RefreshLineSprings() override { ++springRefreshes; }
    void RefreshRenderFolds(const std::vector<Pattern*>& patterns) override { refreshed = patterns; }

    std::vector<DeforTarvicSpring> springs = std::vector<DeforTarvicSpring>(4);
    std::vector<BendingWing> wings = std::vector<BendingWing>(3);
    bool solverBuilt = false;
    int springRefreshes = 0;
    std::vector<Pattern*> refreshed;
};

class UnitHost : public IPatternHost
{
public:
    int GetDisplayUnit() const override { return unit; }
    int unit = 4;
    Velira::ScopedService<Velira::IPatternHost> patternHostSlot{this};
};

// A pattern piece and its mirror twin, 100 x 100 each.
struct TwinPieces
{
    TwinPieces() : a(kPropertySquare), b(kPropertySquare) { a.SetTwin(&b); }
    Pattern a;
    Pattern b;
};

} // namespace ShapeLinePropertiesTestDetail

using ShapeLinePropertiesTestDetail::kPropertySquare;
using ShapeLinePropertiesTestDetail::TwinPieces;

TEST(ShapeLineProperties, WithoutSelectedLinesNothingIsReadOrChanged)
{
    TwinPieces pieces;
    Pattern& a = pieces.a;
    EXPECT_TRUE(a.GetElastic().empty() && a.GetStrength().empty() && a.GetRatio().empty() &&
                a.GetSegmentLength().empty() && a.GetSeamTaping().empty() && a.GetSeamTapingWidth().empty() &&
                a.GetCurvature().empty() && a.GetDoubleSided().empty() && a.GetCurvedSideGeometry().empty());
    a.SetElastic(true);
    a.SetStrength(50);
    a.SetRatio(150);
    a.SetSeamTaping(true);
    a.SetCurvature(10);
    a.SetSegmentLength(5.f);
    for (const Line* line : a.m_LineList) {
        EXPECT_FALSE(line->m_Elastic || line->m_SeamTaping);
        EXPECT_EQ(line->m_Strength, 1e7f);
        EXPECT_EQ(line->m_ElasticRatio, 0.8f);
        EXPECT_EQ(line->m_Curvature, 80);
    }
}

TEST(ShapeLineProperties, StoredValuesAndTheirReadings)
{
    TwinPieces pieces;
    Pattern& a = pieces.a;
    a.m_LineList[1]->Select();
    a.SetStrength(37);
    EXPECT_EQ(a.m_LineList[1]->m_Strength, 37e6f);
    EXPECT_EQ(a.GetStrength(), std::vector<int>{37});
    a.m_LineList[1]->m_Strength = 37.5e6f;
    EXPECT_EQ(a.GetStrength(), std::vector<int>{37});
    a.SetRatio(150);
    EXPECT_FLOAT_EQ(a.m_LineList[1]->m_ElasticRatio, 1.5f);
    a.m_LineList[1]->m_ElasticRatio = 0.999f;
    EXPECT_EQ(a.GetRatio(), std::vector<int>{99});
    a.SetStrengthPerLine({12, 13});
    EXPECT_EQ(a.m_LineList[1]->m_Strength, 12e6f);

    // Segment lengths in centimetres: 12.5 asks for 125 mm of a 100 mm line.
    ShapeLinePropertiesTestDetail::UnitHost host;
    host.unit = 3;
    a.SetSegmentLength(12.5f);
    EXPECT_FLOAT_EQ(a.m_LineList[1]->m_ElasticRatio, 1.25f);
    ASSERT_EQ(a.GetSegmentLength().size(), 1u);
    EXPECT_FLOAT_EQ(a.GetSegmentLength()[0], 12.5f);
    a.SetSegmentLengthPerLine({5.f});
    EXPECT_FLOAT_EQ(a.m_LineList[1]->m_ElasticRatio, 0.5f);
}

TEST(ShapeLineProperties, TwinLinesJoinInAsTheFamilySays)
{
    PatternTest::TestFabricHandler fabrics;
    TwinPieces pieces;
    Pattern& a = pieces.a;
    Pattern& b = pieces.b;
    // Line 2 is selected on the twin only.
    b.m_LineList[2]->Select();
    EXPECT_EQ(a.GetElastic().size(), 1u);
    EXPECT_TRUE(a.GetCurvature().empty());
    EXPECT_TRUE(a.GetDoubleSided().empty());

    a.SetCurvature(40);
    EXPECT_EQ(a.m_LineList[2]->m_Curvature, 40);
    EXPECT_EQ(b.m_LineList[2]->m_Curvature, 40);
    a.SetElastic(true); // the shape's own line only
    EXPECT_TRUE(a.m_LineList[2]->m_Elastic);
    EXPECT_FALSE(b.m_LineList[2]->m_Elastic);
    a.SetRatio(120);
    EXPECT_FLOAT_EQ(b.m_LineList[2]->m_ElasticRatio, 1.2f);

    // The curvature reads 0 while the curved side is off, and only on lines selected themselves.
    a.m_LineList[0]->Select();
    EXPECT_EQ(a.GetCurvature(), std::vector<int>{0});
    a.SetCurvedSideGeometry(true);
    EXPECT_EQ(a.GetCurvature(), std::vector<int>{80});

    // The tape width reaches both halves, the tape stretch the shape's own lines only.
    a.SetSeamTaping(true);
    ASSERT_NE(a.m_LineList[2]->m_SeamTapeFabric, nullptr);
    ASSERT_NE(b.m_LineList[2]->m_SeamTapeFabric, nullptr);
    a.SetSeamTapingWidth(7.f);
    EXPECT_EQ(a.m_LineList[2]->m_SeamTapeWidth, 7.f);
    EXPECT_EQ(b.m_LineList[2]->m_SeamTapeWidth, 7.f);
    a.SetSeamTapingStretch(30.f);
    EXPECT_EQ(a.GetSeamTapingStretch(), (std::vector<float>{30.f, 30.f}));
    EXPECT_NE(b.m_LineList[2]->GetTapeStretchLevel(), 30.f);
    a.SetSeamTapingShear(20.f);
    a.SetSeamTapingBending(40.f);
    EXPECT_EQ(a.GetSeamTapingShear(), (std::vector<float>{20.f, 20.f}));
    EXPECT_EQ(a.GetSeamTapingBending(), (std::vector<float>{40.f, 40.f}));

    // Seam taping is only for outlines and holes.
    Shape2D inner;
    BuildStraightOutline(inner, kPropertySquare, true);
    inner.m_LineList[0]->Select();
    inner.SetSeamTaping(true);
    EXPECT_FALSE(inner.m_LineList[0]->m_SeamTaping);
    inner.m_IsHole = true;
    inner.SetSeamTaping(true);
    EXPECT_TRUE(inner.m_LineList[0]->m_SeamTaping);
    inner.SetDoubleSidedPerLine({true, true});
    EXPECT_EQ(inner.GetDoubleSided(), std::vector<bool>{true});
    EXPECT_TRUE(inner.GetSeamTapingShear().size() == 1 && inner.GetSeamTapingWidth()[0] == 10.f);
}

TEST(ShapeLineProperties, TheRunningSimulationFollows)
{
    ShapeLinePropertiesTestDetail::SimulatingCloth cloth;
    Pattern piece(kPropertySquare);
    PatternTest::MeshSquare(piece);
    Line& line = *piece.m_LineList[0];
    line.m_MeshPointIndexes = {0, 1};
    line.m_SolverSpringIndexes = {2};
    line.Select();

    // Not held by the controller: only the stored values change.
    piece.SetElastic(true);
    EXPECT_FALSE(cloth.springs[2].elastic);
    EXPECT_EQ(cloth.springRefreshes, 0);

    piece.clothController = reinterpret_cast<ClothController*>(&cloth);
    piece.SetElastic(true);
    EXPECT_TRUE(cloth.springs[2].elastic);
    EXPECT_EQ(cloth.springRefreshes, 1);
    cloth.springs[2].restLength = 100.f;
    piece.SetStrength(20);
    EXPECT_EQ(cloth.springs[2].elasticStiffness, 20e6f);
    piece.ResetLineSprings();
    EXPECT_EQ(cloth.springs[2].elasticRatio, 1.f);
    piece.ApplyLineSprings();
    EXPECT_EQ(cloth.springs[2].elasticRatio, 0.8f);
    EXPECT_EQ(cloth.springs[2].restLength, 10.f);

    piece.clothController = nullptr;
}

TEST(ShapeLineProperties, TapeLevelsPushTheFabricIntoTheSimulatedPiece)
{
    // The tape levels change how the piece's cloth behaves, so the piece's physical values go to its
    // solver triangles again; a width alone does not.
    PieceTest::SimulatedSquare cloth;
    Pattern& piece = cloth.piece;
    BuildStraightOutline(piece, {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true);
    piece.m_LineList[0]->Select();
    piece.SetSeamTaping(true);
    const auto stretch = [&cloth] { return cloth.Record(4).stretchWeft; };
    cloth.solver->elements.triangleRecords[4].stretchWeft = 1.f;
    piece.SetSeamTapingWidth(3.f);
    EXPECT_NE(stretch(), cloth.fabric.physical.stretchWeft);
    piece.SetSeamTapingStretch(10.f);
    EXPECT_EQ(stretch(), cloth.fabric.physical.stretchWeft);
}

TEST(ShapeFoldProperties, FoldStrengthAngleAndRendering)
{
    ShapeLinePropertiesTestDetail::SimulatingCloth cloth;
    Pattern piece(kPropertySquare);
    Shape2D* fold = PieceTest::AddInternalShape(piece, {{10, 10}, {50, 50}}, false, false);
    fold->m_BendingWingIndices = {0, 2, 7};

    SetFoldAngle(fold, 270.f);
    EXPECT_NEAR(fold->m_FoldValue, std::sin(3.1415927f / 4.f), 1e-6f);
    SetFoldAngle(fold, 180.f);
    EXPECT_EQ(fold->m_FoldValue, 0.f);
    EXPECT_EQ(GetFoldAngle(fold), 180);
    // Every whole angle reads back as set.
    for (int degrees = 0; degrees <= 360; ++degrees) {
        SetFoldAngle(fold, static_cast<float>(degrees));
        EXPECT_EQ(GetFoldAngle(fold), degrees);
    }
    SetFoldStrengthLevel(fold, 15);
    EXPECT_EQ(fold->m_BendingScale, 3.f);
    EXPECT_EQ(GetFoldStrengthLevel(fold), 15);
    // Nothing reaches the solver until it is set up; then the listed wings take the values.
    EXPECT_EQ(cloth.wings[0].bendScale, 1.f);
    cloth.solverBuilt = true;
    SetFoldStrengthLevel(fold, 10);
    fold->SetFoldValue(0.5f);
    EXPECT_EQ(cloth.wings[0].bendScale, 2.f);
    EXPECT_EQ(cloth.wings[2].restFold, 0.5f);
    EXPECT_EQ(cloth.wings[1].bendScale, 1.f);

    // A pattern outline keeps its fold values.
    SetFoldStrengthLevel(&piece, 50);
    SetFoldAngle(&piece, 90.f);
    EXPECT_EQ(piece.m_BendingScale, 1.f);
    EXPECT_EQ(piece.m_FoldValue, 0.f);

    // Rendering refreshes the piece in a running simulation, unless the cloth is rebuilt anyway.
    piece.clothController = reinterpret_cast<ClothController*>(&cloth);
    fold->m_ModificationLevel = 5;
    SetRenderFold(fold, false);
    EXPECT_FALSE(fold->GetRenderFold());
    EXPECT_TRUE(cloth.refreshed.empty());
    fold->m_ModificationLevel = 0;
    SetRenderFoldOfInternalShape(&piece, true);
    EXPECT_TRUE(piece.m_RenderFold);
    SetRenderFoldOfInternalShape(fold, true);
    EXPECT_TRUE(fold->GetRenderFold());
    EXPECT_EQ(cloth.refreshed, std::vector<Pattern*>{&piece});
    piece.clothController = nullptr;
}

TEST(ShapeLineProperties, TotalLengthOfTheSelectedLines)
{
    class SelectingEditor : public PatternTest::TestEditorContext
    {
    public:
        void CollectSelectedShapes(std::vector<Shape2D*>& out, bool includeTwins) const override
        {
            if (includeTwins)
                out.insert(out.end(), shapes.begin(), shapes.end());
        }
        std::vector<Shape2D*> shapes;
        Velira::ScopedService<Velira::IPatternEditorContext> patternEditorContextSlot{this};
    };
    SelectingEditor editor;
    ShapeLinePropertiesTestDetail::UnitHost host;
    host.unit = 3;
    TwinPieces pieces;
    Pattern& a = pieces.a;
    for (Pattern* piece : {&a, &pieces.b}) {
        for (Line* line : piece->m_LineList)
            line->m_ElasticRatio = 1.f;
    }
    a.m_LineList[0]->Select();
    a.m_LineList[1]->Select();
    a.m_LineList[1]->m_ElasticRatio = 1.5f;
    editor.shapes = {&a, &pieces.b};
    // a's lines 0 and 1 (100 and 150 mm as the ratios make them) and, on b, the twins of those
    // lines: 45 cm.
    EXPECT_DOUBLE_EQ(GetSelectedLinesTotalLength(&a), 45.0);

    // Setting it gives every selected line and its twin line one ratio: the selected lines are
    // 200 mm long, twice over with their twin lines, so 80 cm takes a ratio of 2.
    SetSelectedLinesTotalLength(&a, 80.0);
    for (std::size_t i : {0u, 1u}) {
        EXPECT_FLOAT_EQ(a.m_LineList[i]->m_ElasticRatio, 2.f);
        EXPECT_FLOAT_EQ(pieces.b.m_LineList[i]->m_ElasticRatio, 2.f);
    }
    EXPECT_FLOAT_EQ(a.m_LineList[2]->m_ElasticRatio, 1.f);
    EXPECT_DOUBLE_EQ(GetSelectedLinesTotalLength(&a), 80.0);

    // Lines without length change nothing.
    a.DeselectAll();
    SetSelectedLinesTotalLength(&a, 10.0);
    EXPECT_FLOAT_EQ(a.m_LineList[0]->m_ElasticRatio, 2.f);
}
