#include "ClothGarmentTestSupport.h"
#include "engine/core/Services.h"

#include "engine/cloth/IClothShapeUndo.h"
#include "engine/cloth/SimulationProperties.h"
#include "engine/core/VLProgressManager.h"
#include "engine/pattern/line/Tack.h"
#include "engine/pattern/line/TackOnAvatar.h"
#include "engine/solver/SkinMesh.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <string>

using namespace Velira;
using namespace ClothGarmentTest;

namespace ClothSimulationStepTestDetail {

// Settings without a ground, made active for the test's lifetime.
struct ActiveSettings
{
    ActiveSettings()
    {
        settings.SetGroundCollision(false);
        settings.SetThreadCount(2);
    }
    SimulationProperties settings;
    ScopedService<SimulationProperties> settingsSlot{&settings};
};

// Counts the cloth shapes recorded for undo.
struct ShapeRecorder : IClothShapeUndo
{
    void RecordClothShape(ClothController& /*cloth*/, int kind) override { kinds.push_back(kind); }
    std::vector<int> kinds;
    Velira::ScopedService<Velira::IClothShapeUndo> clothShapeUndoSlot{this};
};

} // namespace ClothSimulationStepTestDetail

using namespace ClothSimulationStepTestDetail;

TEST(ClothSettling, AFoldingGarmentFoldsThenDrapesAndItsSeamsAreMergedAfterwards)
{
    ActiveSettings active;
    SewnPanels panels(20.f, true);
    ClothController& cloth = panels.garment.Build();
    ASSERT_TRUE(cloth.NeedsSettling());
    ASSERT_TRUE(cloth.HasUnmergedSeam());
    const std::vector<float> waitingPiece = panels.b->positions3D;
    float openingAfterFolding = 0.f;
    float gapAfterFolding = 0.f;
    std::vector<float> waitingPieceAfterFolding;
    const std::vector<SettlingTick> ticks = Settle(cloth, [&](int c) {
        SCOPED_TRACE(c);
        if (c < 10) {
            // Only the folding piece moves, free of its seam; the other one waits frozen.
            EXPECT_TRUE(panels.a->IsActive());
            EXPECT_TRUE(panels.b->IsFrozen());
            EXPECT_FALSE(panels.seam->activate);
            EXPECT_TRUE(cloth.IsSolverReady());
            EXPECT_EQ(cloth.vertexCount, 50u);
            EXPECT_EQ(cloth.activeVertexCount, 25);
        } else {
            EXPECT_TRUE(panels.a->IsActive());
            EXPECT_TRUE(panels.b->IsActive());
            EXPECT_TRUE(panels.seam->activate);
            EXPECT_EQ(cloth.activeVertexCount, 50);
        }
        if (c == 9) {
            openingAfterFolding = panels.FoldOpening();
            gapAfterFolding = panels.SeamGap();
            waitingPieceAfterFolding = panels.b->positions3D;
        }
    });
    ASSERT_EQ(ticks.size(), 50u);
    for (std::size_t c = 0; c < ticks.size(); ++c)
        EXPECT_EQ(ticks[c].text, c < 10 ? "Folding" : "Draping") << c;
    EXPECT_EQ(ticks.front().percent, 0);
    EXPECT_EQ(ticks.back().percent, 98);

    // The piece folded along its line while the other one waited where it was, and the seam
    // springs then pulled the sewn sides together.
    EXPECT_LT(openingAfterFolding, 140.f);
    EXPECT_EQ(waitingPieceAfterFolding, waitingPiece);
    EXPECT_GT(gapAfterFolding, 20.f);
    EXPECT_LT(panels.SeamGap(), 0.1f * gapAfterFolding);
    // Settled: the seam is merged, nothing is left to settle and the next build welds the sides.
    EXPECT_TRUE(panels.seam->engaged);
    EXPECT_TRUE(panels.a->Draped && panels.b->Draped);
    EXPECT_FALSE(cloth.NeedsSettling());
    EXPECT_FALSE(cloth.HasUnmergedSeam());
    EXPECT_FALSE(cloth.IsSolverReady());
    cloth.SetUpSimulation();
    EXPECT_EQ(cloth.vertexCount, 45u);
    for (int r = 0; r < 5; ++r)
        EXPECT_EQ(cloth.patterns.LookupIndex({0, 5 * r + 4}), cloth.patterns.LookupIndex({1, 5 * r})) << r;
}

