#include "../cloth/ClothGarmentTestSupport.h"

#include "engine/undo/UnReActivatePatternAndSeamLine.h"

#include "engine/seam/SeamLinePair.h"

#include <gtest/gtest.h>

using namespace Velira;
using namespace ClothGarmentTest;

namespace {

void Shift(Pattern& piece, float dz)
{
    for (std::size_t i = 2; i < piece.positions3D.size(); i += 3)
        piece.positions3D[i] += dz;
}

} // namespace

// Deactivating a piece and undoing it gives back its flag and the garment's 3D shape at the moment
// of the deactivation; redo gives back the shape at the moment of the undo. The simulation stops.
TEST(UnReActivatePatternAndSeamLine, TogglesFlagsAndTheDrapedShape)
{
    Garment garment;
    Pattern& a = garment.Add(GridPiece(3, 3, 20.f, 20.f));
    Pattern& b = garment.Add(GridPiece(3, 3, 20.f, 20.f, {50.f, 0.f}));
    ClothController& cloth = garment.Build();
    a.SetActive(false);
    PatternList changed;
    changed.push_back(&a);
    UnReActivatePatternAndSeamLine record(nullptr, cloth.patterns, changed, SeamLinePairList(), {true}, {false});
    const std::vector<float> atDeactivation = b.positions3D;

    Shift(b, 5.f);
    cloth.SetSimulating(true);
    record.Undo(nullptr);
    EXPECT_TRUE(a.IsActive());
    EXPECT_EQ(b.positions3D, atDeactivation);
    EXPECT_FALSE(cloth.IsActive());
    Shift(b, 7.f);
    const std::vector<float> atRedo = b.positions3D;
    record.Redo(nullptr);
    EXPECT_FALSE(a.IsActive());
    std::vector<float> undone = atDeactivation;
    for (std::size_t i = 2; i < undone.size(); i += 3)
        undone[i] += 5.f;
    EXPECT_EQ(b.positions3D, undone) << "the shape at the moment of the undo";
    record.Undo(nullptr);
    EXPECT_TRUE(a.IsActive());
    EXPECT_EQ(b.positions3D, atRedo);
}

// A piece meshed anew (another vertex count) stops the restore there; the pieces before it still
// get their positions back.
TEST(UnReActivatePatternAndSeamLine, RestoreStopsAtAPieceMeshedAnew)
{
    Garment garment;
    Pattern& a = garment.Add(GridPiece(3, 3, 20.f, 20.f));
    Pattern& b = garment.Add(GridPiece(3, 3, 20.f, 20.f, {50.f, 0.f}));
    Pattern& c = garment.Add(GridPiece(3, 3, 20.f, 20.f, {100.f, 0.f}));
    ClothController& cloth = garment.Build({}, false);
    PatternList changed;
    changed.push_back(&c);
    c.SetFrozen(true);
    UnReActivatePatternAndSeamLine record(nullptr, cloth.patterns, changed, SeamLinePairList(), {true}, {false});
    const std::vector<float> keptA = a.positions3D;
    Shift(a, 3.f);
    Shift(c, 3.f);
    const std::vector<float> movedC = c.positions3D;
    b.vertexCount += 1;
    record.Undo(nullptr);
    EXPECT_EQ(a.positions3D, keptA);
    EXPECT_EQ(c.positions3D, movedC);
    EXPECT_FALSE(c.IsFrozen());
    EXPECT_TRUE(c.IsActive());
    b.vertexCount -= 1;
}

// Without a cloth controller only the seam-line pairs switch; mismatched bits leave the record
// empty.
TEST(UnReActivatePatternAndSeamLine, WithoutClothOnlyTheSeamsSwitch)
{
    Fabric fabric;
    Pattern piece;
    piece.SetFabric(&fabric);
    SeamLinePair seam;
    seam.SetActivate(false);
    PatternList changed;
    changed.push_back(&piece);
    SeamLinePairList pairs;
    pairs.push_back(&seam);
    piece.SetActive(false);
    UnReActivatePatternAndSeamLine record(nullptr, changed, changed, pairs, {true}, {false});
    record.Undo(nullptr);
    EXPECT_FALSE(piece.IsActive());
    EXPECT_TRUE(seam.activate);
    EXPECT_TRUE(seam.first.m_Active && seam.second.m_Active);
    record.Redo(nullptr);
    EXPECT_FALSE(seam.activate);

    UnReActivatePatternAndSeamLine empty(nullptr, changed, changed, pairs, {true, false}, {});
    EXPECT_TRUE(empty.m_ChangedPatterns.empty());
    EXPECT_TRUE(empty.m_SeamLinePairs.empty());
}
