/*
 * Exercises a pattern piece from construction through copying, mirroring, activity states,
 * selection, twin links and welding to destruction. Many of a piece's items sit in two lists, one
 * for use and one for ownership, so the helpers and the tests push the same pointer into both.
 * Where a test needs graphics to be copied or a front material to exist, it creates the item
 * service or the fabric library before the piece. Counters such as Pin::groupCounter,
 * Pattern::renderNameCounter and g_liveItems outlive a single test, so they are set or read right
 * before they matter.
 */
#include "engine/pattern/piece/Pattern.h"
#include "engine/core/ElementType.h"
#include "engine/core/Services.h"
#include "engine/material/Fabric.h"
#include "engine/pattern/line/DummyShape2D.h"
#include "engine/pattern/piece/CurvedPattern.h"
#include "engine/scene/shape/MatShape.h"

#include "PieceTestSupport.h"
#include "support/RecordingMessageBoxService.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Velira;
using PieceTest::AddInternalShape;

namespace PatternTestDetail {

// One counter for all element kinds. A static member inside Counted would give a separate count
// per Base and could not show a total.
int g_liveItems = 0;

// An item of a piece that counts how many of its kind are alive.
template <typename Base>
struct Counted : Base
{
    // Forwards whatever the base constructor takes, so one wrapper serves shapes, dummies,
    // graphics, pins and memos.
    template <typename... Args>
    explicit Counted(Args&&... args) : Base(std::forward<Args>(args)...)
    {
        ++g_liveItems;
    }
    // The override compiles only if Base has a virtual destructor, which is also what brings the
    // count down when the piece deletes an item through a base pointer.
    ~Counted() override { --g_liveItems; }
};

using PieceTest::TestGraphic;

// Stands in for the graphic, trim and tool modules: copies graphics and texture shapes.
class TestItems : public IPatternItems
{
public:
    FabricShape2D* CopyGraphic(const FabricShape2D& source, Pattern&) override
    {
        // Carries over just the flag that tells a buttonhole from a plain graphic. That is enough
        // for the copy test to see which graphics arrived and in what order.
        return new TestGraphic(source.StaysAboveGraphics());
    }
    Shape2D* CopyTextureShape(const Shape2D&, Pattern&) override
    {
        auto* copy = new Shape2D;
        // The type is set by hand because a plain Shape2D is used in place of a texture shape.
        copy->type = ElementType::TextureShape;
        return copy;
    }
    void DrawButtonHole2D(FabricShape2D&, int) override {}
    // Bound to this object, so a TestItems has to outlive the pieces that use it. The tests
    // therefore declare it before them.
    Velira::ScopedService<Velira::IPatternItems> patternItemsSlot{this};
};

const std::vector<vec2> kSquare = {{0, 0}, {40, 0}, {40, 40}, {0, 40}};

// Puts a pin on the piece itself, not on one of its lines. The number becomes the pin's groupId,
// and 0.25 is the line parameter that the copy test looks for again.
void AddPin(Pattern& piece, quint32 number, quint32 vertex = 0)
{
    auto* pin = new Pin(0.25f, vec2(1, 2), vertex, number, piece.id);
    piece.Pins->push_back(pin);
    piece.OwnedPins->push_back(pin);
}

void AddGraphic(Pattern& piece, FabricShape2D* graphic)
{
    piece.PrintTextures.push_back(graphic);
    piece.OwnedPrintTextures.push_back(graphic);
    // Marks the second list as the owner, so the graphic must come from new and must not be
    // deleted by the test.
    piece.OwnedPrintTextures.owning = true;
    piece.AddChild(graphic);
}

} // namespace PatternTestDetail

using namespace PatternTestDetail;

