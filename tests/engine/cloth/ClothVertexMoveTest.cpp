// Moving cloth vertices directly: a transform of selected vertices that their welded partners
// follow (unless anchored elsewhere), rolling the selection up, seam fold directions taken from
// the cloth, and pins attached to the avatar's surface.
#include "ClothGarmentTestSupport.h"
#include "engine/cloth/ClothPinListChange.h"
#include "engine/cloth/IClothShapeUndo.h"
#include "engine/cloth/trim/ButtonHead.h"
#include "engine/cloth/trim/ButtonHeadStyle.h"
#include "engine/core/Services.h"
#include "engine/pattern/line/Pin.h"
#include "engine/scene/TestEditorPieces.h"
#include "engine/scene/shape/MatShape.h"
#include "engine/scene/shape/ShapeTestSupport.h"
#include "engine/solver/GroundTriangle.h"
#include "engine/solver/SkinMesh.h"
#include "support/TestButtons.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace Velira;
using namespace ClothGarmentTest;

namespace {

void ExpectNear(const vec3& actual, const vec3& expected, const char* what)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

PatternList ListOf(std::initializer_list<Pattern*> pieces)
{
    PatternList list;
    for (Pattern* piece : pieces)
        list.push_back(piece);
    return list;
}

// What the cloth commands below record.
struct MoveRecorder : IClothShapeUndo
{
    MoveRecorder() = default;
    MoveRecorder(const MoveRecorder&) = delete;
    MoveRecorder& operator=(const MoveRecorder&) = delete;
    ~MoveRecorder() override
    {
        // The pins the commands made go with their records.
        for (ClothPinListChange& change : pinChanges) {
            for (Pin* pin : change.addedPins)
                delete pin;
        }
    }
    void RecordClothShape(ClothController& /*cloth*/, int /*kind*/) override {}
    bool RecordPinListChange(ClothController& /*cloth*/, ClothPinListChange&& change) override
    {
        pinChanges.push_back(std::move(change));
        return true;
    }
    void RecordAttachPins(ClothController& /*cloth*/, ClothPinAttachment&& attached) override
    {
        attaches.push_back(std::move(attached));
    }
    void RecordDetachPins(ClothController& /*cloth*/, ClothPinAttachment&& detached) override
    {
        detaches.push_back(std::move(detached));
    }
    void RecordSeamFoldValues(const std::vector<SeamLinePair*>& pairs, const std::vector<float>& oldValues) override
    {
        foldPairs = pairs;
        foldValues = oldValues;
        ++foldRecords;
    }

    std::vector<ClothPinListChange> pinChanges;
    std::vector<ClothPinAttachment> attaches;
    std::vector<ClothPinAttachment> detaches;
    std::vector<SeamLinePair*> foldPairs;
    std::vector<float> foldValues;
    int foldRecords = 0;
    Velira::ScopedService<Velira::IClothShapeUndo> slot{this};
};

// Two 40 x 20 pieces of 5 x 3 vertices lying flat at z = 0, A's right side (4, 9, 14) welded to
// B's left side (0, 5, 10), with the given collision bodies.
struct MoveGarment
{
    explicit MoveGarment(const std::vector<Mesh*>& bodies = {}, bool frozenB = false)
    {
        a = &garment.Add(GridPiece(5, 3, 40.f, 20.f));
        b = &garment.Add(GridPiece(5, 3, 40.f, 20.f, {40.f, 0.f}));
        seam = &garment.Sew(Seam(*a, SidePoints(*a, 1, false), *b, SidePoints(*b, 3, true)));
        seam->engaged = true;
        if (frozenB) {
            b->Active = false;
            b->Frozen = true;
        }
        for (Pattern* piece : {a, b})
            piece->ResetVertexFlags(true);
        cloth = &garment.Build(bodies);
        cloth->SetUpSimulation();
    }
    vec3 Solver(qint32 pattern, qint32 vertex) const
    {
        const qint32 s = cloth->patterns.LookupIndex({pattern, vertex});
        EXPECT_GE(s, 0);
        return cloth->positions[static_cast<std::size_t>(s)];
    }

    MoveRecorder recorder;
    Garment garment;
    Pattern* a = nullptr;
    Pattern* b = nullptr;
    SeamLinePair* seam = nullptr;
    ClothController* cloth = nullptr;
};

} // namespace

