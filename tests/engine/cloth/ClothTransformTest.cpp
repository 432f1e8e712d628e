// The garment under the 3D gizmo, and the small queries of the 3D window's tools.
#include "ClothGarmentTestSupport.h"
#include "engine/core/Services.h"

#include "engine/pattern/line/Pin.h"
#include "engine/pattern/shape/IPatternHost.h"
#include "engine/scene/Transformer3D.h"
#include "engine/scene/camera/Camera.h"
#include "engine/scene/shape/MatShape.h"
#include "engine/solver/GroundTriangle.h"
#include "engine/solver/SkinMesh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace Velira;
using namespace ClothGarmentTest;

namespace {

void ExpectAt(const vec3& actual, const vec3& expected, const char* what)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-3f) << what;
}

// Two 40 x 20 pieces of 5 x 3 vertices lying flat at z = 0, B to the right of A, A's right side
// sewn to B's left side, with render shapes under a node (one-sided display).
struct GizmoGarment
{
    explicit GizmoGarment(const std::vector<Mesh*>& bodies = {})
    {
        a = &garment.Add(GridPiece(5, 3, 40.f, 20.f));
        b = &garment.Add(GridPiece(5, 3, 40.f, 20.f, {40.f, 0.f}));
        seam = &garment.Sew(Seam(*a, SidePoints(*a, 1, false), *b, SidePoints(*b, 3, true)));
        for (Pattern* piece : {a, b})
            piece->ResetVertexFlags(true);
        cloth = &garment.Build(bodies);
        cloth->displayMode = 1;
        PatternList all;
        all.push_back(a);
        all.push_back(b);
        cloth->SyncRenderShapes(false, all, &node);
    }
    static vec3 Shown(const Pattern& piece, qint32 vertex)
    {
        const float* p = piece.matShape->shape->GetPositionData();
        return {p[3 * vertex], p[3 * vertex + 1], p[3 * vertex + 2]};
    }

    Transformer3D node;
    Garment garment;
    Pattern* a = nullptr;
    Pattern* b = nullptr;
    SeamLinePair* seam = nullptr;
    ClothController* cloth = nullptr;
};

} // namespace

// Moving the selected pieces moves every vertex and the render shape, turns an undraped piece's
// arrangement with the move and unsews the seams across the selection; a draped piece keeps its
// arrangement.
TEST(ClothTransforms, MovingSelectedPiecesMovesTheirClothAndRenderShapes)
{
    GizmoGarment g;
    g.seam->engaged = true;
    g.a->Select();
    const Matrix4 before = g.a->PlacementMatrix;
    g.cloth->TranslateCloth(vec3(0.f, 0.f, 300.f), false);
    ExpectAt(PositionOf(*g.a, 6), {10.f, 10.f, 300.f}, "the selected piece, not limited");
    ExpectAt(GizmoGarment::Shown(*g.a, 6), {10.f, 10.f, 300.f}, "its render shape");
    ExpectAt(PositionOf(*g.b, 6), {50.f, 10.f, 0.f}, "the other piece");
    EXPECT_FALSE(g.seam->engaged) << "the seam across the selection comes apart";
    const Matrix4 frame = g.a->GetArrangementFrame();
    const Matrix4 expected = Matrix4RigidInverse(frame) * Matrix4::Translation(vec3(0.f, 0.f, 300.f)) * frame * before;
    for (int k = 0; k < 16; ++k)
        EXPECT_NEAR(g.a->PlacementMatrix.m[k], expected.m[k], 1e-3f) << k;

    g.a->Draped = true;
    const Matrix4 draped = g.a->PlacementMatrix;
    g.cloth->RotateCloth(vec3(0.f, 0.f, 1.f), 3.14159265f, vec3(10.f, 10.f, 0.f), false);
    for (int k = 0; k < 16; ++k)
        EXPECT_FLOAT_EQ(g.a->PlacementMatrix.m[k], draped.m[k]) << k;
    ExpectAt(PositionOf(*g.a, 6), {10.f, 10.f, 300.f}, "on the pivot's axis, it stays");
    ExpectAt(PositionOf(*g.a, 7), {0.f, 10.f, 300.f}, "turned half round the pivot");
}

