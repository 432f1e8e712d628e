// Rolling up part of the cloth as an undo step: undo puts the rolled-up vertices back where they
// were, selects them and restores the pick; redo rolls them up again to the very positions.
#include "../cloth/ClothGarmentTestSupport.h"
#include "engine/undo/UnReRollUpPartialCloth.h"

#include <gtest/gtest.h>

using namespace Velira;
using namespace ClothGarmentTest;

TEST(UnReRollUpPartialCloth, ExchangesPositionsSelectionAndPick)
{
    Garment garment;
    Pattern& a = garment.Add(GridPiece(4, 4, 30.f, 30.f));
    ClothController& cloth = garment.Build();
    const ClothController::VertexSet rolled{{0, 1}, {0, 5}};
    cloth.SetVertexSelection(rolled);
    cloth.pickedPattern = 0;
    cloth.pickedVertex = 5;
    const std::vector<float> start = a.positions3D;
    std::vector<vec3> before{PositionOf(a, 1), PositionOf(a, 5)};
    // The roll-up lifts both vertices; afterwards the user picks something else.
    cloth.RollUpSelectedVertices({1.f, 0.f, 0.f}, 1.5f, {0.f, 0.f, 0.f}, PositionOf(a, 0));
    const std::vector<float> rolledUp = a.positions3D;
    ASSERT_NE(rolledUp, start);
    UnReRollUpPartialCloth record(nullptr, rolled, 0, 5, before);
    cloth.SetVertexSelection({{0, 9}});
    cloth.pickedVertex = 9;

    record.Undo(nullptr);
    EXPECT_EQ(a.positions3D, start);
    ClothController::VertexSet selected;
    cloth.GetSelectedVertices(selected);
    EXPECT_EQ(selected, rolled);
    EXPECT_EQ(cloth.pickedVertex, 5);
    EXPECT_EQ(record.m_Vertices, (ClothController::VertexSet{{0, 9}}));

    record.Redo(nullptr);
    EXPECT_EQ(a.positions3D, rolledUp);
    cloth.GetSelectedVertices(selected);
    EXPECT_EQ(selected, (ClothController::VertexSet{{0, 9}}));
    EXPECT_EQ(cloth.pickedVertex, 9);
}
