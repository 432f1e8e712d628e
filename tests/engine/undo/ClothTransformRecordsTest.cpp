// Cloth moved or turned in the 3D window as an undo step: the records keep the transformation, so
// undo applies its inverse and redo the transformation again, and the cloth ends where it was.
#include "../cloth/ClothGarmentTestSupport.h"
#include "engine/undo/UnReClothTransforms.h"

#include "engine/core/ElementIdMap.h"
#include "engine/core/Services.h"
#include "engine/pattern/piece/IPatternClothLink.h"
#include "engine/scene/Transformer3D.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Velira;
using namespace ClothGarmentTest;

namespace cloth_transform_records_test {

float Farthest(const std::vector<float>& a, const std::vector<float>& b)
{
    float worst = 0.f;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
        worst = std::max(worst, std::fabs(a[i] - b[i]));
    return a.size() == b.size() ? worst : 1e9f;
}

// One piece with its render shape, as the 3D window shows it.
struct ShownGarment
{
    ShownGarment()
    {
        a = &garment.Add(GridPiece(4, 4, 30.f, 30.f));
        a->ResetVertexFlags(true);
        cloth = &garment.Build();
        cloth->displayMode = 1;
        PatternList all;
        all.push_back(a);
        cloth->SyncRenderShapes(false, all, &node);
    }
    Transformer3D node;
    Garment garment;
    Pattern* a = nullptr;
    ClothController* cloth = nullptr;
};

} // namespace cloth_transform_records_test

using namespace cloth_transform_records_test;

TEST(UnReTransformCloth, UndoMovesTheSelectedPatternBackAndRedoMovesItAgain)
{
    ShownGarment g;
    Pattern& a = *g.a;
    ClothController& cloth = *g.cloth;
    const std::vector<float> start = a.positions3D;
    a.Select();
    const vec3 offset{5.f, 0.f, 12.f};
    Matrix4 move = Matrix4::Identity();
    move.m[12] = offset.x;
    move.m[14] = offset.z;
    cloth.TransformCloth(move, false);
    const std::vector<float> moved = a.positions3D;
    ASSERT_GT(Farthest(start, moved), 1.f);

    // The selection right after the move: the whole piece.
    SelectedElement whole(&a);
    whole.pointBits.assign(a.m_PointList.size(), true);
    whole.lineBits.assign(a.m_LineList.size(), true);
    UnReTransformCloth record(nullptr, &a, {&a}, {whole}, offset, false);
    ElementIdMap::DeselectAll();
    record.Undo(nullptr);
    EXPECT_LT(Farthest(a.positions3D, start), 1e-4f);
    record.Redo(nullptr);
    EXPECT_LT(Farthest(a.positions3D, moved), 1e-4f);

    // Nothing was dragged: the record changes nothing.
    UnReTransformCloth empty(nullptr, &a, {}, {whole}, offset, false);
    empty.Undo(nullptr);
    EXPECT_LT(Farthest(a.positions3D, moved), 1e-4f);
    ElementIdMap::DeselectAll();
}

TEST(UnReRotateCloth, UndoTurnsBackAndRedoTurnsAgain)
{
    ShownGarment g;
    Pattern& a = *g.a;
    // A piece turns through the cloth it belongs to.
    const ScopedService<IPatternClothLink> link(g.cloth);
    a.Select();
    const std::vector<float> start = a.positions3D;
    const vec3 centre{15.f, 15.f, 0.f};
    const vec3 axis{0.f, 0.f, 1.f};
    a.RotateAbout(axis, 0.7f, centre);
    const std::vector<float> turned = a.positions3D;
    ASSERT_GT(Farthest(start, turned), 1.f);

    UnReRotateCloth record(nullptr, {&a}, centre, 0.7f, axis, false);
    record.Undo(nullptr);
    EXPECT_LT(Farthest(a.positions3D, start), 1e-3f);
    record.Redo(nullptr);
    EXPECT_LT(Farthest(a.positions3D, turned), 1e-3f);
    ElementIdMap::DeselectAll();
}
