#include "../cloth/ClothGarmentTestSupport.h"

#include "engine/undo/ClothArrangementPlacement.h"
#include "engine/undo/UnReChangeClothShape.h"
#include "engine/undo/UnReChangeShapeWithFolding.h"
#include "engine/undo/UnReSetArrangementPoint.h"
#include "engine/undo/UnReTranslation.h"

#include "../scene/arrange/FakeArrangementLibrary.h"
#include "engine/cloth/trim/ButtonHead.h"
#include "engine/core/ElementType.h"
#include "engine/seam/SeamLinePair.h"
#include "support/TestButtons.h"

#include <gtest/gtest.h>

using namespace Velira;
using namespace ClothGarmentTest;

TEST(UnReChangeClothShape, UndoAndRedoExchangeTheRecordedShapeWithTheClothsShape)
{
    Garment garment;
    Pattern& a = garment.Add(GridPiece(4, 4, 30.f, 30.f));
    Pattern& b = garment.Add(GridPiece(3, 3, 20.f, 20.f, {50.f, 0.f}));
    ClothController& cloth = garment.Build();
    cloth.SetUpSimulation();
    ASSERT_TRUE(cloth.IsSolverReady());
    const std::vector<float> startA = a.positions3D;
    const std::vector<float> startB = b.positions3D;

    UnReChangeClothShape record(nullptr, cloth.patterns, cloth.seamLinePairs, 1);
    EXPECT_EQ(record.GetKind(), 1);
    // The cloth moves and drapes afterwards.
    for (std::size_t k = 2; k < a.positions3D.size(); k += 3)
        a.positions3D[k] = 15.f;
    a.Draped = true;
    a.PlacementMatrix.m[13] = 4.f;
    cloth.PushAllPatternPositionsToSolver();
    const std::vector<float> movedA = a.positions3D;

    record.Undo(nullptr);
    EXPECT_EQ(a.positions3D, startA);
    EXPECT_EQ(b.positions3D, startB);
    EXPECT_FALSE(a.Draped);
    EXPECT_EQ(a.PlacementMatrix.m[13], 0.f);
    EXPECT_EQ(cloth.positions[static_cast<std::size_t>(cloth.patterns.LookupIndex({0, 5}))], PositionOf(a, 5));

    record.Redo(nullptr);
    EXPECT_EQ(a.positions3D, movedA);
    EXPECT_TRUE(a.Draped);
    EXPECT_EQ(a.PlacementMatrix.m[13], 4.f);
    EXPECT_EQ(cloth.positions[static_cast<std::size_t>(cloth.patterns.LookupIndex({0, 5}))].z, 15.f);

    // A remeshed first pattern no longer fits: nothing is restored.
    a.vertexCount = 15;
    record.Undo(nullptr);
    EXPECT_EQ(a.positions3D, movedA);
    a.vertexCount = 16;
}

// A record taken as the simulation starts asks for a full synchronisation when undone past, and
// undo or redo leave the simulation stopped.
TEST(UnReChangeClothShape, TheSimulationStartIsUndoneWithTheSimulationStopped)
{
    Garment garment;
    garment.Add(GridPiece(3, 3, 20.f, 20.f));
    ClothController& cloth = garment.Build();
    ASSERT_TRUE(cloth.IsActive());
    UnReChangeClothShape start(nullptr, cloth.patterns, cloth.seamLinePairs, 1);
    EXPECT_TRUE(start.m_FullSync);
    EXPECT_FALSE(UnReChangeClothShape(nullptr, cloth.patterns, cloth.seamLinePairs, 0).m_FullSync);
    EXPECT_EQ(start.GetSyncLevel(), 0);
    start.Undo(nullptr);
    EXPECT_FALSE(cloth.IsActive());
    cloth.SetSimulating(true);
    start.Redo(nullptr);
    EXPECT_FALSE(cloth.IsActive());
}