TEST(Pattern, EveryConstructorStartsFromTheSameDefaults)
{
    PieceTest::TestHost host;
    // Set before any piece is built, because the constructors take their MeshResolution from the
    // host.
    host.particleDistance = 12.5f;
    Shape2D shape;
    shape.BuildOutline(kSquare, nullptr, true);
    const std::vector<std::pair<const char*, std::function<std::unique_ptr<Pattern>()>>> constructors = {
        {"default", [] { return std::make_unique<Pattern>(); }},
        {"no fabric", [] { return std::make_unique<Pattern>(Pattern::NoFabric{}); }},
        {"points", [] { return std::make_unique<Pattern>(kSquare); }},
        {"points and kinds",
         [] {
             return std::make_unique<Pattern>(kSquare, std::vector<qint32>{0, 0, 0, 0});
         }},
        {"shape", [&shape] { return std::make_unique<Pattern>(shape, vec2(5, 5), false); }},
        {"rectangle", [] { return std::make_unique<Pattern>(vec2(1, 2), 30.f, 20.f, 0); }},
    };
    for (const auto& [name, make] : constructors) {
        SCOPED_TRACE(name);
        // Read before the piece is made, since construction uses the current value and then raises
        // it. With a counter of 7 the piece is called Pattern7 and the counter ends at 8.
        const quint32 counter = Pattern::renderNameCounter;
        std::unique_ptr<Pattern> piece = make();
        EXPECT_EQ(piece->type, ElementType::PatternOutline);
        // A piece made from a shape takes the shape's name with its outline.
        EXPECT_EQ(piece->name, std::string(name) == "shape" ? shape.name : QString("Pattern2D_%1").arg(piece->id));
        EXPECT_EQ(piece->RenderName, "Pattern" + QByteArray::number(counter));
        EXPECT_EQ(Pattern::renderNameCounter, counter + 1);
        EXPECT_TRUE(piece->Active);
        EXPECT_FALSE(piece->Frozen);
        EXPECT_EQ(piece->ShrinkageWeft, 1.f);
        EXPECT_EQ(piece->ShrinkageWarp, 1.f);
        EXPECT_EQ(piece->Layer, 0);
        EXPECT_EQ(piece->SimulationThickness, 3.f);
        EXPECT_EQ(piece->Pressure, 0.f);
        EXPECT_EQ(piece->VisualThickness, 1.f);
        EXPECT_EQ(piece->MeshResolution, 12.5f);
        EXPECT_TRUE(piece->ArrangementPending);
        EXPECT_EQ(piece->arrangement.type, ElementType::Arrangement);
        EXPECT_TRUE(piece->Category.isEmpty());
        EXPECT_EQ(piece->Quantity, 1);
        // No valid triangle index is negative, so -1 stands for nothing picked.
        EXPECT_EQ(piece->PickedPoint.triangle, -1);
    }
}

TEST(Pattern, OutlineConstructorsBuildClosedOutlines)
{
    const Pattern rectangle(vec2(10, 20), 30.f, 20.f, 0);
    ASSERT_EQ(rectangle.m_LineList.size(), 4u);
    EXPECT_TRUE(rectangle.m_LineList.IsClosed());
    const Matrix3 global = rectangle.GetGlobalMatrix();
    // The first argument is the centre, not a corner: 10 - 30 / 2 = -5 and 20 - 20 / 2 = 10. The
    // opposite corner follows as (25, 30).
    EXPECT_EQ(global.TransformPoint(rectangle.m_PointList[0]->position), vec2(-5, 10));
    EXPECT_EQ(global.TransformPoint(rectangle.m_PointList[2]->position), vec2(25, 30));
    // With 1 as the last argument the same size yields no lines at all.
    EXPECT_TRUE(Pattern(vec2(), 30.f, 20.f, 1).m_LineList.empty());

    // A curve point between corners: three corners and a curved line; the outline is centred.
    const Pattern curved({{0, 0}, {40, 0}, {50, 20}, {40, 40}, {0, 40}}, {0, 0, 2, 0, 0});
    ASSERT_EQ(curved.m_PointList.size(), 4u);
    EXPECT_TRUE(curved.m_LineList[1]->IsCurved());
    EXPECT_EQ(curved.m_LineList[1]->m_ControlPoints.size(), 1u);
    // Elements 6 and 7 of the matrix hold the translation, so the piece's origin lies at the
    // centre of its bounding rectangle.
    EXPECT_EQ(vec2(curved.m_Matrix[6], curved.m_Matrix[7]), curved.m_BoundingRectangle.GetCentre());
}

