// What the garment's overlay drawing puts on screen, read back from a small framebuffer: sewing
// lines, pins, selected vertices and the fit map, and nothing while the cloth node is hidden.
#include "../ClothGarmentTestSupport.h"
#include "support/GlFramebufferTest.h"

#include "engine/cloth/StressMapSettings.h"
#include "engine/cloth/trim/ButtonHead.h"
#include "engine/core/Services.h"
#include "engine/pattern/line/Pin.h"
#include "engine/pattern/shape/BoundingRectangle.h"
#include "engine/pattern/shape/IPatternEditorContext.h"
#include "engine/scene/TestEditorPieces.h"
#include "engine/scene/Transformer3D.h"
#include "engine/scene/shape/MatShape.h"
#include "support/TestButtons.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <memory>
#include <set>
#include <vector>

using namespace Velira;
using namespace ClothGarmentTest;

namespace cloth_overlay_drawing_test {

using Rgb = std::vector<int>;

const Rgb kBlue = {0, 0, 255};

// A garment drawn over the 32 x 32 framebuffer (one unit per pixel): piece A is a 5 x 5 grid
// covering it at z = 0, vertex 12 at its centre (16, 16).
class ClothOverlayDrawing : public VeliraTest::GlFramebufferTest
{
protected:
    void SetUp() override
    {
        GlFramebufferTest::SetUp();
        ASSERT_FALSE(HasFailure());
        a = &garment.Add(GridPiece(5, 5, 32.f, 32.f));
        a->BuildVertexTriangleLists();
        a->ResetVertexFlags(true);
    }

    ClothController& Build()
    {
        ClothController& cloth = garment.Build();
        cloth.clothNode = &node;
        for (const auto& piece : garment.pieces)
            cloth.CreatePatternMatShape(*piece);
        // Only what the test switches on is drawn.
        cloth.displayFlags.fill(0);
        return cloth;
    }

    Pin& AddPin(qint32 vertex)
    {
        auto* pin = new Pin;
        pin->vertexIndex = vertex;
        a->OwnedPins->push_back(pin);
        a->Pins->push_back(pin);
        return *pin;
    }