TEST(UnReChangeShapeWithFolding, TheFoldAngleIsExchangedWithTheLiveOne)
{
    EXPECT_EQ(UnReChangeShapeWithFolding::AngleOf(0.f), 180);
    EXPECT_EQ(UnReChangeShapeWithFolding::AngleOf(UnReChangeShapeWithFolding::FoldValueOf(90)), 90);

    Garment garment;
    Pattern& piece = garment.Add(GridPiece(3, 3, 20.f, 20.f));
    ClothController& cloth = garment.Build({}, false);
    Shape2D fold;
    fold.type = ElementType::InternalShape;
    fold.m_Pattern = &piece;
    // The record is made as the handle is pressed (flat), then the drag folds to 90 degrees.
    UnReChangeShapeWithFolding record(nullptr, cloth.patterns, cloth.seamLinePairs, &fold, nullptr, &piece, 180);
    fold.SetFoldValue(UnReChangeShapeWithFolding::FoldValueOf(90));
    record.Undo(nullptr);
    EXPECT_FLOAT_EQ(fold.GetFoldValue(), 0.f);
    EXPECT_EQ(record.m_FoldAngle, 90);
    record.Redo(nullptr);
    EXPECT_FLOAT_EQ(fold.GetFoldValue(), UnReChangeShapeWithFolding::FoldValueOf(90));
    EXPECT_EQ(record.m_FoldAngle, 180);

    // On a seam-line pair the pair's own value is exchanged.
    SeamLinePair pair;
    UnReChangeShapeWithFolding seam(nullptr, cloth.patterns, cloth.seamLinePairs, nullptr, &pair, &piece, 120);
    seam.Undo(nullptr);
    EXPECT_FLOAT_EQ(pair.foldValue, UnReChangeShapeWithFolding::FoldValueOf(120));
    EXPECT_EQ(seam.m_FoldAngle, 180);
}

TEST(UnReSetArrangementPoint, UndoPutsEachPatternBackOnItsPreviousPointAndPlacement)
{
    Garment garment;
    Pattern& a = garment.Add(GridPiece(3, 3, 20.f, 20.f));
    ClothController& cloth = garment.Build({}, false);
    a.arrangement.name = "Front";
    a.arrangement.positionX = 0.25f;
    a.PlacementMatrix.m[12] = 7.f;
    std::vector<Arrangement> before{a.arrangement};
    std::vector<Matrix4> placements{a.PlacementMatrix};
    // The pick laid the pattern on another point.
    Arrangement back;
    back.name = "Back";
    back.positionX = 0.75f;
    a.SetArrangement(back, Matrix4());
    a.Draped = true;

    UnReSetArrangementPoint record(nullptr, cloth.patterns, before, placements, SelectionList(), SelectionList());
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        record.Undo(nullptr);
        EXPECT_EQ(a.arrangement.name, "Front");
        EXPECT_EQ(a.arrangement.positionX, 0.25f);
        EXPECT_EQ(a.PlacementMatrix.m[12], 7.f);
        EXPECT_FALSE(a.Draped);
        record.Redo(nullptr);
        EXPECT_EQ(a.arrangement.name, "Back");
        EXPECT_EQ(a.PlacementMatrix.m[12], 0.f);
    }
}

// Flipping is its own inverse: undo and redo flip the listed patterns again, and the change
// rebuilds seams and cloth.
TEST(UnReFlipNormal, UndoAndRedoFlipTheListedPatternsAgain)
{
    Garment garment;
    Pattern& a = garment.Add(GridPiece(3, 3, 20.f, 20.f));
    Pattern& b = garment.Add(GridPiece(3, 3, 20.f, 20.f, {30.f, 0.f}));
    const std::vector<quint32> start = a.triangles;
    const std::vector<quint32> other = b.triangles;
    a.FlipNormal();
    const std::vector<quint32> flipped = a.triangles;
    ASSERT_NE(flipped, start);
    UnReFlipNormal record(nullptr, {&a});
    record.Undo(nullptr);
    EXPECT_EQ(a.triangles, start);
    record.Redo(nullptr);
    EXPECT_EQ(a.triangles, flipped);
    EXPECT_EQ(b.triangles, other);
    EXPECT_EQ(record.MarkShapesModified(), 5);
    EXPECT_EQ(a.m_ModificationLevel, 5);
    EXPECT_EQ(b.m_ModificationLevel, 0);
}

