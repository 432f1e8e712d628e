// Buttons and buttonholes changed on a pattern as an undo step: undo gives every button its former
// placement points and matrix and every pattern its former graphics (buttonholes among them, as
// children of the pattern); redo the changed ones. Only a change with a buttonhole needs 3D work.
#include "engine/undo/UnReChangeButtonItems.h"

#include "engine/cloth/trim/ButtonHead.h"
#include "engine/cloth/trim/ButtonHole.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/undo/HierarchyDeposit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using namespace Velira;

namespace button_items_record_test {

class PlacedButton : public ButtonHead
{
public:
    void DrawWithMesh(IndexedMesh* /*mesh*/) override {}
};

} // namespace button_items_record_test

TEST(UnReChangeButtonItems, ExchangesPlacementsMatricesAndGraphics)
{
    Pattern piece;
    button_items_record_test::PlacedButton button;
    ButtonHole hole;
    // Its rectangle, which every buttonhole has: undo finds the lock points on it again.
    hole.BuildOutline({{-2.f, -1.f}, {2.f, -1.f}, {2.f, 1.f}, {-2.f, 1.f}}, &piece, true);
    ButtonPlacementPoint on;
    on.inUse = true;
    on.point.pattern = &piece;
    on.point.triangleIndex = 3;

    // Before: the button unplaced at the origin, no buttonhole. After: the button on the piece,
    // moved up, and a buttonhole placed as a graphic of the piece.
    auto before = std::make_unique<HierarchyDeposit>(&piece);
    const std::vector<ButtonPlacementPoint> buttonBefore;
    const Matrix4 matrixBefore = button.PlacementMatrix;
    const PrintTextureList graphicsBefore = piece.PrintTextures;
    button.placements = {on};
    button.PlacementMatrix.m[13] = 7.f;
    hole.placements = {on};
    piece.PrintTextures.push_back(&hole);
    piece.AddChild(&hole);
    auto after = std::make_unique<HierarchyDeposit>(&piece);

    UnReChangeButtonItems record(nullptr, {&button}, {&hole}, {buttonBefore, {on}}, {matrixBefore}, {&piece},
                                 {graphicsBefore}, std::move(before), std::move(after));
    EXPECT_EQ(record.GetSyncLevel(), 4);
    EXPECT_EQ(record.MarkShapesModified(), 4);
    EXPECT_EQ(hole.m_ModificationLevel, 4);
    EXPECT_EQ(piece.m_ModificationLevel, 4);

    record.Undo(nullptr);
    EXPECT_TRUE(button.placements.empty());
    EXPECT_EQ(button.PlacementMatrix.m[13], 0.f);
    EXPECT_TRUE(piece.PrintTextures.empty());
    EXPECT_FALSE(piece.IsInSubtree(&hole));
    record.Redo(nullptr);
    ASSERT_EQ(button.placements.size(), 1u);
    EXPECT_EQ(button.placements[0].point.triangleIndex, 3);
    EXPECT_EQ(button.PlacementMatrix.m[13], 7.f);
    ASSERT_EQ(piece.PrintTextures.size(), 1u);
    EXPECT_TRUE(piece.IsInSubtree(&hole));
    EXPECT_EQ(std::count(piece.children.begin(), piece.children.end(), &hole), 1) << "a child once only";
    EXPECT_EQ(hole.m_Pattern, &piece);

    // Buttons only: nothing for the 3D side.
    UnReChangeButtonItems buttonsOnly(nullptr, {&button}, {}, {buttonBefore}, {matrixBefore}, {}, {},
                                      std::make_unique<HierarchyDeposit>(&piece),
                                      std::make_unique<HierarchyDeposit>(&piece));
    EXPECT_EQ(buttonsOnly.GetSyncLevel(), 0);
    piece.RemoveChild(&hole);
    piece.PrintTextures.clear();
}
