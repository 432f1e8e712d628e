// The pipings follow the cloth: after moves, synchronisations and the refresh command those along
// changed pieces are wrapped around their paths again, the others only put back into the solver.
#include "ClothGarmentTestSupport.h"

#include "engine/cloth/trim/Piping.h"
#include "engine/pattern/line/ParametricLine.h"
#include "engine/pattern/piece/PipingPattern.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

using namespace Velira;
using namespace ClothGarmentTest;

namespace {

// A marker the strips' vertices hold until they are wrapped again.
constexpr float kUnwrapped = 999.f;

// Two pieces A and B on the cloth, with a piping along the bottom edge of each; both pipings are
// placed, their strips (two vertices each, at the strip's corners) away from the garment.
struct PipedPanels
{
    PipedPanels()
    {
        a = &garment.Add(GridPiece(5, 5, 40.f, 40.f));
        b = &garment.Add(GridPiece(5, 5, 40.f, 40.f, {100.f, 0.f}));
        cloth = &garment.Build({}, false);
        for (Pattern* piece : {a, b}) {
            // The bottom edge's mesh points at their places along it.
            piece->m_LineList[0]->m_MeshPointParameters = {0.f, 0.25f, 0.5f, 0.75f, 1.f};
            piece->m_LineList[0]->m_MeshPointArcFractions = {0.f, 0.25f, 0.5f, 0.75f, 1.f};
            auto piping = std::make_unique<Piping>();
            auto* line = new ParametricLine;
            line->Set(piece, piece->m_LineList[0], piece->m_LineList[0], 0.f, 1.f, true);
            piping->lines.push_back(line);
            SeamLinePairList pairs;
            EXPECT_TRUE(piping->Generate(strips, nullptr, pairs, nullptr));
            PipingPattern& strip = *piping->pipingPattern;
            strip.vertexCount = 2;
            strip.positions = {{-0.5f * strip.PipingLength, -0.5f * strip.PipingWidth},
                               {0.5f * strip.PipingLength, 0.5f * strip.PipingWidth}};
            garment.editor.editor.pipings.push_back(piping.get());
            pipings.push_back(std::move(piping));
        }
        Unwrap();
    }
    ~PipedPanels()
    {
        garment.editor.editor.pipings.clear();
        for (auto& piping : pipings)
            piping->SetStrip(nullptr);
        for (Pattern* strip : strips) {
            --strip->referCount;
            delete strip;
        }
    }
    // Both pipings placed, their strips off the garment.
    void Unwrap()
    {
        for (auto& piping : pipings) {
            piping->placed = true;
            piping->pipingPattern->positions3D.assign(6, kUnwrapped);
        }
    }
    bool Wrapped(int i) const
    {
        return pipings[static_cast<std::size_t>(i)]->pipingPattern->positions3D[0] != kUnwrapped;
    }

    Garment garment;
    Pattern* a = nullptr;
    Pattern* b = nullptr;
    ClothController* cloth = nullptr;
    std::vector<std::unique_ptr<Piping>> pipings;
    std::vector<Pattern*> strips;
};

} // namespace