// The seams' fold-settled flags are part of the cloth shape: undo and redo exchange them with the
// live ones, pair by pair.
TEST(UnReChangeClothShape, TheSeamsFoldSettledFlagsAreExchanged)
{
    Garment garment;
    Pattern& a = garment.Add(GridPiece(3, 3, 20.f, 20.f));
    Pattern& b = garment.Add(GridPiece(3, 3, 20.f, 20.f, {20.f, 0.f}));
    Pattern& c = garment.Add(GridPiece(3, 3, 20.f, 20.f, {-20.f, 0.f}));
    SeamLinePair& ab = garment.Sew(Seam(a, SidePoints(a, 1, false), b, SidePoints(b, 3, true)));
    SeamLinePair& ca = garment.Sew(Seam(c, SidePoints(c, 1, false), a, SidePoints(a, 3, true)));
    ClothController& cloth = garment.Build({}, false);
    ab.foldSettled = true;
    ca.foldSettled = false;
    UnReChangeClothShape record(nullptr, cloth.patterns, cloth.seamLinePairs, 0);
    ab.foldSettled = false;
    ca.foldSettled = true;

    record.Undo(nullptr);
    EXPECT_TRUE(ab.foldSettled);
    EXPECT_FALSE(ca.foldSettled);
    record.Redo(nullptr);
    EXPECT_FALSE(ab.foldSettled);
    EXPECT_TRUE(ca.foldSettled);
}

// Placing the selected pieces anew unsettles the folds of the seams that touch one of them, and
// only those; the simulation state goes with them.
// Three square pieces side by side, each sewn by its right side to the next one's left side, and
// the switched-on controller over them.
struct SewnRow
{
    explicit SewnRow(float size)
        : a(garment.Add(GridPiece(3, 3, size, size))), b(garment.Add(GridPiece(3, 3, size, size, {size, 0.f}))),
          c(garment.Add(GridPiece(3, 3, size, size, {2.f * size, 0.f}))),
          ab(garment.Sew(Seam(a, SidePoints(a, 1, false), b, SidePoints(b, 3, true)))),
          bc(garment.Sew(Seam(b, SidePoints(b, 1, false), c, SidePoints(c, 3, true)))), cloth(garment.Build())
    {}
    Garment garment;
    Pattern& a;
    Pattern& b;
    Pattern& c;
    SeamLinePair& ab;
    SeamLinePair& bc;
    ClothController& cloth;
};

TEST(ClothArrangementPlacement, TheSeamsOfTheSelectedPiecesMustSettleAgain)
{
    SewnRow row(20.f);
    Pattern& a = row.a;
    SeamLinePair& ab = row.ab;
    SeamLinePair& bc = row.bc;
    ClothController& cloth = row.cloth;
    cloth.SetUpSimulation();
    ASSERT_TRUE(cloth.IsSolverReady());
    ab.foldSettled = true;
    bc.foldSettled = true;

    // Nothing selected: nothing is reset and the solver stays.
    ClothArrangementPlacement::ResetSeamPairsOfSelectedPatterns(cloth);
    EXPECT_TRUE(ab.foldSettled);
    EXPECT_TRUE(cloth.IsSolverReady());

    a.Select();
    ClothArrangementPlacement::ResetSeamPairsOfSelectedPatterns(cloth);
    EXPECT_FALSE(ab.foldSettled);
    EXPECT_TRUE(bc.foldSettled);
    EXPECT_FALSE(cloth.IsSolverReady());
    a.Deselect();
}

