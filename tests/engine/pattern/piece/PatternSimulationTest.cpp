/*
 * Checks how a Pattern hands its values to the solver, by single setters or by a full push, and
 * what it holds back when the cloth cannot take them. Most tests build a SimulatedSquare, which
 * brings together the piece, its fabric, a solver and the link that maps the piece's triangles to
 * the solver's, then alter one of these, call the piece and read the solver's records. Triangles
 * are shared out in the default map so that 4 and 1 belong to the piece and 0 does not, which
 * shows both what arrives and what spills over. Calls to the controller are checked through what
 * the link has recorded.
 */
#include "engine/core/SeamLinePairList.h"
#include "engine/core/Services.h"
#include "engine/pattern/line/SeamLine.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/piece/PatternList.h"
#include "engine/scene/shape/MatShape.h"

#include "PieceTestSupport.h"
#include "support/RecordingMessageBoxService.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

using namespace Velira;
using PieceTest::SimulatedSquare;

namespace PatternSimulationTestDetail {

// The solver triangles of the square piece, and one of another piece.
constexpr std::size_t kPieceTriangles[] = {4, 1};
// Serves as the control: a push that ignored the triangle map would show up here.
constexpr std::size_t kOtherTriangle = 0;

// A registered editor that keeps the grain tool's angle.
struct GrainToolEditor : PatternTest::TestEditorContext
{
    // Keeps the angle exactly as handed over, so a test can tell the entered value from the
    // normalised one the piece stores.
    void SetGrainToolAngle(float degrees) override { grainToolAngle = degrees; }
    // No case enters -1, so a call that never came is noticed.
    float grainToolAngle = -1.f;
    Velira::ScopedService<Velira::IPatternEditorContext> patternEditorContextSlot{this};
};

// The rest frame a solver triangle gets for the square's 2D triangle at the angle.
DeforTarvicTriangle RestFrameAt(const Pattern& piece, std::size_t t, float angle)
{
    DeforTarvicTriangle expected;
    // Corner k of triangle t is entry 3 * t + k of the index list, so triangle 1 reads entries 3,
    // 4 and 5. The 2D place is lifted to z = 0 because the rest frame is made from 3D points.
    const auto at = [&](std::size_t k) {
        const vec2 p = piece.positions[piece.triangles[3 * t + k]];
        return vec3(p.x, p.y, 0.f);
    };
    // The solver's own function makes the expected frame, so the tests check which corners and
    // which angle the piece passes on, not the formula.
    DeforTarvic::SetRestFrame(expected, at(0), at(1), at(2), angle);
    return expected;
}

} // namespace PatternSimulationTestDetail

using namespace PatternSimulationTestDetail;