// A moved vertex takes its welded partner along and the solver follows; a vertex welded to one of
// a frozen pattern stays, unless it is pinned itself.
TEST(ClothVertexMoves, MovedVerticesTakeTheirWeldedPartnersAlong)
{
    const Matrix4 lift = Matrix4::Translation(vec3(0.f, 0.f, 10.f));
    {
        MoveGarment g;
        g.cloth->TransformVertices(lift, {{0, 6}, {0, 9}});
        ExpectNear(PositionOf(*g.a, 6), {10.f, 10.f, 10.f}, "the interior vertex");
        ExpectNear(PositionOf(*g.a, 9), {40.f, 10.f, 10.f}, "the sewn vertex");
        ExpectNear(PositionOf(*g.b, 5), {40.f, 10.f, 10.f}, "its welded partner");
        ExpectNear(PositionOf(*g.a, 7), {20.f, 10.f, 0.f}, "a vertex not named");
        ExpectNear(g.Solver(0, 6), {10.f, 10.f, 10.f}, "the solver");
        ExpectNear(g.Solver(1, 5), {40.f, 10.f, 10.f}, "the solver's welded vertex");
    }
    {
        MoveGarment g({}, true);
        g.cloth->TransformVertices(lift, {{0, 9}, {0, 4}, {1, 6}});
        ExpectNear(PositionOf(*g.a, 9), {40.f, 10.f, 0.f}, "welded to a frozen pattern");
        ExpectNear(PositionOf(*g.b, 6), {50.f, 10.f, 0.f}, "on the frozen pattern");
        g.a->PinnedVertexFlags[4] = 1;
        g.cloth->TransformVertices(lift, {{0, 4}});
        ExpectNear(PositionOf(*g.a, 4), {40.f, 0.f, 10.f}, "pinned itself");
    }
}

namespace {

class RidingButton : public ButtonHead
{
public:
    void DrawWithMesh(IndexedMesh*) override {}
};

// A 40 x 20 piece of 5 x 3 vertices flat at z = 0 and a button of a one-triangle head placed at
// (15, 5, 0) in the piece's triangle 2 (corners 1, 2, 7).
struct ButtonGarment
{
    explicit ButtonGarment(bool simulating)
    {
        ShapeTestSupport::AddPositionAndNormalSources(head, {0, 0, 0, 2, 0, 0, 0, 2, 0});
        headShape.shape = &head;
        style.headMesh = &headShape;
        piece = &garment.Add(GridPiece(5, 3, 40.f, 20.f));
        piece->ResetVertexFlags(true);
        button = static_cast<RidingButton*>(&garment.Add(std::make_unique<RidingButton>()));
        // The button holds its style, as a placed button does, and lets go of it when it goes.
        button->style = &style;
        ++style.referCount;
        button->placements.push_back(VeliraTest::PlacedOn(piece, 2));
        button->PlacementMatrix = Matrix4::Translation(vec3(15.f, 5.f, 0.f));
        button->TransformStyleVertices();
        cloth = &garment.Build({}, simulating);
    }

    Shape head;
    MatShape headShape;
    ButtonHeadStyle style;
    Garment garment;
    Pattern* piece = nullptr;
    RidingButton* button = nullptr;
    ClothController* cloth = nullptr;
};

} // namespace

// A button goes along when the whole triangle under it moves: while simulating its vertices move,
// otherwise its placement does and the vertices follow from the style; a partly moved triangle
// leaves it in place. The triangle is the cloth's, also on a piece whose cloth has triangles of its
// own.
TEST(ClothVertexMoves, AButtonRidesOnItsTriangleWhenTheWholeTriangleMoves)
{
    const Matrix4 lift = Matrix4::Translation(vec3(0.f, 0.f, 10.f));
    {
        ButtonGarment g(false);
        ASSERT_EQ(g.button->positions3D.size(), 9u);
        // The button's own vertices, scrambled, show that they are made again from the style.
        g.button->positions3D.assign(9, -7.f);
        g.cloth->TransformVertices(lift, {{0, 1}, {0, 2}, {0, 7}});
        ExpectNear(g.button->PlacementMatrix.TransformPoint(vec3()), {15.f, 5.f, 10.f}, "the placement");
        ExpectNear(PositionOf(*g.button, 0), {15.f, 5.f, 10.f}, "the head's first vertex");
        ExpectNear(PositionOf(*g.button, 2), {15.f, 7.f, 10.f}, "the head's last vertex");
    }
    {
        ButtonGarment g(true);
        g.button->positions3D[0] = 100.f;
        g.cloth->TransformVertices(lift, {{0, 1}, {0, 2}, {0, 7}});
        ExpectNear(g.button->PlacementMatrix.TransformPoint(vec3()), {15.f, 5.f, 0.f},
                   "the placement while simulating");
        ExpectNear(PositionOf(*g.button, 0), {100.f, 5.f, 10.f}, "moved as it was");
        ExpectNear(PositionOf(*g.button, 1), {17.f, 5.f, 10.f}, "moved with the cloth");
    }
    {
        ButtonGarment g(false);
        g.cloth->TransformVertices(lift, {{0, 1}, {0, 2}, {0, 6}, {0, 8}});
        ExpectNear(g.button->PlacementMatrix.TransformPoint(vec3()), {15.f, 5.f, 0.f}, "a corner left behind");
        ExpectNear(PositionOf(*g.button, 1), {17.f, 5.f, 0.f}, "the button stays");
        ExpectNear(PositionOf(*g.piece, 1), {10.f, 0.f, 10.f}, "the cloth moved");
    }
    {
        // A piece made from an OBJ model: its cloth keeps triangles of its own, and its flat list
        // indexes flat vertices the cloth does not have.
        ButtonGarment g(false);
        g.piece->m_Indices = g.piece->triangles;
        const auto clothVertices = static_cast<quint32>(g.piece->positions3D.size() / 3);
        g.piece->m_VertexCount = clothVertices;
        g.piece->m_TriangleCount = g.piece->triangleCount;
        for (quint32& v : g.piece->triangles)
            v += clothVertices;
        g.cloth->TransformVertices(lift, {{0, 1}, {0, 2}, {0, 7}});
        ExpectNear(g.button->PlacementMatrix.TransformPoint(vec3()), {15.f, 5.f, 10.f},
                   "the placement on the cloth's own triangle");
    }
}

