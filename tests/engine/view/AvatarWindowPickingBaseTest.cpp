// Choosing among selection hits: the nearest record wins, the first of equal depths stays, and the
// button tools only take buttons and gizmo handles; the pivot of a picked piece.
#include "../cloth/ClothGarmentTestSupport.h"

#include "engine/cloth/ClothController.h"
#include "engine/cloth/trim/ButtonHead.h"
#include "engine/library/Library.h"
#include "engine/scene/shape/MatMesh.h"
#include "engine/view/AvatarWindowPickingBase.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Velira;

namespace picking_base_test {

class Button : public ButtonHead
{
public:
    void DrawWithMesh(IndexedMesh* /*mesh*/) override {}
    void SelectPlacement(int /*index*/) override {}
};

TEST(PickingBase, TheNearestHitWinsTheFirstOfEqualDepthsStaysAndTheButtonToolsTakeOnlyButtonsAndHandles)
{
    Pattern pattern;
    Button button;
    const std::uint32_t handle = AvatarWindowPickingBase::kFirstHandleName + 2;
    struct Case
    {
        const char* name;
        int toolId;
        std::vector<std::uint32_t> records; // depth, name pairs
        std::int64_t expected;
    };
    const Case cases[] = {
        {"nearest", 0, {500, 7, 300, 8, 400, 9}, 8},
        {"first of equal", 0, {300, 7, 300, 8}, 7},
        {"none", 0, {}, -1},
        {"button behind a pattern", 25, {100, pattern.id, 200, button.id}, button.id},
        {"handle behind a pattern", 26, {100, pattern.id, 200, handle}, handle},
        {"only a pattern", 26, {100, pattern.id}, -1},
        {"other tools take the pattern", 17, {100, pattern.id, 200, button.id}, pattern.id},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MatMesh::currentToolId = c.toolId;
        std::vector<std::uint32_t> buffer;
        for (std::size_t i = 0; i + 1 < c.records.size(); i += 2)
            buffer.insert(buffer.end(), {1u, c.records[i], c.records[i] + 10, c.records[i + 1]});
        EXPECT_EQ(AvatarWindowPickingBase::ResolveHit(static_cast<int>(c.records.size() / 2), buffer.data()),
                  c.expected);
    }
    MatMesh::currentToolId = 0;
}

// A piece with a picked cloth vertex pivots on that vertex; without one it pivots on the selected
// pieces' positions like any other element.
TEST(PickingBase, APieceIsPivotedOnItsPickedVertexElseOnTheSelectedPieces)
{
    ClothGarmentTest::Garment garment;
    Pattern& a = garment.Add(ClothGarmentTest::GridPiece(3, 3, 100.f, 100.f));
    Pattern& b = garment.Add(ClothGarmentTest::GridPiece(3, 3, 100.f, 100.f, vec2(300.f, 0.f)));
    ClothController& cloth = garment.Build({}, false);
    Library::SetClothController(&cloth);
    Library::DeselectAll();
    a.SelectSelfOnly();
    b.Select();
    AvatarWindowPickingBase picking;
    cloth.pickedPattern = cloth.pickedVertex = -1;
    picking.UpdatePickCenter(&a);
    EXPECT_NEAR(Length(picking.pickCenter - (a.GetPosition() + b.GetPosition()) * 0.5f), 0.f, 1e-3f);
    EXPECT_GT(Length(picking.pickCenter), 1.f) << "not the origin";

    cloth.pickedPattern = 0;
    cloth.pickedVertex = 8;
    picking.UpdatePickCenter(&a);
    EXPECT_NEAR(Length(picking.pickCenter - vec3(100.f, 100.f, 0.f)), 0.f, 1e-3f);
    Library::DeselectAll();
    Library::SetClothController(nullptr);
}

} // namespace picking_base_test