TEST(PatternSimulation, EveryValueReachesThePiecesSolverTrianglesOnly)
{
    VeliraTest::RecordingMessageBoxService boxes;
    PatternTest::RegisteredEditor editor(1.f);
    SimulatedSquare cloth;
    // Set right at the limit for the warp alone; the weft ratio must still arrive unchanged.
    cloth.fabric.physical.bucklingRatioWarp = 1.f;
    Pattern& piece = cloth.piece;
    // A copy, not a reference, so the comparison at the end is with the state before the push.
    const DeforTarvicTriangle untouched = cloth.Record(kOtherTriangle);
    // Written straight to the fields instead of through the setters, so the single push below has
    // to carry them all.
    piece.ShrinkageWeft = 0.9f;
    piece.ShrinkageWarp = 1.1f;
    piece.Pressure = 25.f;
    piece.SimulationThickness = 4.f;
    piece.Layer = 2;

    piece.PushSimulationParameters();
    const PatternPhysicalProperty& f = cloth.fabric.physical;
    for (const std::size_t s : kPieceTriangles) {
        SCOPED_TRACE(s);
        const DeforTarvicTriangle& r = cloth.Record(s);
        EXPECT_EQ(r.density, f.density);
        EXPECT_EQ(r.stretchWeft, f.stretchWeft);
        EXPECT_EQ(r.stretchWarp, f.stretchWarp);
        EXPECT_EQ(r.shear, f.shear);
        EXPECT_EQ(r.bendingWeft, f.bendingWeft);
        EXPECT_EQ(r.bendingWarp, f.bendingWarp);
        EXPECT_EQ(r.bucklingRatioWeft, f.bucklingRatioWeft);
        // A buckling ratio of 1 or more arrives as 0.999.
        EXPECT_EQ(r.bucklingRatioWarp, 0.999f);
        EXPECT_EQ(r.internalDamping, f.internalDamping);
        EXPECT_EQ(r.friction, f.friction);
        EXPECT_EQ(r.bucklingStiffnessWeft, f.bucklingStiffnessWeft);
        EXPECT_EQ(r.bucklingStiffnessWarp, f.bucklingStiffnessWarp);
        // From here on the values come from the piece itself; those above come from its fabric.
        EXPECT_EQ(r.shrinkageWeft, 0.9f);
        EXPECT_EQ(r.shrinkageWarp, 1.1f);
        EXPECT_EQ(r.pressure, 25.f);
        // The collision layer keeps half the thickness, on the triangle and its corners.
        const InteractiveTriangle& info = cloth.solver->triangleInfo[s];
        EXPECT_EQ(cloth.solver->triangleThickness[s], 2.f);
        EXPECT_EQ(info.layer, 2);
        for (int k = 0; k < 3; ++k) {
            // The solver's index list is laid out like the piece's: triangle 4 has its corners at
            // entries 12 to 14.
            const uint32_t corner = cloth.solver->triangleIndices[3 * s + k];
            EXPECT_EQ(cloth.solver->vertexThickness[corner], 2.f);
            EXPECT_EQ(cloth.solver->vertexInfo[corner].layer, 2);
        }
    }
    // One fabric value, one piece value and the layer stand for the whole record of the control
    // triangle.
    EXPECT_EQ(cloth.Record(kOtherTriangle).stretchWarp, untouched.stretchWarp);
    EXPECT_EQ(cloth.Record(kOtherTriangle).pressure, untouched.pressure);
    EXPECT_EQ(cloth.solver->triangleInfo[kOtherTriangle].layer, 0);
    // The controller spreads the rendering thickness; nothing failed on the way.
    EXPECT_EQ(cloth.link.thicknessRefreshes, (std::vector<Pattern*>{&piece}));
    EXPECT_TRUE(boxes.shown.empty());
}