// Arranging a button (picked alone and laid on an arrangement point, or with its piece) puts it
// again where its placement holds it, with its style's vertices: the pieces' layout gave it one
// vertex per corner of its unfolded triangles, a mesh its garment file's reader refuses.
TEST(ClothVertexMoves, AnArrangedButtonStaysOnItsPieceWithItsStylesVertices)
{
    for (const bool flat : {false, true}) {
        SCOPED_TRACE(flat ? "flat" : "on the volume");
        ButtonGarment g(false);
        // The piece is shown in the 2D window, where the button's placement is live.
        VeliraTest::TestEditorPieces shown;
        shown.pieces = {g.piece};
        ASSERT_TRUE(g.button->IsPlacementValid());
        ASSERT_EQ(g.button->positions3D.size(), 9u);
        // Arranging first takes the arrangement's matrix (the identity for a point).
        g.button->PlacementMatrix = Matrix4::Identity();
        g.button->ApplyStoredArrangement(flat);
        ASSERT_EQ(g.button->positions3D.size(), 9u) << "the style's three vertices";
        const vec3 held = g.button->placements.front().point.GetPosition3D();
        const vec3 origin = g.button->PlacementMatrix.TransformPoint(vec3());
        EXPECT_LT(Length(origin - held), 5.f) << "on the piece where its placement holds it";
        ExpectNear(PositionOf(*g.button, 0), origin, "the head's first vertex");
    }
}

// Rolling up with axis (0, 1, 0), angle pi and plane normal (0, 0, 1) mirrors the selected
// vertices about the centre in x.
TEST(ClothVertexMoves, RollingUpMirrorsTheSelectionAboutTheCentre)
{
    MoveGarment g;
    g.a->selectedVertices = {6};
    const vec3 centre(9.f, 8.f, -3.f);
    g.a->positions3D[18] = centre.x + 1.f;
    g.a->positions3D[19] = centre.y + 2.f;
    g.a->positions3D[20] = centre.z + 3.f;
    g.cloth->RollUpSelectedVertices(vec3(0.f, 1.f, 0.f), 3.14159265f, vec3(0.f, 0.f, 1.f), centre);
    const vec3 expected = centre + vec3(-1.f, 2.f, 3.f);
    EXPECT_NEAR(PositionOf(*g.a, 6).x, expected.x, 1e-3f);
    EXPECT_NEAR(PositionOf(*g.a, 6).y, expected.y, 1e-3f);
    EXPECT_NEAR(PositionOf(*g.a, 6).z, expected.z, 1e-3f);
    ExpectNear(PositionOf(*g.a, 7), {20.f, 10.f, 0.f}, "not selected");
    EXPECT_NEAR(g.Solver(0, 6).x, expected.x, 1e-3f);
}

