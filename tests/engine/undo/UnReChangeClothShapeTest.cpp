#include "../cloth/ClothGarmentTestSupport.h"

#include "engine/undo/UnReChangeClothShape.h"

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
