/*
 * Checks how a pick on the cloth becomes picked, selected and held vertices, and how patterns are
 * found again from their meshes and shapes. A pick reaches the controller as a mesh, a triangle,
 * two weights and a vertex; the current tool and the W key then decide what is held. Holding shows
 * in two places, a flag per mesh vertex on the pattern and a constraint code per solver vertex,
 * and most checks compare both. Solver codes exist only after the simulation is set up, and
 * vertices welded by a seam share one code.
 */
#include "ClothGarmentTestSupport.h"
#include "engine/core/Services.h"

#include "engine/cloth/trim/ButtonHead.h"
#include "engine/cloth/trim/ButtonHeadStyle.h"
#include "engine/pattern/line/Pin.h"
#include "engine/pattern/line/PinList.h"
#include "engine/pattern/shape/IPatternHost.h"
#include "engine/scene/Transformer3D.h"
#include "engine/scene/shape/MatShape.h"
#include "engine/scene/shape/ShapeTestSupport.h"

#include <gtest/gtest.h>

using namespace Velira;
using namespace ClothGarmentTest;

namespace {

// The 3D view's current tool and whether W is held, as the controller reads them.
class ToolHost : public IPatternHost
{
public:
    ToolHost() = default;
    // The service slot below is given this object's address, so a copy is ruled out.
    ToolHost(const ToolHost&) = delete;
    ToolHost& operator=(const ToolHost&) = delete;
    bool IsKeyHeld(int key) const override { return key == Qt::Key_W && wHeld; }
    int GetCurrent3DTool() const override { return tool; }

    int tool = 0;
    bool wHeld = false;
    // Declared last, so the tool and key values are initialised before the slot receives the host
    // and outlast the slot on destruction.
    Velira::ScopedService<Velira::IPatternHost> patternHostSlot{this};
};

// Two 40 x 20 pieces of 5 x 3 vertices, A's right side welded to B's left side, drawn one-sided
// (render vertex i is mesh vertex i), set up in the solver. Pins go on A's vertices before set-up.
struct PickGarment
{
    // The order matters: pieces, seam and pins come first, then the flags, the controller and the
    // render shapes, and the solver last, since it is built from all of them.
    explicit PickGarment(const std::vector<qint32>& pinnedOnA = {}, qint32 displayMode = 1)
    {
        a = &garment.Add(GridPiece(5, 3, 40.f, 20.f));
        b = &garment.Add(GridPiece(5, 3, 40.f, 20.f, {40.f, 0.f}));
        garment.Sew(Seam(*a, SidePoints(*a, 1, false), *b, SidePoints(*b, 3, true))).engaged = true;
        for (qint32 vertex : pinnedOnA) {
            auto* pin = new Pin;
            pin->vertexIndex = vertex;
            a->OwnedPins->push_back(pin);
            a->Pins->push_back(pin);
        }
        for (Pattern* piece : {a, b})
            piece->ResetVertexFlags(true);
        cloth = &garment.Build();
        cloth->clothNode = &node;
        // Set before the render shapes are created, because the mode decides whether they are
        // one-sided (1) or have front, back and rim meshes (0).
        cloth->displayMode = displayMode;
        for (Pattern* piece : {a, b})
            cloth->CreatePatternMatShape(*piece);
        cloth->SetUpSimulation();
    }
    // Translates a pattern index and mesh vertex into the solver's vertex and reads its code.
    // Welded vertices give the same entry: Code(0, 4) and Code(1, 0) read one value.
    ConstraintCode Code(qint32 pattern, qint32 vertex) const
    {
        const qint32 solverVertex = cloth->patterns.LookupIndex({pattern, vertex});
        EXPECT_GE(solverVertex, 0);
        return cloth->state.constraintCodes[static_cast<std::size_t>(solverVertex)];
    }
    // The mesh side of a hold. It can differ from Code: a pinned vertex stays Fixed in the solver
    // after its flag here has been cleared.
    bool Held(const Pattern& piece, qint32 vertex) const
    {
        return piece.FixedVertexFlags[static_cast<std::size_t>(vertex)] != 0;
    }