TEST(Pattern, CopyRenumbersPinsAfterTheProgramCounter)
{
    PieceTest::TestLibraryWithFabric library;
    Pattern source(kSquare);
    AddPin(source, 5);
    AddPin(source, 9);
    // A pin on a line lives in that line's own lists but shares the numbering with the piece's
    // pins. Its 7 falls between their 5 and 9.
    auto* linePin = new Pin(0.5f, vec2(), 1, 7, source.id);
    source.m_LineList[0]->m_Pins.push_back(linePin);
    source.m_LineList[0]->m_OwnedPins.push_back(linePin);

    // A fixed start makes the expected numbers independent of pins numbered by earlier tests.
    Pin::groupCounter = 100;
    const Pattern copy(source, false, {}, {}, false, false, false, false, false);
    ASSERT_EQ(copy.Pins->size(), 2u);
    // The smallest source number, 5, maps to the counter plus one, and the gaps are kept: 5, 7 and
    // 9 become 101, 103 and 105. The counter then ends at 106, past the highest number given out.
    EXPECT_EQ((*copy.Pins)[0]->groupId, 101);
    EXPECT_EQ((*copy.Pins)[1]->groupId, 105);
    EXPECT_EQ((*copy.Pins)[0]->patternId, static_cast<qint32>(copy.id));
    EXPECT_EQ((*copy.Pins)[0]->lineParam, 0.25f);
    EXPECT_EQ(copy.m_LineList[0]->m_Pins[0]->groupId, 103);
    EXPECT_EQ(copy.m_LineList[0]->m_Pins[0]->patternId, static_cast<qint32>(copy.id));
    EXPECT_EQ(Pin::groupCounter, 106);
    // Compares pointers: the owning list must hold the very pins that are in use, or they would
    // leak or be deleted while still listed.
    EXPECT_EQ(*copy.OwnedPins, *copy.Pins);
    EXPECT_TRUE(copy.OwnedPins->owning);

    // Linked to its source the copy takes no pins, renumbers the line pins and moves the counter by 3.
    const Pattern linked(source, false, {}, {}, false, false, true, false, false);
    EXPECT_TRUE(linked.Pins->empty());
    EXPECT_EQ(Pin::groupCounter, 109);
    EXPECT_EQ(linked.m_LineList[0]->m_Pins[0]->groupId, 106 + 1 + 7 + 1);
    EXPECT_EQ(linked.m_SourceId, source.id);
}