TEST(PatternSimulation, StoredValuesWaitForABuiltClothOfAnActivePiece)
{
    struct Case
    {
        const char* name;
        // Takes away or alters one thing that a push depends on. The lambdas capture nothing, so
        // they convert to this plain function pointer.
        void (*change)(SimulatedSquare&);
    };
    const Case cases[] = {
        {"no controller", [](SimulatedSquare& c) { c.piece.clothController = nullptr; }},
        {"no solver", [](SimulatedSquare& c) { c.link.solver = nullptr; }},
        {"no vertex map", [](SimulatedSquare& c) { c.link.patterns.vertexIndexMap.clear(); }},
        {"no triangle map", [](SimulatedSquare& c) { c.link.patterns.triangleIndexMap.clear(); }},
        {"deactivated", [](SimulatedSquare& c) { c.piece.Active = c.piece.Frozen = false; }},
        // Triangles collapsed in welding have no solver triangle: every push is an empty list.
        {"no mapped triangle",
         [](SimulatedSquare& c) {
             // The map is not empty, but its one entry is for triangle 9, and the square has only
             // triangles 0 and 1, so the look-up finds nothing for either.
             c.link.patterns.triangleIndexMap = {{{0, 9}, 5}};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SimulatedSquare cloth;
        c.change(cloth);
        // Triangle 4 stands for the piece here, as it is one of its two in the unchanged map.
        const DeforTarvicTriangle before = cloth.Record(4);
        cloth.piece.SetShrinkageWeft(0.5f);
        cloth.piece.SetPressure(12.f);
        cloth.piece.SetLayer(3);
        cloth.piece.SetStrengthened(true);
        // The setters above each concern one value; the full push of the fabric's values has to
        // stop under the same conditions.
        cloth.piece.PushPhysicalPropertiesToSimulation();
        // The pattern keeps the values, the solver its own.
        EXPECT_EQ(cloth.piece.ShrinkageWeft, 0.5f);
        EXPECT_EQ(cloth.piece.Pressure, 12.f);
        EXPECT_EQ(cloth.piece.Layer, 3);
        EXPECT_TRUE(cloth.piece.Strengthened);
        EXPECT_EQ(cloth.Record(4).shrinkageWeft, before.shrinkageWeft);
        EXPECT_EQ(cloth.Record(4).pressure, before.pressure);
        // Would read 70000 if the strengthening had got through.
        EXPECT_EQ(cloth.Record(4).bendingWeft, before.bendingWeft);
        EXPECT_EQ(cloth.solver->triangleInfo[4].layer, 0);
    }
}

TEST(PatternSimulation, StrengtheningOverridesTheFabricsBendingUntilCleared)
{
    SimulatedSquare cloth;
    MatShape shape;
    // Strengthening also marks the render mesh, so the piece needs one to mark.
    shape.matMeshes.push_back(new MatMesh);
    cloth.piece.matShape = &shape;

    cloth.piece.SetStrengthened(true);
    EXPECT_EQ(cloth.Record(4).bendingWeft, 70000.f);
    EXPECT_EQ(cloth.Record(4).bendingWarp, 70000.f);
    EXPECT_TRUE(shape.matMeshes[0]->strengthened);
    // Every full push keeps the strengthening.
    cloth.piece.PushPhysicalPropertiesToSimulation();
    // Read on triangle 1 this time, so that both of the piece's triangles are covered.
    EXPECT_EQ(cloth.Record(1).bendingWarp, 70000.f);

    // The solver's record holds only the override by now, so clearing it has to fetch the bending
    // from the fabric again.
    cloth.piece.SetStrengthened(false);
    EXPECT_EQ(cloth.Record(4).bendingWeft, cloth.fabric.physical.bendingWeft);
    EXPECT_EQ(cloth.Record(4).bendingWarp, cloth.fabric.physical.bendingWarp);
    EXPECT_FALSE(shape.matMeshes[0]->strengthened);
    // The shape is declared after the cloth and is destroyed before it, so the piece must let go
    // of the pointer first.
    cloth.piece.matShape = nullptr;
}

TEST(PatternSimulation, RegionOffsetsAreAddedToTheFabricValuesWithinTheirBounds)
{
    SimulatedSquare cloth;
    PatternPhysicalProperty offsets;
    offsets.stretchWeft = -5e5f;   // below 1000: held at 1000
    offsets.stretchWarp = 1e5f;    // added
    offsets.shear = 2e7f;          // above 10,000,000: held there
    offsets.bendingWeft = -5000.f; // below 0: held at 0
    offsets.bendingWarp = 3e6f;    // above 2,000,000: held there
    offsets.density = 0.01f;       // above 0.0021: held there
    // Names the piece's triangle 1, which is also the solver's triangle 1. The piece's triangle 0
    // is the solver's 4 and stays outside the region.
    cloth.piece.AddPartialPhysicalPropertyRegion(&offsets, {1});

    const std::vector<float> massesBefore = cloth.solver->state.vertexMasses;
    // Pushed twice: the offsets apply to the fabric's values each time, never to their own sum.
    cloth.piece.PushPhysicalPropertiesToSimulation();
    cloth.piece.PushPhysicalPropertiesToSimulation();
    const DeforTarvicTriangle& region = cloth.Record(1);
    EXPECT_EQ(region.stretchWeft, 1000.f);
    // The one offset here whose sum stays within its bounds, so it arrives unaltered.
    EXPECT_EQ(region.stretchWarp, cloth.fabric.physical.stretchWarp + 1e5f);
    EXPECT_EQ(region.shear, 1e7f);
    EXPECT_EQ(region.bendingWeft, 0.f);
    EXPECT_EQ(region.bendingWarp, 2e6f);
    EXPECT_FLOAT_EQ(region.density, 0.0021f);
    // The rest of the piece keeps the fabric's values.
    EXPECT_EQ(cloth.Record(4).stretchWeft, cloth.fabric.physical.stretchWeft);
    EXPECT_EQ(cloth.Record(4).density, cloth.fabric.physical.density);
    // The corners of the region's triangle grow heavier with its density.
    const uint32_t corner = cloth.solver->triangleIndices[3 * 1];
    EXPECT_GT(cloth.solver->state.vertexMasses[corner], massesBefore[corner]);
    cloth.piece.PartialPhysicalPropertyRegions.clear();
}

TEST(PatternSimulation, GrainDirectionIsNormalisedAndTurnsTheRestFrames)
{
    struct Case
    {
        // Whole turns are added or taken off until the angle lies within one turn: -30 + 360 =
        // 330, 725 - 2 * 360 = 5, 370.5 - 360 = 10.5.
        float entered, stored;
    };
    for (const Case c : {Case{-30.f, 330.f}, Case{725.f, 5.f}, Case{370.5f, 10.5f}}) {
        SCOPED_TRACE(c.entered);
        SimulatedSquare cloth;
        GrainToolEditor editor;
        // The piece turned a quarter turn in the 2D window.
        cloth.piece.m_Matrix[0] = 0.f;
        // Entries 0 and 4 hold the cosine, 1 the sine and 3 its negative, so 0, 1, -1, 0 is a turn
        // by 90 degrees.
        cloth.piece.m_Matrix[1] = 1.f;
        cloth.piece.m_Matrix[3] = -1.f;
        cloth.piece.m_Matrix[4] = 0.f;
        cloth.piece.SetGrainDirection(c.entered);
        EXPECT_FLOAT_EQ(cloth.piece.grainAngle, c.stored);
        // The tool gets -30 in the first case, not the 330 that the piece keeps.
        EXPECT_EQ(editor.grainToolAngle, c.entered);
        EXPECT_EQ(cloth.link.solverMeshUpdates, 1);
        // The piece's own turn in the window is added to the grain: the first case gives 330 + 90
        // = 420 degrees, the same direction as 60.
        const float angle = c.stored + 90.f;
        for (std::size_t t = 0; t < 2; ++t) {
            // t counts the piece's triangles while the record is looked up by the solver's number:
            // 0 goes to 4, and 1 to 1.
            const DeforTarvicTriangle expected = RestFrameAt(cloth.piece, t, angle);
            for (int k = 0; k < 4; ++k)
                EXPECT_FLOAT_EQ(cloth.Record(kPieceTriangles[t]).restFrame[k], expected.restFrame[k]) << t;
        }
    }
    // A frozen piece keeps its rest frames.
    SimulatedSquare frozen;
    // Freezing holds back the solver side only; the new angle is still stored on the piece.
    frozen.piece.SetFrozen(true);
    const DeforTarvicTriangle before = frozen.Record(4);
    frozen.piece.SetGrainDirection(45.f);
    EXPECT_FLOAT_EQ(frozen.piece.grainAngle, 45.f);
    EXPECT_EQ(frozen.Record(4).restFrame[0], before.restFrame[0]);
}

TEST(PatternSimulation, SolidifyMakesTheCurrentFoldTheRestShape)
{
    SimulatedSquare cloth(true);
    // The piece's triangles are the solver's neighbours 0 and 1, across the edge from 0 to 5.
    cloth.link.patterns.triangleIndexMap = {{{0, 0}, 0}, {{0, 1}, 1}};
    // Raising two corners to z = 6 bends the cloth, since the checks below need a current fold
    // other than 0.
    cloth.solver->positions[4] = vec3(0, 10, 6);
    cloth.solver->positions[6] = vec3(20, 10, 6);
    DeforTarvic& solver = *cloth.solver;
    // Looks for the wing in both orders, as either triangle may be stored as A. It returns a
    // reference into the solver's list, so later reads see what Solidify has written.
    const auto wingBetween = [&](uint32_t a, uint32_t b) -> BendingWing& {
        for (BendingWing& wing : solver.elements.bendingWings) {
            if ((wing.triangleA == a && wing.triangleB == b) || (wing.triangleA == b && wing.triangleB == a))
                return wing;
        }
        ADD_FAILURE() << "no wing between " << a << " and " << b;
        return solver.elements.bendingWings.front();
    };
    BendingWing& inside = wingBetween(0, 1);
    BendingWing& outside = wingBetween(2, 3);
    // Both start at 0, so any other value found later was written by Solidify.
    inside.restFold = outside.restFold = 0.f;

    // While the piece is frozen, the call must leave the rest fold at 0 although the cloth is
    // bent.
    cloth.piece.SetFrozen(true);
    cloth.piece.Solidify();
    EXPECT_EQ(inside.restFold, 0.f);
    cloth.piece.SetFrozen(false);
    cloth.piece.SetActive(true);
    cloth.piece.Solidify();
    EXPECT_NE(inside.restFold, 0.f);
    EXPECT_EQ(inside.restFold, solver.CurrentFold(inside));
    // Wings with a triangle of another piece keep theirs.
    EXPECT_EQ(outside.restFold, 0.f);
}

TEST(PatternSimulation, SelectedVerticesAreCollectedWithThePiecesIndex)
{
    SimulatedSquare cloth;
    Pattern other;
    // Putting another piece in front moves the square from index 0 to index 1, which is the index
    // the collected pairs must carry.
    cloth.link.patterns.insert(cloth.link.patterns.begin(), &other);
    cloth.piece.selectedVertices = {3, 1};
    // Holds an entry beforehand, because collecting adds to the set and must keep what is there. A
    // pair is the piece's index, then the vertex.
    std::set<std::pair<qint32, qint32>> vertices = {{0, 2}};
    cloth.piece.CollectSelectedVertices(vertices);
    EXPECT_EQ(vertices, (std::set<std::pair<qint32, qint32>>{{0, 2}, {1, 1}, {1, 3}}));
    cloth.piece.clothController = nullptr;
    cloth.piece.CollectSelectedVertices(vertices);
    EXPECT_EQ(vertices.size(), 3u);
}

TEST(PatternSimulation, SeamsTouchingThePieceLeaveTheCloth)
{
    PieceTest::TestSeamPairSides sides;
    Pattern piece;
    Pattern other;
    // The seam lies on an internal shape, not on the outline, and still counts as touching the
    // piece.
    Shape2D* inner = PieceTest::AddInternalShape(piece, {{1, 1}, {5, 1}, {3, 4}}, true, false);
    PieceTest::TestSeamPair own;
    own.sides[0].shape = &other;
    own.sides[1].shape = inner;
    PieceTest::TestSeamPair foreign;
    foreign.sides[0].shape = &other;
    foreign.sides[1].shape = &other;
    SeamLinePairList pairs;
    pairs.push_back(own.Pointer());
    pairs.push_back(foreign.Pointer());

    // One side on the piece is enough: the first side of the excluded pair is on the other
    // pattern.
    piece.DisableAttachedSeamPairs(pairs);
    EXPECT_TRUE(own.excluded);
    EXPECT_FALSE(foreign.excluded);
}

TEST(PatternSimulation, RenderingThicknessGoesToTheControllerWithThePieceAlone)
{
    SimulatedSquare cloth;
    PatternTest::RegisteredEditor editor(1.f);
    cloth.piece.SetRenderingThickness(2.5f);
    EXPECT_EQ(cloth.piece.VisualThickness, 2.5f);
    EXPECT_EQ(cloth.link.thicknessRefreshes, (std::vector<Pattern*>{&cloth.piece}));
    cloth.piece.clothController = nullptr;
    cloth.piece.SetRenderingThickness(1.f);
    // Still 1 from the first call: without a controller nobody is asked to refresh.
    EXPECT_EQ(cloth.link.thicknessRefreshes.size(), 1u);
}

TEST(PatternSimulation, PageShowsShrinkageInPercentAndOrientationFromZero)
{
    Pattern piece;
    EXPECT_FLOAT_EQ(piece.GetShrinkageWeftPercent(), 100.f);
    piece.SetShrinkageWarpPercent(95.f);
    // The piece stores a factor and the page shows percent, so 95 becomes 0.95 and a new piece's
    // factor of 1 reads as 100.
    EXPECT_FLOAT_EQ(piece.ShrinkageWarp, 0.95f);
    piece.SetShrinkageWeftPercent(110.f);
    EXPECT_FLOAT_EQ(piece.ShrinkageWeft, 1.1f);
    PieceTest::TestClothLink link;
    piece.SetShownOrientation(270.f);
    // The page and the arrangement count from different zeros: 270 shown is kept as 90, and
    // reading it back must give 270 again.
    EXPECT_FLOAT_EQ(piece.arrangement.orientation, 90.f);
    EXPECT_FLOAT_EQ(piece.GetShownOrientation(), 270.f);
}
