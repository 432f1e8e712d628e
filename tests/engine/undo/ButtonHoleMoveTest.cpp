// A buttonhole slid along its piece and the slide undone: the record moves the hole back by the
// distance between the point it sits on and the point it goes back to, both taken on the 2D
// window's plane through the piece's placement (rotated and moved here), and forward again on redo.
#include "engine/undo/UnReChangeButtonItems.h"

#include "engine/cloth/trim/ButtonHole.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/undo/HierarchyDeposit.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Velira;

TEST(UnReChangeButtonItems, AButtonHoleFollowsItsFirstPlacementPointOnThePlane)
{
    Pattern piece;
    piece.RotateAboutPoint(90.f, {0.f, 0.f});
    piece.TranslateGlobal({100.f, 50.f});
    ButtonHole hole;
    // Its rectangle, which every buttonhole has: undo finds the lock points on it again.
    hole.BuildOutline({{-2.f, -1.f}, {2.f, -1.f}, {2.f, 1.f}, {-2.f, 1.f}}, &piece, true);
    piece.PrintTextures.push_back(&hole);
    piece.AddChild(&hole);
    const auto placedAt = [&piece](float x, float y) {
        ButtonPlacementPoint placement;
        placement.inUse = true;
        placement.point.pattern = &piece;
        placement.point.position = {x, y};
        return placement;
    };
    const auto holeAt = [&hole] { return hole.GetGlobalMatrix().TransformPoint({0.f, 0.f}); };

    // The hole went from (10, 0) to (30, 0) of the piece: 20 along the piece's x axis, which the
    // piece's turn makes the plane's y axis. The second point plays no part.
    const std::vector<ButtonPlacementPoint> before{placedAt(10.f, 0.f), placedAt(10.f, 5.f)};
    hole.placements = {placedAt(30.f, 0.f), placedAt(30.f, 5.f)};
    const vec2 start = holeAt();
    UnReChangeButtonItems record(nullptr, {}, {&hole}, {before}, {}, {&piece}, {piece.PrintTextures},
                                 std::make_unique<HierarchyDeposit>(&piece),
                                 std::make_unique<HierarchyDeposit>(&piece));
    const struct
    {
        bool undo;
        vec2 offset;
    } steps[] = {{true, {0.f, -20.f}}, {false, {0.f, 0.f}}, {true, {0.f, -20.f}}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.undo ? "undo" : "redo");
        if (step.undo)
            record.Undo(nullptr);
        else
            record.Redo(nullptr);
        EXPECT_NEAR(holeAt().x, start.x + step.offset.x, 1e-3f);
        EXPECT_NEAR(holeAt().y, start.y + step.offset.y, 1e-3f);
        EXPECT_EQ(hole.placements.front().point.position.x, step.undo ? 10.f : 30.f);
    }

    // A stored list without a point to go to leaves the hole where it is.
    hole.placements.clear();
    const vec2 unplaced = holeAt();
    record.Redo(nullptr);
    record.Undo(nullptr);
    EXPECT_NEAR(holeAt().x, unplaced.x, 1e-3f);
    EXPECT_NEAR(holeAt().y, unplaced.y, 1e-3f);

    piece.RemoveChild(&hole);
    piece.PrintTextures.clear();
}