// In vertex mode a drag moves the selected vertices at most 100 mm; without a selection the picked
// vertex moves, unless it is pinned.
TEST(ClothTransforms, VertexDragsAreLimitedAndSparePinnedPickedVertices)
{
    GizmoGarment g;
    g.a->selectedVertices = {6};
    g.cloth->TranslateCloth(vec3(0.f, 300.f, 400.f), true);
    ExpectAt(PositionOf(*g.a, 6), {10.f, 70.f, 80.f}, "100 mm along the drag");
    ExpectAt(GizmoGarment::Shown(*g.a, 6), {10.f, 70.f, 80.f}, "its render shape");

    g.a->selectedVertices.clear();
    g.cloth->pickedPattern = 0;
    g.cloth->pickedVertex = 7;
    g.cloth->TranslateCloth(vec3(0.f, 0.f, 5.f), true);
    ExpectAt(PositionOf(*g.a, 7), {20.f, 10.f, 5.f}, "the picked vertex");
    g.a->PinnedVertexFlags[7] = 1;
    g.cloth->TranslateCloth(vec3(0.f, 0.f, 5.f), true);
    ExpectAt(PositionOf(*g.a, 7), {20.f, 10.f, 5.f}, "pinned, it stays");
}

// The controller's position is the mean of its pieces' positions, the origin without pieces.
TEST(ClothTransforms, ThePositionIsTheMeanOfThePieces)
{
    GizmoGarment g;
    ExpectAt(g.cloth->GetPosition(), {40.f, 10.f, 0.f}, "two pieces");
    ClothController empty;
    ExpectAt(empty.GetPosition(), {0.f, 0.f, 0.f}, "no pieces");
}

// A ray through the avatar and the ground picks the avatar's triangle; one that meets only the
// ground picks nothing.
TEST(ClothQueries, RaysPickBodiesButNotTheGround)
{
    GroundTriangle ground;
    const std::vector<vec3> corners{
        {-100.f, -100.f, -5.f}, {200.f, -100.f, -5.f}, {200.f, 200.f, -5.f}, {-100.f, 200.f, -5.f}};
    const std::vector<uint32_t> indices{0, 1, 2, 0, 2, 3};
    SkinMesh body;
    body.Initialize(4, corners.data(), 2, indices.data(), 1);
    GizmoGarment g({&ground, &body});
    qint32 triangle = -1;
    vec3 weights;
    EXPECT_EQ(g.cloth->PickCollisionBody(vec3(150.f, -50.f, 100.f), vec3(0.f, 0.f, -1.f), triangle, weights), 1);
    EXPECT_EQ(triangle, 0);
    EXPECT_NEAR(weights.x + weights.y + weights.z, 1.f, 1e-5f);
    EXPECT_EQ(g.cloth->PickCollisionBody(vec3(500.f, 500.f, 100.f), vec3(0.f, 0.f, -1.f), triangle, weights), -1);
}

// Pieces count as sewn together only through a seam on both outlines (or both holes), either way
// round; pins are found at their vertices.
TEST(ClothQueries, SewnPiecesAndPinsAtVertices)
{
    GizmoGarment g;
    EXPECT_TRUE(g.cloth->AreSewnTogether(g.a, g.b));
    EXPECT_TRUE(g.cloth->AreSewnTogether(g.b, g.a));
    EXPECT_FALSE(g.cloth->AreSewnTogether(g.a, g.a));
    auto hole = InternalShape(*g.b, {{6, 7, 12, 11, 6}}, true);
    g.seam->second.shape = hole.get();
    EXPECT_FALSE(g.cloth->AreSewnTogether(g.a, g.b)) << "an outline sewn to a hole";
    g.b->InternalShapes.clear();

    auto* pin = new Pin(vec2(), 6, 0, static_cast<qint32>(g.a->id));
    g.a->Pins->push_back(pin);
    g.a->OwnedPins->push_back(pin);
    EXPECT_EQ(g.cloth->FindPinAtVertex({0, 6}), pin);
    EXPECT_EQ(g.cloth->FindPinAtVertex({0, 7}), nullptr);
    EXPECT_EQ(g.cloth->FindPinAtVertex({1, 6}), nullptr);
}

// Per-pattern lists are sized to the patterns and emptied; projections go to the shown, active
// pieces only.
TEST(ClothQueries, PerPatternListsAndScreenProjections)
{
    GizmoGarment g;
    std::vector<std::vector<qint32>> lists;
    g.cloth->ResetPatternLists(lists);
    EXPECT_EQ(lists.size(), 2u);
    lists[1] = {3, 4};
    g.cloth->ResetPatternLists(lists);
    EXPECT_TRUE(lists[1].empty());

    Camera camera;
    std::vector<std::vector<vec2>> points(2, std::vector<vec2>{vec2(-7.f, -7.f)});
    g.b->matShape->visible = false;
    g.cloth->ProjectVerticesToScreen(points, camera);
    ASSERT_EQ(points[0].size(), 15u);
    const vec2 expected = camera.WorldToScreen(PositionOf(*g.a, 6));
    EXPECT_FLOAT_EQ(points[0][6].x, expected.x);
    EXPECT_FLOAT_EQ(points[0][6].y, expected.y);
    ASSERT_EQ(points[1].size(), 1u) << "a hidden piece keeps its list";
    EXPECT_FLOAT_EQ(points[1][0].x, -7.f);
}