TEST(Pattern, CopyTakesItemsGraphicsAndNormalisedGrain)
{
    PieceTest::TestLibraryWithFabric library;
    TestItems items;
    Pattern source(kSquare);
    source.grainAngle = -30.f;
    AddInternalShape(source, {{10, 10}, {20, 10}, {20, 20}}, true, true);
    auto* dummy = new DummyShape2D;
    // The two dummy types differ in colour once copied: 3 gets the base line colour and 4 the
    // chalk colour.
    dummy->InitializeDummy(3);
    dummy->BuildOutline({{1, 1}, {2, 2}}, std::vector<qint32>{0, 0}, &source, false, false, true);
    auto* chalk = new DummyShape2D;
    chalk->InitializeDummy(4);
    for (DummyShape2D* item : {dummy, chalk}) {
        source.DummyShapes.push_back(item);
        source.OwnedDummyShapes.push_back(item);
    }
    source.OwnedDummyShapes.owning = true;
    AddGraphic(source, new TestGraphic(false));
    AddGraphic(source, new TestGraphic(true));
    auto* textureShape = new Shape2D;
    textureShape->type = ElementType::TextureShape;
    source.TextureShapes->push_back(textureShape);
    source.OwnedTextureShapes->push_back(textureShape);
    source.OwnedTextureShapes->owning = true;
    source.AddChild(textureShape);

    struct Case
    {
        const char* name;
        bool copyButtonHoles, copyGraphics;
        // The StaysAboveGraphics flags expected in the copy, in source order. An empty list means
        // that no graphic is copied.
        std::vector<bool> graphicsAreButtonHoles;
    };
    const Case cases[] = {
        {"graphics and buttonholes", true, true, {false, true}},
        {"graphics without buttonholes", false, true, {false}},
        {"no graphics", false, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Pattern copy(source, false, {}, {}, false, false, false, c.copyButtonHoles, c.copyGraphics);
        std::vector<bool> kinds;
        for (const FabricShape2D* graphic : copy.PrintTextures)
            kinds.push_back(graphic->StaysAboveGraphics());
        EXPECT_EQ(kinds, c.graphicsAreButtonHoles);
        EXPECT_EQ(copy.OwnedPrintTextures.size(), copy.PrintTextures.size());
        ASSERT_EQ(copy.InternalShapes.size(), 1u);
        EXPECT_TRUE(copy.InternalShapes[0]->m_IsHole);
        // Both back links must lead to the copy. Left on the source, they would dangle as soon as
        // the source is gone.
        EXPECT_EQ(copy.InternalShapes[0]->GetPattern(), &copy);
        EXPECT_EQ(copy.InternalShapes[0]->parent, &copy);
        EXPECT_TRUE(copy.OwnedInternalShapes.owning);
        ASSERT_EQ(copy.DummyShapes.size(), 2u);
        EXPECT_EQ(copy.DummyShapes[0]->dummyType, 3);
        EXPECT_EQ(copy.DummyShapes[0]->type, ElementType::DummyShape2D);
        EXPECT_EQ(copy.DummyShapes[0]->m_Color, AppearanceRgb("BaseLineColor"));
        // A copied chalk outline keeps the chalk colour.
        EXPECT_EQ(copy.DummyShapes[1]->m_Color, AppearanceRgb("ChalkShapeColor"));
        EXPECT_EQ(copy.TextureShapes->size(), 1u);
        // The source's -30 is stored as the equivalent angle in a full turn, -30 + 360 = 330.
        EXPECT_EQ(copy.grainAngle, 330.f);
    }
    EXPECT_EQ(FabricShape2D::NormalizeAngle(725.f), 5.f);
    // The result can stay negative: -400 becomes -40, so a caller cannot count on a value from 0
    // to 360.
    EXPECT_EQ(FabricShape2D::NormalizeAngle(-400.f), -40.f);
}

TEST(Pattern, MirroredCopyCarriesTheMeshesAcrossThePivot)
{
    PieceTest::TestLibraryWithFabric library;
    Fabric fabric;
    Pattern source(kSquare);
    source.SetFabric(&fabric);
    source.vertexCount = 3;
    source.positions = {{0, 0}, {40, 0}, {0, 40}};
    source.triangleCount = 1;
    source.triangles = {0, 1, 2};
    source.positions3D = {0, 0, 0, 40, 0, 0, 0, 40, 0};
    const Pattern copy(source, true, {0, 0}, {50, 0}, true, false, false, false, false);
    EXPECT_EQ(copy.fabric, &fabric);
    // The mirror line is x = 50, so x becomes 100 - x and the vertex at 40 lands at 60.
    EXPECT_EQ(copy.positions[1], vec2(60, 0));
    // Mirroring reverses the winding. Swapping the last two indices keeps the triangle facing the
    // same way as before.
    EXPECT_EQ(copy.triangles, (std::vector<quint32>{0, 2, 1}));
    // Index 3 is the x of vertex 1, as positions3D stores three floats per vertex. It is mirrored
    // by the same rule, from 40 to 60.
    EXPECT_EQ(copy.positions3D[3], 60.f);
    // The outline is mirrored with it, and the grid already serves the copied mesh.
    EXPECT_EQ(copy.GetGlobalMatrix().TransformPoint(copy.m_PointList[1]->position), vec2(60, 0));
    EXPECT_EQ(copy.triangleBoxes.size(), 1u);
}

TEST(Pattern, ActivityStatesAndTheirDrawModes)
{
    // Must exist before the piece is made, so that the piece gets a front material. Activating a
    // piece without one is a failed check.
    PieceTest::TestLibraryWithFabric library;
    MatShape render;
    render.matMeshes.push_back(new MatMesh);
    Pattern piece(kSquare);
    ASSERT_NE(piece.GetMaterial(0), nullptr);
    piece.matShape = &render;

    // Freezing also clears the active flag, while SetActive(true) below leaves the frozen flag
    // set. That is how a piece can end up with both.
    piece.SetFrozen(true);
    EXPECT_TRUE(piece.IsFrozen());
    EXPECT_FALSE(piece.IsActive());
    EXPECT_EQ(render.matMeshes[0]->drawMode, 3);
    piece.SetActive(true);
    EXPECT_TRUE(piece.IsFrozen() && piece.IsActive()); // both flags: counts as active
    EXPECT_EQ(render.matMeshes[0]->drawMode, 0);
    piece.SetActive(false);
    piece.SetFrozen(false);
    // Deactivated means neither active nor frozen. Draw mode 0 goes with active, 3 with frozen and
    // 1 with deactivated.
    EXPECT_TRUE(piece.IsDeactivated());
    EXPECT_EQ(render.matMeshes[0]->drawMode, 1);

    // Copying the dynamics part re-applies the state.
    PatternDynamicsProperties frozen;
    frozen.Active = false;
    frozen.Frozen = true;
    frozen.Layer = 2;
    piece.SetDynamicsProperties(frozen);
    EXPECT_EQ(piece.GetDynamicsProperties().Layer, 2);
    EXPECT_EQ(render.matMeshes[0]->drawMode, 3);
    // The render shape is a local that the piece just borrows, so the pointer is dropped before
    // either is destroyed.
    piece.matShape = nullptr;
}

TEST(Pattern, ActivatingAPieceWithoutItsFrontMaterialIsAFailedCheck)
{
    // Made while the library has no fabric: the piece has no front material.
    MatShape render;
    render.matMeshes.push_back(new MatMesh);
    Pattern piece(kSquare);
    ASSERT_EQ(piece.GetMaterial(0), nullptr);
    piece.matShape = &render;
    // Freezing needs no front material and gives the known draw mode 3, against which the failed
    // activation is measured.
    piece.SetFrozen(true);
    ASSERT_EQ(render.matMeshes[0]->drawMode, 3);
    VeliraTest::RecordingMessageBoxService boxes;
    // Announces that a fatal error is wanted here. The recorder notes the message and the request
    // to end the program, and the test goes on running after the failed check.
    boxes.ExpectFatalErrors();
    piece.SetActive(true);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].request.code, "E11000");
    EXPECT_EQ(boxes.programEndRequests, 1);
    // The flag is stored; the drawing is left as it was.
    EXPECT_TRUE(piece.IsActive());
    EXPECT_EQ(render.matMeshes[0]->drawMode, 3);
    piece.matShape = nullptr;
}