// Each refresh regenerates the pipings it should and leaves every piping placed: after moves those
// along a selected piece, after a synchronisation those along a piece changed beyond level 4, the
// refresh command the selected pipings (none when none is selected), placing all of them every one.
TEST(ClothPiping, RefreshesRegenerateThePipingsAlongChangedPieces)
{
    struct Case
    {
        const char* name;
        std::function<void(PipedPanels&)> refresh;
        bool wrappedA;
        bool wrappedB;
    };
    const Case cases[] = {
        {"moves, A selected",
         [](PipedPanels& s) {
             s.a->Select();
             s.cloth->UpdatePipings();
         },
         true, false},
        {"moves, nothing selected", [](PipedPanels& s) { s.cloth->UpdatePipings(); }, false, false},
        {"synchronisation, B reshaped",
         [](PipedPanels& s) {
             s.a->m_ModificationLevel = 4;
             s.b->m_ModificationLevel = 5;
             s.cloth->SyncPipings();
         },
         false, true},
        {"refresh, no piping selected", [](PipedPanels& s) { s.cloth->RefreshSelectedPipings(); }, false, false},
        {"refresh, B's piping selected",
         [](PipedPanels& s) {
             s.pipings[1]->Select();
             s.cloth->RefreshSelectedPipings();
         },
         false, true},
        {"all placed again", [](PipedPanels& s) { s.cloth->PlaceAllPipings(); }, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PipedPanels s;
        c.refresh(s);
        EXPECT_EQ(s.Wrapped(0), c.wrappedA);
        EXPECT_EQ(s.Wrapped(1), c.wrappedB);
        EXPECT_TRUE(s.pipings[0]->placed);
        EXPECT_TRUE(s.pipings[1]->placed);
    }
}

// A strip simulated with the garment: setting the simulation up wraps it around its path and hands
// the tube to the solver; placing it again while it stays placed only hands the strip's present
// shape over, at rest, without wrapping it anew.
TEST(ClothPiping, PlacingAStripHandsItsShapeToTheSolverAtRest)
{
    Garment garment;
    Pattern& a = garment.Add(GridPiece(5, 5, 40.f, 40.f));
    a.m_LineList[0]->m_MeshPointParameters = {0.f, 0.25f, 0.5f, 0.75f, 1.f};
    a.m_LineList[0]->m_MeshPointArcFractions = {0.f, 0.25f, 0.5f, 0.75f, 1.f};
    Piping piping;
    auto* line = new ParametricLine;
    line->Set(&a, a.m_LineList[0], a.m_LineList[0], 0.f, 1.f, true);
    piping.lines.push_back(line);
    std::vector<Pattern*> made;
    SeamLinePairList pairs;
    ASSERT_TRUE(piping.Generate(made, nullptr, pairs, nullptr));
    ASSERT_EQ(made.size(), 1u);
    // The strip becomes a piece of the garment, meshed as one cell across its whole size.
    std::unique_ptr<Pattern> owned(made.front());
    --owned->referCount;
    PipingPattern& strip = *piping.pipingPattern;
    const float l = strip.PipingLength;
    const float h = strip.PipingWidth;
    strip.vertexCount = 4;
    strip.positions = {{-l / 2, -h / 2}, {l / 2, -h / 2}, {l / 2, h / 2}, {-l / 2, h / 2}};
    strip.positions3D.assign(12, kUnwrapped);
    strip.triangles = {0, 1, 2, 0, 2, 3};
    strip.triangleCount = 2;
    garment.Add(std::move(owned));
    garment.editor.editor.pipings = {&piping};
    ClothController& cloth = garment.Build({}, false);

    cloth.SetUpSimulation({});
    ASSERT_TRUE(cloth.IsSolverReady());
    EXPECT_TRUE(piping.placed);
    const qint32 index = cloth.IndexOfPattern(&strip);
    ASSERT_GE(index, 0);
    const auto solverVertex = [&](qint32 v) { return cloth.patterns.LookupIndex({index, v}); };
    for (qint32 v = 0; v < 4; ++v) {
        ASSERT_GE(solverVertex(v), 0);
        EXPECT_NE(strip.positions3D[3 * static_cast<std::size_t>(v)], kUnwrapped) << "wrapped around the path";
        const vec3 solver = cloth.positions[static_cast<std::size_t>(solverVertex(v))];
        EXPECT_NEAR(Length(solver - PositionOf(strip, v)), 0.f, 1e-4f) << v;
    }

    // Moving and carried off, then placed again without a change: the strip's shape as it is.
    for (qint32 v = 0; v < 4; ++v) {
        const auto s = static_cast<std::size_t>(solverVertex(v));
        cloth.velocities[s] = vec3(1.f, 2.f, 3.f);
        strip.positions3D[3 * static_cast<std::size_t>(v) + 2] += 7.f;
    }
    const std::vector<float> shape = strip.positions3D;
    piping.PlaceInSimulation(cloth);
    EXPECT_EQ(strip.positions3D, shape) << "not wrapped again";
    for (qint32 v = 0; v < 4; ++v) {
        const auto s = static_cast<std::size_t>(solverVertex(v));
        EXPECT_NEAR(Length(cloth.positions[s] - PositionOf(strip, v)), 0.f, 1e-4f) << v;
        EXPECT_NEAR(Length(cloth.previousPositions[s] - PositionOf(strip, v)), 0.f, 1e-4f) << v;
        EXPECT_EQ(cloth.velocities[s], vec3()) << v;
    }
    garment.editor.editor.pipings.clear();
    piping.SetStrip(nullptr);
}

// A strip that has no mesh yet is not counted as placed, so that it is wrapped once it is meshed.
TEST(ClothPiping, AStripWithoutAMeshWaitsToBePlaced)
{
    PipedPanels s;
    PipingPattern& strip = *s.pipings[0]->pipingPattern;
    strip.vertexCount = 0;
    s.cloth->PlaceAllPipings();
    EXPECT_FALSE(s.pipings[0]->placed);
    EXPECT_TRUE(s.pipings[1]->placed);
    strip.vertexCount = 2;
    s.cloth->UpdatePipings();
    EXPECT_TRUE(s.pipings[0]->placed);
    EXPECT_TRUE(s.Wrapped(0));
}