TEST(ClothSettling, GarmentsWithoutFoldsOnlyDrapeAndFoldedStatesComeBack)
{
    ActiveSettings active;
    // No fold line: 40 draping steps, nothing saved or frozen.
    {
        SewnPanels panels(20.f, false);
        ClothController& cloth = panels.garment.Build();
        int frozenTicks = 0;
        const auto ticks =
            Settle(cloth, [&](int) { frozenTicks += panels.a->IsFrozen() || panels.b->IsFrozen() ? 1 : 0; });
        ASSERT_EQ(ticks.size(), 40u);
        EXPECT_EQ(ticks.front().text, "Draping");
        EXPECT_EQ(ticks.back().percent, 97);
        EXPECT_EQ(frozenTicks, 0);
        EXPECT_TRUE(panels.seam->engaged);
    }
    // Already draped folding pieces still run the folding steps first, without freezing anything.
    {
        SewnPanels panels(20.f, true);
        panels.a->Draped = true;
        ClothController& cloth = panels.garment.Build();
        int frozenTicks = 0;
        const auto ticks =
            Settle(cloth, [&](int) { frozenTicks += panels.a->IsFrozen() || panels.b->IsFrozen() ? 1 : 0; });
        ASSERT_EQ(ticks.size(), 50u);
        EXPECT_EQ(ticks.front().text, "Folding");
        EXPECT_EQ(frozenTicks, 0);
        EXPECT_TRUE(cloth.savedActiveFlags.empty());
    }
    // Stopping during the folding phase puts the states back.
    {
        SewnPanels panels(20.f, true);
        ClothController& cloth = panels.garment.Build();
        cloth.SetSimulating(true);
        cloth.SaveFoldingStates();
        EXPECT_TRUE(panels.b->IsFrozen());
        EXPECT_FALSE(panels.seam->activate);
        EXPECT_FALSE(panels.seam->first.m_Active);
        cloth.SetUpSimulation();
        cloth.SetSimulating(false);
        EXPECT_TRUE(panels.b->IsActive());
        EXPECT_FALSE(panels.b->IsFrozen());
        EXPECT_TRUE(panels.seam->activate);
        EXPECT_TRUE(panels.seam->second.m_Active);
        EXPECT_FALSE(cloth.IsSolverReady());
        EXPECT_TRUE(cloth.savedSewingFlags.empty());
    }
    // A pattern added meanwhile makes the restore leave the folding states as they are.
    {
        SewnPanels panels(20.f, true);
        ClothController& cloth = panels.garment.Build();
        cloth.SaveFoldingStates();
        cloth.savedActiveFlags.push_back(true);
        cloth.RestoreFoldingStates();
        EXPECT_TRUE(panels.b->IsFrozen());
        EXPECT_FALSE(panels.seam->activate);
        EXPECT_EQ(cloth.savedFrozenFlags.size(), 2u);
    }
}