TEST(Pattern, SelectionCountsOutlineItemsAndMeshVertices)
{
    Pattern piece(kSquare);
    EXPECT_FALSE(piece.IsSelected());
    // A selected mesh vertex alone makes the piece count as selected, although no point or line of
    // the outline is.
    piece.selectedVertices = {4};
    EXPECT_TRUE(piece.IsSelected());
    piece.Deselect();
    EXPECT_TRUE(piece.selectedVertices.empty());
    EXPECT_FALSE(piece.IsSelected());
    piece.Select();
    EXPECT_TRUE(piece.IsSelected());
    EXPECT_TRUE(piece.IsWhollySelected(false));
    piece.Deselect();
    EXPECT_FALSE(piece.HasSelectedPointOrLine());
}

TEST(Pattern, TwinsPairTheirInternalShapesOnlyWhenTheyMatch)
{
    Pattern left(kSquare), right(kSquare), other(kSquare);
    Shape2D* a = AddInternalShape(left, {{5, 5}, {10, 5}}, false, false);
    Shape2D* b = AddInternalShape(right, {{5, 5}, {10, 5}}, false, false);
    AddInternalShape(other, {{5, 5}, {10, 5}}, false, false);
    // This second shape makes the counts differ, one in left against two in other, so no internal
    // shapes are paired.
    AddInternalShape(other, {{5, 9}, {10, 9}}, false, false);

    // Linking the pieces also links their internal shapes. Detaching from one side clears the link
    // on both pieces and on the paired shapes.
    left.SetTwin(&right);
    EXPECT_EQ(left.GetTwin(), &right);
    EXPECT_EQ(a->GetTwin(), b);
    EXPECT_EQ(left.DetachTwin(), &right);
    EXPECT_EQ(right.GetTwin(), nullptr);
    EXPECT_EQ(a->GetTwin(), nullptr);
    EXPECT_EQ(b->GetTwin(), nullptr);

    left.SetTwin(&other);
    EXPECT_EQ(left.GetTwin(), &other);
    EXPECT_EQ(a->GetTwin(), nullptr);
    left.DetachTwin();
    // A twin that is no piece is not detached here.
    Shape2D plain;
    left.SetTwin(&plain);
    EXPECT_EQ(left.DetachTwin(), nullptr);
    EXPECT_EQ(left.GetTwin(), &plain);
    // The link is undone from the shape's side, because plain is destroyed before left and would
    // otherwise leave it pointing at a dead object.
    plain.DetachTwin();
}