    Transformer3D node;
    Garment garment;
    Pattern* a = nullptr;
};

// A piece whose 3D points lie on the vertical line x at the given heights (no triangles): one side
// of a seam.
std::unique_ptr<Pattern> Column(float x, const std::vector<float>& heights)
{
    auto piece = std::make_unique<Pattern>(std::vector<vec2>{{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    piece->vertexCount = static_cast<quint32>(heights.size());
    piece->positions.assign(heights.size(), vec2());
    piece->positions3D.clear();
    for (const float y : heights)
        piece->positions3D.insert(piece->positions3D.end(), {x, y, 0.f});
    return piece;
}

std::vector<qint32> Indexes(std::size_t count)
{
    std::vector<qint32> out(count);
    for (std::size_t i = 0; i < count; ++i)
        out[i] = static_cast<qint32>(i);
    return out;
}

bool AnyLit(const std::vector<Rgb>& pixels)
{
    for (const Rgb& p : pixels) {
        if (p != kBlue)
            return true;
    }
    return false;
}

// Five points sewn to nine: nine lines, the shorter side's points repeated by rounding; the
// sewing thread is red on a pair with its option flag, faint white on one without; nothing at all
// while the cloth node is hidden.
TEST_F(ClothOverlayDrawing, SewingLinesJoinTheSeamPointsByRoundingAndHideWithTheClothNode)
{
    // A at x = 2, heights 2.5, 9.5, 16.5, 23.5, 30.5; B at x = 30, heights 2.5, 6, 9.5, ..., 30.5
    // (level lines through the middle of a pixel row).
    Pattern& left = garment.Add(Column(2.f, {2.5f, 9.5f, 16.5f, 23.5f, 30.5f}));
    std::vector<float> heights;
    for (int j = 0; j < 9; ++j)
        heights.push_back(2.5f + 3.5f * static_cast<float>(j));
    Pattern& right = garment.Add(Column(30.f, heights));
    SeamLinePair& pair = garment.Sew(Seam(left, Indexes(5), right, Indexes(9)));
    pair.optionFlag = true;
    ClothController& cloth = garment.Build();
    cloth.clothNode = &node;
    cloth.displayFlags.fill(0);
    cloth.displayFlags[ClothControllerDisplayState::SeamSpringsShown] = 1;
    ASSERT_TRUE(cloth.seamLinePairs.loaded);
    const Matrix4 view = Matrix4::Identity();

    cloth.Draw(false, view, false);
    // Line 1 runs from A's second point (2, 9.5) to B's second (30, 6): in column 16 it passes 7.7.
    // Truncating instead of rounding would start it at A's first point and pass 4.3.
    EXPECT_EQ(Pixel(16, 7), (Rgb{255, 0, 0}));
    EXPECT_FALSE(AnyLit({Pixel(16, 3), Pixel(16, 4)}));
    // Line 3 from (2, 16.5) to (30, 13) passes 14.7; lines 2, 4 and 8 are level in rows 9, 16 and 30.
    EXPECT_EQ(Pixel(16, 14), (Rgb{255, 0, 0}));
    for (const int y : {9, 16, 30})
        EXPECT_EQ(Pixel(10, y), (Rgb{255, 0, 0})) << y;
    EXPECT_EQ(Pixel(16, 20), kBlue);

    glClear(GL_COLOR_BUFFER_BIT);
    pair.optionFlag = false;
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    cloth.Draw(false, view, false);
    glDisable(GL_BLEND);
    const Rgb faint = Pixel(10, 16);
    EXPECT_NEAR(faint[0], 51, 2);
    EXPECT_NEAR(faint[1], 51, 2);
    EXPECT_NEAR(faint[2], 255, 2);

    glClear(GL_COLOR_BUFFER_BIT);
    node.SetVisible(false);
    cloth.Draw(false, view, false);
    EXPECT_EQ(Pixel(10, 16), kBlue);
    // Hiding the seam springs hides the lines as well.
    node.SetVisible(true);
    cloth.displayFlags[ClothControllerDisplayState::SeamSpringsShown] = 0;
    cloth.Draw(false, view, false);
    EXPECT_EQ(Pixel(10, 16), kBlue);
}

// A seam's stitch ribbon is laid along its line when the render data of its pieces is refreshed,
// 0.5 above the cloth and about 1 to each side, follows the cloth when it moves, stays while only
// other pieces are refreshed, and is drawn while the seam lines are shown.
TEST_F(ClothOverlayDrawing, SeamRibbonsFollowTheirPiecesAndShowWithTheSeamLines)
{
    Pattern& b = garment.Add(GridPiece(5, 5, 32.f, 32.f));
    Pattern& other = garment.Add(GridPiece(2, 2, 4.f, 4.f));
    // The middle rows (y = 16) of both pieces sewn together.
    SeamLinePair& pair = garment.Sew(Seam(*a, {10, 11, 12, 13, 14}, b, {10, 11, 12, 13, 14}));
    ClothController& cloth = Build();
    cloth.displayFlags[ClothControllerDisplayState::SeamLinesShown] = 1;
    const Matrix4 view = Matrix4::Identity();
    cloth.Draw(false, view, false);
    EXPECT_EQ(Pixel(12, 16), kBlue) << "no ribbon before the cloth is laid out";

    cloth.UpdatePatternShapes(cloth.patterns);
    ASSERT_EQ(pair.ribbonPositions.size(), 6u * 5u);
    const auto corner = [&](std::size_t k) {
        return vec3(pair.ribbonPositions[3 * k], pair.ribbonPositions[3 * k + 1], pair.ribbonPositions[3 * k + 2]);
    };
    for (std::size_t j = 0; j < 5; ++j) {
        const vec3 seam = PositionOf(*a, static_cast<qint32>(10 + j));
        for (const std::size_t k : {2 * j, 2 * j + 1}) {
            EXPECT_NEAR(corner(k).x, seam.x, 1e-4f) << k;
            EXPECT_NEAR(corner(k).z, 0.5f, 1e-4f) << k;
            EXPECT_NEAR(std::fabs(corner(k).y - 16.f), 1.f, 1e-4f) << k;
        }
    }
    cloth.Draw(false, view, false);
    EXPECT_NE(Pixel(12, 16), kBlue) << "the ribbon is drawn along the seam";

    for (std::size_t i = 2; i < a->positions3D.size(); i += 3)
        a->positions3D[i] += 10.f;
    PatternList others;
    others.push_back(&other);
    cloth.UpdatePatternShapes(others);
    EXPECT_NEAR(corner(4).z, 0.5f, 1e-4f) << "a refresh of other pieces leaves the ribbon";
    PatternList moved;
    moved.push_back(a);
    cloth.UpdatePatternShapes(moved);
    EXPECT_NEAR(corner(4).z, 10.5f, 1e-4f) << "the ribbon follows its piece";

    glClear(GL_COLOR_BUFFER_BIT);
    cloth.displayFlags[ClothControllerDisplayState::SeamLinesShown] = 0;
    cloth.Draw(false, view, false);
    EXPECT_EQ(Pixel(12, 16), kBlue);
}

// A pin shows as a marker around its vertex in the pin colour; selected it turns orange, on a
// frozen piece lilac; nothing while pins are hidden.
TEST_F(ClothOverlayDrawing, PinsAreMarkedAroundTheirVertexInTheirStateColour)
{
    Pin& pin = AddPin(12);
    ClothController& cloth = Build();
    const Matrix4 view = Matrix4::Identity();
    const vec4 preference = IPatternHost::Get().GetAppearanceColor("PinColor");
    const Rgb pinColour = {int(preference.x * 255.f + 0.5f), int(preference.y * 255.f + 0.5f),
                           int(preference.z * 255.f + 0.5f)};

    cloth.Draw(false, view, false);
    EXPECT_EQ(Pixel(17, 17), kBlue) << "pins hidden";

    cloth.displayFlags[ClothControllerDisplayState::PinsShown] = 1;
    struct Case
    {
        const char* what;
        bool selected;
        bool frozen;
        Rgb colour;
    };
    for (const Case& c : {Case{"plain", false, false, pinColour}, Case{"selected", true, false, {240, 156, 64}},
                          Case{"frozen", false, true, {148, 150, 232}}}) {
        glClear(GL_COLOR_BUFFER_BIT);
        pin.selected = c.selected;
        a->Frozen = c.frozen;
        a->Active = !c.frozen;
        cloth.Draw(false, view, false);
        for (const auto& [x, y] : std::vector<std::pair<int, int>>{{17, 17}, {14, 15}, {17, 14}, {14, 17}})
            EXPECT_EQ(Pixel(x, y), c.colour) << c.what << " at " << x << ", " << y;
        // The marker keeps to the vertex's cell: half way to the neighbours at most.
        EXPECT_EQ(Pixel(16, 22), kBlue) << c.what;
        EXPECT_EQ(Pixel(2, 2), kBlue) << c.what;
    }
}

// The selected vertices' cells are drawn in translucent green over the cloth, the others not.
TEST_F(ClothOverlayDrawing, SelectedVerticesAreShownAsGreenCells)
{
    ClothController& cloth = Build();
    a->selectedVertices = {6};
    cloth.Draw(false, Matrix4::Identity(), false);
    EXPECT_EQ(Pixel(10, 9), (Rgb{0, 204, 0}));
    EXPECT_EQ(Pixel(6, 7), (Rgb{0, 204, 0}));
    EXPECT_EQ(Pixel(17, 17), kBlue) << "vertex 12 is not selected";
}

// The fit map fills the triangles of its regions, list 0 yellow and list 1 red, at the solver's
// positions; a map without regions draws nothing.
TEST_F(ClothOverlayDrawing, FitMapFillsTheRegionsTriangles)
{
    ClothController& cloth = Build();
    cloth.SetUpSimulation();
    ASSERT_TRUE(cloth.IsSolverReady());
    StressMapSettings& settings = StressMapSettings::Current();
    const qint32 savedKind = settings.mapKind;
    settings.mapKind = 2;
    cloth.displayMode = 8;
    cloth.mapValues.assign(cloth.positions.size(), 0.f);

    cloth.Draw(false, Matrix4::Identity(), false);
    EXPECT_EQ(Pixel(5, 2), kBlue);

    // The first triangle of piece A, (0,0) (8,0) (8,8), and the last, (24,24) (32,32) (24,32).
    const qint32 first = cloth.patterns.LookupTriangleIndex({0, 0});
    const qint32 last = cloth.patterns.LookupTriangleIndex({0, static_cast<qint32>(a->triangleCount) - 1});
    ASSERT_GE(first, 0);
    ASSERT_GE(last, 0);
    cloth.mapRegions[0] = {{first}};
    cloth.mapRegions[1] = {{last}};
    cloth.Draw(false, Matrix4::Identity(), false);
    EXPECT_EQ(Pixel(5, 2), (Rgb{255, 228, 0}));
    EXPECT_EQ(Pixel(26, 30), (Rgb{254, 17, 0}));
    EXPECT_EQ(Pixel(2, 5), kBlue) << "the other half of the first cell";
    settings.mapKind = savedKind;
}

// Each collision diagnostic draws its records while its switch is on, over a black background:
// a vertex's contact point, a proximity between two edges, a triangle impact, an edge impact and
// a vertex in contact with a body.
TEST_F(ClothOverlayDrawing, CollisionDiagnosticsDrawTheirRecordsWhileSwitchedOn)
{
    ClothController& cloth = Build();
    cloth.SetUpSimulation();
    ASSERT_TRUE(cloth.IsSolverReady());
    const auto solver = [&](qint32 vertex) { return static_cast<uint32_t>(cloth.patterns.LookupIndex({0, vertex})); };
    const auto edgeOf = [&](qint32 a, qint32 b) {
        const uint32_t lo = std::min(solver(a), solver(b));
        const uint32_t hi = std::max(solver(a), solver(b));
        for (std::size_t e = 0; e < cloth.edgeInfo.size(); ++e) {
            if (cloth.edgeInfo[e].vertices[0] == lo && cloth.edgeInfo[e].vertices[1] == hi)
                return static_cast<uint32_t>(e);
        }
        ADD_FAILURE() << "no edge " << a << ", " << b;
        return 0u;
    };
    ASSERT_EQ(cloth.vertexInfo.size(), cloth.positions.size());
    ASSERT_FALSE(cloth.triangleInfo.empty());
    // Vertex 12 (16, 16) near the first triangle's corner (0, 0).
    VertexTriangleProximity near;
    near.triangle = static_cast<uint32_t>(cloth.patterns.LookupTriangleIndex({0, 0}));
    near.weights[0] = 1.f;
    cloth.vertexInfo[solver(12)].proximities.push_back(near);
    // The middle of the edge (0, 0)-(8, 0) near the middle of (0, 32)-(8, 32): a line up x = 4.
    EdgeEdgeProximity across;
    across.edge = edgeOf(20, 21);
    across.parameters[0] = 0.5f;
    across.parameters[1] = 0.5f;
    cloth.edgeInfo[edgeOf(0, 1)].proximities.push_back(across);
    // The triangle (24, 0) (32, 0) (32, 8) hit at the end of the step.
    const auto lastBottom = static_cast<std::size_t>(cloth.patterns.LookupTriangleIndex({0, 6}));
    cloth.triangleInfo[lastBottom].collision.time = 1.f;
    cloth.triangleInfo[lastBottom].collision.vertex = solver(4);
    // The edge (16, 24)-(16, 32) hitting (24, 24)-(24, 32) half way.
    cloth.edgeInfo[edgeOf(17, 22)].collision.time = 0.5f;
    cloth.edgeInfo[edgeOf(17, 22)].collision.edge = edgeOf(18, 23);
    // Vertex 6 (8, 8) in contact with a body.
    cloth.state.constraintCodes[solver(6)] = ConstraintCode::Contact;

    struct Case
    {
        const char* what;
        ClothControllerDisplayState::Switch on;
        int x, y;
        Rgb colour;
    };
    const Case cases[] = {
        {"vertex proximity", ClothControllerDisplayState::VertexProximityShown, 8, 8, {26, 0, 0}},
        {"edge proximity", ClothControllerDisplayState::EdgeProximityShown, 4, 16, {0, 255, 255}},
        {"triangle impact", ClothControllerDisplayState::TriangleImpactsShown, 28, 4, {255, 255, 0}},
        {"edge impact", ClothControllerDisplayState::EdgeImpactsShown, 24, 28, {255, 255, 0}},
        {"contact point", ClothControllerDisplayState::ContactPointsShown, 8, 8, {0, 0, 255}},
    };
    glClearColor(0.f, 0.f, 0.f, 1.f);
    for (const Case& c : cases) {
        cloth.displayFlags.fill(0);
        glClear(GL_COLOR_BUFFER_BIT);
        cloth.Draw(false, Matrix4::Identity(), false);
        EXPECT_EQ(Pixel(c.x, c.y), (Rgb{0, 0, 0})) << c.what << " switched off";
        cloth.displayFlags[c.on] = 1;
        cloth.Draw(false, Matrix4::Identity(), false);
        EXPECT_EQ(Pixel(c.x, c.y), c.colour) << c.what;
    }
}

// A crossing is drawn as a sliver from where the edge pierces the triangle, along the line where
// the pierced triangle and the triangle beside the edge meet, as far as the nearer of them reaches;
// its colour says how the crossing's ends are classified.
TEST_F(ClothOverlayDrawing, CrossingsAreSliversAlongWhereTheTwoTrianglesMeet)
{
    ClothController& cloth = Build();
    cloth.SetUpSimulation();
    ASSERT_TRUE(cloth.IsSolverReady());
    const auto corners = [&](std::size_t t) {
        return std::set<uint32_t>(cloth.triangleIndices.begin() + 3 * t, cloth.triangleIndices.begin() + 3 * t + 3);
    };
    // A border edge (one triangle beside it) and a triangle sharing no corner with that one.
    std::size_t edge = cloth.edgeInfo.size(), beside = 0, pierced = 0;
    for (std::size_t e = 0; e < cloth.edgeInfo.size() && edge == cloth.edgeInfo.size(); ++e) {
        if (cloth.edgeInfo[e].triangles.size() == 1)
            edge = e;
    }
    ASSERT_LT(edge, cloth.edgeInfo.size());
    beside = cloth.edgeInfo[edge].triangles[0];
    const std::set<uint32_t> besideCorners = corners(beside);
    for (std::size_t t = 0; t < cloth.triangleInfo.size(); ++t) {
        std::vector<uint32_t> shared;
        std::ranges::set_intersection(corners(t), besideCorners, std::back_inserter(shared));
        if (shared.empty()) {
            pierced = t;
            break;
        }
    }
    ASSERT_NE(pierced, beside);
    // The pierced triangle lies flat; the edge stands upright through it at (16, 12) and the
    // triangle beside it stands in the plane x = 16, so they meet along +y.
    const uint32_t* p = &cloth.triangleIndices[3 * pierced];
    cloth.positions[p[0]] = vec3(4.f, 4.f, 0.f);
    cloth.positions[p[1]] = vec3(28.f, 4.f, 0.f);
    cloth.positions[p[2]] = vec3(16.f, 28.f, 0.f);
    const InteractiveEdge& upright = cloth.edgeInfo[edge];
    cloth.positions[upright.vertices[0]] = vec3(16.f, 12.f, -5.f);
    cloth.positions[upright.vertices[1]] = vec3(16.f, 12.f, 5.f);
    for (const uint32_t v : besideCorners) {
        if (v != upright.vertices[0] && v != upright.vertices[1])
            cloth.positions[v] = vec3(16.f, 20.f, -5.f);
    }
    TriangleEdgeIntersection piercing;
    piercing.edge = static_cast<uint32_t>(edge);
    piercing.edgeParameter = 0.5f;
    cloth.triangleInfo[pierced].intersections = {piercing};
    cloth.piercedTriangles.push_back(static_cast<uint32_t>(pierced));
    IntersectionPath path;
    path.push_back({static_cast<uint32_t>(pierced), 0});
    path.endTypes[0] = path.endTypes[1] = 1;
    cloth.intersectionPaths = {path};

    glClearColor(0.f, 0.f, 0.f, 1.f);
    glClear(GL_COLOR_BUFFER_BIT);
    cloth.Draw(false, Matrix4::Identity(), false);
    EXPECT_EQ(Pixel(16, 14), (Rgb{0, 0, 0})) << "switched off";
    cloth.displayFlags[ClothControllerDisplayState::CrossingsShown] = 1;
    cloth.Draw(false, Matrix4::Identity(), false);
    // The edge beside ends at (16, 16): the sliver runs from (16, 12) to there and no further.
    EXPECT_EQ(Pixel(16, 14), (Rgb{0, 255, 0}));
    EXPECT_EQ(Pixel(16, 19), (Rgb{0, 0, 0}));
    EXPECT_EQ(Pixel(16, 9), (Rgb{0, 0, 0}));

    struct Kinds
    {
        bool unresolvable;
        int first, second;
        vec3 colour;
    };
    const Kinds kinds[] = {
        {true, 1, 1, vec3(0.9f, 0.9f, 0.9f)}, {false, 0, 3, vec3(0.f, 0.f, 1.f)}, {false, 2, 2, vec3(0.f, 0.f, 0.5f)},
        {false, 3, 3, vec3(0.f, 1.f, 0.f)},   {false, 2, 1, vec3(0.f, 1.f, 1.f)}, {false, 3, 1, vec3(0.f, 0.1f, 0.1f)},
        {false, 5, 5, vec3(1.f, 1.f, 0.f)},   {false, 4, 2, vec3(1.f, 0.f, 0.f)},
    };
    for (const Kinds& k : kinds)
        EXPECT_EQ(ClothController::CrossingColour(k.unresolvable, k.first, k.second), k.colour)
            << k.first << " " << k.second;
}

// The stress map colours the solver's triangles by their corners' values, from green at the
// range's bottom to red at its top, only on patterns shown and only in the map display modes.
TEST_F(ClothOverlayDrawing, StressMapColoursTheShownPatternsTrianglesByValue)
{
    ClothController& cloth = Build();
    cloth.SetUpSimulation();
    StressMapSettings& settings = StressMapSettings::Current();
    const StressMapSettings saved = settings;
    settings.mapKind = 0;
    settings.stressMinimum = 0.f;
    settings.stressMaximum = 10.f;
    struct Case
    {
        const char* what;
        qint32 mode;
        float value;
        bool shown;
        Rgb colour;
    };
    for (const Case& c : {Case{"low", 6, 0.f, true, {0, 255, 0}}, Case{"high", 6, 10.f, true, {255, 0, 0}},
                          Case{"hidden pattern", 6, 0.f, false, kBlue}, Case{"mesh mode", 4, 0.f, true, kBlue}}) {
        glClear(GL_COLOR_BUFFER_BIT);
        cloth.displayMode = c.mode;
        a->matShape->visible = c.shown;
        cloth.mapValues.assign(cloth.positions.size(), c.value);
        cloth.Draw(false, Matrix4::Identity(), false);
        EXPECT_EQ(Pixel(5, 2), c.colour) << c.what;
        EXPECT_EQ(Pixel(20, 27), c.colour) << c.what;
    }
    settings = saved;
}

// Cartoon outlines: the cloth's border and the edges where it turns away from the viewer, in
// black; edges between triangles facing the same way are not drawn.
TEST_F(ClothOverlayDrawing, CartoonOutlinesFollowTheBorderAndTheFolds)
{
    // The last column of vertices is folded back over onto x = 16: the cells between x = 24 and
    // the fold face away, and the edge x = 24 is where the cloth turns.
    for (const qint32 v : {4, 9, 14, 19, 24})
        a->positions3D[3 * static_cast<std::size_t>(v)] = 16.f;
    ClothController& cloth = Build();
    cloth.SetUpSimulation();
    cloth.Draw(false, Matrix4::Identity(), false);
    EXPECT_EQ(Pixel(24, 12), kBlue) << "not in cartoon style";
    for (const float facing : {1.f, -1.f}) {
        glClear(GL_COLOR_BUFFER_BIT);
        Matrix4 view = Matrix4::Identity();
        view.m[10] = facing;
        cloth.Draw(true, view, false);
        EXPECT_EQ(Pixel(24, 12), (Rgb{0, 0, 0})) << "the fold, facing " << facing;
        EXPECT_EQ(Pixel(12, 0), (Rgb{0, 0, 0})) << "the border, facing " << facing;
        EXPECT_EQ(Pixel(0, 12), (Rgb{0, 0, 0})) << "the border, facing " << facing;
        EXPECT_EQ(Pixel(8, 12), kBlue) << "an edge inside, facing " << facing;
        EXPECT_EQ(Pixel(12, 12), kBlue) << "a diagonal inside, facing " << facing;
    }
}

class ThreadedButton : public ButtonHead
{
public:
    void DrawWithMesh(IndexedMesh*) override {}
};

// A tack between two points of piece A's first triangle (0, 0) (8, 0) (8, 8) at height y, from
// x = y to x = 8.
std::unique_ptr<Tack> LevelTack(Pattern& piece, float y)
{
    const float w2 = y / 8.f;
    ParametricPoint from;
    from.SetOnTriangle(&piece, 0, vec3(1.f - w2, 0.f, w2));
    ParametricPoint to;
    to.SetOnTriangle(&piece, 0, vec3(0.f, 1.f - w2, w2));
    return std::make_unique<Tack>(from, to);
}

// A 2D editor whose show-button switch is off, registered while it lives.
class ButtonsHiddenEditor : public IPatternEditorContext
{
public:
    const std::vector<Pattern*>& GetPatterns() const override { return patterns; }
    int GetEditMode() const override { return 0; }
    Camera* GetCamera() const override { return nullptr; }
    BoundingRectangle& GetUVGuideBox() override { return uvGuideBox; }
    bool IsUVGuideShown() const override { return false; }
    bool HasLockedInternalShape() const override { return false; }
    bool AreButtonsShown() const override { return false; }

    std::vector<Pattern*> patterns;
    BoundingRectangle uvGuideBox;
    ScopedService<IPatternEditorContext> slot{this};
};

// Whether a pixel of the row from x0 to x1 has the colour (a tack's line is stippled).
bool RowHas(int y, int x0, int x1, const Rgb& colour, const std::function<Rgb(int, int)>& pixel)
{
    for (int x = x0; x <= x1; ++x) {
        if (pixel(x, y) == colour)
            return true;
    }
    return false;
}

// A button's thread: blue, without its first tack, while the button is not selected; red and
// whole while it is; nothing while the sewing lines or the buttons are hidden or the placement is
// not valid.
TEST_F(ClothOverlayDrawing, AButtonsThreadIsDrawnWithTheSewingLines)
{
    auto* button = static_cast<ThreadedButton*>(&garment.Add(std::make_unique<ThreadedButton>()));
    button->placements.push_back(VeliraTest::PlacedOn(a, 0));
    // The piece and the button are patterns of the 2D editor, where a placement is valid.
    VeliraTest::TestEditorPieces pieces;
    pieces.pieces = {a, button};
    // The first tack at height 2.5, the second at 4.5.
    button->tacks.push_back(LevelTack(*a, 2.5f));
    button->tacks.push_back(LevelTack(*a, 4.5f));
    ClothController& cloth = garment.Build();
    cloth.clothNode = &node;
    cloth.displayFlags.fill(0);
    const auto pixel = [this](int x, int y) { return Pixel(x, y); };
    const Rgb blue = {0, 0, 255};
    const Rgb red = {255, 0, 0};
    glClearColor(0.f, 0.f, 0.f, 1.f);

    glClear(GL_COLOR_BUFFER_BIT);
    cloth.Draw(false, Matrix4::Identity(), false);
    EXPECT_FALSE(RowHas(4, 5, 7, blue, pixel)) << "sewing lines hidden";

    cloth.displayFlags[ClothControllerDisplayState::SeamSpringsShown] = 1;
    glClear(GL_COLOR_BUFFER_BIT);
    cloth.Draw(false, Matrix4::Identity(), false);
    EXPECT_TRUE(RowHas(4, 5, 7, blue, pixel)) << "the second tack";
    EXPECT_EQ(Pixel(5, 2), (Rgb{0, 0, 0})) << "the first tack waits for a selection";

    button->selected = true;
    glClear(GL_COLOR_BUFFER_BIT);
    cloth.Draw(false, Matrix4::Identity(), false);
    EXPECT_TRUE(RowHas(4, 5, 7, red, pixel));
    EXPECT_TRUE(RowHas(2, 3, 7, red, pixel)) << "the first tack";

    {
        // The 3D window's show-button switch off: the buttons go, their threads with them.
        ButtonsHiddenEditor hidden;
        glClear(GL_COLOR_BUFFER_BIT);
        cloth.Draw(false, Matrix4::Identity(), false);
        EXPECT_FALSE(RowHas(4, 5, 7, red, pixel)) << "buttons hidden";
        EXPECT_FALSE(RowHas(2, 3, 7, red, pixel)) << "buttons hidden";
    }

    button->placements.front().inUse = false;
    glClear(GL_COLOR_BUFFER_BIT);
    cloth.Draw(false, Matrix4::Identity(), false);
    EXPECT_FALSE(RowHas(4, 5, 7, red, pixel)) << "placement not valid";
}

// Keeps the texts the overlay drawing hands to the 3D text drawer.
class LabelHost : public IPatternHost
{
public:
    bool DrawText3D(const vec3& position, const QString& text) const override
    {
        labels.emplace_back(position, text);
        return true;
    }
    mutable std::vector<std::pair<vec3, QString>> labels;
    ScopedService<IPatternHost> slot{this};
};

// With a pick on the cloth the map's value there is written 50 off the cloth along the picked
// solver triangle's normal, also over a fit map without regions; a pick on a triangle the solver
// does not have gets no label.
TEST_F(ClothOverlayDrawing, TheMapValueAtThePickIsLabelledAboveTheCloth)
{
    LabelHost host;
    ClothController& cloth = Build();
    cloth.SetUpSimulation();
    StressMapSettings& settings = StressMapSettings::Current();
    const StressMapSettings saved = settings;
    settings.mapKind = 1;
    cloth.displayMode = 7;
    cloth.mapValues.assign(cloth.positions.size(), 0.25f);
    // The middle of the first triangle (0, 0) (8, 0) (8, 8), which faces +z.
    cloth.pickedMeshOwner = 0;
    cloth.pickedTriangle = 0;
    cloth.pickHit[0] = 1.f / 3.f;
    cloth.pickHit[1] = 1.f / 3.f;
    for (const qint32 kind : {1, 2}) {
        settings.mapKind = kind;
        host.labels.clear();
        cloth.Draw(false, Matrix4::Identity(), false);
        ASSERT_EQ(host.labels.size(), 1u) << kind;
        EXPECT_NEAR(host.labels[0].first.x, 16.f / 3.f, 1e-4f);
        EXPECT_NEAR(host.labels[0].first.y, 8.f / 3.f, 1e-4f);
        EXPECT_NEAR(host.labels[0].first.z, 50.f, 1e-4f);
        EXPECT_EQ(host.labels[0].second, settings.MapLabel(0.25f)) << kind;
    }
    host.labels.clear();
    cloth.patterns.triangleIndexMap.erase({0, 0});
    cloth.Draw(false, Matrix4::Identity(), false);
    EXPECT_TRUE(host.labels.empty());
    settings = saved;
}

// In the thick display a pin shows on both faces of the two-sided piece: seen through a shear
// that moves a point by 8 x its depth, the front face (z = +0.5) lies 4 to the right and the back
// face (z = -0.5) 4 to the left.
TEST_F(ClothOverlayDrawing, InTheThickDisplayAPinShowsOnBothFaces)
{
    AddPin(12);
    a->VisualThickness = 1.f;
    ClothController& cloth = garment.Build();
    cloth.clothNode = &node;
    cloth.displayMode = 0;
    cloth.CreatePatternMatShape(*a);
    cloth.RebuildPatternShapes(cloth.patterns);
    cloth.displayFlags.fill(0);
    cloth.displayFlags[ClothControllerDisplayState::PinsShown] = 1;
    const GLfloat shear[16] = {1, 0, 0, 0, 0, 1, 0, 0, 8, 0, 1, 0, 0, 0, 0, 1};
    glLoadMatrixf(shear);
    const vec4 preference = IPatternHost::Get().GetAppearanceColor("PinColor");
    const Rgb pinColour = {int(preference.x * 255.f + 0.5f), int(preference.y * 255.f + 0.5f),
                           int(preference.z * 255.f + 0.5f)};
    cloth.Draw(false, Matrix4::Identity(), false);
    glLoadIdentity();
    EXPECT_EQ(Pixel(20, 16), pinColour) << "front";
    EXPECT_EQ(Pixel(12, 16), pinColour) << "back";
    EXPECT_EQ(Pixel(16, 24), kBlue);
}

// The cloth tools' mesh lines over an active piece, and the picked vertex as a large red point;
// a frozen piece gets no mesh lines.
TEST_F(ClothOverlayDrawing, TheMeshOverlayDrawsTheActivePiecesMeshAndThePickedVertex)
{
    ClothController& cloth = Build();
    cloth.DrawMeshOverlay();
    // The diagonal of the cell (0, 0) (8, 8) in the plain tool colour.
    EXPECT_EQ(Pixel(4, 4), (Rgb{180, 145, 160}));
    EXPECT_EQ(Pixel(5, 2), kBlue);

    glClear(GL_COLOR_BUFFER_BIT);
    cloth.pickedPattern = 0;
    cloth.pickedVertex = 12;
    a->Frozen = true;
    a->Active = false;
    cloth.DrawMeshOverlay();
    EXPECT_EQ(Pixel(4, 4), kBlue) << "frozen";
    EXPECT_EQ(Pixel(19, 13), (Rgb{255, 0, 0})) << "the picked vertex";
    EXPECT_EQ(Pixel(22, 10), kBlue);
}

} // namespace cloth_overlay_drawing_test