// The seams between the pattern and the others take their fold direction from the cloth as one
// undo step with the values before; a seam between an outline and a hole is left, and nothing
// qualifying records nothing.
TEST(ClothVertexMoves, SeamFoldDirectionsComeFromTheClothAsOneStep)
{
    MoveGarment g;
    g.seam->foldValue = 0.25f;
    std::vector<SeamLinePair*> pairs;
    g.cloth->UpdateSeamFoldDirections(*g.a, ListOf({g.b}), pairs);
    ASSERT_EQ(pairs, std::vector<SeamLinePair*>{g.seam});
    EXPECT_EQ(g.recorder.foldRecords, 1);
    EXPECT_EQ(g.recorder.foldValues, std::vector<float>{0.25f});
    EXPECT_TRUE(g.seam->foldValue == 1.f || g.seam->foldValue == -1.f) << g.seam->foldValue;

    g.cloth->UpdateSeamFoldDirections(*g.a, ListOf({}), pairs);
    EXPECT_TRUE(pairs.empty());
    auto hole = InternalShape(*g.b, {{6, 7, 12, 11, 6}}, true);
    g.seam->second.shape = hole.get();
    g.cloth->UpdateSeamFoldDirections(*g.a, ListOf({g.b}), pairs);
    EXPECT_TRUE(pairs.empty());
    EXPECT_EQ(g.recorder.foldRecords, 1);
    g.b->InternalShapes.clear();
}

// A pin attached to the avatar holds its vertex on the nearest triangle of a body other than the
// ground, half the simulation thickness off the surface; undo puts the vertex back, detaching
// leaves it where it is. With the ground alone nothing attaches and nothing is recorded.
TEST(ClothVertexMoves, PinsAttachToTheNearestBodyTriangle)
{
    GroundTriangle ground;
    // Two triangles of a plane at z = -5 under the pieces, facing +z.
    const std::vector<vec3> corners{
        {-100.f, -100.f, -5.f}, {200.f, -100.f, -5.f}, {200.f, 200.f, -5.f}, {-100.f, 200.f, -5.f}};
    const std::vector<uint32_t> indices{0, 1, 2, 0, 2, 3};
    SkinMesh body;
    body.Initialize(4, corners.data(), 2, indices.data(), 1);
    {
        MoveGarment g({&ground});
        g.cloth->CreatePinsAtVertices({{0, 6}});
        g.cloth->AttachAllPinsToAvatar();
        EXPECT_FALSE((*g.a->Pins)[0]->attached);
        EXPECT_TRUE(g.recorder.attaches.empty());
    }
    MoveGarment g({&ground, &body});
    g.a->SimulationThickness = 2.f;
    g.cloth->CreatePinsAtVertices({{0, 6}, {0, 8}});
    (*g.a->Pins)[0]->Select();
    (*g.a->Pins)[1]->Deselect();
    g.cloth->AttachSelectedPinsToAvatar();
    const Pin& pin = *(*g.a->Pins)[0];
    ASSERT_TRUE(pin.attached);
    EXPECT_EQ(pin.meshIndex, 1);
    EXPECT_EQ(pin.meshTriangleCount, 2);
    EXPECT_EQ(pin.meshVertexCount, 4);
    // On the body's surface (as the body answers it), half the 2 mm thickness out.
    const float weights[3] = {pin.weights.x, pin.weights.y, pin.weights.z};
    vec3 onSurface;
    body.PointOnSurface(onSurface, pin.triangleIndex, weights, 1.f);
    ExpectNear(PositionOf(*g.a, 6), onSurface, "on the surface");
    EXPECT_NEAR(onSurface.x, 10.f, 1e-3f);
    EXPECT_NEAR(onSurface.y, 10.f, 1e-3f);
    EXPECT_GT(onSurface.z, -5.f);
    EXPECT_FALSE((*g.a->Pins)[1]->attached);
    ASSERT_EQ(g.recorder.attaches.size(), 1u);
    ASSERT_EQ(g.recorder.attaches[0].positions.size(), 1u);
    ExpectNear(g.recorder.attaches[0].positions[0], {10.f, 10.f, 0.f}, "the position before");

    g.cloth->UndoAttachPins(g.recorder.attaches[0]);
    EXPECT_FALSE(pin.attached);
    ExpectNear(PositionOf(*g.a, 6), {10.f, 10.f, 0.f}, "put back");
    g.cloth->RedoAttachPins(g.recorder.attaches[0]);
    EXPECT_TRUE(pin.attached);
    ExpectNear(PositionOf(*g.a, 6), onSurface, "attached again");

    g.cloth->DetachAllPinsFromAvatar();
    EXPECT_FALSE(pin.attached);
    ExpectNear(PositionOf(*g.a, 6), onSurface, "detaching moves nothing");
    ASSERT_EQ(g.recorder.detaches.size(), 1u);
    g.cloth->DetachAllPinsFromAvatar();
    EXPECT_EQ(g.recorder.detaches.size(), 1u) << "nothing attached, nothing recorded";
    g.cloth->DetachSelectedPinsFromAvatar();
    EXPECT_EQ(g.recorder.detaches.size(), 2u) << "the selected-pin command always records";
}