    // Declared first, so it is destroyed last and the host is there as long as the controller is.
    ToolHost host;
    Transformer3D node;
    Garment garment;
    Pattern* a = nullptr;
    Pattern* b = nullptr;
    ClothController* cloth = nullptr;
};

// A button head with empty drawing and placement hooks, used for its vertices and placement alone.
class PickedButton : public ButtonHead
{
public:
    void DrawWithMesh(IndexedMesh*) override {}
    void SelectPlacement(int) override {}
};

// Triangle 2 of a 5 x 3 grid piece is (1, 2, 7); the pick lands nearest its corner 7.
constexpr qint32 kFace = 2;
// In a grid of five columns vertex 7 is row 1, column 2, which lies at (20, 10) in piece A.
constexpr qint32 kPickedVertex = 7;
// Weights of the triangle's second and third corners; the first gets the rest, 1 - 0.25 - 0.5 =
// 0.25. The third corner, vertex 7, weighs most.
const float kWeights[2] = {0.25f, 0.5f};

} // namespace

// Each case starts with B's vertex 7 held and A's vertex 6 selected, then picks A's vertex 7. This
// separates three effects: holding the picked vertex, holding the selection and letting go of the
// earlier hold.
TEST(ClothPicking, APickHoldsThePickedVertexAsTheCurrentToolAsks)
{
    struct Case
    {
        const char* name;
        int tool;
        bool wHeld;
        bool holdsPicked;
        bool holdsSelected;
        // Whether the pick lets go of the hold placed on B's vertex 7 beforehand.
        bool releasesEarlier;
    };
    const Case cases[] = {
        {"any other tool", 0, false, true, false, true},
        {"dragging the selection", 13, false, true, true, true},
        {"selecting vertices", 15, false, false, false, false},
        {"W held", 0, true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PickGarment garment;
        ClothController& cloth = *garment.cloth;
        Pattern& a = *garment.a;
        garment.host.tool = c.tool;
        garment.host.wHeld = c.wHeld;
        // Neither 6 nor 7 lies on the welded side (4, 9, 14), so each has a solver code of its own
        // and the checks cannot mix them up.
        a.selectedVertices = {6};
        cloth.HoldVertex({1, 7});
        ASSERT_EQ(garment.Code(1, 7), ConstraintCode::Fixed);
        // Ties the constants to the grid: entry 3 * 2 + 2 = 8 of the index list is the third
        // corner of triangle 2.
        ASSERT_EQ(a.triangles[3 * kFace + 2], static_cast<quint32>(kPickedVertex));

        cloth.OnClothPicked(a.GetMatMesh(0), kFace, kWeights, kPickedVertex);
        EXPECT_EQ(cloth.pickedMeshOwner, 0);
        EXPECT_EQ(cloth.pickedTriangle, kFace);
        EXPECT_EQ(cloth.pickHit[0], kWeights[0]);
        EXPECT_EQ(cloth.pickHit[1], kWeights[1]);
        EXPECT_EQ(cloth.pickedPattern, 0);
        EXPECT_EQ(cloth.pickedVertex, kPickedVertex);
        EXPECT_EQ(a.PickedPoint.triangle, kFace);
        EXPECT_EQ(a.PickedPoint.weight2, kWeights[1]);

        EXPECT_EQ(garment.Held(a, kPickedVertex), c.holdsPicked);
        EXPECT_EQ(garment.Code(0, kPickedVertex) == ConstraintCode::Fixed, c.holdsPicked);
        EXPECT_EQ(garment.Held(a, 6), c.holdsSelected);
        EXPECT_EQ(garment.Code(0, 6) == ConstraintCode::Fixed, c.holdsSelected);
        EXPECT_EQ(garment.Held(*garment.b, 7), !c.releasesEarlier);
        EXPECT_EQ(garment.Code(1, 7) == ConstraintCode::Free, c.releasesEarlier);
    }
}

// A triangle of -1 means a miss. It resets the picked indices to -1, but the hold from the
// previous pick and its hit coordinates stay.
TEST(ClothPicking, AMissKeepsTheHitCoordinatesAndHoldsNothing)
{
    PickGarment garment;
    ClothController& cloth = *garment.cloth;
    cloth.OnClothPicked(garment.a->GetMatMesh(0), kFace, kWeights, kPickedVertex);
    ASSERT_TRUE(garment.Held(*garment.a, kPickedVertex));
    // Differs from kWeights, so the checks would notice if a miss overwrote the stored
    // coordinates.
    const float none[2] = {0.9f, 0.05f};
    cloth.OnClothPicked(garment.a->GetMatMesh(0), -1, none, 3);
    EXPECT_EQ(cloth.pickedMeshOwner, -1);
    EXPECT_EQ(cloth.pickedTriangle, -1);
    EXPECT_EQ(cloth.pickedPattern, -1);
    EXPECT_EQ(cloth.pickedVertex, -1);
    EXPECT_EQ(cloth.pickHit[0], kWeights[0]);
    EXPECT_EQ(cloth.pickHit[1], kWeights[1]);
    EXPECT_TRUE(garment.Held(*garment.a, kPickedVertex));
    EXPECT_FALSE(garment.Held(*garment.a, 3));
    vec3 position;
    vec3 normal;
    // With nothing picked the call returns false and the normal reads (0, 1, 0).
    EXPECT_FALSE(cloth.GetPickedSurfacePoint(position, normal));
    EXPECT_EQ(normal, vec3(0.f, 1.f, 0.f));
}

TEST(ClothPicking, ThePickedSurfacePointInterpolatesThePickedTriangle)
{
    PickGarment garment;
    // With this tool a pick holds nothing, so only the hit itself is involved.
    garment.host.tool = 15;
    ClothController& cloth = *garment.cloth;
    // Lift the picked triangle's corner 7 so that the triangle tilts.
    garment.a->positions3D[3 * kPickedVertex + 2] = 8.f;
    // The corner was lifted after set-up, so the point must come from the pattern's current 3D
    // positions; its z is 0.5 x 8 = 4.
    cloth.OnClothPicked(garment.a->GetMatMesh(0), kFace, kWeights, kPickedVertex);
    vec3 position;
    vec3 normal;
    ASSERT_TRUE(cloth.GetPickedSurfacePoint(position, normal));
    // Corners (10, 0, 0), (20, 0, 0) and (20, 10, 8), weighted 0.25, 0.25 and 0.5.
    EXPECT_NEAR(position.x, 17.5f, 1e-4f);
    EXPECT_NEAR(position.y, 5.f, 1e-4f);
    EXPECT_NEAR(position.z, 4.f, 1e-4f);
    // (10, 0, 0) x (10, 10, 8) = (0, -80, 100), normalised.
    const float length = std::sqrt(80.f * 80.f + 100.f * 100.f);
    // The length is about 128.06, which makes the normal roughly (0, -0.625, 0.781).
    EXPECT_NEAR(normal.x, 0.f, 1e-5f);
    EXPECT_NEAR(normal.y, -80.f / length, 1e-5f);
    EXPECT_NEAR(normal.z, 100.f / length, 1e-5f);
}

TEST(ClothPicking, ReleasedVerticesStayFixedWhilePinnedThemselvesOrThroughTheirWeldedGroup)
{
    // A's vertex 0 is pinned, and so is A's seam vertex 4, which is one solver vertex with B's 0.
    PickGarment garment({0, 4});
    ClothController& cloth = *garment.cloth;
    // One vertex for each situation: pinned itself, free, pinned through its weld to A's vertex 4,
    // and free on the other piece.
    const ClothController::VertexKey held[] = {{0, 0}, {0, 1}, {1, 0}, {1, 6}};
    for (const auto& key : held)
        cloth.HoldVertex(key);
    for (const auto& key : held)
        ASSERT_EQ(garment.Code(key.first, key.second), ConstraintCode::Fixed);
    // Clears the mesh flags of all four vertices, but frees the solver vertex only where no pin is
    // found in its welded group.
    cloth.ReleaseHeldVertices();
    EXPECT_EQ(garment.Code(0, 0), ConstraintCode::Fixed);
    EXPECT_EQ(garment.Code(1, 0), ConstraintCode::Fixed);
    EXPECT_EQ(garment.Code(0, 1), ConstraintCode::Free);
    EXPECT_EQ(garment.Code(1, 6), ConstraintCode::Free);
    for (const auto& key : held)
        EXPECT_FALSE(garment.Held(*cloth.patterns[static_cast<std::size_t>(key.first)], key.second));
    // A pattern forwards the release to its controller.
    cloth.HoldVertex({1, 6});
    // Called through the Element base, and the controller's solver code changes all the same.
    static_cast<Element*>(garment.b)->ReleaseHeldVertices();
    EXPECT_EQ(garment.Code(1, 6), ConstraintCode::Free);
}

// Tool 0 replaces A's {1, 2} with {5}, while tools 13 and 16 add to it and give {1, 2, 5}. B's
// selection is left alone in each case.
TEST(ClothPicking, SelectingOneVertexReplacesOnlyItsPatternsSelectionOutsideTheVertexTools)
{
    for (int tool : {0, 13, 16}) {
        SCOPED_TRACE(tool);
        PickGarment garment;
        garment.host.tool = tool;
        ClothController& cloth = *garment.cloth;
        garment.a->selectedVertices = {1, 2};
        garment.b->selectedVertices = {3};
        cloth.SelectVertex({0, 5});
        const std::set<qint32> expected = tool == 0 ? std::set<qint32>{5} : std::set<qint32>{1, 2, 5};
        EXPECT_EQ(garment.a->selectedVertices, expected);
        EXPECT_EQ(garment.b->selectedVertices, std::set<qint32>{3});
        EXPECT_EQ(cloth.pickedPattern, 0);
        EXPECT_EQ(cloth.pickedVertex, 5);
        // Deselecting changes the selection alone; the picked vertex stays at 5.
        cloth.DeselectVertex({1, 3});
        EXPECT_TRUE(garment.b->selectedVertices.empty());
        EXPECT_EQ(cloth.pickedVertex, 5);
    }
}

TEST(ClothPicking, VertexSetsAreSelectedCollectedAndClearedAcrossPatterns)
{
    PickGarment garment({8});
    ClothController& cloth = *garment.cloth;
    // One entry for each of the 5 x 3 vertices.
    garment.a->excludedVertices.assign(15, false);
    garment.a->excludedVertices[2] = true;
    // Excluded and pinned vertices are not taken.
    cloth.SetVertexSelection({{0, 1}, {0, 2}, {0, 8}, {1, 3}});
    ClothController::VertexSet selected;
    cloth.GetSelectedVertices(selected);
    EXPECT_EQ(selected, (ClothController::VertexSet{{0, 1}, {1, 3}}));
    cloth.AddVerticesToSelection({{1, 4}});
    // Setting replaces the selection on every pattern: A's vertex 1 and B's vertex 3 go, though
    // the new set names neither, and B's vertex 4 stays.
    cloth.SetVertexSelection({{1, 4}});
    cloth.GetSelectedVertices(selected);
    EXPECT_EQ(selected, (ClothController::VertexSet{{1, 4}}));
    EXPECT_TRUE(cloth.HasSelectedVertices());

    cloth.OnClothPicked(garment.a->GetMatMesh(0), kFace, kWeights, kPickedVertex);
    // Goes further than a miss: besides the indices it empties the selection and sets the hit
    // coordinates back to zero.
    cloth.ClearPickedVertices();
    EXPECT_FALSE(cloth.HasSelectedVertices());
    EXPECT_EQ(cloth.pickedMeshOwner, -1);
    EXPECT_EQ(cloth.pickedTriangle, -1);
    EXPECT_EQ(cloth.pickedPattern, -1);
    EXPECT_EQ(cloth.pickedVertex, -1);
    EXPECT_EQ(cloth.pickHit[0], 0.f);
}

// The first argument tells which keys to keep, false for unpinned and true for pinned. B's vertex
// 0 counts as pinned through A's vertex 4, while B's vertex 5 is welded to A's unpinned vertex 9
// and counts as unpinned.
TEST(ClothPicking, FilteringByPinLooksAtTheWholeWeldedGroup)
{
    // A's seam vertex 4 is pinned; B's vertex 0 is welded to it.
    PickGarment garment({4});
    const ClothController::VertexSet keys{{1, 0}, {1, 5}, {0, 4}};
    ClothController::VertexSet unpinned = keys;
    garment.cloth->FilterVerticesByPin(false, unpinned);
    EXPECT_EQ(unpinned, (ClothController::VertexSet{{1, 5}}));
    ClothController::VertexSet pinned = keys;
    garment.cloth->FilterVerticesByPin(true, pinned);
    EXPECT_EQ(pinned, (ClothController::VertexSet{{0, 4}, {1, 0}}));
}

TEST(ClothPicking, PatternsAreFoundByTheirMaterialMeshesAndShapes)
{
    // Display mode 0 gives the shapes a separate mesh for each of the three sides asked about
    // below.
    PickGarment garment({}, 0);
    ClothController& cloth = *garment.cloth;
    // A two-sided shape answers for its front, back and rim meshes.
    for (int side = 0; side < 3; ++side) {
        SCOPED_TRACE(side);
        EXPECT_EQ(cloth.IndexOfPatternByMatMesh(garment.b->GetMatMesh(side)), 1);
        EXPECT_EQ(cloth.GetPatternByMatMesh(garment.a->GetMatMesh(side)), garment.a);
    }
    // Belongs to no pattern, so the search must end with -1. Null arguments and an empty
    // controller are answered in the same way, with -1 or a null pattern.
    MatMesh stranger;
    EXPECT_EQ(cloth.IndexOfPatternByMatMesh(&stranger), -1);
    EXPECT_EQ(cloth.GetPatternByMatMesh(nullptr), nullptr);
    EXPECT_EQ(cloth.IndexOfPatternByMatShape(garment.b->matShape), 1);
    EXPECT_EQ(cloth.IndexOfPatternByMatShape(nullptr), -1);
    EXPECT_EQ(cloth.IndexOfPattern(garment.b), 1);
    EXPECT_EQ(cloth.IndexOfPattern(nullptr), -1);
    ClothController empty;
    EXPECT_EQ(empty.IndexOfPattern(nullptr), -1);
    EXPECT_EQ(empty.IndexOfPattern(garment.a), -1);
}

// For a button the vertex in the key counts along the style's head mesh. The controller places
// that head vertex and holds the button vertex nearest to it: head vertex 1 lands on (11, 0, 5),
// which is button vertex 0.
TEST(ClothPicking, HoldingAButtonTakesItsVertexNearestThePickedHeadVertex)
{
    // The head's vertices 0 and 1 at (0, 0, 0) and (1, 0, 0), placed 10 along x and 5 up. The
    // button's vertex 1 and 3 both lie on head vertex 0 as placed; vertex 0 on head vertex 1.
    Shape head;
    ShapeTestSupport::AddPositionAndNormalSources(head, {0, 0, 0, 1, 0, 0, 0, 1, 0});
    MatShape headShape;
    headShape.shape = &head;
    ButtonHeadStyle style;
    struct Case
    {
        const char* name;
        bool withStyle;
        qint32 headVertex;
        // The button vertex expected to be held, or -1 when none may be.
        qint32 held;
    };
    // Head vertex 0 lands on (10, 0, 5), at distance 0 from button vertices 1 and 3, and the lower
    // index wins. The head has three vertices, so index 3 is out of range and nothing is held.
    const Case cases[] = {{"first of two equally near", true, 0, 1},
                          {"nearest", true, 1, 0},
                          {"no such head vertex", true, 3, -1},
                          {"no head style", false, 0, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Garment garment;
        auto owned = std::make_unique<PickedButton>();
        PickedButton& button = *owned;
        garment.Add(std::move(owned));
        style.headMesh = c.withStyle ? &headShape : nullptr;
        button.style = &style;
        ++style.referCount; // the button holds its style and lets go of it when it goes
        button.PlacementMatrix = Matrix4::Translation({10.f, 0.f, 5.f});
        button.vertexCount = 4;
        button.positions3D = {11.f, 0.f, 5.f, 10.f, 0.f, 5.f, 10.f, 1.f, 5.f, 10.f, 0.f, 5.f};
        // Comes after the vertex count is set, so that there is a flag for each of the four
        // vertices read below. The solver is not set up here; only the mesh flags are checked.
        button.ResetVertexFlags(true);
        ClothController& cloth = garment.Build();
        cloth.HoldVertex({0, c.headVertex});
        for (qint32 v = 0; v < 4; ++v)
            EXPECT_EQ(button.FixedVertexFlags[static_cast<std::size_t>(v)] != 0, v == c.held) << "vertex " << v;
    }
}

// A piece whose mesh changed after the solver was built (remeshed, read from a file, put back by
// undo) leaves the solver not set up: a vertex held and released meanwhile touches nothing of the
// old solver and no check fails; the next set-up builds the solver over the new mesh, whose
// vertices can be held and released again.
TEST(ClothPicking, ASolverBuiltBeforeAPieceChangedIsBuiltAgainOverTheNewMesh)
{
    PickGarment garment;
    ClothController& cloth = *garment.cloth;
    Pattern& b = *garment.b;
    ASSERT_TRUE(cloth.IsSolverReady());
    const std::size_t solverVertices = cloth.state.constraintCodes.size();

    // B becomes a 5 x 4 grid: more vertices than the solver knows.
    std::unique_ptr<Pattern> taller = GridPiece(5, 4, 40.f, 30.f, {40.f, 0.f});
    // The mesh is replaced field by field without telling the controller, so the readiness check
    // has to notice the difference itself.
    b.vertexCount = taller->vertexCount;
    b.positions = taller->positions;
    b.triangleCount = taller->triangleCount;
    b.triangles = taller->triangles;
    b.positions3D = taller->positions3D;
    ASSERT_EQ(b.GetVertexCount(), 20u);
    EXPECT_FALSE(cloth.IsSolverReady()) << "the solver is not the mesh's";
    EXPECT_EQ(b.FixedVertexFlags.size(), 20u) << "the flags are the mesh's";
    // Vertex 17 does not exist in the old mesh of 15 vertices, so the old solver has no entry for
    // it. Releasing must clear the flag without looking there.
    b.FixedVertexFlags[17] = 1;
    cloth.ReleaseHeldVertices();
    EXPECT_EQ(b.FixedVertexFlags[17], 0);
    EXPECT_EQ(cloth.state.constraintCodes.size(), solverVertices) << "the old solver was left alone";

    // Builds the solver over the new mesh, after which vertex 17 has a solver vertex and can be
    // held and released like the others.
    cloth.SetUpSimulation();
    ASSERT_TRUE(cloth.IsSolverReady());
    EXPECT_GT(cloth.state.constraintCodes.size(), solverVertices);
    const qint32 index = b.patternIndex;
    cloth.HoldVertex({index, 17});
    EXPECT_EQ(garment.Code(index, 17), ConstraintCode::Fixed);
    cloth.ReleaseHeldVertices();
    EXPECT_EQ(garment.Code(index, 17), ConstraintCode::Free);
    EXPECT_FALSE(garment.Held(b, 17));
}