// A piece whose seams were welded when the simulation last started or stopped, laid on a point of
// a band far from its partner piece: the next set-up of the cloth (as the 3D window's next drawing
// makes it) keeps every edge of both pieces at its length, and the seams no longer weld across the
// two places, while a seam between pieces that stayed keeps its weld.
TEST(ClothArrangementPlacement, APiecePlacedAwayFromItsWeldedPartnerKeepsItsEdges)
{
    SewnRow row(40.f);
    Pattern& a = row.a;
    const Pattern& b = row.b;
    const SeamLinePair& ab = row.ab;
    const SeamLinePair& bc = row.bc;
    ClothController& cloth = row.cloth;
    cloth.ResetSimulation();
    cloth.SetUpSimulation();
    ASSERT_TRUE(ab.engaged && bc.engaged) << "the sides of both seams lie together: welded";
    ASSERT_LT(FitOf(row.garment.pieces).worstStretch, 1.01f);

    FakeArrangementDetail::FakeArrangementLibrary library;
    Pan band;
    band.name = "Leg";
    band.radiusX = band.radiusY = 100.f;
    band.height = 800.f;
    band.local = Matrix4::Translation({-300.f, 0.f, 0.f});
    band.RebuildOutline();
    library.volumes.push_back(&band);
    Arrangement point;
    point.name = "Leg Back";
    point.volumeName = "Leg";
    point.positionX = 0.5f;

    a.Select();
    ClothArrangementPlacement placement(nullptr);
    ASSERT_EQ(placement.ArrangeSelectedPatterns(point), 1);
    a.Deselect();
    EXPECT_EQ(a.arrangement.volumeName, "Leg");
    cloth.SetUpSimulation();
    ASSERT_TRUE(cloth.IsSolverReady());

    const ClothFit fit = FitOf(row.garment.pieces);
    EXPECT_TRUE(fit.finite);
    EXPECT_LT(fit.worstStretch, 1.1f) << "an edge of a piece is stretched";
    EXPECT_GT(Length(PositionOf(a, SidePoints(a, 1, false).front()) - PositionOf(b, SidePoints(b, 3, true).front())),
              100.f)
        << "the placed piece's seam side stays with it";
    EXPECT_FALSE(ab.engaged);
    EXPECT_TRUE(bc.engaged);
}

namespace {

class TestButton : public ButtonHead
{
public:
    void DrawWithMesh(IndexedMesh* /*mesh*/) override {}
};

} // namespace

// Undoing a fold puts the buttons on the folded piece back where they were when the fold began;
// a button on another piece is left alone.
TEST(UnReChangeShapeWithFolding, UndoPutsTheButtonsOnTheFoldedPieceBack)
{
    Garment garment;
    Pattern& piece = garment.Add(GridPiece(3, 3, 20.f, 20.f));
    Pattern& other = garment.Add(GridPiece(3, 3, 20.f, 20.f, {30.f, 0.f}));
    ClothController& cloth = garment.Build({}, false);
    TestButton onPiece;
    onPiece.placements.push_back(VeliraTest::PlacedOn(&piece));
    onPiece.PlacementMatrix = Matrix4::Translation({1.f, 0.f, 0.f});
    TestButton onOther;
    onOther.placements.push_back(VeliraTest::PlacedOn(&other));
    onOther.PlacementMatrix = Matrix4::Translation({2.f, 0.f, 0.f});
    PatternList patterns(cloth.patterns);
    patterns.push_back(&onOther);
    patterns.push_back(&onPiece);
    SeamLinePair pair;
    UnReChangeShapeWithFolding record(nullptr, patterns, cloth.seamLinePairs, nullptr, &pair, &piece, 120);
    ASSERT_EQ(record.m_ButtonMatrices.size(), 1u);
    // The fold carries both buttons along.
    onPiece.PlacementMatrix = Matrix4::Translation({1.f, 5.f, 0.f});
    onOther.PlacementMatrix = Matrix4::Translation({2.f, 5.f, 0.f});

    record.OnAfterChange(nullptr, true);
    EXPECT_EQ(onPiece.PlacementMatrix, Matrix4::Translation({1.f, 0.f, 0.f}));
    EXPECT_EQ(onOther.PlacementMatrix, Matrix4::Translation({2.f, 5.f, 0.f}));
}