// Builds the piece in an inner scope and checks the count after it closes. A leaked item would
// leave the count above zero, and one deleted twice would push it below.
TEST(Pattern, DestroyingThePieceDeletesEveryOwnedItemOnce)
{
    TestItems items;
    // Reset so that a count left over from elsewhere cannot hide or fake a leak.
    g_liveItems = 0;
    {
        Pattern piece(kSquare);
        for (int i = 0; i < 2; ++i) {
            auto* shape = new Counted<Shape2D>;
            shape->BuildOutline({{5, 5}, {9, 5}}, &piece, false);
            piece.InternalShapes.push_back(shape);
            piece.OwnedInternalShapes.push_back(shape);
            piece.AddChild(shape);
            auto* dummy = new Counted<DummyShape2D>;
            piece.DummyShapes.push_back(dummy);
            piece.OwnedDummyShapes.push_back(dummy);
            AddGraphic(piece, new Counted<TestGraphic>(i == 1));
            auto* pin = new Counted<Pin>(0.f, vec2(), 0u, 0u, piece.id);
            piece.Pins->push_back(pin);
            piece.OwnedPins->push_back(pin);
            auto* textureShape = new Counted<Shape2D>;
            piece.TextureShapes->push_back(textureShape);
            piece.OwnedTextureShapes->push_back(textureShape);
            piece.AddChild(textureShape);
            // Memos have a single list and no separate owner list, yet the piece must delete them
            // too.
            piece.Memos.push_back(new Counted<Memo>);
        }
        piece.OwnedInternalShapes.owning = true;
        piece.OwnedTextureShapes->owning = true;
        piece.OwnedDummyShapes.owning = true;
        // Six items per round, namely shape, dummy, graphic, pin, texture shape and memo, times
        // two rounds.
        EXPECT_EQ(g_liveItems, 12);
    }
    EXPECT_EQ(g_liveItems, 0);
}

TEST(Pattern, WeldRepresentativesCollapseTriangles)
{
    Pattern piece;
    piece.triangleCount = 2;
    piece.triangles = {0, 1, 2, 1, 3, 2};
    // With WeldGroups empty, a vertex represents itself.
    EXPECT_EQ(piece.GetWeldRepresentative(3), 3); // no welding yet
    EXPECT_FALSE(piece.IsTriangleCollapsed(1));
    // Vertex 3 welded onto 1: the representative keeps the group, the member only it.
    piece.WeldGroups = {{}, {1, 3}, {}, {1}};
    EXPECT_EQ(piece.GetWeldRepresentative(3), 1);
    EXPECT_EQ(piece.GetWeldRepresentative(1), 1);
    // Triangle 1 is (1, 3, 2). With 3 replaced by 1 it reads (1, 1, 2), and two equal corners
    // leave no area. Triangle 0 keeps three different corners.
    EXPECT_TRUE(piece.IsTriangleCollapsed(1));
    EXPECT_FALSE(piece.IsTriangleCollapsed(0));
}

TEST(Pattern, CurvedPieceHasNoThreeFaceMaterials)
{
    MatShape render;
    auto* mesh = new MatMesh;
    mesh->threeFaceMaterials = true;
    render.matMeshes.push_back(mesh);
    Pattern piece;
    CurvedPattern curved;
    piece.matShape = &render;
    // Both pieces share one render shape, so the different answers below come from the class of
    // the piece and not from the mesh.
    curved.matShape = &render;
    EXPECT_TRUE(piece.HasThreeFaceMaterials());
    EXPECT_FALSE(curved.HasThreeFaceMaterials());
    EXPECT_EQ(piece.FindMatMesh(1), nullptr); // one material mesh serves every side
    EXPECT_EQ(piece.FindMatMesh(0), mesh);
    // Neither piece owns the local render shape, so both let go of it before they are destroyed.
    piece.matShape = curved.matShape = nullptr;
}