// A garment laid out open is sewn where it was laid: while its seam is still pulled shut the
// pieces hang from nothing, and they stay at the height they were laid at until the seam is within
// the reach of its pull. From then on they drape under gravity (here, with no body, they fall),
// as a garment laid out closed does from its first step.
TEST(ClothSettling, PiecesLaidOutOpenAreSewnWhereTheyWereLaid)
{
    ActiveSettings active;
    const auto meanHeight = [](const SewnPanels& panels) {
        double sum = 0.0;
        std::size_t count = 0;
        for (const Pattern* piece : {panels.a, panels.b}) {
            for (std::size_t k = 1; k < piece->positions3D.size(); k += 3, ++count)
                sum += piece->positions3D[k];
        }
        return static_cast<float>(sum / static_cast<double>(count));
    };
    struct Case
    {
        const char* name;
        float gap;
        // Ticks that start with the seam beyond its pull's reach, at least: it closes by at most
        // that reach a tick.
        int openTicks;
    };
    const Case cases[] = {{"laid out open", 120.f, 5}, {"laid out closed", 0.f, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SewnPanels panels(c.gap, false);
        ClothController& cloth = panels.garment.Build();
        const float placed = meanHeight(panels);
        float gapBefore = panels.SeamGap();
        int openTicks = 0;
        float dropWhileOpen = 0.f;
        float dropOfFirstTick = 0.f;
        Settle(cloth, [&](int tick) {
            const float drop = placed - meanHeight(panels);
            if (tick == 0)
                dropOfFirstTick = drop;
            if (gapBefore > kSeamPullReach) {
                ++openTicks;
                dropWhileOpen = std::max(dropWhileOpen, std::abs(drop));
            }
            gapBefore = panels.SeamGap();
        });
        EXPECT_GE(openTicks, c.openTicks);
        EXPECT_LT(dropWhileOpen, 0.01f);
        if (c.openTicks == 0) {
            EXPECT_EQ(openTicks, 0);
            EXPECT_GT(dropOfFirstTick, 0.1f);
        }
        // Sewn, and fallen once sewn.
        EXPECT_LT(panels.SeamGap(), 2.f);
        EXPECT_GT(placed - meanHeight(panels), 200.f);
    }
}

TEST(ClothSettling, ASeamStillOpenWhenTheSettlingEndsIsSewnByTheNextInsteadOfWeldedAcrossItsGap)
{
    ActiveSettings active;
    // 1.5 m apart: a settling closes a seam by about 0.8 m.
    SewnPanels panels(1500.f, false);
    ClothController& cloth = panels.garment.Build();
    Settle(cloth, [](int) {});
    EXPECT_GT(panels.SeamGap(), kSeamPullReach);
    EXPECT_FALSE(panels.seam->engaged) << "welded across its gap";
    EXPECT_TRUE(cloth.NeedsSettling());
    EXPECT_LT(FitOf(panels.garment.pieces).worstStretch, 1.5f);
    int settlings = 1;
    for (; cloth.NeedsSettling() && settlings < 5; ++settlings)
        Settle(cloth, [](int) {});
    EXPECT_EQ(settlings, 2);
    EXPECT_TRUE(panels.seam->engaged);
    cloth.SetUpSimulation();
    EXPECT_EQ(cloth.vertexCount, 2u * 25u - 5u) << "the sides are welded";
    EXPECT_LT(FitOf(panels.garment.pieces).worstStretch, 1.5f);

    // The last of the 3D view's settlings in a row welds a seam wherever it is.
    SewnPanels far(1500.f, false);
    ClothController& farCloth = far.garment.Build();
    Settle(
        farCloth, [](int) {}, true);
    EXPECT_TRUE(far.seam->engaged);
    EXPECT_FALSE(farCloth.NeedsSettling());
}

TEST(ClothSettling, TheQueriesTellWhetherAndHowToSettle)
{
    struct Case
    {
        const char* name;
        bool fold, draped, engaged, activate, noMerge, hole;
        bool needsSettling, unmergedSeam;
    };
    const Case cases[] = {
        {"merged, no fold", false, false, true, true, false, false, false, false},
        {"unmerged", false, false, false, true, false, false, true, true},
        {"unmerged but not sewing", false, false, false, false, false, false, false, false},
        {"unmerged, barred from merging", false, false, false, true, true, false, true, false},
        {"unmerged, hole against outline", false, false, false, true, false, true, true, false},
        {"undraped fold", true, false, true, true, false, false, true, false},
        {"draped fold", true, true, true, true, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SewnPanels panels(0.f, c.fold);
        panels.a->Draped = c.draped;
        panels.seam->engaged = c.engaged;
        panels.seam->activate = c.activate;
        panels.seam->noMerge = c.noMerge;
        std::unique_ptr<Shape2D> hole;
        if (c.hole) {
            hole = InternalShape(*panels.b, {{6, 7, 8}, {8, 13, 18}, {18, 17, 16}, {16, 11, 6}}, true);
            panels.seam->second.shape = hole.get();
        }
        ClothController& cloth = panels.garment.Build();
        EXPECT_EQ(cloth.NeedsSettling(), c.needsSettling);
        EXPECT_EQ(cloth.HasUnmergedSeam(), c.unmergedSeam);
        EXPECT_EQ(cloth.HasFoldAngle(0), c.fold);
        EXPECT_EQ(cloth.HasUndrapedFoldingPattern(), c.fold && !c.draped);
        EXPECT_FALSE(cloth.HasFoldAngle(2));
        EXPECT_FALSE(cloth.HasFoldAngle(-1));
        if (hole)
            panels.b->InternalShapes.clear();
    }
}

TEST(ClothSimulationStep, StepsNeedASetUpAndASwitchedOnSimulation)
{
    ActiveSettings active;
    ShapeRecorder recorder;
    SewnPanels panels(0.f, false);
    panels.seam->engaged = true;
    ClothController& cloth = panels.garment.Build({}, false);
    // Not set up: nothing happens, and the answer is true.
    EXPECT_TRUE(cloth.Update(0.01f));
    EXPECT_FALSE(panels.a->Draped);
    cloth.SetUpSimulation();
    ASSERT_TRUE(cloth.IsSolverReady());
    const std::vector<float> before = panels.a->positions3D;
    DeforTarvicProperty settings = active.settings.parameters;
    settings.airDamping = 7.f;
    // A new controller does not simulate until it is switched on: a step takes the settings and the
    // time step, but nothing moves; switching it off again changes nothing.
    EXPECT_FALSE(cloth.IsActive());
    cloth.SetSimulating(false);
    EXPECT_TRUE(cloth.IsSolverReady());
    EXPECT_TRUE(recorder.kinds.empty());
    EXPECT_FALSE(cloth.Update(0.02f, &settings));
    EXPECT_EQ(cloth.parameters.airDamping, 7.f);
    EXPECT_EQ(cloth.parameters.timeStep, 0.02f);
    EXPECT_EQ(panels.a->positions3D, before);
    EXPECT_FALSE(panels.a->Draped);

    cloth.SetSimulating(true);
    cloth.SetSimulating(true);
    EXPECT_EQ(recorder.kinds, std::vector<int>{1});
    cloth.PrepareStep();
    EXPECT_TRUE(cloth.stepPrepared);
    EXPECT_TRUE(cloth.Update(0.01f, nullptr));
    EXPECT_EQ(cloth.parameters.airDamping, 7.f);
    EXPECT_TRUE(panels.a->Draped && panels.b->Draped);
    // Gravity pulled the panels down and the patterns follow the solver.
    EXPECT_LT(PositionOf(*panels.a, 0).y, before[1]);
    const qint32 s = cloth.patterns.LookupIndex({1, 7});
    EXPECT_EQ(PositionOf(*panels.b, 7), cloth.positions[static_cast<std::size_t>(s)]);
    // A change of pattern states asks the next series to prepare the broad phase again.
    cloth.ApplyPatternStates(true);
    EXPECT_FALSE(cloth.stepPrepared);
    cloth.StepSubsteps(StepMode::Draping, 2, 0.01f, nullptr);
    EXPECT_TRUE(cloth.stepPrepared);
}

// Every series of steps starts from the contacts the bodies have then, not only the first series
// after a build: a body that came up under the cloth between two frames holds what it now
// touches from the series' first step. Finding them moves nothing.
TEST(ClothSimulationStep, EverySeriesStartsFromTheBodiesContactsOfThatMoment)
{
    ActiveSettings active;
    SewnPanels panels(0.f, false);
    panels.seam->engaged = true;
    SkinMesh floor;
    const auto layFloor = [&floor](float height) {
        const std::vector<vec3> corners = {
            {-1000.f, height, -1000.f}, {1000.f, height, -1000.f}, {1000.f, height, 1000.f}, {-1000.f, height, 1000.f}};
        const std::vector<uint32_t> upward = {0, 2, 1, 0, 3, 2};
        floor.Initialize(4, corners.data(), 2, upward.data(), 2);
        floor.RebuildBroadPhase(true);
    };
    layFloor(0.f);
    ClothController& cloth = panels.garment.Build({&floor});
    cloth.SetUpSimulation();
    ASSERT_TRUE(cloth.IsSolverReady());
    cloth.PrepareStep();
    ASSERT_TRUE(cloth.Update(0.01f));
    for (uint32_t v = 0; v < cloth.vertexCount; ++v)
        ASSERT_EQ(cloth.state.constraintCodes[v], ConstraintCode::Free) << v;

    // The floor comes up to just under the pieces' lower rows: within the reach of a contact of
    // those vertices, out of reach of the rows above.
    float lowest = std::numeric_limits<float>::max();
    for (const vec3& x : cloth.positions)
        lowest = std::min(lowest, x.y);
    layFloor(lowest - floor.thickness - 0.5f * cloth.vertexThickness[0]);
    const std::vector<vec3> before = cloth.positions;
    cloth.PrepareStep();
    int touching = 0;
    for (uint32_t v = 0; v < cloth.vertexCount; ++v) {
        SCOPED_TRACE(v);
        const bool low = cloth.positions[v].y < lowest + 1.f;
        touching += low ? 1 : 0;
        EXPECT_EQ(cloth.state.constraintCodes[v], low ? ConstraintCode::Contact : ConstraintCode::Free);
        if (low) {
            EXPECT_EQ(cloth.state.vertexRecords[v].contactBody, &floor);
            EXPECT_NEAR(cloth.state.contactNormals[v].y, 1.f, 1e-5f);
        }
    }
    EXPECT_EQ(touching, 9); // the lower rows of both pieces, welded where they are sewn
    EXPECT_EQ(cloth.positions, before);
}

TEST(ClothSimulationSetup, EveryPatternDeactivatedLeavesTheControllerNotSetUp)
{
    SewnPanels panels(0.f, false);
    panels.a->Active = false;
    panels.b->Active = false;
    ClothController& cloth = panels.garment.Build();
    cloth.SetUpSimulation();
    EXPECT_FALSE(cloth.IsSolverReady());
    EXPECT_TRUE(cloth.Update(0.01f));
    cloth.StepSubsteps(StepMode::Draping, 3, 0.01f, nullptr);
    EXPECT_FALSE(panels.a->Draped);
}

TEST(ClothSimulationSetup, SeamsToFrozenPiecesBringTheirTrianglesIntoTheSimulatedRange)
{
    SewnPanels panels(0.f, false);
    panels.b->SetFrozen(true);
    ClothController& cloth = panels.garment.Build();
    cloth.SetUpSimulation();
    ASSERT_TRUE(cloth.IsSolverReady());
    // A's 25 vertices and 32 triangles, then B's triangles along the seam (one per segment of its
    // left side) with their corners.
    const std::vector<qint32> sideB = SidePoints(*panels.b, 3, true);
    std::set<qint32> seamTriangles;
    std::set<qint32> seamCorners;
    for (std::size_t j = 0; j + 1 < sideB.size(); ++j) {
        for (std::size_t t = 0; 3 * t < panels.b->triangles.size(); ++t) {
            const quint32* corners = &panels.b->triangles[3 * t];
            const auto has = [corners](qint32 v) {
                return std::count(corners, corners + 3, static_cast<quint32>(v)) != 0;
            };
            if (!has(sideB[j]) || !has(sideB[j + 1]))
                continue;
            seamTriangles.insert(static_cast<qint32>(t));
            seamCorners.insert(corners, corners + 3);
        }
    }
    ASSERT_EQ(seamTriangles.size(), 4u);
    const auto simulatedVertices = static_cast<qint32>(cloth.activeVertexCount);
    const auto simulatedTriangles = static_cast<qint32>(cloth.activeTriangleCount);
    EXPECT_EQ(simulatedVertices, 25 + static_cast<qint32>(seamCorners.size()));
    EXPECT_EQ(simulatedTriangles, 32 + static_cast<qint32>(seamTriangles.size()));
    for (qint32 v = 0; v < 25; ++v) {
        const qint32 s = cloth.patterns.LookupIndex({1, v});
        ASSERT_GE(s, 0);
        EXPECT_EQ(s < simulatedVertices, seamCorners.count(v) != 0) << v;
        // They still do not move: their piece is frozen.
        EXPECT_EQ(cloth.state.constraintCodes[static_cast<std::size_t>(s)], ConstraintCode::Fixed) << v;
    }
    for (qint32 t = 0; t < 32; ++t)
        EXPECT_EQ(cloth.patterns.LookupTriangleIndex({1, t}) < simulatedTriangles, seamTriangles.count(t) != 0) << t;
    EXPECT_EQ(cloth.vertexCount, 50u);
}

TEST(ClothSimulationSetup, TheActiveSettingsAndAvatarTacksReachTheSolver)
{
    ActiveSettings active;
    active.settings.SetGravity(-1234.f);
    active.settings.SetAirDamping(3.f);
    SewnPanels panels(0.f, false);
    Mesh body;
    const vec3 corners[3] = {vec3(0.f, 0.f, 0.f), vec3(100.f, 0.f, 0.f), vec3(0.f, 0.f, 100.f)};
    const uint32_t triangle[3] = {0, 1, 2};
    body.InitFromArrays(3, corners, 1, triangle);
    // Tacks on the body from both pieces; the one on the deactivated piece makes no spring, nor
    // does one whose body no longer has the recorded counts.
    TackOnAvatar tacks;
    for (Pattern* piece : {panels.a, panels.b, panels.a}) {
        SolidParametricPoint avatarEnd;
        avatarEnd.meshIndex = 0;
        avatarEnd.meshVertexCount = 3;
        avatarEnd.meshTriangleCount = piece == panels.a && !tacks.avatarEnds.empty() ? 2 : 1;
        avatarEnd.weights = vec3(0.2f, 0.3f, 0.5f);
        ParametricPoint clothEnd;
        clothEnd.pattern = piece;
        clothEnd.triangleIndex = 5;
        clothEnd.weights = vec3(1.f, 0.f, 0.f);
        tacks.avatarEnds.push_back(avatarEnd);
        tacks.patternEnds.push_back(clothEnd);
    }
    tacks.threadLength = 12.f;
    panels.b->Active = false;
    ClothController& cloth = panels.garment.Build({&body});
    cloth.bastings.push_back(&tacks);
    cloth.SetUpSimulation();
    cloth.bastings.clear();
    ASSERT_TRUE(cloth.IsSolverReady());
    EXPECT_EQ(cloth.parameters.gravity, vec3(0.f, -1234.f, 0.f));
    EXPECT_EQ(cloth.parameters.airDamping, 3.f);
    ASSERT_EQ(cloth.elements.solidTackSprings.size(), 1u);
    const SolidTackSpring& spring = cloth.elements.solidTackSprings[0];
    EXPECT_EQ(spring.clothEnd.triangle, static_cast<uint32_t>(cloth.patterns.LookupTriangleIndex({0, 5})));
    EXPECT_EQ(spring.solidEnd.collider, 0u);
    EXPECT_FALSE(spring.solidEnd.onPath);
    EXPECT_EQ(spring.solidEnd.weights[2], 0.5f);
    EXPECT_EQ(spring.restLength, 12.f);
}

// A tack whose thread length is no number (a damaged garment file keeps it as it was stored) holds
// nothing, between pieces or on a body: the panels fall as without it, rather than every force of
// the cloth becoming no number and the panels stopping where they hang.
TEST(ClothSimulationStep, ATackWhoseThreadLengthIsNoNumberHoldsNothing)
{
    ActiveSettings active;
    Mesh body;
    const vec3 corners[3] = {vec3(0.f, 0.f, 0.f), vec3(100.f, 0.f, 0.f), vec3(0.f, 0.f, 100.f)};
    const uint32_t triangle[3] = {0, 1, 2};
    body.InitFromArrays(3, corners, 1, triangle);
    enum class Kind
    {
        None,
        BetweenPieces,
        OnTheBody
    };
    // Where a corner of each panel is after ten steps.
    const auto run = [&](Kind kind) {
        SewnPanels panels(0.f, false);
        ParametricPoint first;
        first.pattern = panels.a;
        first.triangleIndex = 3;
        first.weights = vec3(0.5f, 0.5f, 0.f);
        ParametricPoint second = first;
        second.pattern = panels.b;
        second.triangleIndex = 30;
        Tack between(first, second);
        TackOnAvatar onBody;
        SolidParametricPoint bodyEnd;
        bodyEnd.meshIndex = 0;
        bodyEnd.meshVertexCount = 3;
        bodyEnd.meshTriangleCount = 1;
        bodyEnd.weights = vec3(0.2f, 0.3f, 0.5f);
        onBody.avatarEnds.push_back(bodyEnd);
        onBody.patternEnds.push_back(first);
        between.threadLength = onBody.threadLength = std::numeric_limits<float>::quiet_NaN();
        ClothController& cloth = panels.garment.Build({&body});
        if (kind == Kind::BetweenPieces)
            cloth.bastings.push_back(&between);
        if (kind == Kind::OnTheBody)
            cloth.bastings.push_back(&onBody);
        cloth.SetUpSimulation();
        EXPECT_TRUE(cloth.IsSolverReady());
        EXPECT_EQ(cloth.elements.tackSprings.size(), kind == Kind::BetweenPieces ? 1u : 0u);
        EXPECT_EQ(cloth.elements.solidTackSprings.size(), kind == Kind::OnTheBody ? 1u : 0u);
        cloth.StepSubsteps(StepMode::Draping, 10, 1.f / 30.f, &active.settings.parameters);
        cloth.bastings.clear();
        return std::pair<vec3, vec3>(PositionOf(*panels.a, 0), PositionOf(*panels.b, 24));
    };
    const auto untacked = run(Kind::None);
    for (const Kind kind : {Kind::BetweenPieces, Kind::OnTheBody}) {
        SCOPED_TRACE(kind == Kind::BetweenPieces ? "between pieces" : "on the body");
        const auto at = run(kind);
        for (const vec3& p : {at.first, at.second})
            EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
        EXPECT_LT(Length(at.first - untacked.first), 1.f) << at.first.y << " against " << untacked.first.y;
        EXPECT_LT(Length(at.second - untacked.second), 1.f) << at.second.y << " against " << untacked.second.y;
    }
}

TEST(ClothPositionTransfer, PullsFollowTheStatesAndPushesOnlyWhatChanged)
{
    SewnPanels panels(0.f, false);
    Pattern& third = panels.garment.Add(GridPiece(3, 3, 20.f, 20.f, {200.f, 0.f}));
    panels.b->SetFrozen(true);
    ClothController& cloth = panels.garment.Build();
    cloth.SetUpSimulation();
    ASSERT_TRUE(cloth.IsSolverReady());
    third.Active = false; // deactivated after the build: its vertices are still mapped
    const vec3 shift(0.f, 0.f, 5.f);
    for (vec3& p : cloth.positions)
        p += shift;
    const vec3 thirdBefore = PositionOf(third, 4);
    const vec3 frozenBefore = PositionOf(*panels.b, 12);
    cloth.PullSolverPositions(cloth.patterns);
    EXPECT_EQ(PositionOf(*panels.b, 12), frozenBefore + shift);
    EXPECT_EQ(PositionOf(third, 4), thirdBefore);

    // Equal positions leave the solver's motion alone; a changed or NaN position resets it.
    for (vec3& v : cloth.velocities)
        v = vec3(1.f, 2.f, 3.f);
    panels.a->positions3D[3 * 6 + 1] += 1.f;
    panels.a->positions3D[3 * 8 + 0] = std::numeric_limits<float>::quiet_NaN();
    cloth.PushPatternPositionsToSolver(0, true, true);
    for (qint32 v = 0; v < 25; ++v) {
        const auto s = static_cast<std::size_t>(cloth.patterns.LookupIndex({0, v}));
        const bool changed = v == 6 || v == 8;
        EXPECT_EQ(cloth.velocities[s], changed ? vec3() : vec3(1.f, 2.f, 3.f)) << v;
    }
    EXPECT_EQ(cloth.positions[static_cast<std::size_t>(cloth.patterns.LookupIndex({0, 6}))], PositionOf(*panels.a, 6));
    EXPECT_TRUE(std::isnan(cloth.positions[static_cast<std::size_t>(cloth.patterns.LookupIndex({0, 8}))].x));
    // The NaN differs from itself, so it is pushed again every time.
    cloth.velocities[static_cast<std::size_t>(cloth.patterns.LookupIndex({0, 8}))] = vec3(1.f, 1.f, 1.f);
    cloth.PushPatternPositionsToSolver(0, true, false);
    EXPECT_EQ(cloth.velocities[static_cast<std::size_t>(cloth.patterns.LookupIndex({0, 8}))], vec3());
}

TEST(ClothPositionTransfer, RestoringAShapeStopsAtARemeshedPattern)
{
    SewnPanels panels(0.f, false);
    panels.seam->engaged = true;
    ClothController& cloth = panels.garment.Build();
    cloth.SetUpSimulation();
    ASSERT_TRUE(cloth.IsSolverReady());
    const std::vector<Pattern*> list{panels.a, panels.b};
    std::vector<std::vector<float>> saved{panels.a->positions3D, panels.b->positions3D};
    for (std::vector<float>& positions : saved) {
        for (std::size_t k = 2; k < positions.size(); k += 3)
            positions[k] = 30.f;
    }
    Matrix4 placement;
    placement.m[12] = 9.f;
    const std::vector<vec3> solverBefore = cloth.positions;

    // B was remeshed since: only A is restored, and neither pushed nor refreshed.
    cloth.RestoreClothShape(list, {25, 24}, saved, {true, true}, {placement, placement},
                            {panels.a->arrangement, panels.b->arrangement}, false);
    EXPECT_EQ(PositionOf(*panels.a, 3).z, 30.f);
    EXPECT_TRUE(panels.a->Draped);
    EXPECT_EQ(panels.a->PlacementMatrix.m[12], 9.f);
    EXPECT_EQ(PositionOf(*panels.b, 3).z, 0.f);
    EXPECT_FALSE(panels.b->Draped);
    EXPECT_EQ(cloth.positions, solverBefore);

    // Both fit: both restored and pushed into the solver.
    cloth.RestoreClothShape(list, {25, 25}, saved, {false, true}, {placement, placement},
                            {panels.a->arrangement, panels.b->arrangement}, false);
    EXPECT_EQ(PositionOf(*panels.b, 3).z, 30.f);
    EXPECT_FALSE(panels.a->Draped);
    EXPECT_TRUE(panels.b->Draped);
    for (const vec3& p : cloth.positions)
        EXPECT_EQ(p.z, 30.f);

    // Positions alone are not pushed.
    for (std::vector<float>& positions : saved) {
        for (std::size_t k = 2; k < positions.size(); k += 3)
            positions[k] = -4.f;
    }
    cloth.RestorePatternPositions(list, {25, 25}, saved, false);
    EXPECT_EQ(PositionOf(*panels.b, 7).z, -4.f);
    EXPECT_EQ(cloth.positions[0].z, 30.f);
}

TEST(ClothPositionTransfer, RecordedFramesPlaceWeldedGroupsTogether)
{
    SewnPanels panels(10.f, false);
    panels.seam->engaged = true;
    ClothController& cloth = panels.garment.Build();
    cloth.SetUpSimulation();
    ASSERT_TRUE(cloth.IsSolverReady());
    // One position per welded vertex: 45.
    ClothController::VertexMap numbering;
    cloth.BuildRepresentativeVertexMap(numbering, false);
    qint32 count = 0;
    for (const auto& entry : numbering)
        count = std::max(count, entry.second + 1);
    ASSERT_EQ(count, 45);
    std::vector<vec3> from(45);
    std::vector<vec3> to(45);
    for (std::size_t k = 0; k < from.size(); ++k) {
        from[k] = vec3(static_cast<float>(k), 1.f, 2.f);
        to[k] = vec3(static_cast<float>(k), 11.f, 2.f);
    }
    cloth.ApplyRecordedFrame(false, 45, from.data(), to.data(), 0.f);
    for (int r = 0; r < 5; ++r)
        EXPECT_EQ(PositionOf(*panels.a, 5 * r + 4), PositionOf(*panels.b, 5 * r)) << r;
    EXPECT_EQ(cloth.positions[static_cast<std::size_t>(cloth.patterns.LookupIndex({1, 0}))], PositionOf(*panels.b, 0));
    // Half way, per pattern vertex; positions past the count stay.
    std::vector<vec3> flatFrom(50, vec3(0.f, 0.f, 0.f));
    std::vector<vec3> flatTo(50, vec3(0.f, 8.f, 0.f));
    const vec3 last = PositionOf(*panels.b, 24);
    cloth.ApplyRecordedFrame(true, 49, flatFrom.data(), flatTo.data(), 0.5f);
    EXPECT_EQ(PositionOf(*panels.a, 0), vec3(0.f, 4.f, 0.f));
    EXPECT_EQ(PositionOf(*panels.b, 23), vec3(0.f, 4.f, 0.f));
    EXPECT_EQ(PositionOf(*panels.b, 24), last);
}

TEST(ClothPositionTransfer, CollisionNormalsFollowAPushOnlyWhileNotSimulating)
{
    for (bool simulating : {false, true}) {
        SCOPED_TRACE(simulating ? "simulating" : "not simulating");
        SewnPanels panels(0.f, false);
        ClothController& cloth = panels.garment.Build();
        cloth.SetUpSimulation();
        ASSERT_TRUE(cloth.IsSolverReady());
        cloth.SetSimulating(simulating);
        // A triangle of A at its middle vertex 12 (cell (1, 1) to (2, 2) of the grid).
        std::size_t triangle = 0;
        for (std::size_t t = 0; 3 * t < panels.a->triangles.size(); ++t) {
            if (std::count(&panels.a->triangles[3 * t], &panels.a->triangles[3 * t] + 3, 12u) != 0)
                triangle = t;
        }
        const auto solverTriangle =
            static_cast<std::size_t>(cloth.patterns.LookupTriangleIndex({0, static_cast<qint32>(triangle)}));
        const vec3 before = cloth.faceNormals[solverTriangle];
        panels.a->positions3D[3 * 12 + 2] += 10.f;
        cloth.PushPatternPositionsToSolver(0, true, true);
        EXPECT_EQ(cloth.faceNormals[solverTriangle] == before, simulating);
    }
}

TEST(ClothSimulationSetup, TacksJoinOnlyPiecesThatTakePart)
{
    struct Case
    {
        const char* name;
        bool frozen, deactivated;
        std::size_t springs;
    };
    const Case cases[] = {
        {"both simulated", false, false, 1}, {"one frozen", true, false, 1}, {"one deactivated", false, true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SewnPanels panels(0.f, false);
        ParametricPoint first;
        first.pattern = panels.a;
        first.triangleIndex = 3;
        first.weights = vec3(0.5f, 0.5f, 0.f);
        ParametricPoint second = first;
        second.pattern = panels.b;
        second.triangleIndex = 30;
        Tack tack(first, second);
        tack.threadLength = 7.f;
        // A pair with a triangle its piece does not have makes no spring either.
        ParametricPoint outside = second;
        outside.triangleIndex = 32;
        tack.firstEnds.push_back(first);
        tack.secondEnds.push_back(outside);
        panels.b->Frozen = c.frozen;
        panels.b->Active = !c.frozen && !c.deactivated;
        ClothController& cloth = panels.garment.Build();
        cloth.bastings.push_back(&tack);
        cloth.SetUpSimulation();
        cloth.bastings.clear();
        ASSERT_TRUE(cloth.IsSolverReady());
        ASSERT_EQ(cloth.elements.tackSprings.size(), c.springs);
        if (c.springs == 0)
            continue;
        const TackSpring& spring = cloth.elements.tackSprings[0];
        EXPECT_EQ(spring.first.triangle, static_cast<uint32_t>(cloth.patterns.LookupTriangleIndex({0, 3})));
        EXPECT_EQ(spring.second.triangle, static_cast<uint32_t>(cloth.patterns.LookupTriangleIndex({1, 30})));
        EXPECT_EQ(spring.restLength, 7.f);
    }
}
